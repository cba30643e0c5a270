import QtQuick 2.12

// What the scripts reach of the root window: its dialogs and the functions
// that show them, recording what was shown.
Item {
    property var shown: []
    property string filePath: "file://"
    property alias errorDialog: errorDialog
    property QtObject globalProperty: QtObject {
        property string platformStr: "Mac"
        property string installedVersion: "1.2.3"
    }

    QtObject {
        id: errorDialog
        property string dialogTitle
        property string contentText
        property bool visible: false
        function hide() { visible = false }
    }

    function showMainPageDialog(dialog) {
        dialog.visible = true
        shown.push(dialog.dialogTitle + "|" + dialog.contentText)
    }
    function showAddFileFaildDialog(error) { shown.push("add files failed:" + JSON.stringify(error.data.files)) }
    function showReStartDemonDialog() { shown.push("restart") }
    function showDeleteSettingError() { shown.push("delete setting") }
}
