import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../../convertBaseUI"
import "../../widget"
import "../../utils/Enum.js" as Enum
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils

// The entry page of an AI tool: its title, the add page while its model is
// present or the model's download page, the analysing dialog and an error
// dialog. The tools differ in routes, texts and what a finished analysis
// leads to; the page of each tool sets those.
Item {
    id: entryPage

    // What the tool is.
    property string title: ""
    property string sourceType: ""
    property int modelType: Enum.AIModelType.Vocal
    // The side-menu entries whose download mark follows this model.
    property var sideMenuIndexes: []
    property int sideMenuIndex: -1
    property var acceptedFormats: CommonUtils.formatLists.video
    property string fileFilter: "only_video"
    property string addContent: ""
    property string addDescribe: ""
    property url addAnimation: ""
    property string downloadText: ""
    property string noStreamText: ""
    property var noStreamCodes: []
    property real startRate: 0
    // A promise of the add reply, and the cancel request, given the path.
    property var addRequest: null
    property var cancelRequest: null
    // Whether this tool unpacks the separation archive.
    property bool unpacksModel: false

    // The shared services; the pages find them where the main page puts them.
    property var modelManager: null
    property var responseManager: typeof _root_window_ !== "undefined" && _root_window_
                                  ? _root_window_.videoCompressResponseManager : null
    property var sideMenu: typeof sideMenuModel !== "undefined" ? sideMenuModel : null

    property bool isModelExist: false
    property bool downloadError: false
    // Why it failed, as the model manager names it, and the server's status.
    property string downloadFailure: ""
    property int downloadFailureStatus: 0
    property real downloadRate: 0
    property real downloadedBytes: 0
    property real totalBytes: 0
    property string mediaPath: ""
    property string addSource: ""

    property bool analyzingShown: false
    // The add request is out. Its job's events come on lumetd's own line,
    // not with the answer, and a job that fails at once may be heard of
    // first: they wait for the answer.
    property bool adding: false
    property var earlyEvents: []
    property bool errorShown: false
    property string errorTitle: ""
    property string errorText: ""

    // A finished analysis (status 4): the tool's page decides what follows.
    signal analysisDone(var data)

    function localPath(url) {
        var text = String(url)
        return text.indexOf("file:") === 0 ? String(qmlUtils.toLocalFile(text)) : text
    }

    function folderOf(path) {
        return path.substring(0, path.lastIndexOf("/") + 1)
    }

    function showError(title, text) {
        errorTitle = title
        errorText = text
        errorShown = true
    }

    function markModel(present) {
        isModelExist = present
        for (var i = 0; i < sideMenuIndexes.length; ++i) {
            if (sideMenu && sideMenuIndexes[i] < sideMenu.count)
                sideMenu.setProperty(sideMenuIndexes[i], "showDownload", !present)
        }
    }

    // The question to the manager; it answers a promise in every branch.
    function checkModel(needDownload) {
        if (!modelManager)
            return
        // A download under way (maybe the other tool's) is neither started
        // again nor taken over.
        var mayDownload = needDownload && !modelManager.isDownloading
        // Ready before the manager may start it: a download that ends at
        // once (no server, a refusal) ends before its answer comes.
        if (mayDownload) {
            resetDownload()
            if (unpacksModel)
                modelManager.downloadIndex = sideMenuIndex
        }
        modelManager.checkModelExist(modelType, needDownload).then(function (present) {
            markModel(present)
            if (!present && mayDownload)
                LoggerUtils.info_Download(sourceType)
        })
    }

    // The user opened the tool.
    function pageSelected() {
        checkModel(true)
    }

    function resetDownload() {
        downloadError = false
        downloadRate = 0
        downloadedBytes = 0
        totalBytes = 0
    }

    function showDownloadFailure(reason, status) {
        downloadFailure = reason
        downloadFailureStatus = status || 0
        downloadError = true
    }

    function downloadAgain() {
        resetDownload()
        if (unpacksModel)
            modelManager.downloadIndex = sideMenuIndex
        modelManager.downloadModel(modelType)
    }

    function handleDownloadSuccess() {
        if (unpacksModel && modelManager.downloadIndex !== sideMenuIndex) {
            // The other separation tool fetched and unpacks it.
            markModel(true)
            return
        }
        if (unpacksModel) {
            var folder = configParser.getapp_ai_model_data_file("")
            var unpacked = qmlUtils.unzip(configParser.getapp_ai_model_data_file("2stems.zip"), folder)
            LoggerUtils.result_Download(sourceType, { Result: unpacked ? "Success" : "Failed" })
            if (unpacked)
                downloadError = false
            else
                showDownloadFailure("unpack")
            markModel(unpacked)
            return
        }
        // Fetched: the file is the model only if its digest says so.
        modelManager.checkModelExist(modelType, false).then(function (present) {
            if (present)
                downloadError = false
            else
                showDownloadFailure("damaged")
            markModel(present)
            LoggerUtils.result_Download(sourceType, { Result: present ? "Success" : "Failed" })
        })
    }

    function handleDownloadError() {
        showDownloadFailure(modelManager.failure, modelManager.failureStatus)
        if (!unpacksModel || modelManager.downloadIndex === sideMenuIndex)
            LoggerUtils.result_Download(sourceType, { Result: "Failed" })
    }

    function loggerResultFaild() {
        LoggerUtils.info_Result(sourceType, { Result: "Failed" })
    }

    function handAddFile(fileUrls) {
        var accepted = CommonUtils.getValidationFileUrls(fileUrls, acceptedFormats)
        if (accepted.length === 0)
            return
        mediaPath = localPath(accepted[0])
        addSource = folderOf(mediaPath)
        LoggerUtils.info_Analysis(sourceType)
        adding = true
        earlyEvents = []
        addRequest(mediaPath).then(function (res) {
            var early = earlyEvents
            adding = false
            earlyEvents = []
            var code = Number(res.code)
            if (code === 0) {
                downloadRate = startRate
                analyzingShown = true
                for (var i = 0; i < early.length; ++i)
                    handleProcess({ data: early[i] })
                return
            }
            loggerResultFaild()
            if (code === Enum.ERROR_CODE.FILE_ADD_ERROR)
                showError(qsTr("Analysis failed"), qsTr("Please try again."))
            else if (noStreamCodes.indexOf(code) >= 0)
                showError(qsTr("Analysis failed"), noStreamText)
            else
                CommonUtils.validateSyStemError(res)
        }, function (error) {
            adding = false
            earlyEvents = []
            qmlLog("AI add refused:", JSON.stringify(error))
            loggerResultFaild()
            showError(qsTr("Analysis failed"), qsTr("Please try again."))
        })
    }

    function handleCancelAnalysing() {
        cancelRequest()
        analyzingShown = false
        downloadRate = 0
    }

    function handleProcess(res) {
        var data = res && res.data ? res.data : null
        if (data && adding) {
            earlyEvents.push(data)
            return
        }
        if (!data || !analyzingShown)
            return
        var status = Number(data.status)
        if (status === Enum.CONVERT_STATUS.CONVERTING) {
            downloadRate = Number(data.percent) / 100
        } else if (status === Enum.CONVERT_STATUS.FINISHED) {
            downloadRate = 1
            analyzingShown = false
            analysisDone(data)
        } else if (status === Enum.CONVERT_STATUS.FAILD) {
            downloadRate = 0
            analyzingShown = false
            loggerResultFaild()
            showError(qsTr("Analysis failed"), CommonUtils.jobFailureTipOr(data, false, qsTr("Please try again.")))
        }
    }

    Connections {
        target: entryPage.modelManager
        function onDownloadSuccess() { entryPage.handleDownloadSuccess() }
        function onDownloadError() { entryPage.handleDownloadError() }
        function onDownloadProgress(nowSize, totalSize) {
            entryPage.downloadRate = nowSize / totalSize
            entryPage.downloadedBytes = nowSize
            entryPage.totalBytes = totalSize
        }
    }

    Connections {
        target: entryPage.responseManager
        ignoreUnknownSignals: true
        function onConvertDaemonReady() { entryPage.checkModel(false) }
    }

    Component.onCompleted: {
        if (typeof baseUrls !== "undefined" && baseUrls.common !== "unknown")
            checkModel(false)
    }

    MTextView {
        id: titleText
        objectName: "aiPageTitle"
        x: 24
        y: 24
        theme.groupName: "a_7"
        text: entryPage.title
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: titleText.y + titleText.height + 16
        anchors.margins: 24

        AddFilesPageForm {
            id: addPage
            objectName: "aiAddPage"
            anchors.fill: parent
            visible: entryPage.isModelExist
            content: entryPage.addContent
            describe: entryPage.addDescribe
            animationSource: entryPage.addAnimation
            buttonText: qsTr("Choose File")
            mouseArea.onClicked: fileDialog.open()
            chooseButton.onClicked: fileDialog.open()

            DropArea {
                anchors.fill: parent
                onDropped: {
                    if (drop.hasUrls)
                        entryPage.handAddFile(drop.urls)
                }
            }
        }

        AIDownloadPageForm {
            objectName: "aiDownloadPage"
            anchors.fill: parent
            visible: !entryPage.isModelExist
            text: entryPage.downloadText
            downloadRate: entryPage.downloadRate
            percentText: entryPage.modelManager
                         ? entryPage.modelManager.percentText(entryPage.downloadedBytes, entryPage.totalBytes) : ""
            sizeText: entryPage.modelManager && entryPage.totalBytes > 0
                      ? entryPage.modelManager.sizeText(entryPage.downloadedBytes, entryPage.totalBytes) : ""
            downloadError: entryPage.downloadError
            failureText: entryPage.modelManager
                         ? entryPage.modelManager.failureText(entryPage.downloadFailure, entryPage.downloadFailureStatus)
                         : ""
            againButton.onClicked: entryPage.downloadAgain()
        }
    }

    Platform.FileDialog {
        id: fileDialog
        title: qsTr("Choose File")
        folder: CommonUtils.dialogFolder()
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: CommonUtils.nameFilters(entryPage.fileFilter)
        onAccepted: entryPage.handAddFile([file])
    }

    AIDialogs {
        page: entryPage
    }
}
