import QtQuick 2.15
import QtQuick.Window 2.15
import "../widget"

// A dialog: a modal window of its own over the main window, its content on a
// rounded background, and a mask over the main window while it shows.
Window {
    id: dialog

    property alias contentComponent: contentLoader.sourceComponent
    property alias contentLoader: contentLoader
    property alias bg: bg
    property int bgRadius: 12
    property color bgColor: appTheme.c1_8
    property bool maskAble: true
    property var mask: null

    signal clicked(var mouse)

    screen: _root_window_.screen
    transientParent: _root_window_
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    modality: Qt.ApplicationModal
    color: bgColor

    onVisibleChanged: {
        if (visible && maskAble) {
            if (!mask)
                mask = maskComponent.createObject(_root_window_.contentItem)
            mask.show()
            qmlUtils.closeMacContainerForWindow(dialog)
            qmlUtils.alphaTitleBarButton(dialog, true, true, true)
        } else if (!visible && mask) {
            mask.hide()
            mask.destroy()
            mask = null
        }
    }

    // A dialog that a Loader drops while it shows is never hidden: its mask
    // goes with it, or the main window stays dimmed.
    Component.onDestruction: {
        if (mask) {
            mask.destroy()
            mask = null
        }
    }

    Component {
        id: maskComponent
        MMask { z: 998 }
    }

    Connections {
        target: dialogSignal.baseDialogTitle
        function onCloseDialog(dialogType) {
            if (!dialog.visible)
                return
            dialogSignal.closeDialog(dialogType)
            dialog.hide()
            dialog.close()
        }
        function onSetX(x) {
            if (dialog.visible)
                dialog.x += x
        }
        function onSetY(y) {
            if (dialog.visible)
                dialog.y += y
        }
    }

    Rectangle {
        id: bg
        anchors.fill: parent
        radius: bgRadius
        color: bgColor
        clip: true

        MouseArea {
            anchors.fill: parent
            onClicked: dialog.clicked(mouse)
        }

        Loader {
            id: contentLoader
            anchors.fill: parent
        }
    }
}
