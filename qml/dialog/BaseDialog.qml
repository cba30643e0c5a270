import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15

// A dialog with a title bar of its own, content and an optional button row,
// stacked; the main window is masked while it shows.
Window {
    id: baseDialog

    property alias titleComponent: titleLoader.sourceComponent
    property alias contentComponent: contentLoader.sourceComponent
    property alias buttonComponent: buttonLoader.sourceComponent
    property alias titleLoader: titleLoader
    property alias contentLoader: contentLoader
    property alias buttonLoader: buttonLoader

    screen: _root_window_.screen
    transientParent: _root_window_
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    modality: Qt.ApplicationModal
    color: "transparent"
    width: Math.max(titleLoader.width, contentLoader.width, buttonLoader.width) + 2
    height: column.height + 2

    onVisibleChanged: {
        if (visible) {
            raise()
            _root_window_.signalShowMask(true)
        } else {
            _root_window_.signalShowMask(false)
        }
    }

    Connections {
        target: dialogSignal.baseDialogTitle
        function onCloseDialog(dialogType) {
            if (!baseDialog.visible)
                return
            dialogSignal.closeDialog(dialogType)
            baseDialog.hide()
            baseDialog.close()
        }
        function onSetX(x) {
            if (baseDialog.visible)
                baseDialog.x += x
        }
        function onSetY(y) {
            if (baseDialog.visible)
                baseDialog.y += y
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        anchors.margins: 1
        radius: 8
        color: "#FFFFFF"
        layer.enabled: true
        layer.effect: DropShadow {
            radius: background.radius
            samples: 16
            color: "#090F4F2B"
        }
    }

    Column {
        id: column
        x: 1
        y: 1
        Loader { id: titleLoader }
        Loader { id: contentLoader }
        Loader { id: buttonLoader; active: sourceComponent !== null }
    }
}
