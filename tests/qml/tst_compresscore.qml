import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/videoCompress"
import "../../qml/form/videoCompress/CompressRows.js" as Rows
import "../../qml/form/videoCompress/CompressSetting.js" as CompressSetting
import "../../qml/utils/ServiceApi.js" as ServiceApi

// The compressor against a real lumetd and its engine: files added with the
// global setting, compressed, paused, stopped, renamed, deleted and
// previewed, checked on disk and in the two lists.
TestCase {
    id: testCase
    name: "CompressCore"

    function qmlLog() {}

    CompressRootStandIn { id: _root_window_ }

    QtObject {
        id: baseUrls
        property string converter: testDaemon.url()
        property string common: testDaemon.url()
        property string video_compress: testDaemon.url()
    }

    QtObject {
        id: globalProperty
        property bool isOnConverting: false
        property string cfgId: "cfgId"
        property string formatTypeName: "formatTypeName"
        property string location: "location"
        property string pageId: "pageId"
    }

    // The settings object, the compressor settings file with its built-in
    // default included.
    QtObject {
        id: configParser
        readonly property string defaultCompressorConfig: '{"compression_quality":3,"configure":{"audio":{"channel":"2","code":"MAAC","sample_rate":"44100Hz"},"bitrate_type":1,"format":"MP4","max_quality_percentage":100,"min_quality_percentage":20,"quality_percentage":70,"same_as_source_id":"0x00100001","video":{"code":"B264","frame_rate":"AUTO","resolution":"AUTO"}},"source_file":{"duration":86356,"in_format":"MP4","resolution":"640*480","size":13167546}}'
        property string compressorConfig: defaultCompressorConfig
        property var values: ({})
        property var temp: ({})
        function getCompressorGlobalConfig() { return compressorConfig }
        function setCompressorGlobalConfig(text) { compressorConfig = text }
        function getConfig(key, fallback, group) {
            var value = values[group + "/" + key]
            return value === undefined ? fallback : value
        }
        function saveConfig(key, value, group) {
            var copy = values
            copy[group + "/" + key] = String(value)
            values = copy
        }
        function getBoolConfig(key, fallback, group) {
            var value = values[group + "/" + key]
            return value === undefined ? fallback : Number(value) > 0
        }
        function saveBoolConfig(key, value, group) { saveConfig(key, value ? "1" : "0", group) }
        function getTempConfig(key, fallback, group) {
            var value = temp[group + "/" + key]
            return value === undefined ? fallback : value
        }
        function saveTempConfig(key, value, group) {
            var copy = temp
            copy[group + "/" + key] = String(value)
            temp = copy
        }
        function getAliUid() { return "user" }
    }

    QtObject {
        id: qmlUtils
        property string home: testFiles.newFolder()
        function getSaveCompressedPath() { return home + "/Movies/Tarvio/Compressed" }
        function mkPath(folder) { testFiles.makeFolder(folder) }
        function getDirFiles(folder) { return testFiles.dirFiles(folder) }
        function isFileExist(path) { return testFiles.exists(path) }
        function openPath(path) {}
        function isInternationalVersion() { return false }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return "" }
    }

    QtObject {
        id: mainPage
        property var played: []
        function handlePlayMedia(info) { played = played.concat([info]) }
    }

    // lumetd's event lines, handed on by route name as the application's
    // response manager does.
    Item {
        id: relay
        signal addCompressFilesCallback(var res)
        signal cancelAddFilesCallback(var res)
        signal compressCallback(var res)
        signal delteItemsCallback(var res)
        signal getMediaInfoCallback(var res)
        signal getDetailsConfigCallback(var res)
        signal changeGlobalSettingCallback(var res)
        signal changeFormatCallback(var res)
        signal getConfigListCallback(var res)
        signal saveItemConfigCallback(var res)
        signal getCompressingListCallback(var res)
        signal getFinishedListCallback(var res)
        signal renameCallback(var res)
        signal pauseCallback(var res)
        signal cancelItemCallback(var res)
        signal cancelAllCallback(var res)
        signal restoreCallback(var res)
        signal previewCallback(var res)
        signal cancelPreviewCallback(var res)
        signal getMediaInfo(var compressionId)
        signal fetchCompressedList(bool showDot)
        signal compressingRenameCallback(var res)
        signal compressedRenameCallback(var res)
        signal convertDaemonReady()

        readonly property var routeSignals: ({
            "add_files": "addCompressFilesCallback", "cancel_add_file": "cancelAddFilesCallback",
            "compression": "compressCallback", "delete": "delteItemsCallback", "media_info": "getMediaInfoCallback",
            "details_config": "getDetailsConfigCallback", "change_global_setting": "changeGlobalSettingCallback",
            "change_format": "changeFormatCallback", "details_video_list": "getConfigListCallback",
            "save": "saveItemConfigCallback", "compression_files": "getCompressingListCallback",
            "completed_files": "getFinishedListCallback", "rename": "renameCallback", "pause": "pauseCallback",
            "cancel_signal": "cancelItemCallback", "cancel_all": "cancelAllCallback", "restore": "restoreCallback",
            "preview": "previewCallback", "preview_cancel": "cancelPreviewCallback"
        })
        property int seen: 0
        property var received: []

        function pump() {
            var events = testDaemon.eventsFrom(seen)
            seen += events.length
            for (var i = 0; i < events.length; ++i) {
                var name = events[i].route_name || events[i].routeName
                received.push(events[i])
                if (routeSignals[name] !== undefined)
                    relay[routeSignals[name]](events[i])
            }
        }
        // The events of a route that arrived since the count-th.
        function since(count, route) {
            return received.slice(count).filter(function (e) { return (e.route_name || e.routeName) === route })
        }
        Timer { interval: 10; repeat: true; running: true; onTriggered: relay.pump() }
    }

    VideoCompressCore {
        id: core
        responseManager: relay
        mainPage: mainPage
    }

    function fixture(name) { return testFiles.fixture(name) }

    // A folder holding copies of fixtures under the given names; null makes
    // a file that is no media.
    function folderWith(files) {
        var folder = testFiles.newFolder()
        for (var name in files) {
            if (files[name] === null)
                testFiles.writeText(folder + "/" + name, "not media")
            else
                verify(testFiles.copy(fixture(files[name]), folder + "/" + name))
        }
        return folder
    }

    function rows() {
        var list = []
        for (var i = 0; i < core.compressingListModel.count; ++i)
            list.push(core.compressingListModel.get(i))
        return list
    }

    function statuses() {
        return rows().map(function (row) { return row.compressionStatus })
    }

    function addFiles(paths, isFolder, expectedRows) {
        var before = core.compressingListModel.count
        core.handleFilePaths(paths, 0, isFolder)
        tryVerify(function () { return core.compressingListModel.count === before + expectedRows }, 60000, "rows added")
        tryVerify(function () { return !_root_window_.addFileProgressDialog.visible }, 10000, "progress hidden")
    }

    function waitFor(predicate, what) {
        tryVerify(predicate, 120000, what)
    }

    function waitIdle() {
        waitFor(function () { return !globalProperty.isOnConverting }, "compressing ended")
    }

    function mediaFiles(folder) {
        return testFiles.list(folder).filter(function (name) { return /\.(mp4|mkv)$/.test(name) })
    }

    function init() {
        _root_window_.shown = []
        _root_window_.addFileProgressDialog.updates = []
        configParser.compressorConfig = configParser.defaultCompressorConfig
        configParser.values = {}
        configParser.temp = {}
        commandHelper.reply("")
        core.currentTab = 0
        core.init()
    }

    // Each test starts from an empty compressing list.
    function cleanup() {
        waitIdle()
        if (core.compressingListModel.count > 0) {
            var before = relay.received.length
            core.sendDelete(Rows.compressionIds(core.compressingListModel), 0, 0)
            var deadline = Date.now() + 120000
            while (core.compressingListModel.count > 0 && Date.now() < deadline)
                wait(50)
            // What lumetd said meanwhile tells a lost answer from a refusal.
            verify(core.compressingListModel.count === 0, "list emptied; rows " + JSON.stringify(statuses())
                   + ", heard since the delete " + JSON.stringify(relay.received.slice(before)))
        }
        _root_window_.mediaPlayerDialogLoader.active = false
    }

    function test_addsVideosNewestFirstWithoutTheAddsProgress() {
        var folder = folderWith({ "a.mp4": "h264_aac_2s.mp4", "b.mkv": "h264_2s.mkv", "notes.txt": null,
                                  "tone.wav": "mono_44100_1s.wav" })
        addFiles([folder], true, 2)
        compare(rows().map(function (row) { return row.sourceFile.fileName }), ["b.mkv", "a.mp4"])
        var first = core.compressingListModel.get(0)
        compare(first.percent, 0)
        compare(first.errorTips, "")
        compare(first.progress, undefined)
        compare(first.compressionStatus, 0)
        var updates = _root_window_.addFileProgressDialog.updates
        compare(updates[updates.length - 1].percent, 100)
        compare(updates[updates.length - 1].fileInfo.sourceInfo.name, "b.mkv")
        // The first add to an empty list asks for the setting tip once.
        verify(core.showGlobalToolTips)
        compare(configParser.getConfig("show_global_tool_tips", "", "video_compress"), "Y")

        // Only unsupported files: nothing is asked of lumetd.
        var unsupported = folderWith({ "notes.txt": null, "tone.wav": "mono_44100_1s.wav" })
        var before = relay.received.length
        core.handleFilePaths([unsupported], 0, true)
        verify(!_root_window_.addFileProgressDialog.visible)
        wait(200)
        compare(relay.since(before, "add_files").length, 0)
        compare(core.compressingListModel.count, 2)
    }

    function test_refusedFilesOpenTheAddFailedDialog_data() {
        return [
            { tag: "not media among media (3002)", files: { "good.mp4": "h264_aac_2s.mp4", "broken.mp4": null },
              added: 1, refused: ["broken.mp4"] },
            { tag: "a path that does not exist (3001)", files: { "good.mp4": "h264_aac_2s.mp4" },
              added: 0, refused: ["gone.mp4"] }
        ]
    }
    function test_refusedFilesOpenTheAddFailedDialog(data) {
        var folder = folderWith(data.files)
        var paths = Object.keys(data.files).map(function (name) { return "file://" + folder + "/" + name })
        if (data.refused[0] === "gone.mp4")
            paths.push(folder + "/gone.mp4")
        core.handleFilePaths(paths, 0, false)
        var expected = "add files failed:" + JSON.stringify(data.refused.map(function (name) { return folder + "/" + name }))
        tryVerify(function () { return _root_window_.shown.indexOf(expected) >= 0 }, 60000, "add-failed dialog")
        compare(core.compressingListModel.count, data.added)
        verify(!_root_window_.addFileProgressDialog.visible)
    }

    function test_toolBarPicksChangeTheGlobalSettingOfEveryRow() {
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4", "b.mp4": "h264_aac_2s.mp4" })], true, 2)
        var before = relay.received.length
        core.setQualityPercentage(50)
        compare(JSON.parse(configParser.compressorConfig).configure.quality_percentage, 50)
        waitFor(function () { return relay.since(before, "compression_files").length > 0 }, "list reloaded")
        compare(rows().map(function (row) { return row.configure.qualityPercentage }), [50, 50])
        compare(core.compressingListModel.get(0).percent, 0)

        core.setCompressionQuality(1)
        compare(JSON.parse(configParser.compressorConfig).compression_quality, 1)
        compare(CompressSetting.settingParams(core.globalSetting), {
            bitrate_type: 1, compression_quality: 1, quality_percentage: 50, same_as_source_id: "0x00100001",
            format: "MP4", video_code: "B264", video_resolution: "AUTO", video_frame_rate: "AUTO",
            audio_code: "MAAC", audio_sample_rate: "44100Hz", audio_channel: 2
        })
    }

    function test_compressesAllRowsIntoTheChosenFolder() {
        var source = fixture("noise_h264_aac_320x240_6s.mp4")
        addFiles([folderWith({ "one.mp4": "noise_h264_aac_320x240_6s.mp4", "two.mp4": "noise_h264_aac_320x240_6s.mp4" })],
                 true, 2)
        var changed = relay.received.length
        core.setQualityPercentage(50)
        waitFor(function () { return relay.since(changed, "compression_files").length > 0 }, "setting applied")
        var out = testFiles.newFolder() + "/out"
        core.saveLocation(out)
        var finishedBefore = core.compressedListModel.count
        var before = relay.received.length
        core.handleCompress(-1)
        waitFor(function () { return globalProperty.isOnConverting && core.compressTotalInfo.total === 2 }, "compressing")
        waitIdle()
        compare(statuses(), [4, 4])
        compare(core.compressTotalInfo.total, 0)
        verify(core.finishedDot)
        compare(configParser.getConfig("compress_new", "", "video_compress"), "1")
        waitFor(function () { return core.compressedListModel.count === finishedBefore + 2 }, "finished list reloaded")
        // The finished list shows the newest first.
        compare(core.compressedListModel.get(0).fileName, "one.mp4")
        compare(core.finishedCurrentIndex, 0)
        var outputs = mediaFiles(out)
        compare(outputs, ["one.mp4", "two.mp4"])
        // A variable bitrate lands between half the requested share and the share.
        for (var i = 0; i < outputs.length; ++i) {
            var ratio = testFiles.size(out + "/" + outputs[i]) / testFiles.size(source)
            verify(ratio >= 0.25 && ratio <= 0.5, outputs[i] + " is " + ratio + " of its source")
        }
        var finished = relay.since(before, "compression").filter(function (e) { return e.data.compressionStatus === 4 })
        compare(finished.map(function (e) { return e.data.current_index }), [1, 2])
    }

    function test_sameAsSourceWritesBesideTheSource() {
        var folder = folderWith({ "clip.mp4": "h264_aac_2s.mp4" })
        addFiles([folder], true, 1)
        core.saveLocation(core.sameAsSource)
        compare(core.savePath(), "")
        core.handleCompress(0)
        waitFor(function () { return statuses()[0] === 4 }, "finished")
        compare(mediaFiles(folder), ["clip(1).mp4", "clip.mp4"])
    }

    function test_pauseResumeAndStopOneRow() {
        var out = testFiles.newFolder()
        core.saveLocation(out)
        addFiles([folderWith({ "long.mp4": "noise_h264_aac_320x240_6s.mp4" })], true, 1)
        core.rowAction(0)
        waitFor(function () { return statuses()[0] === 2 && core.compressingListModel.get(0).percent > 0 }, "running")
        core.pauseItem(0)
        waitFor(function () { return statuses()[0] === 3 }, "paused")
        core.rowAction(0)
        waitFor(function () { return statuses()[0] === 2 }, "resumed")

        core.rowAction(0)
        var stop = _root_window_.stopDialog
        verify(stop.visible)
        compare(stop.contentTitle, "Stop Compressing")
        compare(stop.describe, "Are you sure you want to stop compressing this file?")
        stop.confirm()
        verify(!stop.confirmEnable)
        waitFor(function () { return !stop.visible }, "stop dialog closed")
        compare(statuses(), [0])
        compare(core.compressingListModel.get(0).percent, 0)
        waitIdle()
        // The stopped job's partial output is gone.
        waitFor(function () { return mediaFiles(out).length === 0 }, "partial output removed")
    }

    function test_cancelAllPutsEveryRowBack() {
        core.saveLocation(testFiles.newFolder())
        addFiles([folderWith({ "a.mp4": "noise_h264_aac_320x240_6s.mp4", "b.mp4": "noise_h264_aac_320x240_6s.mp4" })],
                 true, 2)
        core.handleCompress(-1)
        waitFor(function () { return statuses().indexOf(2) >= 0 }, "running")
        core.askStop(-1)
        _root_window_.stopDialog.confirm()
        waitFor(function () { return !_root_window_.stopDialog.visible }, "stop dialog closed")
        compare(statuses(), [0, 0])
        compare(core.compressTotalInfo.total, 0)
        verify(!globalProperty.isOnConverting)
    }

    function test_aRefusedPauseShowsTheGeneralError() {
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4" })], true, 1)
        core.pauseItem(0)
        tryVerify(function () {
            return _root_window_.shown.indexOf("Error Tips|An error occurred. Please try again later.") >= 0
        }, 30000, "general error")
        compare(statuses(), [0])
    }

    // What the events do to rows and totals; the last job ending, failed or
    // not, ends compressing.
    function test_compressEventsMoveRowsAndTotals() {
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4", "b.mp4": "h264_aac_2s.mp4" })], true, 2)
        var a = core.compressingListModel.get(1).compressionId
        var b = core.compressingListModel.get(0).compressionId
        var event = function (id, status, percent, index, total) {
            core.onCompressEvent({ code: 0, routeName: "compression", data: { compressionId: id, compressionStatus: status,
                                   percent: percent, totalPercent: "40.00", current_index: index, total: total } })
        }
        event(a, 1, "0.00", 0, 2)
        event(b, 1, "0.00", 0, 2)
        compare(statuses(), [1, 1])
        compare(core.compressTotalInfo.total, 0)
        verify(globalProperty.isOnConverting)
        event(a, 2, "12.50", 1, 2)
        compare(core.compressingListModel.get(1).percent, 12.5)
        compare(core.compressTotalInfo.totalPercent, "40.00")
        compare(core.compressTotalInfo.currentIndex, 1)
        event(a, 5, "100.00", 1, 2)
        verify(globalProperty.isOnConverting)
        event(b, 5, "100.00", 2, 2)
        compare(statuses(), [5, 5])
        verify(!globalProperty.isOnConverting)
        compare(core.compressTotalInfo.total, 0)
        // A finished report of an emptied batch carries no data.
        globalProperty.isOnConverting = true
        core.onCompressEvent({ code: 0, routeName: "compression", data: {} })
        verify(!globalProperty.isOnConverting)
        // A stopped row's progress reported after lumetd confirmed the stop
        // is stale: the row stays stopped and nothing runs.
        core.onCancelItemEvent({ code: 0, routeName: "cancel_signal", data: { compressionId: a } })
        event(a, 2, "30.00", 1, 2)
        compare(statuses(), [5, 0])
        verify(!globalProperty.isOnConverting)
        core.onCompressEvent({ code: 0, routeName: "compression", data: { compressionId: a, compressionStatus: 5,
                               percent: "0.00", totalPercent: "0.00", current_index: 1, total: 1 } })
        // A refused start marks the row it names.
        core.onCompressEvent({ code: 2003, routeName: "compression", data: { compressionId: a } })
        compare(statuses(), [5, 5])
        compare(core.compressingListModel.get(1).errorTips, "Compression failed. Please try again later.")
    }

    function unfinished() {
        return JSON.parse(configParser.getTempConfig("unfinished_files", "[]", "video_compress"))
    }

    // The sources of a run are kept until each ends, so that a start after a
    // run cut short adds them again in their order; nothing is kept once the
    // run is over.
    function test_unfinishedFilesAreKeptAndPutBack() {
        var folder = folderWith({ "a.mp4": "h264_aac_640x360_10s.mp4", "b.mp4": "h264_aac_2s.mp4" })
        addFiles([folder + "/a.mp4"], false, 1)
        addFiles([folder + "/b.mp4"], false, 1)
        core.saveLocation(testFiles.newFolder())
        core.handleCompress(-1)
        waitFor(function () { return unfinished().length === 2 }, "both recorded")
        compare(unfinished(), [folder + "/b.mp4", folder + "/a.mp4"])
        waitIdle()
        compare(unfinished(), [])

        core.sendDelete(Rows.compressionIds(core.compressingListModel), 0, 0)
        waitFor(function () { return core.compressingListModel.count === 0 }, "list emptied")
        configParser.saveTempConfig("unfinished_files", JSON.stringify([folder + "/b.mp4", folder + "/a.mp4"]),
                                    "video_compress")
        core.restoreUnfinished()
        compare(unfinished(), [])
        waitFor(function () { return core.compressingListModel.count === 2 }, "both back")
        compare(rows().map(function (row) { return row.sourceFile.fileName }), ["b.mp4", "a.mp4"])
        compare(statuses(), [0, 0])
    }

    // A compression whose source went since it was added fails, saying why.
    function test_aGoneSourceFailsSayingWhy() {
        var folder = folderWith({ "gone.mp4": "h264_aac_2s.mp4" })
        addFiles([folder], true, 1)
        verify(testFiles.remove(folder + "/gone.mp4"))
        core.saveLocation(testFiles.newFolder())
        core.handleCompress(0)
        waitFor(function () { return statuses()[0] === 5 }, "failed")
        compare(core.compressingListModel.get(0).errorTips, "The source file is missing.")
        waitIdle()
    }

    function test_renamesTheTargetAndTheFinishedFile() {
        var out = testFiles.newFolder()
        core.saveLocation(out)
        addFiles([folderWith({ "clip.mp4": "h264_aac_2s.mp4" })], true, 1)
        var id = core.compressingListModel.get(0).compressionId
        core.postRename(id, Rows.renamedFileName("hol/iday:", "clip.mp4"))
        waitFor(function () { return core.compressingListModel.get(0).targetFile.fileName === "holiday.mp4" }, "renamed")
        core.handleCompress(0)
        waitFor(function () { return statuses()[0] === 4 }, "finished")
        compare(mediaFiles(out), ["holiday.mp4"])
        waitFor(function () { return core.compressedListModel.count > 0 && core.compressedListModel.get(0).fileName === "holiday.mp4" },
                "finished row")

        core.currentTab = 1
        var finishedId = core.compressedListModel.get(0).id
        core.postRename(String(finishedId), "trip.mp4")
        waitFor(function () { return core.compressedListModel.get(0).fileName === "trip.mp4" }, "finished renamed")
        compare(mediaFiles(out), ["trip.mp4"])
        testFiles.copy(fixture("h264_aac_2s.mp4"), out + "/taken.mp4")
        core.postRename(finishedId, "taken.mp4")
        tryVerify(function () {
            return _root_window_.shown.indexOf("Rename File|The name you entered already exists. Please use a different name.") >= 0
        }, 30000, "rename error")
        compare(core.compressedListModel.get(0).fileName, "trip.mp4")
    }

    function test_renameEditorText_data() {
        return [
            { tag: "typed name keeps the extension", typed: "new name", old: "clip.mp4", expected: "new name.mp4" },
            { tag: "forbidden characters dropped", typed: "a\\b/c:d*e?f\"g<h>i|j", old: "clip.mkv", expected: "abcdefghij.mkv" },
            { tag: "unchanged name sends nothing", typed: "clip", old: "clip.mp4", expected: "" },
            { tag: "empty name sends nothing", typed: "  ", old: "clip.mp4", expected: "" }
        ]
    }
    function test_renameEditorText(data) {
        compare(Rows.renamedFileName(data.typed, data.old), data.expected)
    }

    function test_deletingAsksUntilToldNotTo() {
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4", "b.mp4": "h264_aac_2s.mp4" })], true, 2)
        core.deleteCompressing(0)
        var dialog = _root_window_.deleteFileConfirmDialog
        verify(dialog.visible)
        compare(dialog.describe, "Don’t show this again")
        dialog.deleted(true)
        waitFor(function () { return core.compressingListModel.count === 1 && !core.deleting }, "row deleted")
        verify(!configParser.getBoolConfig("converting_show_delete_dialog", true, "common"))
        dialog.visible = false
        core.deleteCompressing(-1)
        verify(!dialog.visible)
        waitFor(function () { return core.compressingListModel.count === 0 }, "all deleted")
    }

    function test_deletingAFinishedFileAlsoDeletesItsOutputWhenAsked() {
        var out = testFiles.newFolder()
        core.saveLocation(out)
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4", "b.mp4": "h264_aac_2s.mp4" })], true, 2)
        var finishedBefore = core.compressedListModel.count
        core.handleCompress(-1)
        waitFor(function () { return statuses().join() === "4,4" }, "both finished")
        waitFor(function () { return core.compressedListModel.count === finishedBefore + 2 }, "finished rows")
        core.currentTab = 1
        var count = core.compressedListModel.count
        var kept = core.compressedListModel.get(1).fileName
        core.deleteCompressed(0)
        compare(_root_window_.deleteFileConfirmDialog.describe, "Delete the compressed file as well")
        _root_window_.deleteFileConfirmDialog.deleted(true)
        waitFor(function () { return core.compressedListModel.count === count - 1 }, "finished row deleted")
        compare(mediaFiles(out), [kept])
        core.deleteCompressed(0)
        _root_window_.deleteFileConfirmDialog.deleted(false)
        waitFor(function () { return core.compressedListModel.count === count - 2 }, "second deleted")
        compare(mediaFiles(out), [kept])
    }

    function test_mediaInformation() {
        var out = testFiles.newFolder()
        core.saveLocation(out)
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4" })], true, 1)
        core.fetchMediaInfo(core.compressingListModel.get(0).compressionId)
        waitFor(function () { return _root_window_.mediaInfoDialogLoader.shown !== null }, "media info shown")
        var info = _root_window_.mediaInfoDialogLoader.shown
        compare(info.baseInfo.filename, "a.mp4")
        compare(info.audioInfo.rate, "44100 Hz")
        verify(/^\d+ kbps$/.test(info.videoInfo.bitrate), info.videoInfo.bitrate)
        compare(info.audioInfo.bitrate, Math.ceil(relay.received.filter(function (e) {
            return e.routeName === "media_info" })[0].data.audioInfo.bitrate / 1024) + " kbps")

        var finishedBefore = core.compressedListModel.count
        core.handleCompress(0)
        waitFor(function () { return statuses()[0] === 4 }, "finished")
        waitFor(function () { return core.compressedListModel.count === finishedBefore + 1 }, "finished row")
        testFiles.remove(out + "/" + core.compressedListModel.get(0).fileName)
        core.currentTab = 1
        core.fetchMediaInfo(core.compressedListModel.get(0).id)
        tryVerify(function () { return _root_window_.shown.indexOf("Error|The file does not exist.") >= 0 }, 30000,
                  "file-not-found dialog")
    }

    function test_finishedIdsCompareAsNumbers() {
        core.onFinishedListEvent({ code: 0, routeName: "completed_files", data: [
            { id: 3, fileName: "a.mp4" }, { id: 12, fileName: "b.mp4" } ] })
        compare(core.compressedListModel.get(0).fileName, "b.mp4")
        compare(core.getCompressedCurrentOperateIndex("3"), 1)
        compare(core.getCompressedCurrentOperateIndex(12), 0)
        compare(core.getCompressedCurrentOperateIndex("4"), -1)
        core.onDeleteEvent({ code: 0, routeName: "delete", data: { id: ["12"], type: 1 } })
        compare(core.compressedListModel.count, 1)
        core.fetchCompressedList()
    }

    // The settings dialog's lists as lumetd gives them for the default
    // setting: its sample rate "44100Hz" is the table's "44100 Hz".
    function test_settingListsFromTheDaemon() {
        var setting = core.globalSetting
        var before = relay.received.length
        ServiceApi.getCompressionDetailsVideoList({ same_as_source_id: setting.configure.same_as_source_id,
            video_code: setting.configure.video.code, resolution: setting.configure.video.resolution,
            audio_code: setting.configure.audio.code, channel: setting.configure.audio.channel })
        waitFor(function () { return relay.since(before, "details_video_list").length > 0 }, "lists")
        var lists = relay.since(before, "details_video_list")[0].data
        var rates = CompressSetting.entries(lists.audioSampleRateList, false)
        var index = CompressSetting.indexOfValue(rates, setting.configure.audio.sample_rate, true)
        verify(index >= 0, JSON.stringify(lists.audioSampleRateList))
        compare(rates[index].value, "44100 Hz")
        compare(CompressSetting.indexOfValue(rates, setting.configure.audio.sample_rate, false), -1)
        var encoders = CompressSetting.entries(lists.videoEncoderList, true)
        compare(encoders[CompressSetting.indexOfValue(encoders, "B264")].name, "H264/AVC")
        var resolutions = CompressSetting.entries(lists.videoResolutionList, false)
        compare(resolutions[0], { name: "Smart Fit", value: "AUTO" })
        compare(lists.formatList[CompressSetting.formatIndex(lists.formatList, "0x00100001", "MP4")].name, "MP4")

        // A format pick's defaults replace the setting's format and codecs.
        var mkv = lists.formatList[CompressSetting.formatIndex(lists.formatList, "", "MKV")]
        before = relay.received.length
        ServiceApi.changeCompressionFormat({ same_as_source_id: mkv.same_as_source_id })
        waitFor(function () { return relay.since(before, "change_format").length > 0 }, "format defaults")
        var change = relay.since(before, "change_format")[0].data
        var merged = CompressSetting.mergeFormatDefault(setting, change.default)
        compare(merged.configure.format, "MKV")
        compare(merged.configure.video.code, change.default.video.code)
        compare(merged.configure.audio.sample_rate, change.default.audio.sample_rate)
        compare(setting.configure.format, "MP4")
    }

    function test_itemSettingComesWithItsSource() {
        addFiles([folderWith({ "a.mp4": "h264_aac_2s.mp4" })], true, 1)
        var id = core.compressingListModel.get(0).compressionId
        var before = relay.received.length
        ServiceApi.getCompressionConfigDetail({ compression_id: id })
        waitFor(function () { return relay.since(before, "details_config").length > 0 }, "details")
        var setting = relay.since(before, "details_config")[0].data
        compare(setting.source_file.in_format, "MP4")
        verify(setting.source_file.size > 0)
        compare(setting.configure.max_quality_percentage, 100)
        var params = CompressSetting.itemSettingParams(id, setting)
        compare(Object.keys(params).length, 12)
        core.saveSetting(id, setting)
        waitFor(function () { return relay.since(before, "save").length > 0 }, "saved")
        compare(relay.since(before, "save")[0].code, 0)
    }

    function test_settingSizes() {
        compare(CompressSetting.sizeMegabytes(10 * 1048576, 50), 5)
        compare(CompressSetting.percentOfSize(5, 10 * 1048576, 20, 100), 50)
        compare(CompressSetting.percentOfSize(5.01, 10 * 1048576, 20, 100), 51)
        // Typed sizes outside the slider's range are held within it.
        compare(CompressSetting.percentOfSize(0.5, 10 * 1048576, 20, 100), 20)
        compare(CompressSetting.percentOfSize(99, 10 * 1048576, 20, 100), 100)
        compare(CompressSetting.percentOfSize("x", 10 * 1048576, 20, 100), 20)
        compare(CompressSetting.vbrSizeText(10 * 1048576, 50), "2.50MB ~ 5.00MB")
        compare(CompressSetting.cbrBitrateText(5, 10000), "4096 kbps")
        compare(CompressSetting.cbrBitrateText(1, 3000), "2731 kbps")
        compare(Rows.expectedSizeText(10 * 1048576, 50, 2), "5.00 MB")
        compare(Rows.expectedSizeText(10 * 1048576, 50, 1), "2.50 MB ~ 5.00 MB")
    }

    // A whole preview: loading while lumetd reports progress, playing the
    // file it announces, and the file deleted when the player closes.
    function test_previewPlaysTheAnnouncedFileAndDeletesItOnClose() {
        var folder = folderWith({ "clip.mp4": "noise_h264_aac_320x240_6s.mp4" })
        addFiles([folder], true, 1)
        var id = core.compressingListModel.get(0).compressionId
        var before = relay.received.length
        core.preview(id, core.globalSetting)
        var player = _root_window_.mediaPlayerDialogLoader.item
        verify(player.shown)
        compare(player.loadingStatus, 1)
        waitFor(function () { return player.loadingStatus === 2 }, "preview ready")
        var events = relay.since(before, "preview")
        verify(events.length > 1, "progress came first")
        compare(events.slice(0, events.length - 1).filter(function (e) { return !!e.data.previewFilePath }).length, 0)
        var path = events[events.length - 1].data.previewFilePath
        compare(player.path, path)
        compare(path, folder + "/clip(1).mp4")
        compare(JSON.parse(configParser.getTempConfig("compress_preview_files", "[]", "video_compress")), [path])

        player.closePlayer()
        verify(commandHelper.lastCommand().indexOf("lumetcfg delete_file --params ") === 0)
        verify(commandHelper.lastCommand().indexOf(path) > 0)
        verify(commandHelper.lastSync())
        // lumetcfg is not run here: the file stays recorded until it is gone.
        compare(JSON.parse(configParser.getTempConfig("compress_preview_files", "[]", "video_compress")), [path])
        testFiles.remove(path)
        core.deleteLeftoverPreviews()
        compare(JSON.parse(configParser.getTempConfig("compress_preview_files", "[]", "video_compress")), [])
        tryVerify(function () { return !_root_window_.mediaPlayerDialogLoader.active }, 5000, "player unloaded")
    }

    function openLoadingPreview(id) {
        var loader = _root_window_.mediaPlayerDialogLoader
        loader.active = false
        loader.active = true
        loader.item.stopCallback.connect(core.onPreviewPlayerStopped)
        loader.item.loadingPlayer(1)
        loader.item.show()
        core.previewId = id
        core.previewPath = ""
        core.previewOpen = true
        return loader.item
    }

    // Every "preview" event by the player's state: only an announced file
    // ends the loading, progress of the awaited preview shows while it
    // loads, and a file nobody waits for is deleted.
    function test_previewEventsByPlayerState_data() {
        return [
            { tag: "progress while loading", open: true, event: { code: 0, id: "x", path: "" },
              loading: true, deleted: false, error: false, shownPercent: 10 },
            { tag: "file while loading", open: true, event: { code: 0, id: "x", path: "file" },
              loading: false, deleted: false, error: false },
            { tag: "file after the player closed", open: false, event: { code: 0, id: "x", path: "file" },
              loading: false, deleted: true, error: false },
            { tag: "file of another item", open: true, event: { code: 0, id: "y", path: "file" },
              loading: true, deleted: true, error: false, shownPercent: 0 },
            { tag: "failure while loading", open: true, event: { code: -1, id: "x", path: "" },
              loading: false, deleted: false, error: true },
            { tag: "failure after the player closed", open: false, event: { code: -1, id: "x", path: "" },
              loading: false, deleted: false, error: false }
        ]
    }
    function test_previewEventsByPlayerState(data) {
        var file = testFiles.newFolder() + "/preview.mp4"
        testFiles.writeText(file, "preview")
        var player = openLoadingPreview("x")
        if (!data.open) {
            core.previewOpen = false
            _root_window_.mediaPlayerDialogLoader.active = false
        }
        var path = data.event.path === "file" ? file : ""
        core.onPreviewEvent({ code: data.event.code, routeName: "preview",
                              data: { compressionId: data.event.id, previewFilePath: path, percent: "10.00",
                                      previewFileName: path === "" ? "" : "preview.mp4" } })
        var loader = _root_window_.mediaPlayerDialogLoader
        compare(loader.active && loader.item.shown && loader.item.loadingStatus === 1, data.loading)
        if (data.loading)
            compare(loader.item.loadingPercent, data.shownPercent)
        if (data.open && !data.error && path !== "" && data.event.id === "x")
            compare(loader.item.path, file)
        var deleteCommand = commandHelper.lastCommand().indexOf("delete_file") >= 0
                && commandHelper.lastCommand().indexOf(file) >= 0
        compare(deleteCommand, data.deleted)
        compare(_root_window_.shown.indexOf("Error Tips|An error occurred. Please try again later.") >= 0, data.error)
        if (data.error)
            tryVerify(function () { return !loader.active }, 5000, "player unloaded")
    }

    // Closed before its file is there: lumetd is asked to stop the preview;
    // a cancel that comes too late is no error for the user.
    function test_closingALoadingPreviewCancelsIt() {
        var player = openLoadingPreview("no-such-item")
        var before = relay.received.length
        player.closePlayer()
        verify(!core.previewOpen)
        waitFor(function () { return relay.since(before, "preview_cancel").length > 0 }, "cancel answered")
        compare(relay.since(before, "preview_cancel")[0].code, 2003)
        compare(_root_window_.shown, [])
        tryVerify(function () { return !_root_window_.mediaPlayerDialogLoader.active }, 5000, "player unloaded")
    }

    function test_previewsLeftByAnEarlierRunAreDeletedAtStart() {
        var folder = testFiles.newFolder()
        testFiles.writeText(folder + "/left.mp4", "preview")
        configParser.saveTempConfig("compress_preview_files",
                                    JSON.stringify([folder + "/gone.mp4", folder + "/left.mp4"]), "video_compress")
        core.init()
        verify(commandHelper.lastCommand().indexOf(folder + "/left.mp4") > 0)
        compare(JSON.parse(configParser.getTempConfig("compress_preview_files", "[]", "video_compress")),
                [folder + "/left.mp4"])
        testFiles.remove(folder + "/left.mp4")
        core.init()
        compare(JSON.parse(configParser.getTempConfig("compress_preview_files", "[]", "video_compress")), [])
    }
}
