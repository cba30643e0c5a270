import QtQuick 2.12
import QtTest 1.2
import "../../qml/utils/CommonUtils.js" as CommonUtils
import "../../qml/utils/Enum.js" as ENUM
import "../../qml/utils/Constant.js" as Constant
import "../../qml/manager"

TestCase {
    name: "CommonUtils"

    function qmlLog() {}

    RootStandIn { id: _root_window_ }

    QtObject {
        id: qmlUtils
        property string desktop: ""
        property var folders: []
        function getDesktopPath() { return desktop }
        function getHomePath() { return "/home/u" }
        function isFileExist(path) { return folders.indexOf(path) >= 0 }
    }
    RouteNameManager { id: routes }
    SignalSpy { id: exportSpy; target: routes; signalName: "vide2TextExportCallback" }
    SignalSpy { id: addSpy; target: routes; signalName: "vide2TextAddFileCallback" }
    SignalSpy { id: langSpy; target: routes; signalName: "vide2TextChangeLangCallback" }

    function test_durations_data() {
        return [
            { tag: "zero", time: 0, unit: undefined, text: "00:00:00" },
            { tag: "none", time: undefined, unit: undefined, text: "00:00:00" },
            { tag: "h m s", time: 3725000, unit: undefined, text: "01:02:05" },
            { tag: "frames", time: 3725360, unit: 40, text: "01:02:05.09" },
            { tag: "long", time: 100 * 3600000 + 59000, unit: undefined, text: "100:00:59" }
        ]
    }
    function test_durations(data) {
        compare(CommonUtils.getDurationStr(data.time, data.unit), data.text)
    }

    function test_sizes_data() {
        return [
            { tag: "bytes", size: 500, text: "0.49 KB" },
            { tag: "kilobytes", size: 1023 * 1024, text: "1023.00 KB" },
            { tag: "one MiB", size: 1048576, text: "1.00 MB" },
            { tag: "gigabytes", size: 3 * 1073741824, text: "3.00 GB" },
            { tag: "numeric text", size: "2048", text: "2.00 KB" }
        ]
    }
    function test_sizes(data) {
        compare(CommonUtils.getMediaSizeStr(data.size), data.text)
    }

    function test_namesAndPaths() {
        compare(CommonUtils.getFloatNum("12.345"), "12.35")
        compare(CommonUtils.getFloatNum(7), "7.00")
        compare(CommonUtils.getFileNameInfo("clip.final.mp4", "suffix"), ".mp4")
        compare(CommonUtils.getFileNameInfo("clip.final.mp4", "name"), "clip.final")
        compare(CommonUtils.getFileNameInfo("noext", "name"), "noext")
        compare(CommonUtils.getFileNameInfo("clip.mp4"), "clip.mp4")
        compare(CommonUtils.getFilePath("file:///home/u/a.mp4"), "/home/u/a.mp4")
        compare(CommonUtils.getAbsoluteFilePath("/home/u/a.mp4"), "file:///home/u/a.mp4")
        compare(CommonUtils.getAbsoluteFilePath(""), "")
        compare(CommonUtils.encodeDisplayName("HEVC"), "H265/HEVC")
        compare(CommonUtils.encodeDisplayName("mp2a"), "MPEG-2 audio")
        compare(CommonUtils.encodeDisplayName("B264"), "H264/AVC")
        compare(CommonUtils.encodeDisplayName("prores"), "prores")
    }

    // A dialog sent to a missing folder opens in the working folder: the
    // home folder stands in for a desktop that is not there.
    function test_dialogsOpenOnTheDesktopOrAtHome_data() {
        return [
            { tag: "desktop", desktop: "/home/u/Desktop", folders: ["/home/u/Desktop"], folder: "file:///home/u/Desktop" },
            { tag: "no desktop folder", desktop: "/home/u/Desktop", folders: [], folder: "file:///home/u" },
            { tag: "no desktop location", desktop: "", folders: [""], folder: "file:///home/u" }
        ]
    }
    function test_dialogsOpenOnTheDesktopOrAtHome(data) {
        qmlUtils.desktop = data.desktop
        qmlUtils.folders = data.folders
        compare(CommonUtils.dialogFolder(), data.folder)
    }

    function test_acceptedFileTypes() {
        compare(CommonUtils.getValidationFileUrls(["/a/A.MP4", "/a/notes.txt", "/a/x.ap3", "/a/noext", "/a.b/c"],
                                                  CommonUtils.formatLists.video),
                ["/a/A.MP4", "/a/x.ap3"])
        compare(CommonUtils.getValidationFileUrls(["/p/a.JPG", "/p/b.gif"], CommonUtils.formatLists.gif_picture), ["/p/a.JPG"])
    }

    function test_fileDialogFilters() {
        compare(CommonUtils.mediaFormats.ve_video.length, CommonUtils.mediaFormats.video.length - 1)
        compare(CommonUtils.mediaFormats.video[CommonUtils.mediaFormats.video.length - 1], "All files (*.*)")
        compare(CommonUtils.mediaFormats.ve_video_audio.length, CommonUtils.mediaFormats.ve_video.length + 14)
        compare(CommonUtils.mediaFormats.audio.length, 14)
        // In English the file dialogs show the filters as they are.
        for (var group in CommonUtils.mediaFormats)
            compare(CommonUtils.nameFilters(group), CommonUtils.mediaFormats[group], group)
        compare(CommonUtils.nameFilters("no such group"), [])
    }

    // Each table exists in both files with its own members: each screen reads
    // the one its code names.
    function test_sharedTables() {
        compare(CommonUtils.PLAYER_STATUS.PAUSED, 3)
        compare(ENUM.PLAYER_STATUS.PLAYING, 2)
        compare(ENUM.PLAYER_STATUS.PAUSED, undefined)
        compare(CommonUtils.CONVERT_STATUS, ENUM.CONVERT_STATUS)
        compare(CommonUtils.MODULE_TYPE_NO.MERGE, 4)
        compare(CommonUtils.ERROR_CODE.TIMEOUT, -886)
        compare(Constant.SUBTITLE_LANGUAGES.length, 100)
        compare(Constant.SUBTITLE_LANGUAGES[0].value, "auto")
        compare(Constant.SUBTITLE_LANGUAGES[99], { value: "su", name: "sundanese" })
        compare(ENUM.VIDEO_EDITOR_EFFECT_FILTERS.Zeke, 35)
    }

    // Projects store a filter's number: the names around the renamed ones
    // keep theirs, and the list box shows them in alphabetical order.
    function test_effectFilterNumbers() {
        var table = ENUM.VIDEO_EDITOR_EFFECT_FILTERS
        var names = Object.keys(table)
        compare(names.length, 36)
        compare(table.None, 0)
        compare(table.Arabica, 1)
        compare(table.Autumn, 2)
        compare(table.Winter, 34)
        compare(table.Zeke, 35)
        for (var i = 1; i < names.length; ++i) {
            compare(table[names[i]], i, names[i])
            if (i > 1)
                verify(names[i - 1] < names[i], names[i - 1] + " before " + names[i])
        }
    }

    function test_errorDialogs_data() {
        return [
            { tag: "general", type: undefined, title: "Error Tips", text: "An error occurred. Please try again later." },
            { tag: "rename", type: "rename", title: "Rename File",
              text: "The name you entered already exists. Please use a different name." },
            { tag: "in use", type: "delte_in_use", title: "Delete File", text: "Unable to delete this file because it is in use." },
            { tag: "missing", type: "file_not_found", title: "Error", text: "The file does not exist." },
            { tag: "player", type: "video_error", title: "Playback Error",
              text: "Please check if the file exists and play it with another player on your computer" }
        ]
    }
    function test_errorDialogs(data) {
        _root_window_.shown = []
        CommonUtils.showErrorDialog(data.type)
        compare(_root_window_.shown, [data.title + "|" + data.text])
        verify(_root_window_.errorDialog.visible)
    }

    function test_aSecondErrorReplacesTheFirst() {
        _root_window_.shown = []
        CommonUtils.showErrorDialog("rename")
        CommonUtils.showErrorDialog()
        compare(_root_window_.errorDialog.dialogTitle, "Error Tips")
        compare(_root_window_.shown.length, 2)
        verify(!CommonUtils.validateSyStemError({ code: 3001 }))
        verify(CommonUtils.validateSyStemError({ code: 0 }))
    }

    function test_subtitleEventsReachOnlyTheirSignal() {
        exportSpy.clear(); addSpy.clear(); langSpy.clear()
        routes.routeNameSwitch("voice2text_export_process", { code: 0 })
        routes.routeNameSwitch("sign", { code: 0 })
        routes.routeNameSwitch("convert_convert", { code: 0 })
        compare(exportSpy.count, 1)
        compare(addSpy.count + langSpy.count, 0)
        routes.routeNameSwitch("voice2text_change_lang_process", {})
        compare(langSpy.count, 1)
    }

    // The update checker's description: every character an escape, code
    // points above U+FFFF with five or six digits.
    function test_updateDescriptions_data() {
        return [
            { tag: "ascii", text: "\\u0048\\u0069", shown: "Hi" },
            { tag: "cjk", text: "\\u65b0\\u7248", shown: "\u65b0\u7248" },
            { tag: "emoji five digits", text: "\\u1f600\\u0021", shown: "\ud83d\ude00!" },
            { tag: "emoji last", text: "\\u0041\\u1f389", shown: "A\ud83c\udf89" },
            { tag: "six digits", text: "\\u10fffd", shown: "\udbff\udffd" },
            { tag: "surrogate pair", text: "\\ud83d\\ude00", shown: "\ud83d\ude00" },
            { tag: "line break and percent", text: "\\u0031\\u0025\\u000a\\u0032", shown: "1%\n2" },
            { tag: "escape then plain hex letters", text: "\\u0041BC", shown: "ABC" },
            { tag: "plain text", text: "v2 notes", shown: "v2 notes" },
            { tag: "short escape", text: "a\\u12", shown: "a\\u12" },
            { tag: "empty", text: "", shown: "" }
        ]
    }
    function test_updateDescriptions(data) {
        compare(CommonUtils.unescapeCodePoints(data.text), data.shown)
    }

    // A failed job's line by the reason lumetd gives; a merge names the file.
    function test_jobFailureTips_data() {
        return [
            { tag: "source missing", data: { reason: "source_missing", reason_file: "/in/a.mp4" },
              single: "The source file is missing.", merge: "a.mp4: The source file is missing." },
            { tag: "source unreadable", data: { reason: "source_unreadable", reason_file: "/in/b c.mov" },
              single: "The source file cannot be read.", merge: "b c.mov: The source file cannot be read." },
            { tag: "source truncated", data: { reason: "source_truncated", reason_file: "/in/c.mp4",
                                               reason_data_end_ms: 9640 },
              single: "The source file ends early, at 00:00:09.",
              merge: "c.mp4: The source file ends early, at 00:00:09." },
            { tag: "source truncated at once", data: { reason: "source_truncated", reason_file: "/in/c.mp4",
                                                       reason_data_end_ms: 0 },
              single: "The source file ends early, at 00:00:00.",
              merge: "c.mp4: The source file ends early, at 00:00:00." },
            { tag: "source truncated, no time", data: { reason: "source_truncated", reason_file: "/in/c.mp4" },
              single: "The source file ends early.", merge: "c.mp4: The source file ends early." },
            { tag: "folder missing", data: { reason: "output_folder_missing" },
              single: "The output folder is missing.", merge: "The output folder is missing." },
            { tag: "read-only", data: { reason: "output_folder_read_only" },
              single: "The output folder is read-only.", merge: "The output folder is read-only." },
            { tag: "no space", data: { reason: "no_space" }, single: "There is not enough free space in the output folder.",
              merge: "There is not enough free space in the output folder." },
            { tag: "name too long", data: { reason: "name_too_long" },
              single: "The output file name is too long.", merge: "The output file name is too long." },
            { tag: "unknown reason", data: { reason: "cosmic rays", reason_file: "/in/a.mp4" }, single: "", merge: "" },
            { tag: "no reason", data: { status: 5 }, single: "", merge: "" },
            { tag: "no data", data: undefined, single: "", merge: "" }
        ]
    }
    function test_jobFailureTips(data) {
        compare(CommonUtils.jobFailureTip(data.data, false), data.single)
        compare(CommonUtils.jobFailureTip(data.data, true), data.merge)
        // A dialog says the reason in place of its own text, which stays
        // where there is none.
        var shown = data.single !== "" ? data.single : "Please try again."
        compare(CommonUtils.jobFailureTipOr(data.data, false, "Please try again."), shown)
        _root_window_.shown = []
        CommonUtils.showErrorDialog(undefined, CommonUtils.jobFailureTip(data.data, true))
        compare(_root_window_.shown, ["Error Tips|" + (data.merge !== "" ? data.merge
                                                                          : "An error occurred. Please try again later.")])
    }

    // Why a check failed, from lumetupdate's result message: without the
    // address it fetched, on one line, cut when long.
    function test_updateFailureReasons_data() {
        return [
            { tag: "fetch", message: "Get \"https://u.example/a.ini\": Could not resolve host: u.example",
              shown: "Could not resolve host: u.example" },
            { tag: "address with a colon and blank", message: "Get \"http://127.0.0.1:9/a b.ini\": Empty reply from server",
              shown: "Empty reply from server" },
            { tag: "no fetch", message: "update file format is error", shown: "update file format is error" },
            { tag: "lines", message: "sign check\n  failed ", shown: "sign check failed" },
            { tag: "long", message: "x".repeat(200), shown: "x".repeat(119) + "\u2026" },
            { tag: "none", message: undefined, shown: "" }
        ]
    }
    function test_updateFailureReasons(data) {
        compare(CommonUtils.updateFailureReason(data.message), data.shown)
    }

    function test_onlyWebAddressesOpen() {
        verify(CommonUtils.isWebUrl("https://www.tarvio.example/download?v=9.9.9"))
        verify(CommonUtils.isWebUrl("HTTP://127.0.0.1:8080/d"))
        verify(!CommonUtils.isWebUrl("javascript:alert(1)"))
        verify(!CommonUtils.isWebUrl("file:///etc/passwd"))
        verify(!CommonUtils.isWebUrl(" https://x"))
        verify(!CommonUtils.isWebUrl("https://"))
        verify(!CommonUtils.isWebUrl(""))
    }
}
