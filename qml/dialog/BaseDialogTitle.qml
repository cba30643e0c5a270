import QtQuick 2.15
import Toou2D 1.0
import "../widget"

// The title bar of a BaseDialog: its title, an optional icon, and dragging
// that moves the dialog.
MRoundRectangle {
    id: titleBar

    property int dialogType: -1
    property bool titleHCenter: false
    property alias titleRectHeight: titleBar.height
    property alias titleText: titleView.text
    property alias iconSource: icon.source
    property alias isShowIcon: icon.visible
    property point pressPoint

    height: titleTheme.height
    radius: titleTheme.radius
    radiusCorners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop
    color: titleTheme.bgColor

    TThemeBinder {
        id: titleTheme
        className: "BaseDialogTitle"
        groupName: "dialog_toolbar"
        property color bgColor: "#FFFFFF"
        property color textColor: "#2E3B4F"
        property string textGroup: "regular_dialog_title_12"
        property int height: 32
        property int radius: 8
    }

    MouseArea {
        anchors.fill: parent
        onPressed: titleBar.pressPoint = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            dialogSignal.baseDialogTitle.setX(mouse.x - titleBar.pressPoint.x)
            dialogSignal.baseDialogTitle.setY(mouse.y - titleBar.pressPoint.y)
        }
    }

    Image {
        id: icon
        x: 12
        width: 18
        height: 18
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/images/logo_40x40.png"
        sourceSize: Qt.size(18, 18)
        visible: false
    }
    MTextView {
        id: titleView
        x: titleBar.titleHCenter ? (parent.width - width) / 2 : (icon.visible ? icon.x + icon.width + 8 : 12)
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: titleTheme.textGroup
        textColor: titleTheme.textColor
    }
    EIconButton {
        width: 16
        height: 16
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: _root_window_.isWin32Platform
        theme.groupName: "base_dialog_popup_close_image"
        tips: qsTr("Close")
        onClicked: dialogSignal.baseDialogTitle.closeDialog(titleBar.dialogType)
    }
}
