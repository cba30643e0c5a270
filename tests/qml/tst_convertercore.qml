import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/commonConverter"

// One converter tool against a real lumetd and its engine: files added,
// converted, paused, stopped, renamed and deleted, checked on disk.
TestCase {
    id: testCase
    name: "ConverterCore"

    // The routes of the requests that were answered, in order.
    property var answered: []
    function qmlLog(tag, url) {
        if (tag === "HTTP[POST]" || tag === "HTTP[GET]")
            answered.push(String(url).replace(testDaemon.url(), ""))
    }

    ConverterRootStandIn { id: _root_window_ }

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

    QtObject {
        id: configParser
        property var values: ({})
        property var temp: ({})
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
            return value === undefined ? fallback : value === "true"
        }
        function saveBoolConfig(key, value, group) { saveConfig(key, value ? "true" : "false", group) }
        function getTempConfig(key, fallback, group) {
            var value = temp[group + "/" + key]
            return value === undefined ? fallback : value
        }
        property int tempWrites: 0
        function saveTempConfig(key, value, group) {
            tempWrites++
            var copy = temp
            copy[group + "/" + key] = String(value)
            temp = copy
        }
        function getAliUid() { return "user" }
    }

    QtObject {
        id: qmlUtils
        property string movies: testFiles.newFolder()
        function getSaveMoviePath() { return movies + "/Tarvio/Converter" }
        function getHomePath() { return movies }
        function mkPath(folder) { testFiles.makeFolder(folder) }
        function getDirFiles(folder) { return testFiles.dirFiles(folder) }
        function isFileExist(path) { return testFiles.exists(path) }
        function openPath(path) {}
        function isInternationalVersion() { return false }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return "" }
    }

    // lumetd's event lines, handed on by route name as the application's
    // response manager does.
    Item {
        id: relay
        signal convert_add_files(var res)
        signal convert_process(var res)
        signal convert_merge_process(var res)
        signal convertDaemonReady()
        property int seen: 0
        property var received: []
        property var notConverted: []
        function reportNotConverted(paths) { notConverted = notConverted.concat(paths) }

        function pump() {
            var events = testDaemon.eventsFrom(seen)
            seen += events.length
            for (var i = 0; i < events.length; ++i) {
                var name = events[i].route_name || events[i].routeName
                received.push(events[i])
                if (name === "convert_add_files" || name === "convert_process" || name === "convert_merge_process")
                    relay[name](events[i])
            }
        }
        function since(count, route) {
            return received.slice(count).filter(function (e) { return (e.route_name || e.routeName) === route })
        }
        Timer { interval: 10; repeat: true; running: true; onTriggered: relay.pump() }
    }

    MConverterCore {
        id: core
        moduleType: "video_converter"
        taskType: 1
        responseManager: relay
        convertingModel: ListModel {}
        finishedListModel: ListModel {}
    }

    function fixture(name) { return testFiles.fixture(name) }

    // A folder holding copies of fixtures under the given names.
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

    function waitIdle() {
        tryVerify(function () { return !globalProperty.isOnConverting }, 120000, "converting ended")
    }

    function statuses() {
        var list = []
        for (var i = 0; i < core.convertingModel.count; ++i)
            list.push(core.convertingModel.get(i).convertStatus)
        return list
    }

    function addFiles(urls, isFolder, expectedRows) {
        var before = core.convertingModel.count
        core.handleAddFiles(urls, 0, isFolder)
        tryVerify(function () { return core.convertingModel.count === before + expectedRows }, 60000, "rows added")
        tryVerify(function () { return !_root_window_.addFileProgressDialog.visible }, 10000, "progress hidden")
    }

    function init() {
        // Nothing of the last test is written into this one's settings.
        core.writePending()
        _root_window_.shown = []
        _root_window_.addFileProgressDialog.updates = []
        configParser.values = {}
        configParser.temp = {}
        globalProperty.isOnConverting = false
        core.isMerge = false
        core.mergePage = false
        core.moduleType = "video_converter"
        core.taskType = 1
        core.finishedShown = true
        core.finishedDot = false
        answered = []
        core.highSpeed = false
        core.gpu = false
        core.initLocation()
    }

    // Every row of the tool leaves lumetd's list between tests.
    function cleanup() {
        waitIdle()
        if (core.convertingModel.count > 0) {
            core.deleteWorking(-1)
            tryCompare(core.convertingModel, "count", 0, 10000)
        }
        if (core.finishedListModel.count > 0) {
            var ids = []
            for (var i = 0; i < core.finishedListModel.count; ++i)
                ids.push(core.finishedListModel.get(i).id)
            core.sendFinishedDelete(ids, false)
            tryCompare(core.finishedListModel, "count", 0, 10000)
        }
    }

    function unfinished() {
        return JSON.parse(configParser.getTempConfig("unfinished_files", "[]", core.moduleType))
    }

    // The files of a run are kept until each ends, so that a start after a
    // run cut short puts them back in the list and says so; a quit the user
    // confirmed cancelled them.
    function test_unfinishedFilesAreKeptAndPutBack() {
        var folder = folderWith({ "long.mp4": "h264_aac_640x360_10s.mp4", "short.mp4": "h264_aac_2s.mp4" })
        addFiles(["file://" + folder + "/long.mp4", "file://" + folder + "/short.mp4"], false, 2)
        var rowOf = function (name) {
            for (var i = 0; i < core.convertingModel.count; ++i) {
                if (core.convertingModel.get(i).source_file.file_name === name)
                    return i
            }
            return -1
        }
        core.acceptPreset(rowOf("short.mp4"), { cfgId: "0x00300002", formatTypeName: "MOV" })
        tryCompare(core.convertingModel.get(rowOf("short.mp4")), "cfg_id", "0x00300002", 10000)
        core.saveLocation(testFiles.newFolder())
        core.convertItem(rowOf("long.mp4"))
        compare(unfinished(), [{ path: folder + "/long.mp4", cfg_id: "0x00100001" }])
        core.convertItem(rowOf("short.mp4"))
        compare(unfinished().map(function (file) { return file.cfg_id }).sort(), ["0x00100001", "0x00300002"])
        waitIdle()
        // The last row's end leaves the record in the write half a second
        // later, which a busy machine makes after the converting flag drops.
        tryVerify(function () { return unfinished().length === 0 }, 10000, "the record emptied")

        // The record a killed run left: both rows back, each with its preset.
        var record = [{ path: folder + "/long.mp4", cfg_id: "0x00100001" },
                      { path: folder + "/short.mp4", cfg_id: "0x00300002" }]
        configParser.saveTempConfig("unfinished_files", JSON.stringify(record), "video_converter")
        core.deleteWorking(-1)
        tryCompare(core.convertingModel, "count", 0, 10000)
        relay.notConverted = []
        core.restoreUnfinished()
        compare(unfinished(), [])
        compare(relay.notConverted, [folder + "/long.mp4", folder + "/short.mp4"])
        tryCompare(core.convertingModel, "count", 2, 60000)
        compare(core.convertingModel.get(rowOf("long.mp4")).cfg_id, "0x00100001")
        compare(core.convertingModel.get(rowOf("short.mp4")).cfg_id, "0x00300002")
        compare(statuses(), [0, 0])
        // Nothing left to put back the next time.
        core.restoreUnfinished()
        compare(relay.notConverted.length, 2)
        // Quitting while files convert cancels them, when the user says so.
        configParser.saveTempConfig("unfinished_files", JSON.stringify(record), "video_converter")
        _root_window_.confirmExitDialog.confirm()
        compare(unfinished(), [])
    }

    function test_aFolderIsAddedAsOneRequestOfItsMedia() {
        var folder = folderWith({ "one.mp4": "h264_aac_2s.mp4", "two.mkv": "h264_2s.mkv", "notes.txt": null })
        var mark = relay.received.length
        addFiles(["file://" + folder], true, 2)
        var added = relay.since(mark, "convert_add_files")
        compare(added.length, 2)
        for (var i = 0; i < added.length; ++i) {
            compare(added[i].code, 0)
            compare(added[i].data.progress.total, 2, "both files in one request, the text file left out")
        }
        compare(_root_window_.addFileProgressDialog.updates.map(function (u) { return u.percent }), [50, 100])
        compare(_root_window_.addFileProgressDialog.updates[1].fileInfo.sourceInfo.name,
                added[1].data.source_file.file_name)
        // Newest on top, each with the screen's own fields.
        var top = core.convertingModel.get(0)
        compare(top.uuid, added[1].data.uuid)
        compare(top.targetInfoName, added[1].data.target_file.file_name)
        compare(top.percent, "0.0")
        compare(top.convertStatus, 0)
        compare(core.keepIds(), ["0x00100001"])
    }

    function test_unsupportedFilesSendNothing() {
        var folder = folderWith({ "notes.txt": null, "cover.srt": null })
        var mark = relay.received.length
        core.handleAddFiles(["file://" + folder], 0, true)
        core.handleAddFiles(["file://" + folder + "/notes.txt"], 0, false)
        compare(_root_window_.addFileProgressDialog.updates.length, 0)
        verify(!_root_window_.addFileProgressDialog.visible)
        compare(core.convertingModel.count, 0)
        // Had anything been sent, lumetd would have refused the text files
        // before it saw the next request.
        addFiles(["file://" + fixture("h264_aac_2s.mp4")], false, 1)
        var added = relay.since(mark, "convert_add_files")
        compare(added.length, 1)
        compare(added[0].code, 0)
        compare(added[0].data.source_file.file_name, "h264_aac_2s.mp4")
    }

    function test_aRefusedFileOpensTheFailedDialog() {
        var folder = folderWith({ "fake.mp4": null, "real.mp4": "h264_aac_2s.mp4" })
        core.handleAddFiles(["file://" + folder + "/real.mp4", "file://" + folder + "/fake.mp4"], 0, false)
        tryVerify(function () {
            return _root_window_.shown.indexOf("add files failed:" + JSON.stringify([folder + "/fake.mp4"])) >= 0
        }, 60000, "the failed dialog names the refused file")
        compare(core.convertingModel.count, 1)
        verify(!_root_window_.addFileProgressDialog.visible)
    }

    // Rows finishing while the finished tab is hidden do not fetch its list;
    // showing the tab fetches it once.
    function test_hiddenFinishedListIsFetchedWhenShown() {
        core.finishedShown = false
        var folder = folderWith({ "one.mov": "h264_aac_2s.mp4", "two.mkv": "h264_2s.mkv" })
        addFiles(["file://" + folder + "/one.mov", "file://" + folder + "/two.mkv"], false, 2)
        core.convertAll()
        waitIdle()
        compare(statuses(), [4, 4])
        verify(core.finishedDot)
        // POSTs are answered in the order they were made: once this one is,
        // any earlier fetch of the finished list has been answered too.
        var before = answered.length
        core.loadWorkingList()
        tryVerify(function () { return answered.indexOf("/convert/listing", before) >= 0 }, 10000,
                  "the listing answered")
        compare(answered.filter(function (route) { return route === "/convert/listed" }).length, 0)
        compare(core.finishedListModel.count, 0)
        core.finishedShown = true
        tryCompare(core.finishedListModel, "count", 2, 10000)
        compare(answered.filter(function (route) { return route === "/convert/listed" }).length, 1)
    }

    function test_convertAllFinishesIntoTheChosenFolder() {
        var folder = folderWith({ "one.mov": "h264_aac_2s.mp4", "two.mkv": "h264_2s.mkv" })
        var out = testFiles.newFolder() + "/new folder"
        addFiles(["file://" + folder + "/one.mov", "file://" + folder + "/two.mkv"], false, 2)
        core.saveLocation(out)
        core.convertAll()
        verify(globalProperty.isOnConverting)
        compare(statuses().filter(function (s) { return s === 0 }).length, 0, "every row waits or runs")
        compare([core.convertAllInfo.currentIndex, core.convertAllInfo.total], [0, 2], "counted before lumetd's first report")
        waitIdle()
        compare(statuses(), [4, 4])
        compare(core.convertingModel.get(0).percent, "100.00")
        compare(unfinished(), [], "an ended run leaves nothing to put back")
        compare(testFiles.list(out), ["one.mp4", "two.mp4"])
        tryCompare(core.finishedListModel, "count", 2, 10000)
        var names = [core.finishedListModel.get(0).file_name, core.finishedListModel.get(1).file_name].sort()
        compare(names, ["one.mp4", "two.mp4"])
        compare(core.finishedListModel.get(0).file_dir, out)
        verify(core.finishedDot)
        compare(configParser.getConfig("convert_new", "", "video_converter"), "1")
        compare(core.convertAllInfo.total, 0)
        var args = commandHelper.split(commandHelper.lastCommand())
        compare(args.slice(0, 2), ["lumetcfg", "save_recent_setting"])
        compare(JSON.parse(args[3]).cfg_id, "0x00100001")
    }

    // Each output lands beside its own source: one request per folder.
    function test_sameAsSourceWritesBesideEachSource() {
        var first = folderWith({ "a.mov": "h264_aac_2s.mp4" })
        var second = folderWith({ "b.mkv": "h264_2s.mkv" })
        addFiles(["file://" + first + "/a.mov"], false, 1)
        addFiles(["file://" + second + "/b.mkv"], false, 1)
        core.saveLocation("Same as source")
        var params = core.getConvertParams("all")
        compare(params.length, 2)
        core.convertAll()
        waitIdle()
        compare(statuses(), [4, 4])
        compare(testFiles.list(first), ["a.mov", "a.mp4"])
        compare(testFiles.list(second), ["b.mkv", "b.mp4"])
    }

    function test_aSourceGoneBeforeTheStartFailsAndUnlocks() {
        var folder = folderWith({ "gone.mp4": "h264_aac_2s.mp4" })
        addFiles(["file://" + folder + "/gone.mp4"], false, 1)
        verify(testFiles.remove(folder + "/gone.mp4"))
        core.saveLocation(testFiles.newFolder())
        core.convertAll()
        waitIdle()
        compare(statuses(), [5])
        compare(core.convertingModel.get(0).percent, "0.0")
        compare(core.convertingModel.get(0).errorTips, "The source file is missing.")
    }

    function test_renamesInBothLists() {
        var folder = folderWith({ "clip.mp4": "h264_aac_2s.mp4", "other.mkv": "h264_2s.mkv" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/clip.mp4", "file://" + folder + "/other.mkv"], false, 2)
        // Working list: the target name; another row's target name is refused.
        var clipRow = core.convertingModel.get(0).editName === "clip" ? 0 : 1
        core.renameWorking(clipRow, "my: clip")
        compare(core.convertingModel.get(clipRow).renameStatus, false)
        tryCompare(core.convertingModel.get(clipRow), "targetInfoName", "my clip.mp4")
        core.renameWorking(clipRow, "other")
        tryCompare(_root_window_.errorDialog, "dialogTitle", "Rename File")
        compare(core.convertingModel.get(clipRow).targetInfoName, "my clip.mp4")

        core.saveLocation(out)
        core.convertAll()
        waitIdle()
        compare(testFiles.list(out), ["my clip.mp4", "other.mp4"])
        tryCompare(core.finishedListModel, "count", 2, 10000)

        // Finished list: the file itself; an existing name is refused.
        var doneRow = core.finishedListModel.get(0).file_name === "other.mp4" ? 0 : 1
        core.renameFinished(doneRow, "kept")
        tryVerify(function () { return String(testFiles.list(out)) === "kept.mp4,my clip.mp4" }, 10000)
        tryCompare(core.finishedListModel.get(doneRow), "file_name", "kept.mp4")
        _root_window_.errorDialog.dialogTitle = ""
        core.renameFinished(doneRow, "my clip")
        tryCompare(_root_window_.errorDialog, "dialogTitle", "Rename File")
        compare(testFiles.list(out), ["kept.mp4", "my clip.mp4"])
        // Unchanged or empty: nothing is sent.
        _root_window_.errorDialog.dialogTitle = ""
        var shown = _root_window_.shown.length
        core.renameFinished(doneRow, "kept")
        core.renameFinished(doneRow, "")
        wait(50)
        compare(_root_window_.shown.length, shown)
        compare(testFiles.list(out), ["kept.mp4", "my clip.mp4"])
    }

    function test_deletingFinishedRowsAndTheirFiles() {
        var folder = folderWith({ "x.mp4": "h264_aac_2s.mp4", "y.mkv": "h264_2s.mkv" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/x.mp4", "file://" + folder + "/y.mkv"], false, 2)
        core.saveLocation(out)
        core.convertAll()
        waitIdle()
        tryCompare(core.finishedListModel, "count", 2, 10000)
        var keptName = core.finishedListModel.get(1).file_name
        // Without the box ticked the file stays.
        core.deleteFinished(1)
        verify(_root_window_.deleteFileConfirmDialog.visible)
        compare(_root_window_.deleteFileConfirmDialog.describe, "Delete the local file as well")
        _root_window_.deleteFileConfirmDialog.deleted(false)
        tryCompare(core.finishedListModel, "count", 1)
        verify(!_root_window_.deleteFileConfirmDialog.visible)
        verify(!core.finishedDot)
        compare(testFiles.list(out).length, 2)
        // Ticked: the file goes too.
        var goneName = core.finishedListModel.get(0).file_name
        core.deleteFinished(0)
        _root_window_.deleteFileConfirmDialog.deleted(true)
        tryCompare(core.finishedListModel, "count", 0)
        compare(testFiles.list(out), [keptName])
        verify(goneName !== keptName)
    }

    function test_deletingWorkingRowsAsksWhenTheSettingSaysSo() {
        var folder = folderWith({ "p.mp4": "h264_aac_2s.mp4", "q.mkv": "h264_2s.mkv" })
        addFiles(["file://" + folder + "/p.mp4", "file://" + folder + "/q.mkv"], false, 2)
        var second = core.convertingModel.get(1).uuid
        configParser.saveBoolConfig("converting_show_delete_dialog", true, "common")
        core.deleteWorking(0)
        verify(_root_window_.deleteFileConfirmDialog.visible)
        compare(_root_window_.deleteFileConfirmDialog.describe, "Don\u2019t show this again")
        compare(core.convertingModel.count, 2)
        _root_window_.deleteFileConfirmDialog.deleted(true)
        tryCompare(core.convertingModel, "count", 1)
        compare(core.convertingModel.get(0).uuid, second)
        compare(configParser.getBoolConfig("converting_show_delete_dialog", true, "common"), false)
        // Switched off: no question.
        _root_window_.deleteFileConfirmDialog.visible = false
        core.deleteWorking(0)
        verify(!_root_window_.deleteFileConfirmDialog.visible)
        tryCompare(core.convertingModel, "count", 0)
    }

    // A slow job (a small clip made 4K) is paused, resumed and stopped; the
    // stop leaves no file, partial or not.
    function test_pauseResumeAndStopARunningRow() {
        configParser.saveConfig("cfgId", "0x00100002", "video_converter")
        var folder = folderWith({ "long.mp4": "h264_aac_640x360_10s.mp4" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/long.mp4"], false, 1)
        compare(core.convertingModel.get(0).cfg_id, "0x00100002")
        core.saveLocation(out)
        core.convertItem(0)
        tryVerify(function () {
            return core.convertingModel.get(0).convertStatus === 2 && Number(core.convertingModel.get(0).percent) > 0
        }, 60000, "the row runs")
        core.pauseRow(0)
        tryCompare(core.convertingModel.get(0), "convertStatus", 3)
        var paused = core.convertingModel.get(0).percent
        core.continueRow(0)
        tryCompare(core.convertingModel.get(0), "convertStatus", 2)
        tryVerify(function () { return Number(core.convertingModel.get(0).percent) > Number(paused) }, 60000,
                  "progress goes on after the resume")
        core.requestStop(0)
        verify(_root_window_.stopDialog.visible)
        compare(_root_window_.stopDialog.contentTitle, "Stop Converting")
        compare(_root_window_.stopDialog.describe, "Are you sure you want to stop converting this file?")
        _root_window_.stopDialog.confirm()
        // A hang bound: lumetd answers once the engine has taken the stop.
        tryVerify(function () { return !_root_window_.stopDialog.visible }, 30000, "the stop answered")
        tryCompare(core.convertingModel.get(0), "convertStatus", 0)
        compare(core.convertingModel.get(0).percent, "0.0")
        verify(!globalProperty.isOnConverting)
        tryVerify(function () { return testFiles.list(out).length === 0 }, 30000, "no partial output left")
    }

    function test_stopAllPutsEveryRowBack() {
        configParser.saveConfig("cfgId", "0x00100002", "video_converter")
        var folder = folderWith({ "l1.mp4": "h264_aac_640x360_10s.mp4", "l2.mp4": "h264_aac_640x360_10s.mp4" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/l1.mp4", "file://" + folder + "/l2.mp4"], false, 2)
        core.saveLocation(out)
        core.convertAll()
        tryVerify(function () { return statuses().indexOf(2) >= 0 }, 60000, "a row runs")
        core.requestStop(-1)
        _root_window_.stopDialog.confirm()
        tryVerify(function () { return !globalProperty.isOnConverting }, 10000, "stopped")
        compare(statuses(), [0, 0])
        tryVerify(function () { return testFiles.list(out).length === 0 }, 30000, "no partial output left")
    }

    // Events the tool reads without lumetd: another tool's, and lumetd's
    // own failure of the queue.
    function test_eventsOfOtherToolsAndEngineErrors() {
        var folder = folderWith({ "e1.mp4": "h264_aac_2s.mp4", "e2.mkv": "h264_2s.mkv" })
        addFiles(["file://" + folder + "/e1.mp4", "file://" + folder + "/e2.mkv"], false, 2)
        var first = core.convertingModel.get(0).uuid
        globalProperty.isOnConverting = true
        core.convertingModel.setProperty(0, "convertStatus", 2)
        core.convertingModel.setProperty(1, "convertStatus", 1)
        var event = function (taskType, status) {
            return { code: 0, route_name: "convert_process",
                     data: { uuid: first, task_type: taskType, status: status, percent: "10.00", total_percent: "5.00",
                             current_index: 1, total: 2 } }
        }
        core.onProcessEvent(event(2, 2))
        compare(core.convertingModel.get(0).percent, "0.0")
        core.onProcessEvent(event(1, 2))
        compare(core.convertingModel.get(0).percent, "10.00")
        compare(core.convertAllInfo.percent, "5.00")
        compare(core.convertAllInfo.total, 2)
        // Reports written before a pause or a stop arrive after its answer.
        core.convertingModel.setProperty(0, "convertStatus", 3)
        core.onProcessEvent(event(1, 2))
        compare(core.convertingModel.get(0).convertStatus, 3)
        core.convertingModel.setProperty(0, "convertStatus", 0)
        core.convertingModel.setProperty(0, "percent", "0.0")
        core.onProcessEvent(event(1, 2))
        compare(core.convertingModel.get(0).convertStatus, 0)
        compare(core.convertingModel.get(0).percent, "0.0")
        core.convertingModel.setProperty(0, "convertStatus", 2)
        core.onProcessEvent(event(1, 99))
        compare(statuses(), [5, 5])
        verify(!globalProperty.isOnConverting)
        compare(core.convertAllInfo.total, 0)
    }

    function test_switchesReachTheRequest() {
        var folder = folderWith({ "s.mp4": "h264_aac_2s.mp4" })
        addFiles(["file://" + folder + "/s.mp4"], false, 1)
        core.switchGpu()
        core.switchHighSpeed()
        configParser.temp = { "common/gpu": "N" }
        compare(core.getConvertParams("all")[0].gpu, false)
        configParser.temp = { "common/gpu": "Y" }
        var params = core.getConvertParams("all")[0]
        compare(params.gpu, true)
        compare(params.speed, true)
        compare(params.save_path, core.location)
    }

    function test_mergeSwitchGivesEveryRowTheFirstRowsPreset() {
        var folder = folderWith({ "m1.mp4": "h264_aac_2s.mp4", "m2.mkv": "h264_2s.mkv" })
        addFiles(["file://" + folder + "/m1.mp4", "file://" + folder + "/m2.mkv"], false, 2)
        core.acceptPreset(0, { cfgId: "0x00300002", formatTypeName: "MOV" })
        tryCompare(core.convertingModel.get(0), "cfg_id", "0x00300002", 10000)
        compare(core.convertingModel.get(1).cfg_id, "0x00100001")
        compare(core.keepIds().sort(), ["0x00100001", "0x00300002"])
        core.switchMerge()
        verify(core.merging)
        tryCompare(core.convertingModel.get(1), "cfg_id", "0x00300002", 10000)
        compare(core.stopTexts()[0], "Stop Merging")
    }

    // "Merge all files": one file of the rows in list order, named after the
    // first; every row ends finished.
    function test_mergeAllFilesJoinsTheRowsInListOrder() {
        var folder = folderWith({ "first.mp4": "h264_aac_2s.mp4", "second.mkv": "h264_2s.mkv" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/first.mp4"], false, 1)
        addFiles(["file://" + folder + "/second.mkv"], false, 1)
        core.saveLocation(out)
        core.switchMerge()
        core.convertAll()
        verify(globalProperty.isOnConverting)
        waitIdle()
        compare(statuses(), [4, 4])
        compare(testFiles.list(out), ["second_Merged.mp4"])
        tryCompare(core.finishedListModel, "count", 1, 10000)
        compare(core.finishedListModel.get(0).file_name, "second_Merged.mp4")
        verify(core.finishedDot)
    }

    function mergeTool() {
        core.moduleType = "merge"
        core.taskType = 4
        core.mergePage = true
    }

    function sourceNames() {
        var names = []
        for (var i = 0; i < core.convertingModel.count; ++i)
            names.push(core.convertingModel.get(i).source_file.file_name)
        return names
    }

    // The arrows decide the order lumetd joins the files in: the output is
    // named after the first row and lasts as long as the three together.
    function test_theMergeToolJoinsTheRowsInTheOrderTheArrowsGive() {
        mergeTool()
        var folder = folderWith({ "a.mp4": "h264_aac_2s.mp4", "b.mp4": "h264_aac_keyframe_every_1s_4s.mp4",
                                  "c.mp4": "h264_aac_2s.mp4" })
        var out = testFiles.newFolder()
        for (var name of ["a.mp4", "b.mp4", "c.mp4"])
            addFiles(["file://" + folder + "/" + name], false, 1)
        compare(sourceNames(), ["c.mp4", "b.mp4", "a.mp4"])
        core.moveRow(0, 1)
        core.moveRow(2, -1)
        compare(sourceNames(), ["b.mp4", "a.mp4", "c.mp4"])
        compare(core.currentIndex, 1)
        core.moveRow(0, -1)
        core.moveRow(2, 1)
        compare(sourceNames(), ["b.mp4", "a.mp4", "c.mp4"], "the ends stay put")

        core.saveLocation(out)
        var seen = relay.received.length
        core.convertAll()
        verify(globalProperty.isOnConverting)
        compare([core.convertAllInfo.currentIndex, core.convertAllInfo.total], [0, 3], "counted before lumetd's first report")
        core.moveRow(0, 1)
        compare(sourceNames(), ["b.mp4", "a.mp4", "c.mp4"], "no reordering while merging")
        waitIdle()
        compare(statuses(), [4, 4, 4])
        // No source is called finished before the merged file is made.
        var reports = relay.since(seen, "convert_merge_process")
        compare(reports.filter(function (e) { return e.data.status === 4 && e.data.finish !== 2 }), [])
        var joined = reports.filter(function (e) { return e.data.uuid && e.data.finish === 1 })
                            .map(function (e) { return e.data.uuid })
        var uuids = []
        for (var i = 0; i < core.convertingModel.count; ++i)
            uuids.push(core.convertingModel.get(i).uuid)
        compare(joined.filter(function (uuid, index) { return joined.indexOf(uuid) === index }), uuids)
        compare(testFiles.list(out), ["b_Merged.mp4"])
        var probed = testFiles.probe(out + "/b_Merged.mp4")
        verify(Math.abs(Number(probed.format.duration) - 8) < 0.3, probed.format.duration)
        tryCompare(core.finishedListModel, "count", 1, 10000)
    }

    // A merge that meets a source gone since it was added ends: every row
    // fails, naming that file and why.
    function test_aMergeWithAGoneSourceFailsEveryRowSayingWhich() {
        mergeTool()
        var folder = folderWith({ "here.mp4": "h264_aac_2s.mp4", "gone.mp4": "h264_aac_2s.mp4" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/here.mp4"], false, 1)
        addFiles(["file://" + folder + "/gone.mp4"], false, 1)
        verify(testFiles.remove(folder + "/gone.mp4"))
        core.saveLocation(out)
        core.convertAll()
        waitIdle()
        compare(statuses(), [5, 5])
        for (var i = 0; i < 2; ++i)
            compare(core.convertingModel.get(i).errorTips, "gone.mp4: The source file is missing.")
        compare(testFiles.list(out), [])
    }

    function test_aCancelledMergeLeavesNoFile() {
        mergeTool()
        var folder = folderWith({ "m1.mp4": "h264_aac_640x360_10s.mp4", "m2.mp4": "h264_aac_640x360_10s.mp4" })
        var out = testFiles.newFolder()
        addFiles(["file://" + folder + "/m1.mp4", "file://" + folder + "/m2.mp4"], false, 2)
        core.saveLocation(out)
        core.convertAll()
        tryVerify(function () { return statuses().indexOf(2) >= 0 }, 60000, "the merge runs")
        core.requestStop(-1)
        compare(_root_window_.stopDialog.contentTitle, "Stop Merging")
        _root_window_.stopDialog.confirm()
        tryVerify(function () { return !globalProperty.isOnConverting }, 30000, "stopped")
        compare(statuses(), [0, 0])
        tryVerify(function () { return testFiles.list(out).length === 0 }, 30000, "no partial output left")
        compare(core.finishedListModel.count, 0)
    }

    function test_theToolsPresetAppliesToAllRows() {
        var folder = folderWith({ "g1.mp4": "h264_aac_2s.mp4", "g2.mkv": "h264_2s.mkv" })
        addFiles(["file://" + folder + "/g1.mp4", "file://" + folder + "/g2.mkv"], false, 2)
        core.acceptPreset(-1, { cfgId: "0x00300002", formatTypeName: "MOV" })
        compare(core.globalCfgId(), "0x00300002")
        compare(core.globalFormatTypeName(), "MOV")
        tryCompare(core.convertingModel.get(1), "cfg_id", "0x00300002", 10000)
        compare(core.convertingModel.get(0).cfg_id, "0x00300002")
        verify(String(core.convertingModel.get(0).targetInfoName).match(/\.mov$/))
    }

    function test_mediaInformationOfBothLists() {
        var folder = folderWith({ "info.mp4": "h264_aac_2s.mp4" })
        addFiles(["file://" + folder + "/info.mp4"], false, 1)
        core.showMediaInfo(false, 0)
        tryVerify(function () { return _root_window_.mediaInfoDialogLoader.shown !== null })
        var shown = _root_window_.mediaInfoDialogLoader.shown
        compare(shown.baseInfo.file_name, "info.mp4")
        compare(shown.videoInfo.resolution, "320*240")
        verify(/^\d+ kbps$/.test(shown.audioInfo.bitrate), shown.audioInfo.bitrate)
        compare(shown.audioInfo.rate, "44100 Hz")
        verify(testFiles.remove(folder + "/info.mp4"))
        core.showMediaInfo(false, 0)
        tryCompare(_root_window_.errorDialog, "contentText", "The file does not exist.")
    }

    // Rows ending one after the other leave the record of unfinished files in
    // one write a moment later, not one synced write each; the record then
    // names exactly the rows not ended, and the end of the run writes at once.
    function test_endedRowsLeaveTheRecordInOneLaterWrite() {
        var folder = folderWith({ "r1.mp4": "h264_aac_2s.mp4", "r2.mp4": "h264_aac_2s.mp4", "r3.mkv": "h264_2s.mkv" })
        addFiles(["file://" + folder + "/r1.mp4", "file://" + folder + "/r2.mp4", "file://" + folder + "/r3.mkv"],
                 false, 3)
        core.finishedShown = false
        globalProperty.isOnConverting = true
        var uuids = []
        for (var i = 0; i < 3; ++i) {
            core.convertingModel.setProperty(i, "convertStatus", 1)
            uuids.push(core.convertingModel.get(i).uuid)
        }
        var last = core.convertingModel.get(2).source_file
        core.recordUnfinished()
        compare(unfinished().length, 3)
        var event = function (row, status, index) {
            return { code: 0, route_name: "convert_process",
                     data: { uuid: uuids[row], task_type: 1, status: status, percent: status === 4 ? "100.00" : "50.00",
                             total_percent: "10.00", current_index: index, total: 3 } }
        }
        var writes = configParser.tempWrites
        core.onProcessEvent(event(0, 2, 1))
        core.onProcessEvent(event(0, 4, 1))
        core.onProcessEvent(event(1, 2, 2))
        core.onProcessEvent(event(1, 5, 2))
        core.onProcessEvent(event(2, 2, 3))
        compare(configParser.tempWrites, writes, "nothing written while the events come")
        compare(configParser.getConfig("convert_new", "", "video_converter"), "", "the dot is written later too")
        verify(core.finishedDot)
        tryCompare(configParser, "tempWrites", writes + 1, 5000)
        compare(unfinished(), [{ path: last.file_dir + "/" + last.file_name, cfg_id: "0x00100001" }])
        compare(configParser.getConfig("convert_new", "", "video_converter"), "1")
        wait(700)
        compare(configParser.tempWrites, writes + 1, "one write for both rows")
        // The last row: written before the handling returns.
        core.onProcessEvent(event(2, 4, 3))
        compare(unfinished(), [])
        verify(!globalProperty.isOnConverting)
        compare(statuses(), [4, 5, 4])
    }
}
