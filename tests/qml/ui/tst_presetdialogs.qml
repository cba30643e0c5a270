import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import "../../../qml/dialog"

// The preset dialogs as a page opens them, against the real settings tool:
// choosing a row, making a preset in the editor and going back to the
// browser, and which rows offer a delete button.
TestCase {
    id: testCase
    name: "PresetDialogs"
    when: windowShown

    function qmlLog() {}

    Window {
        id: _root_window_
        width: 800
        height: 600
        // Dialogs show over a shown main window only.
        visible: true
        property var shown: []
        property QtObject errorDialog: QtObject {
            property string dialogTitle
            property string contentText
        }
        function showMainPageDialog(dialog) {
            if (dialog.dialogTitle !== undefined)
                shown.push(dialog.dialogTitle + "|" + dialog.contentText)
            else
                dialog.visible = true
        }
        function showDeleteSettingError() { shown.push("in use") }
    }

    Component { id: dialogComponent; MoreOptionsDialog {} }
    Component { id: spyComponent; SignalSpy {} }

    function init() {
        _root_window_.shown = []
    }

    function openedDialog(cfgId, mediaType, keepIds) {
        var dialog = createTemporaryObject(dialogComponent, testCase, { mediaType: mediaType, keepIds: keepIds || [] })
        dialog.cfgId = cfgId
        dialog.visible = true
        tryVerify(function () { return dialog.browser.rows.length > 0 }, 60000, "the presets are listed")
        return dialog
    }

    // Delegates are found by the names screen readers get.
    function childNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children || []
        for (var i = 0; i < children.length; ++i) {
            var found = childNamed(children[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item)
            return childNamed(item.contentItem, name)
        return null
    }

    function test_aClickedRowIsTheChosenPreset() {
        var dialog = openedDialog("0x00100002", "video")
        var content = dialog.contentItem
        for (var tab of ["Recently", "Video", "Device", "Web Video"])
            verify(childNamed(content, "tab " + tab) !== null, tab)
        var current = childNamed(content, "preset 4K Video")
        verify(current !== null)
        verify(childNamed(current, "presetDelete").visible === false, "built-in presets cannot be deleted")

        var accepted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "accepted" })
        var finished = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "finished" })
        mouseClick(childNamed(content, "preset HD 1080P"))
        compare(accepted.count, 1)
        compare(accepted.signalArguments[0][0].cfgId, "0x00100005")
        compare(accepted.signalArguments[0][0].formatTypeName, "MP4")
        verify(!dialog.visible)
        compare(finished.count, 1)
    }

    // Edit opens the editor on the row; Cancel goes back to the same list,
    // Create saves the typed name as it is and hands the new preset on.
    function test_theEditorMakesAPresetFromABuiltInOne() {
        var dialog = openedDialog("0x00100005", "video")
        var editor = dialog.editor
        mouseClick(childNamed(childNamed(dialog.contentItem, "preset HD 1080P"), "presetEdit"))
        verify(!dialog.visible)
        verify(editor.visible)
        tryCompare(editor.settings, "loading", false, 60000)
        compare(editor.height, 542)
        compare(childNamed(editor.contentItem, "presetTitle").placeholderText, "HD 1080P (1)")

        var rowsBefore = dialog.browser.rows
        childNamed(editor.contentItem, "presetTitle").text = "Cancelled"
        editor.cancel()
        verify(dialog.visible)
        compare(dialog.browser.rows, rowsBefore, "the list is not asked for again")

        mouseClick(childNamed(childNamed(dialog.contentItem, "preset HD 1080P"), "presetEdit"))
        tryCompare(editor.settings, "loading", false, 60000)
        compare(childNamed(editor.contentItem, "presetTitle").text, "", "a new opening starts empty")
        var name = "Clip \"for\"  web"
        childNamed(editor.contentItem, "presetTitle").text = name
        var submitted = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "submitCallBack" })
        mouseClick(childNamed(editor.contentItem, "presetSave"))
        submitted.wait(60000)
        var saved = submitted.signalArguments[0][0]
        compare(saved.formatTypeName, "MP4")
        verify(!editor.visible)
        verify(!dialog.visible)

        // Reopened on it: listed under its name, deletable unless a row uses it.
        var again = openedDialog(saved.cfgId, "video", [saved.cfgId])
        var row = childNamed(again.contentItem, "preset " + name)
        verify(row !== null, "listed under the typed name")
        compare(again.browser.rows[again.browser.rowIndex].cfgId, saved.cfgId)
        verify(!childNamed(row, "presetDelete").visible)
        again.visible = false
        var free = openedDialog(saved.cfgId, "video")
        row = childNamed(free.contentItem, "preset " + name)
        verify(childNamed(row, "presetDelete").visible)
        childNamed(row, "presetDelete").clicked(null)
        tryVerify(function () {
            return free.browser.rows.every(function (preset) { return preset.cfgId !== saved.cfgId })
        }, 60000, "the deleted preset leaves the list")
        compare(_root_window_.shown, [])
    }

    function test_audioPagesShowBitratesAndAnAudioEditor() {
        var dialog = openedDialog("0x12200002", "audio")
        var row = childNamed(dialog.contentItem, "preset High Quality")
        verify(row !== null)
        var texts = []
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].text !== undefined)
                texts.push(row.children[i].text)
        }
        verify(texts.some(function (text) { return /^\d+ kbps$/.test(text) }), JSON.stringify(texts))
        mouseClick(childNamed(row, "presetEdit"))
        tryCompare(dialog.editor.settings, "loading", false, 60000)
        compare(dialog.editor.height, 334)
        compare(childNamed(dialog.editor.contentItem, "choice Audio Encoder").displayText, "MP3")
        dialog.editor.cancel()
    }
}
