import QtQuick 2.12

// The root window as the compressor reaches it: the shared dialogs and the
// players it opens, each keeping what it was given.
RootStandIn {
    id: root
    property alias stopDialog: stopDialog
    property alias deleteFileConfirmDialog: deleteDialog
    property alias addFileProgressDialog: progressDialog
    property alias mediaInfoDialogLoader: mediaInfoLoader
    property alias mediaPlayerDialogLoader: playerLoader

    QtObject {
        id: stopDialog
        signal confirm()
        property string contentTitle
        property string describe
        property bool confirmEnable: true
        property bool visible: false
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

    // The player dialog: loading until init() gives it a file; closing it
    // reports its stop type as the real one does.
    Loader {
        id: playerLoader
        active: false
        property int loads: 0
        onLoaded: ++loads
        sourceComponent: Item {
            signal stopCallback(int stopType)
            property bool shown: false
            property int stopType: 0
            property int loadingStatus: 0
            property real loadingPercent: 0
            property string path: ""
            property string name: ""
            function loadingPlayer(type) {
                stopType = type
                path = ""
                loadingPercent = 0
                loadingStatus = 1
            }
            function init(info) {
                path = info.path
                name = info.name
                stopType = info.stopType
                loadingStatus = 2
            }
            function show() { shown = true }
            function hide() { shown = false }
            function closePlayer() {
                shown = false
                stopCallback(stopType)
            }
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
