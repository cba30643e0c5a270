import QtQuick 2.15
import QtTest 1.2
import "../../../qml/manager"
import "../../../qml/utils/Enum.js" as Enum

// The model manager against the real lumetd's digests and a loopback model
// server: what counts as present, what is fetched again, what fails.
TestCase {
    id: testCase
    name: "ModelManager"

    function qmlLog() {}

    QtObject {
        id: baseUrls
        property string common: testDaemon.url()
    }

    AIModelManager { id: manager }
    Component { id: startedManager; AIModelManager {} }

    SignalSpy { id: successSpy; target: manager; signalName: "downloadSuccess" }
    SignalSpy { id: errorSpy; target: manager; signalName: "downloadError" }
    SignalSpy { id: progressSpy; target: manager; signalName: "downloadProgress" }

    readonly property string textModel: configParser.getapp_ai_model_data_file("ggml-base.bin")
    readonly property string archive: configParser.getapp_ai_model_data_file("2stems.zip")
    readonly property string probe: configParser.getapp_ai_model_data_file(
                                        "2stems/variables/variables.data-00000-of-00001")

    function initTestCase() {
        configParser.saveConfig("server", modelServer.url() + "/", "ai_model")
        configParser.saveConfig("text_md5", testFiles.digest("text_md5").toUpperCase(), "ai_model")
        configParser.saveConfig("vocal_md5", testFiles.digest("vocal_md5"), "ai_model")
        configParser.saveConfig("vocal_zip_md5", testFiles.digest("vocal_zip_md5"), "ai_model")
        verify(testFiles.digest("text_md5").length === 32)
    }

    function init() {
        successSpy.clear()
        errorSpy.clear()
        progressSpy.clear()
        testFiles.removeAll(configParser.getapp_ai_model_data_file(""))
        modelServer.setMissing("/ortam/model/ggml-base.bin", false)
        modelServer.replace("/ortam/model/ggml-base.bin", "")
        modelServer.replace("/ortam/model/2stems.zip", "")
        restoreServices()
    }

    // What a test may have turned away: the model server and lumetd.
    function restoreServices() {
        configParser.saveConfig("server", modelServer.url() + "/", "ai_model")
        baseUrls.common = testDaemon.url()
    }

    // The answer of checkModelExist, once settled.
    function answer(promise) {
        verify(promise && typeof promise.then === "function", "a promise in every branch")
        var result = { settled: false, value: undefined }
        promise.then(function (value) { result.settled = true; result.value = value })
        tryVerify(function () { return result.settled }, 20000)
        return result.value
    }

    function waitIdle() {
        tryVerify(function () { return !manager.isDownloading }, 60000)
    }

    function test_targetDigestsComeFromTheSettings() {
        compare(manager.targetMD5(Enum.AIModelType.Text), testFiles.digest("text_md5"))
        compare(manager.targetMD5(Enum.AIModelType.Vocal), testFiles.digest("vocal_md5"))
        compare(manager.targetMD5(0), "")
        compare(manager.targetMD5(3), "")
        compare(manager.downloadUrl(Enum.AIModelType.Text), modelServer.url() + "/ortam/model/ggml-base.bin")
    }

    function test_missingModelIsFetchedWithProgressAndThenPresent() {
        var requests = modelServer.count("/ortam/model/ggml-base.bin")
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, false)), false)
        compare(manager.isDownloading, false)
        compare(modelServer.count("/ortam/model/ggml-base.bin"), requests)

        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, true)), false)
        verify(manager.isDownloading)
        // While it runs: false at once, and no second transfer.
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, true)), false)
        successSpy.wait(60000)
        compare(errorSpy.count, 0)
        compare(manager.isDownloading, false)
        compare(modelServer.count("/ortam/model/ggml-base.bin"), requests + 1)
        compare(testFiles.md5(textModel), testFiles.digest("text_md5"))
        verify(progressSpy.count > 0)
        var last = progressSpy.signalArguments[progressSpy.count - 1]
        compare(last[0], last[1])
        compare(last[1], 600 * 1024)
        for (var i = 0; i < progressSpy.count; ++i)
            verify(progressSpy.signalArguments[i][1] > 0)

        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, true)), true)
        compare(manager.isDownloading, false)
        compare(modelServer.count("/ortam/model/ggml-base.bin"), requests + 1)
    }

    function test_wrongContentIsFetchedAgain() {
        testFiles.writeBytes(textModel, "not the model")
        var requests = modelServer.count("/ortam/model/ggml-base.bin")
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, false)), false)
        compare(manager.isDownloading, false)
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, true)), false)
        successSpy.wait(60000)
        compare(modelServer.count("/ortam/model/ggml-base.bin"), requests + 1)
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, false)), true)
    }

    function test_failedTransferReportsAnErrorAndCanBeTriedAgain() {
        modelServer.setMissing("/ortam/model/ggml-base.bin", true)
        manager.downloadModel(Enum.AIModelType.Text)
        errorSpy.wait(60000)
        compare(successSpy.count, 0)
        compare(manager.isDownloading, false)
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, false)), false)

        modelServer.setMissing("/ortam/model/ggml-base.bin", false)
        manager.downloadModel(Enum.AIModelType.Text)
        successSpy.wait(60000)
        compare(errorSpy.count, 1)
        compare(answer(manager.checkModelExist(Enum.AIModelType.Text, false)), true)
    }

    // A served file of other bytes ends as an error, not as a model, and
    // leaves nothing in the model folder, under the model's name or hidden;
    // the archive's own digest decides before anyone unpacks it.
    function test_downloadedFileMustMatchItsDigest_data() {
        return [
            { tag: "speech model", type: Enum.AIModelType.Text, path: "/ortam/model/ggml-base.bin" },
            { tag: "separation archive", type: Enum.AIModelType.Vocal, path: "/ortam/model/2stems.zip" },
        ]
    }
    function test_downloadedFileMustMatchItsDigest(row) {
        modelServer.replace(row.path, "PK\u0003\u0004 damaged in transit")
        manager.downloadModel(row.type)
        errorSpy.wait(60000)
        compare(successSpy.count, 0)
        compare(manager.isDownloading, false)
        compare(manager.failure, "damaged")
        compare(testFiles.list(configParser.getapp_ai_model_data_file("")), [])

        modelServer.replace(row.path, "")
        manager.downloadModel(row.type)
        successSpy.wait(60000)
        compare(errorSpy.count, 1)
    }

    // Each failed download tells why, in the words the download page shows
    // under "Download failed"; the next start of a download forgets it.
    function test_failedDownloadTellsWhy_data() {
        return [
            { tag: "an error status", missing: true, failure: "status", status: 404,
              text: "The server answered 404." },
            { tag: "no server there", server: "http://127.0.0.1:9", failure: "unreachable", status: 0,
              text: "Cannot reach the model server." },
            { tag: "another file", bytes: "not the model", failure: "damaged", status: 200,
              text: "The downloaded file is damaged." },
            { tag: "no digest from lumetd", daemon: "unknown", failure: "unchecked", status: 0,
              text: "The downloaded file could not be checked." },
        ]
    }
    function test_failedDownloadTellsWhy(row) {
        var path = "/ortam/model/ggml-base.bin"
        modelServer.setMissing(path, row.missing === true)
        if (row.bytes)
            modelServer.replace(path, row.bytes)
        if (row.server)
            configParser.saveConfig("server", row.server, "ai_model")
        if (row.daemon)
            baseUrls.common = row.daemon
        manager.downloadModel(Enum.AIModelType.Text)
        errorSpy.wait(60000)
        restoreServices()
        compare(successSpy.count, 0)
        compare(manager.isDownloading, false)
        compare(manager.failure, row.failure)
        compare(manager.failureStatus, row.status)
        compare(manager.failureText(manager.failure, manager.failureStatus), row.text)

        modelServer.setMissing(path, false)
        modelServer.replace(path, "")
        manager.downloadModel(Enum.AIModelType.Text)
        compare(manager.failure, "")
        successSpy.wait(60000)
        compare(manager.failure, "")
    }

    // A download killed with the application left its hidden file; the
    // next start of the manager removes it, and nothing else.
    function test_aKilledDownloadsFileGoesAtTheNextStart() {
        var folder = configParser.getapp_ai_model_data_file("")
        testFiles.makeFolder(folder)
        verify(testFiles.writeBytes(folder + "/.ggml-base.bin.0badc0de.part", "half a model"))
        verify(testFiles.writeBytes(folder + "/.2stems.zip.12345678.part", "half an archive"))
        verify(testFiles.writeBytes(folder + "/.other.bin.12345678.part", "not ours"))
        var next = startedManager.createObject(testCase)
        compare(testFiles.list(folder), [".other.bin.12345678.part"])
        next.destroy()
    }

    function test_failureTexts_data() {
        return [
            { tag: "write", failure: "write", text: "The model file cannot be written." },
            { tag: "disk full", failure: "diskFull", text: "The disk is full." },
            { tag: "broke off", failure: "brokeOff", text: "The download broke off." },
            { tag: "unpack", failure: "unpack", text: "The model could not be unpacked." },
            { tag: "other status", failure: "status", status: 503, text: "The server answered 503." },
            { tag: "none", failure: "", text: "" },
        ]
    }
    function test_failureTexts(row) {
        compare(manager.failureText(row.failure, row.status || 0), row.text)
    }

    // What the bar shows beside it: both sizes in the unit of the total,
    // whole percents that reach 100 only with the whole file.
    function test_progressTexts_data() {
        var mb = 1024 * 1024
        return [
            { tag: "half", now: 300 * 1024, total: 600 * 1024, size: "300 KB / 600 KB", percent: "50%" },
            { tag: "megabytes", now: Math.round(12.3 * mb), total: 40 * mb, size: "12.3 MB / 40.0 MB", percent: "30%" },
            { tag: "small part of a large file", now: 512, total: 3 * mb, size: "0.0 MB / 3.0 MB", percent: "0%" },
            { tag: "one byte short", now: 600 * 1024 - 1, total: 600 * 1024, size: "600 KB / 600 KB", percent: "99%" },
            { tag: "whole", now: 600 * 1024, total: 600 * 1024, size: "600 KB / 600 KB", percent: "100%" },
            { tag: "gigabytes", now: 2.5 * 1024 * mb, total: 4 * 1024 * mb, size: "2.5 GB / 4.0 GB", percent: "62%" },
            { tag: "no total yet", now: 2 * mb, total: 0, size: "2.0 MB", percent: "" },
            { tag: "nothing yet", now: 0, total: 0, size: "0 B", percent: "" },
        ]
    }
    function test_progressTexts(row) {
        compare(manager.sizeText(row.now, row.total), row.size)
        compare(manager.percentText(row.now, row.total), row.percent)
    }

    function test_separationModelIsPresentOnceItsArchiveIsUnpacked() {
        compare(answer(manager.checkModelExist(Enum.AIModelType.Vocal, true)), false)
        successSpy.wait(60000)
        compare(testFiles.md5(archive), testFiles.digest("vocal_zip_md5"))
        // The manager fetches; unpacking is the page's.
        compare(answer(manager.checkModelExist(Enum.AIModelType.Vocal, false)), false)
        verify(qmlUtils.unzip(archive, configParser.getapp_ai_model_data_file("")))
        compare(answer(manager.checkModelExist(Enum.AIModelType.Vocal, false)), true)
        // A changed probe file counts as absent.
        testFiles.writeBytes(probe, "other")
        compare(answer(manager.checkModelExist(Enum.AIModelType.Vocal, false)), false)
    }

    // Without an answer from lumetd the question stays open and nothing is
    // fetched.
    function test_noDigestWithoutTheDaemon() {
        testFiles.writeBytes(textModel, "not the model")
        var requests = modelServer.count("/ortam/model/ggml-base.bin")
        baseUrls.common = "unknown"
        var settled = false
        manager.checkModelExist(Enum.AIModelType.Text, true).then(function () { settled = true })
        wait(300)
        baseUrls.common = testDaemon.url()
        verify(!settled)
        compare(manager.isDownloading, false)
        compare(modelServer.count("/ortam/model/ggml-base.bin"), requests)
    }
}
