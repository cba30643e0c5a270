import QtQuick 2.15
import Multimedia 1.0
import "../utils/Enum.js" as Enum
import "../utils/ServiceApi.js" as ServiceApi

// Whether an AI model is in the model folder and intact, and its download.
// The server's address and the expected digests are settings (group
// "ai_model"), so that an installation can move the models elsewhere.
Item {
    id: manager

    property bool isDownloading: false
    property int downloadIndex: 0
    property alias downloader: fileDownloader
    // The type of the running download, checked once its file is here.
    property int downloadType: 0

    // Why the last download failed, told before downloadError: "" while
    // none did; else "unreachable", "status" (the server answered
    // failureStatus), "brokeOff", "write", "diskFull", "damaged" (not the
    // model's digest) or "unchecked" (lumetd told no digest).
    property string failure: ""
    property int failureStatus: 0

    signal downloadError()
    signal downloadSuccess()
    signal downloadProgress(int nowSize, int totalSize)

    readonly property string settingsGroup: "ai_model"

    function setting(key) {
        return String(configParser.getConfig(key, "", settingsGroup)).trim()
    }

    function targetMD5(type) {
        if (type === Enum.AIModelType.Vocal)
            return setting("vocal_md5").toLowerCase()
        if (type === Enum.AIModelType.Text)
            return setting("text_md5").toLowerCase()
        return ""
    }

    // The file that tells whether the model is there.
    function probeFile(type) {
        if (type === Enum.AIModelType.Vocal)
            return configParser.getapp_ai_model_data_file("2stems/variables/variables.data-00000-of-00001")
        if (type === Enum.AIModelType.Text)
            return configParser.getapp_ai_model_data_file("ggml-base.bin")
        return ""
    }

    function downloadName(type) {
        if (type === Enum.AIModelType.Vocal)
            return "2stems.zip"
        if (type === Enum.AIModelType.Text)
            return "ggml-base.bin"
        return ""
    }

    // What the downloaded file must hash to: the separation model comes as an
    // archive with a digest of its own, the speech model as the file itself.
    function downloadMD5(type) {
        if (type === Enum.AIModelType.Vocal)
            return setting("vocal_zip_md5").toLowerCase()
        return targetMD5(type)
    }

    function downloadUrl(type) {
        var server = setting("server").replace(/\/+$/, "")
        return server + "/ortam/model/" + downloadName(type)
    }

    // Resolves with whether lumetd's digest of the file equals the expected
    // one; a refused or failed request leaves the promise pending and calls
    // notRead when given.
    function fileMatches(path, expected, notRead) {
        return new Promise(function (resolve) {
            var failed = function (error) {
                qmlLog("AIModelManager: digest of", path, "not read:", JSON.stringify(error))
                if (notRead)
                    notRead()
            }
            ServiceApi.md5String({ file: path }).then(function (res) {
                if (Number(res.code) !== 0 || !res.data) {
                    failed(res)
                    return
                }
                resolve(expected !== "" && String(res.data.md5).toLowerCase() === expected)
            }, failed)
        })
    }

    function checkModelExist(type, needDownload) {
        if (isDownloading)
            return Promise.resolve(false)
        var path = probeFile(type)
        if (path === "" || !qmlUtils.isFileExist(path)) {
            if (needDownload && path !== "")
                downloadModel(type)
            return Promise.resolve(false)
        }
        return fileMatches(path, targetMD5(type)).then(function (same) {
            if (!same && needDownload)
                downloadModel(type)
            return same
        })
    }

    // The failure in the user's words; also the page's own "unpack".
    function failureText(failure, status) {
        switch (failure) {
        case "unreachable":
            return qsTr("Cannot reach the model server.")
        case "status":
            return qsTr("The server answered %1.").arg(status)
        case "brokeOff":
            return qsTr("The download broke off.")
        case "write":
            return qsTr("The model file cannot be written.")
        case "diskFull":
            return qsTr("The disk is full.")
        case "damaged":
            return qsTr("The downloaded file is damaged.")
        case "unchecked":
            return qsTr("The downloaded file could not be checked.")
        case "unpack":
            return qsTr("The model could not be unpacked.")
        }
        return ""
    }

    // "12.3 MB / 40.0 MB": both in the unit of the total; the received
    // size alone while no total is known.
    function sizeText(nowSize, totalSize) {
        var reference = totalSize > 0 ? totalSize : nowSize
        var unit = { size: 1, name: "B", digits: 0 }
        if (reference >= 1024 * 1024 * 1024)
            unit = { size: 1024 * 1024 * 1024, name: "GB", digits: 1 }
        else if (reference >= 1024 * 1024)
            unit = { size: 1024 * 1024, name: "MB", digits: 1 }
        else if (reference >= 1024)
            unit = { size: 1024, name: "KB", digits: 0 }
        var shown = function (bytes) { return (bytes / unit.size).toFixed(unit.digits) + " " + unit.name }
        return totalSize > 0 ? shown(nowSize) + " / " + shown(totalSize) : shown(nowSize)
    }

    // Whole percents, 100 only once the whole file is here; "" without a total.
    function percentText(nowSize, totalSize) {
        if (!(totalSize > 0))
            return ""
        return Math.floor(100 * Math.min(nowSize, totalSize) / totalSize) + "%"
    }

    function failWith(reason, status) {
        failure = reason
        failureStatus = status || 0
        isDownloading = false
        downloadError()
    }

    function downloadModel(type) {
        var name = downloadName(type)
        if (name === "")
            return
        failure = ""
        failureStatus = 0
        isDownloading = true
        downloadType = type
        var folder = configParser.getapp_ai_model_data_file("")
        if (!qmlUtils.isFileExist(folder))
            qmlUtils.mkdir(folder)
        var url = downloadUrl(type)
        qmlLog("AIModelManager: downloading", url)
        // The downloader checks the digest before the file takes the model's name.
        fileDownloader.downloadFile2(url, configParser.getapp_ai_model_data_file(name), downloadMD5(type))
    }

    // A transfer that ended is only a success once its file hashes to what
    // the settings expect: a wrong file is never unpacked nor kept as the
    // model.
    function handleDownloadResult(code) {
        if (code === 10) {
            // The downloader told why just before.
            failWith(failure !== "" ? failure : "brokeOff", failureStatus)
            return
        }
        if (code !== 100) {
            isDownloading = false
            return
        }
        var type = downloadType
        var path = configParser.getapp_ai_model_data_file(downloadName(type))
        var unchecked = function () { failWith("unchecked") }
        fileMatches(path, downloadMD5(type), unchecked).then(function (same) {
            if (same) {
                isDownloading = false
                downloadSuccess()
            } else {
                qmlLog("AIModelManager: the downloaded", downloadName(type), "has another digest")
                failWith("damaged")
            }
        })
    }

    function handleDownloadFailure(kind, status) {
        var reasons = {}
        reasons[FileDownloader.Unreachable] = "unreachable"
        reasons[FileDownloader.ServerAnswered] = "status"
        reasons[FileDownloader.BrokeOff] = "brokeOff"
        reasons[FileDownloader.CannotWrite] = "write"
        reasons[FileDownloader.DiskFull] = "diskFull"
        reasons[FileDownloader.Damaged] = "damaged"
        failure = reasons[kind] || "brokeOff"
        failureStatus = status
    }

    function handleDownloadProgress(nowSize, totalSize) {
        if (totalSize === 0)
            return
        downloadProgress(nowSize, totalSize)
    }

    // What a download killed with the application left behind.
    Component.onCompleted: {
        var types = [Enum.AIModelType.Vocal, Enum.AIModelType.Text]
        for (var i = 0; i < types.length; ++i)
            fileDownloader.removeLeftovers(configParser.getapp_ai_model_data_file(downloadName(types[i])))
    }

    FileDownloader {
        id: fileDownloader
        onFailed: manager.handleDownloadFailure(failure, status)
        onNotify: manager.handleDownloadResult(msg)
        onProgress: manager.handleDownloadProgress(nowSize, totalSize)
    }
}
