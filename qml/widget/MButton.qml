import QtQuick 2.15

// A text button with an optional icon (iconComponent, drawn before the
// text); its tip shows in the root's tip window.
Rectangle {
    id: button

    property string buttonText: ""
    property real buttonWidth: 0
    property real buttonHeight: 32
    property real buttonRadius: 8
    property real buttonMinWidth: 80
    property real lrPadding: 16
    property color bgColor: "#7965FF"
    property bool useBgColor: true
    property color textColor: useBgColor ? "#FFFFFF" : "#2E3B4F"
    property string textGroup: "a_4"
    property Component iconComponent: null
    // The icon follows the hover state (its item's "hovered" property).
    property bool iconUseState: false
    // Hovering dims the text instead of lightening the background.
    property bool textUseOpacity: false
    property string tips: ""
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)
    signal entered()
    signal exited()

    implicitWidth: buttonWidth > 0 ? buttonWidth
                                   : Math.max(content.implicitWidth + 2 * lrPadding, buttonMinWidth)
    implicitHeight: buttonHeight
    radius: buttonRadius
    color: useBgColor ? bgColor : "transparent"
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: buttonText !== "" ? buttonText : tips
    Accessible.onPressAction: if (enabled) button.clicked(null)

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: button.useBgColor ? "#FFFFFF" : "#2E3B4F"
        opacity: button.hovered && button.enabled && !button.textUseOpacity ? (button.useBgColor ? 0.15 : 0.05) : 0
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        Loader {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            active: button.iconComponent !== null
            sourceComponent: button.iconComponent
            onLoaded: {
                if (button.iconUseState && item.hasOwnProperty("hovered"))
                    item.hovered = Qt.binding(function () { return button.hovered })
            }
        }
        MTextView {
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: button.textGroup
            textColor: button.textColor
            opacity: button.textUseOpacity && button.hovered ? 0.7 : 1
            text: button.buttonText
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked(mouse)
        onEntered: {
            button.entered()
            if (button.tips !== "" && typeof mTips !== "undefined") {
                var point = button.mapToGlobal(0, button.height + 4)
                mTips.showtips(point.x, point.y, button.tips)
            }
        }
        onExited: {
            button.exited()
            if (button.tips !== "" && typeof mTips !== "undefined")
                mTips.hide()
        }
    }
}
