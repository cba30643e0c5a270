import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/videoCompress"
import "../../qml/manager"

// lumetd's output lines as the window's one dispatcher hands them on: the
// start command, the announcement, the crash and error lines, and every
// route name to its own signal and no other.
TestCase {
    id: testCase
    name: "ResponseManager"

    function qmlLog() {}

    RootStandIn { id: _root_window_ }
    RouteNameManager { id: routeNameManager }
    QtObject {
        id: baseUrls
        property string converter: "unknown"
        property string common: "unknown"
        property string video_compress: "unknown"
    }
    VideoCompressResponseManager { id: manager }
    SignalSpy { id: exportSpy; target: routeNameManager; signalName: "vide2TextExportCallback" }

    readonly property string generalError: "Error Tips|An error occurred. Please try again later."
    readonly property var managerSignals: [
        "initFinishedTarvioDaemon", "convertDaemonReady", "convert_add_files", "convert_process",
        "convert_merge_process", "voice2text_process", "spleeter_process", "voice_denoise_process",
        "addCompressFilesCallback", "cancelAddFilesCallback", "compressCallback", "delteItemsCallback",
        "getMediaInfoCallback", "getDetailsConfigCallback", "changeGlobalSettingCallback",
        "changeFormatCallback", "getConfigListCallback", "saveItemConfigCallback",
        "getCompressingListCallback", "getFinishedListCallback", "renameCallback", "pauseCallback",
        "cancelItemCallback", "cancelAllCallback", "restoreCallback", "previewCallback",
        "cancelPreviewCallback", "gifPictureCreateCallback", "gifPictureCancelCallback",
        "gifVideoCreateCallback", "gifVideoCancelCallback", "videoEditorEditExport",
        "videoEditorExportProcess", "videoEditorMergeProcess", "videoEditorAddFiles", "videoEditorApplyToAll"]
    property var spies: ({})

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        for (var i = 0; i < managerSignals.length; ++i)
            spies[managerSignals[i]] = spyComponent.createObject(testCase, { target: manager, signalName: managerSignals[i] })
    }

    function init() {
        _root_window_.shown = []
        baseUrls.converter = baseUrls.common = baseUrls.video_compress = "unknown"
        for (var name in spies)
            spies[name].clear()
        exportSpy.clear()
        manager.startCompressPro()
    }

    function fired() {
        var names = []
        for (var name in spies) {
            if (spies[name].count > 0)
                names.push(name + ":" + spies[name].count)
        }
        return names
    }

    function test_startCommandCarriesATokenOfItsOwnSecond() {
        var args = commandHelper.split(commandHelper.lastCommand())
        compare(args.length, 5, commandHelper.lastCommand())
        compare(args[0], "lumetd")
        compare(args[1], "-daemonsecret")
        compare(args[3], "-daemontimestamp")
        compare(args[2], "token-" + args[4])
        verify(Math.abs(Number(args[4]) - Date.now() / 1000) < 3, args[4])
        compare(commandHelper.lastSync(), false)
    }

    function test_crashLineAsksForARestart() {
        commandHelper.reply("release mode\n")
        compare(_root_window_.shown, [])
        commandHelper.reply("{\"code\":\"999\", \"message\":\"process crashed\", \"data\":{}}\n")
        compare(_root_window_.shown, ["restart"])
        compare(fired(), [])
    }

    function test_errorLinesShowTheGeneralErrorAndKeepNoAddress_data() {
        return [
            { tag: "another daemon runs", line: {code: 999, message: "service is running", route_name: "service", data: {}} },
            { tag: "refused signature", line: {code: -2, message: "sign error", routeName: "sign", data: {}} },
            { tag: "negative code", line: {code: -1, message: "failed", route_name: "convert_process", data: {}} },
            { tag: "announcement without address", line: {code: 0, message: "", route_name: "service", data: {}} }
        ]
    }
    function test_errorLinesShowTheGeneralErrorAndKeepNoAddress(data) {
        commandHelper.reply(JSON.stringify(data.line) + "\n")
        compare(_root_window_.shown, [generalError])
        compare(baseUrls.common, "unknown")
        compare(baseUrls.converter, "unknown")
        compare(fired(), [])
    }

    // A daemon that cannot start, or ends before it says where it listens,
    // asks for a restart once; one that has answered is not reported again.
    function test_aDaemonThatNeverAnnouncesIsReportedOnce_data() {
        var announce = "{\"code\":0,\"message\":\"\",\"route_name\":\"service\",\"data\":{\"url\":\"http://127.0.0.1:4567\"}}\n"
        return [
            { tag: "program did not start", refuse: true, lines: [], shown: ["restart"] },
            { tag: "ended before announcing", lines: ["release mode\n"], shown: ["restart"] },
            { tag: "ended after announcing", lines: [announce], shown: [] },
            { tag: "crashed before announcing",
              lines: ["{\"code\":\"999\", \"message\":\"process crashed\", \"data\":{}}\n"], shown: ["restart"] },
            { tag: "another daemon runs",
              lines: ["{\"code\":999,\"message\":\"service is running\",\"route_name\":\"service\",\"data\":{}}\n"],
              shown: [generalError] }
        ]
    }
    function test_aDaemonThatNeverAnnouncesIsReportedOnce(data) {
        if (data.refuse) {
            commandHelper.refuseNextStart()
            _root_window_.shown = []
            manager.startCompressPro()
            compare(manager.daemonCommandId, 0)
            tryVerify(function () { return _root_window_.shown.length > 0 })
        }
        for (var i = 0; i < data.lines.length; ++i)
            commandHelper.reply(data.lines[i])
        commandHelper.finish(data.refuse ? -1 : 1)
        compare(_root_window_.shown, data.shown)
        // a daemon started again is watched afresh
        _root_window_.shown = []
        manager.startCompressPro()
        commandHelper.finish(1)
        compare(_root_window_.shown, ["restart"])
    }

    function test_announcementSetsEveryAddressBeforeReady() {
        var seenAtReady = ""
        var record = function () { seenAtReady = baseUrls.converter + " " + baseUrls.common }
        manager.convertDaemonReady.connect(record)
        commandHelper.reply("{\"code\":0,\"message\":\"\",\"route_name\":\"service\",\"data\":{\"url\":\"http://127.0.0.1:4567\"}}\n")
        manager.convertDaemonReady.disconnect(record)
        compare(seenAtReady, "http://127.0.0.1:4567 http://127.0.0.1:4567")
        compare(baseUrls.video_compress, "http://127.0.0.1:4567")
        compare(spies.initFinishedTarvioDaemon.signalArguments[0][0], "http://127.0.0.1:4567")
        compare(fired(), ["initFinishedTarvioDaemon:1", "convertDaemonReady:1"])
        compare(_root_window_.shown, [])
    }

    function test_eachRouteReachesItsOwnSignal_data() {
        var table = [
            ["convert_add_files", "convert_add_files"], ["convert_process", "convert_process"],
            ["convert_merge_process", "convert_merge_process"], ["voice2text_process", "voice2text_process"],
            ["spleeter_process", "spleeter_process"], ["voice_denoise_process", "voice_denoise_process"],
            ["add_files", "addCompressFilesCallback"], ["cancel_add_file", "cancelAddFilesCallback"],
            ["compression", "compressCallback"], ["delete", "delteItemsCallback"],
            ["media_info", "getMediaInfoCallback"], ["details_config", "getDetailsConfigCallback"],
            ["change_global_setting", "changeGlobalSettingCallback"], ["change_format", "changeFormatCallback"],
            ["details_video_list", "getConfigListCallback"], ["save", "saveItemConfigCallback"],
            ["compression_files", "getCompressingListCallback"], ["completed_files", "getFinishedListCallback"],
            ["rename", "renameCallback"], ["pause", "pauseCallback"], ["cancel_signal", "cancelItemCallback"],
            ["cancel_all", "cancelAllCallback"], ["restore", "restoreCallback"], ["preview", "previewCallback"],
            ["preview_cancel", "cancelPreviewCallback"], ["gif_picture", "gifPictureCreateCallback"],
            ["picture_cancel", "gifPictureCancelCallback"], ["gif_video", "gifVideoCreateCallback"],
            ["video_cancel", "gifVideoCancelCallback"], ["edit_export", "videoEditorEditExport"],
            ["edit_export_process", "videoEditorExportProcess"], ["edit_merge_process", "videoEditorMergeProcess"],
            ["edit_add_files", "videoEditorAddFiles"], ["edit_apply_all", "videoEditorApplyToAll"]
        ]
        var rows = []
        for (var i = 0; i < table.length; ++i) {
            // the older event form names its route "routeName"
            var key = i % 2 ? "routeName" : "route_name"
            var line = { code: 0, message: "", data: { n: i } }
            line[key] = table[i][0]
            rows.push({ tag: table[i][0], line: line, signalName: table[i][1], n: i })
        }
        return rows
    }
    function test_eachRouteReachesItsOwnSignal(data) {
        commandHelper.reply(JSON.stringify(data.line) + "\n")
        compare(fired(), [data.signalName + ":1"])
        compare(spies[data.signalName].signalArguments[0][0].data.n, data.n)
        compare(_root_window_.shown, [])
    }

    function test_otherNamesGoToTheRouteNameManagerOrNowhere_data() {
        return [
            { tag: "subtitle export", name: "voice2text_export_process", exported: 1 },
            { tag: "accepted signature", name: "sign", exported: 0 },
            { tag: "conversion start", name: "convert_convert", exported: 0 },
            { tag: "a function of the manager", name: "startCompressPro", exported: 0 },
            { tag: "an object method", name: "toString", exported: 0 },
            { tag: "no name", name: "", exported: 0 }
        ]
    }
    function test_otherNamesGoToTheRouteNameManagerOrNowhere(data) {
        var before = manager.daemonCommandId
        commandHelper.reply(JSON.stringify({ code: 0, message: "", route_name: data.name, data: {} }) + "\n")
        compare(exportSpy.count, data.exported)
        compare(fired(), [])
        compare(_root_window_.shown, [])
        compare(manager.daemonCommandId, before)
    }

    // lumetd's start reports the jobs its previous run lost: no error; once
    // it is ready one dialog names the files not converted, those the tools
    // put back in their lists and the outputs of lost jobs no list holds.
    function test_lostJobsAreNamedOnceReady_data() {
        var header = "Files Not Converted|These files were not converted when the program stopped:\n"
        var back = "\nThey are back in their lists to start again."
        var many = []
        for (var i = 1; i <= 10; ++i)
            many.push("/in/clip" + i + ".mov")
        return [
            { tag: "nothing put back", restored: [],
              lost: [{ job: "convert:3", output: "/out/a.mp4" }, { job: "compression:1", output: "/out/b.mp4" }],
              shown: header + "a.mp4\nb.mp4" },
            { tag: "files put back", restored: ["/in/x.mov", "/in/y.mov"],
              lost: [{ job: "convert:3", output: "/out/x.mp4" }, { job: "gif:2", output: "/out/g.gif" },
                     { job: "compression:1", output: "/out/y.mp4" }],
              shown: header + "x.mov\ny.mov\ng.gif" + back },
            // The application's end left one converting and two waiting:
            // each file once, as it was put back.
            { tag: "queued ones put back", restored: ["/in/x.mov", "/in/y.mov", "/in/z.mov"],
              lost: [{ job: "convert:3", output: "/out/x.mp4" }, { job: "queued convert:u1", output: "/out/y.mp4" },
                     { job: "queued convert:u2", output: "/out/z.mp4" },
                     { job: "queued compression:4", output: "/out/c.mp4" }, { job: "queued edit:e", output: "/out/e.mp4" }],
              shown: header + "x.mov\ny.mov\nz.mov\ne.mp4" + back },
            { tag: "put back without a lost job", restored: ["/in/x.mov"], lost: [], shown: header + "x.mov" + back },
            { tag: "many", restored: many, lost: [],
              shown: header + many.slice(0, 8).map(function (p) { return p.split("/").pop() }).join("\n")
                     + "\nand 2 more" + back }
        ]
    }
    function test_lostJobsAreNamedOnceReady(data) {
        for (var i = 0; i < data.lost.length; ++i)
            commandHelper.reply(JSON.stringify({ code: -1, message: "Error", route_name: "job_lost", data: data.lost[i] }) + "\n")
        compare(_root_window_.shown, [])
        compare(fired(), [])
        var restore = function () {
            if (data.restored.length > 0)
                manager.reportNotConverted(data.restored)
        }
        manager.convertDaemonReady.connect(restore)
        commandHelper.reply("{\"code\":0,\"message\":\"\",\"route_name\":\"service\",\"data\":{\"url\":\"http://127.0.0.1:4567\"}}\n")
        manager.convertDaemonReady.disconnect(restore)
        tryVerify(function () { return _root_window_.shown.length > 0 }, 5000, "the dialog")
        compare(_root_window_.shown, [data.shown])
        compare(manager.lostJobs, [])
        compare(manager.notConverted, [])
    }
}
