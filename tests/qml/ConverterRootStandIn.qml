import QtQuick 2.12

// The root window as the converter screens reach it: the shared dialogs they
// open and the functions that show them, each keeping what it was given.
RootStandIn {
    id: root
    property alias stopDialog: stopDialog
    property alias deleteFileConfirmDialog: deleteDialog
    property alias addFileProgressDialog: progressDialog
    property alias mediaInfoDialogLoader: mediaInfoLoader
    property alias confirmExitDialog: confirmExitDialog

    QtObject {
        id: confirmExitDialog
        signal confirm()
    }

    QtObject {
        id: stopDialog
        signal confirm()
        property string contentTitle
        property string describe
        property bool visible: false
        property bool confirmEnable: true
        function hide() { visible = false }
    }

    QtObject {
        id: deleteDialog
        signal deleted(bool checked)
        property bool visible: false
        property int type: 0
        property string describe
        property string dialogTitle: "Delete File"
        property string contentText
        function initData(kind, text, content) {
            type = kind
            describe = text
            contentText = content
        }
        function hide() { visible = false }
    }

    QtObject {
        id: progressDialog
        signal cancel()
        property bool visible: false
        property var updates: []
        function setData(data) { updates = updates.concat([data]) }
        function hide() { visible = false }
    }

    QtObject {
        id: mediaInfoLoader
        signal loaded()
        property bool active: false
        property var shown: null
        property QtObject item: QtObject {
            property var info: null
            function init(data) { info = data }
            function open() { mediaInfoLoader.shown = info }
        }
    }

    function showAddFilesProgressDialog() {
        progressDialog.updates = []
        progressDialog.visible = true
    }
    function hideAddFilesProgressDialog() { progressDialog.visible = false }
    function showStopDialog(title, content) {
        stopDialog.contentTitle = title
        stopDialog.describe = content
        stopDialog.confirmEnable = true
        stopDialog.visible = true
    }
    function hideStopDialog() {
        stopDialog.confirmEnable = true
        stopDialog.visible = false
    }
}
