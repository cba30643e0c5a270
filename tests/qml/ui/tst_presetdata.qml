import QtQuick 2.15
import QtTest 1.2
import "../../../qml/dialog/moreOptions"
import "../../../qml/utils/QmlAjaqRequest.js" as Commands
import "../../../qml/utils/PresetOptions.js" as PresetOptions
import "../../../qml/utils/CommonUtils.js" as CommonUtils

// The preset dialogs' data against the real settings tool on the shipped
// preset database: the browser's tabs and rows, the editor's choices as the
// user changes them, saving and deleting presets.
TestCase {
    id: testCase
    name: "PresetData"

    property var logged: []
    function qmlLog() { logged.push(Array.prototype.slice.call(arguments).join(" ")) }

    // What the commands reach of the root window, recording the dialogs.
    Item {
        id: _root_window_
        property var shown: []
        property QtObject errorDialog: QtObject {
            property string dialogTitle
            property string contentText
            property bool visible: false
            function hide() { visible = false }
        }
        function showMainPageDialog(dialog) {
            dialog.visible = true
            shown.push(dialog.dialogTitle + "|" + dialog.contentText)
        }
        function showDeleteSettingError() { shown.push("in use") }
        function showAddFileFaildDialog(error) { shown.push("add files failed") }
        function showReStartDemonDialog() { shown.push("restart") }
    }

    Component { id: browserComponent; MoreOptionsData {} }
    Component { id: editorComponent; MoreOptionsSettingData {} }

    function init() {
        _root_window_.shown = []
        for (var tool of ["video_converter", "audio_converter", "audio_extractor", "merge"])
            configParser.saveConfig("cfgId", "", tool)
    }

    function loadedBrowser(cfgId, keepIds) {
        var browser = createTemporaryObject(browserComponent, testCase, { cfgId: cfgId, keepIds: keepIds || [] })
        var spy = createTemporaryObject(spyComponent, testCase, { target: browser, signalName: "loaded" })
        browser.load()
        spy.wait(60000)
        return browser
    }

    function loadedEditor(properties) {
        var editor = createTemporaryObject(editorComponent, testCase, properties)
        var spy = createTemporaryObject(spyComponent, testCase, { target: editor, signalName: "loaded" })
        editor.load()
        spy.wait(60000)
        return editor
    }

    Component { id: spyComponent; SignalSpy {} }

    // One command's answer through the real runner.
    function answerOf(run, params) {
        var answer = null
        run(params, function (result) { answer = result }, function (result) { answer = result })
        tryVerify(function () { return answer !== null }, 60000, "the settings tool answers")
        return answer
    }

    function presetNamed(listData, name) {
        for (var group of listData.list)
            for (var format of group.formatTypeList || [])
                for (var item of format.formatTypeItem || [])
                    if (item.formatTypeItemName === name)
                        return item
        return null
    }

    function namesOf(list) {
        return list.map(function (entry) { return entry.name })
    }

    function test_browserTabsStartOnTheCurrentPreset_data() {
        return [
            { tag: "video", cfgId: "0x00100002", tabs: ["Recently", "Video", "Device", "Web Video"], tab: 1,
              format: "MP4", row: "4K Video", icon: "video" },
            { tag: "web", cfgId: "0x31A00002", tabs: ["Recently", "Video", "Device", "Web Video"], tab: 3,
              format: "YouTube", icon: "webVideo" },
            { tag: "audio", cfgId: "0x12200002", tabs: ["Recently", "Audio"], tab: 1, format: "MP3",
              row: "High Quality", icon: "audio" }
        ]
    }
    function test_browserTabsStartOnTheCurrentPreset(data) {
        var browser = loadedBrowser(data.cfgId)
        compare(namesOf(browser.categories), data.tabs)
        compare(browser.categoryIndex, data.tab)
        compare(browser.currentFormatType.formatTypeName, data.format)
        compare(browser.rows[browser.rowIndex].cfgId, data.cfgId)
        if (data.row)
            compare(browser.rows[browser.rowIndex].formatTypeItemName, data.row)
        compare(browser.currentCategory.selectIcon, "qrc:/images/moreOptions/" + data.icon + "_select.svg")
        compare(browser.currentCategory.tag, "qrc:/images/moreOptions/tag_" + data.icon + ".svg")
        compare(browser.categories[0].normalIcon, "qrc:/images/moreOptions/recent_normal.svg")
        compare(_root_window_.shown, [])
    }

    function test_browserChangesTabsAndFormats() {
        var browser = loadedBrowser("0x00100005")
        browser.selectCategory(2)
        compare(browser.currentCategory.name, "Device")
        compare(browser.formatTypeIndex, 0)
        compare(browser.rowIndex, -1)
        compare(browser.currentFormatType.formatTypeName, "Apple")
        browser.selectFormatType(1)
        compare(browser.currentFormatType.formatTypeName, "Android")
        verify(browser.rows.length > 0)
    }

    function test_anUnknownPresetLeavesTheBrowserEmptyAndSaysSo() {
        var browser = createTemporaryObject(browserComponent, testCase, { cfgId: "0x00100fff" })
        browser.load()
        tryCompare(_root_window_.shown, "length", 1, 60000)
        compare(_root_window_.shown[0], "Error Tips|An error occurred. Please try again later.")
        compare(browser.categories, [])
        compare(browser.rows, [])
    }

    function test_editorStartsOnTheStoredSettings() {
        var editor = loadedEditor({ cfgId: "0x00100005", denpendId: "0x00000001", isDefault: true, mediaType: "video" })
        compare(editor.name, "HD 1080P (1)")
        compare(editor.namePlaceholder, "HD 1080P (1)")
        compare([editor.videoCode, editor.resolution, editor.defFrameRate, editor.defVideoBitrate],
                ["B264", "1920*1080", "30 fps", "3000 kbps"])
        compare([editor.audioCode, editor.channel, editor.defSampleRate, editor.defAudioBitrate],
                ["MAAC", "2", "44100 Hz", "128 kbps"])
        compare(editor.audioUsed, 1)
        compare(editor.qualityLevel, 1)
        compare([editor.videoBitrateHi, editor.videoBitrateMi, editor.videoBitrateLw],
                ["5000 kbps", "3000 kbps", "2000 kbps"])
        verify(editor.videoEncoderList.indexOf("B264") >= 0)
        compare(editor.videoResolutionList[0], "AUTO")
        verify(editor.videoFrameRateList.indexOf("30 fps") > 0)
    }

    // The encoder decides the resolutions, the resolution the rates: each
    // change asks for the choices again and starts what follows it over.
    function test_changingTheEncoderResetsTheChoicesThatFollow() {
        var editor = loadedEditor({ cfgId: "0x00100005", denpendId: "0x00000001", isDefault: true, mediaType: "video" })
        editor.analysisSettingData("defFrameRate", "25 fps")
        compare(editor.defFrameRate, "25 fps")
        var request = editor.listRequest

        var lists = answerOf(Commands.getVideoSettingFormLists, { denpend_id: "0x00000001", cfg_id: "0x00100005",
            audio_code: "MAAC", channel: "2", video_code: "MP4V", resolution: "1920*1080" })
        editor.analysisSettingData("videoCode", "MP4V")
        tryCompare(editor, "videoResolutionList", PresetOptions.sortedResolutions(lists.data.videoResolutionList), 60000)
        verify(editor.listRequest > request)
        compare(editor.videoCode, "MP4V")
        tryCompare(editor, "resolution", lists.data.videoResolutionList[0], 60000)
        tryCompare(editor, "defFrameRate", editor.videoFrameRateList[0], 60000)
        // A preset made from a built-in one keeps its quality.
        compare(editor.defVideoBitrate, editor.videoBitrateMi !== "" ? editor.videoBitrateMi : editor.videoBitRateList[0])
        compare([editor.audioCode, editor.channel], ["MAAC", "2"])

        editor.analysisSettingData("resolution", "640*480")
        tryCompare(editor, "defFrameRate", editor.videoFrameRateList[0], 60000)
        compare(editor.resolution, "640*480")
        compare(_root_window_.shown, [])
    }

    // The tool names H264 under several codes, and its resolutions come in
    // the database's order: the editor offers each name once (the preset's
    // own code where it is one of them) and the sizes from the largest down.
    function test_choicesAreDistinctAndSorted() {
        var lists = answerOf(Commands.getVideoSettingFormLists, { denpend_id: "0x00000001", cfg_id: "0x00100005",
            audio_code: "MAAC", channel: "2", video_code: "B264", resolution: "1920*1080" }).data
        var rawNames = lists.videoEncoderList.map(CommonUtils.encodeDisplayName)
        verify(rawNames.filter(function (name) { return name === "H264/AVC" }).length > 1, JSON.stringify(rawNames))

        var editor = loadedEditor({ cfgId: "0x00100005", denpendId: "0x00000001", isDefault: true, mediaType: "video" })
        var names = editor.videoEncoderList.map(CommonUtils.encodeDisplayName)
        compare(names.filter(function (name, i) { return names.indexOf(name) !== i }), [])
        verify(editor.videoEncoderList.indexOf("B264") >= 0, JSON.stringify(editor.videoEncoderList))
        compare(editor.videoCode, "B264")
        var audioNames = editor.audioEncoderList.map(CommonUtils.encodeDisplayName)
        compare(audioNames.filter(function (name, i) { return audioNames.indexOf(name) !== i }), [])

        var shown = editor.videoResolutionList
        compare(shown.slice().sort(), lists.videoResolutionList.slice().sort())
        compare(shown[0], "AUTO")
        var areas = shown.slice(1).map(function (text) {
            var size = PresetOptions.pictureSize(text)
            verify(size !== null, text)
            return size.width * size.height
        })
        compare(areas, areas.slice().sort(function (a, b) { return b - a }))
    }

    function test_sortedResolutions_data() {
        return [
            { tag: "largest first", list: ["640*480", "1920*1080", "1280*720"], sorted: ["1920*1080", "1280*720", "640*480"] },
            { tag: "auto in front", list: ["720*480", "AUTO", "3840*2160"], sorted: ["AUTO", "3840*2160", "720*480"] },
            { tag: "same area, wider first", list: ["480*640", "640*480"], sorted: ["640*480", "480*640"] },
            { tag: "other texts last", list: ["other", "176*144", "352*288"], sorted: ["352*288", "176*144", "other"] }
        ]
    }
    function test_sortedResolutions(data) {
        compare(PresetOptions.sortedResolutions(data.list), data.sorted)
    }

    function test_distinctByName() {
        var name = function (code) { return code.charAt(0) }
        compare(PresetOptions.distinctByName(["a1", "b1", "a2"], name, "x"), ["a1", "b1"])
        compare(PresetOptions.distinctByName(["a1", "b1", "a2"], name, "a2"), ["a2", "b1"])
    }

    function test_qualityChoosesTheBitrate() {
        var editor = loadedEditor({ cfgId: "0x00100005", denpendId: "0x00000001", isDefault: true, mediaType: "video" })
        var request = editor.listRequest
        editor.setQualityLevel(0)
        compare(editor.defVideoBitrate, "5000 kbps")
        compare(editor.quality, "5000 kbps")
        editor.setQualityLevel(2)
        compare(editor.defVideoBitrate, "2000 kbps")
        // No new choices are needed for a rate.
        compare(editor.listRequest, request)
    }

    function test_changingTheAudioEncoderResetsChannelAndRates() {
        var editor = loadedEditor({ cfgId: "0x00100005", denpendId: "0x00000001", isDefault: true, mediaType: "video" })
        editor.analysisSettingData("defSampleRate", "48000 Hz")
        // Another code the tool offers, though shown under the same name.
        var lists = answerOf(Commands.getVideoSettingFormLists, { denpend_id: "0x00000001", cfg_id: "0x00100005",
            audio_code: "MAAC", channel: "2", video_code: "B264", resolution: "1920*1080" })
        var other = lists.data.audioEncoderList.filter(function (code) { return code !== "MAAC" })[0]
        verify(other !== undefined, JSON.stringify(lists.data.audioEncoderList))
        editor.analysisSettingData("audioCode", other)
        tryCompare(editor, "defSampleRate", editor.audioSampleRateList[0], 60000)
        compare(editor.audioCode, other)
        compare(editor.channel, editor.audioChannelList.indexOf("2") >= 0 ? "2" : editor.audioChannelList[0])
        compare(editor.defAudioBitrate, editor.audioBitRateList[0])
    }

    function test_audioEditorAsksForAudioChoicesOnly() {
        var listed = answerOf(Commands.getVideoCategoryList, { cfg_id: "0x12200002" })
        var preset = presetNamed(listed.data, "High Quality")
        var editor = loadedEditor({ cfgId: preset.cfgId, denpendId: preset.denpendId, isDefault: true, mediaType: "audio" })
        compare(editor.audioCode, "MP3")
        verify(editor.audioEncoderList.indexOf("MP3") >= 0, JSON.stringify(editor.audioEncoderList))
        compare(editor.videoEncoderList, [])
        var params = editor.saveParams("")
        compare(Object.keys(params).sort(), ["audio_code", "audio_used", "channel", "def_audio_bitrate",
                                             "def_sample_rate", "name", "origin_cfg_id"])
        compare(params.name, "High Quality (1)")
    }

    // A name with quotes and blanks reaches the database as typed.
    function test_aPresetMadeFromABuiltInOneIsSavedIntactAndDeletedWhenUnused() {
        var editor = loadedEditor({ cfgId: "0x00100005", denpendId: "0x00000001", isDefault: true, mediaType: "video" })
        editor.analysisSettingData("resolution", "1280*720")
        tryCompare(editor, "defFrameRate", editor.videoFrameRateList[0], 60000)
        var name = "My \"best\"  preset \\ x"
        var saved = createTemporaryObject(spyComponent, testCase, { target: editor, signalName: "saved" })
        editor.save("  " + name + " ")
        saved.wait(60000)
        var answer = saved.signalArguments[0][0]
        compare(answer.formatTypeId, "0x00100000")
        compare(answer.formatTypeName, "MP4")

        var listData = answerOf(Commands.getVideoCategoryList, { cfg_id: answer.cfgId }).data
        var listed = presetNamed(listData, name)
        verify(listed !== null, "the saved preset is listed under its name")
        compare(listed.cfgId, answer.cfgId)
        compare(listed.defaultFormatTemplate, "0")
        compare(listed.resolution, "1280*720")
        var details = answerOf(Commands.getCustomSettingFormData, { cfg_id: answer.cfgId }).data
        compare(details.name, name)

        // Changed in place: the same id, the name kept.
        var custom = loadedEditor({ cfgId: answer.cfgId, denpendId: "0x00000001", isDefault: false, mediaType: "video" })
        compare(custom.name, name)
        compare(custom.resolution, "1280*720")
        custom.analysisSettingData("audioUsed", 0)
        var resaved = createTemporaryObject(spyComponent, testCase, { target: custom, signalName: "saved" })
        custom.save("ignored for a custom preset")
        resaved.wait(60000)
        compare(resaved.signalArguments[0][0].cfgId, answer.cfgId)
        compare(answerOf(Commands.getCustomSettingFormData, { cfg_id: answer.cfgId }).data.audioUsed, "0")

        // In use on a tool: refused, the row stays, the user is told.
        configParser.saveConfig("cfgId", answer.cfgId, "merge")
        var browser = loadedBrowser(answer.cfgId)
        var row = browser.rows[browser.rowIndex]
        compare(row.cfgId, answer.cfgId)
        verify(PresetOptions.isDeletable(row))
        var outcome = null
        browser.deletePreset(row, function (deleted) { outcome = deleted })
        tryVerify(function () { return outcome !== null }, 60000)
        compare(outcome, false)
        compare(_root_window_.shown, ["in use"])
        compare(browser.rows[browser.rowIndex].cfgId, answer.cfgId)

        // Unused: gone from the table and the database.
        configParser.saveConfig("cfgId", "", "merge")
        outcome = null
        browser.deletePreset(row, function (deleted) { outcome = deleted })
        tryVerify(function () { return outcome !== null }, 60000)
        compare(outcome, true)
        compare(browser.rows.filter(function (item) { return item.cfgId === answer.cfgId }), [])
        compare(browser.rowIndex, -1)
        compare(presetNamed(answerOf(Commands.getVideoCategoryList, { cfg_id: "0x00100005" }).data, name), null)
    }

    // What a browser lists, tab by tab: format types and their presets.
    function listing(browser) {
        return browser.categories.map(function (tab) {
            return tab.name + ": " + tab.formatTypes.map(function (format) {
                return format.formatTypeName + "[" + format.items.map(function (item) { return item.cfgId }) + "]"
            }).join(" ")
        })
    }

    // A recently used preset deleted: the browser lists at once what it
    // lists when opened again, no format type left empty in "Recently".
    function test_aDeletedRecentPresetLeavesRecentlyAtOnce() {
        var saved = answerOf(Commands.saveVideoOptionsConfig, { origin_cfg_id: "0x00100006", name: "recent",
            audio_code: "MAAC", audio_used: "1", channel: "2", def_sample_rate: "44100 Hz", def_audio_bitrate: "128 kbps",
            video_code: "B264", resolution: "1280*720", def_frame_rate: "30 fps", def_video_bitrate: "2500 kbps" })
        var id = saved.data.cfgId
        answerOf(Commands.saveRecentSetting, { cfg_id: id })
        var browser = loadedBrowser(id)
        compare(browser.categories[0].name, "Recently")
        browser.selectCategory(0)
        var recent = browser.rows.filter(function (item) { return item.cfgId === id })
        compare(recent.length, 1, JSON.stringify(listing(browser)))
        var outcome = null
        browser.deletePreset(recent[0], function (deleted) { outcome = deleted })
        tryVerify(function () { return outcome !== null }, 60000)
        compare(outcome, true)
        compare(listing(browser), listing(loadedBrowser("0x00100005")))
        compare(browser.formatTypeIndex, Math.max(0, Math.min(browser.formatTypeIndex, browser.formatTypes.length - 1)))
        compare(browser.rows, browser.currentFormatType ? browser.currentFormatType.items : [])
    }

    function test_rowsOfPresetsInUseCannotBeDeleted() {
        var saved = answerOf(Commands.saveVideoOptionsConfig, { origin_cfg_id: "0x00100006", name: "kept",
            audio_code: "MAAC", audio_used: "1", channel: "2", def_sample_rate: "44100 Hz", def_audio_bitrate: "128 kbps",
            video_code: "B264", resolution: "1280*720", def_frame_rate: "30 fps", def_video_bitrate: "2500 kbps" })
        var id = saved.data.cfgId
        var browser = loadedBrowser("0x00100005", [id])
        var row = browser.rows.filter(function (item) { return item.cfgId === id })[0]
        compare(row.defaultFormatTemplate, "2")
        verify(!PresetOptions.isDeletable(row))
        verify(!PresetOptions.isDeletable(browser.rows[0]))
        answerOf(Commands.deleteFormatType, { cfg_id: id, global_cfg_id: [] })
    }

    function test_displayTexts() {
        compare(PresetOptions.displayName("same as SOURCE", "Wie Quelle"), "Wie Quelle")
        compare(PresetOptions.displayName("Same as source (3)", "Wie Quelle"), "Wie Quelle (3)")
        compare(PresetOptions.displayName("Same as source copy", "Wie Quelle"), "Same as source copy")
        compare(PresetOptions.displayValue("auto", "Smart Fit"), "Smart Fit")
        compare(PresetOptions.displayValue("1920*1080", "Smart Fit"), "1920*1080")
    }
}
