import QtQuick 2.15
import QtQuick.Controls 2.15
import Toou2D 1.0

// The themed text button ("a_button", "c_button", "d_button", "e_button",
// "h_button", "i_button", "j_button"): as wide as its text unless the
// theme fixes a width, never narrower than the theme's minimum, and never
// narrower than its text (a longer translation widens a fixed one).
Rectangle {
    id: button

    property alias theme: buttonTheme
    property string text: ""
    property string tips: ""
    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool hasIcon: String(buttonTheme.icon) !== ""
    // What the text and the icon need, padding included.
    readonly property real visualWidth: label.implicitWidth + (hasIcon ? 44 : 32)
    readonly property real computeWidth: Math.max(visualWidth, buttonTheme.width > 0 ? buttonTheme.width
                                                             : buttonTheme.minWidth > 0 ? buttonTheme.minWidth : 80)

    signal clicked(var mouse)

    // Back to the computed width after a caller has set one.
    function updateWidth() {
        width = Qt.binding(function () { return button.computeWidth })
    }

    implicitWidth: computeWidth
    implicitHeight: 32
    radius: 8
    color: buttonTheme.bgColor
    border.width: buttonTheme.borderWidth
    border.color: hovered && enabled ? buttonTheme.hoverBorderColor : buttonTheme.borderColor
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: text !== "" ? text : tips
    Accessible.description: tips
    Accessible.onPressAction: if (enabled) button.clicked(null)

    TThemeBinder {
        id: buttonTheme
        className: "EButton"
        groupName: "a_button"
        property color textColor: "#7965FF"
        property color hoverTextColor: "#FFFFFF"
        property color bgColor: "#FFFFFF"
        property color hoverColor: "#7965FF"
        property real hoverOpacity: 1
        property int borderWidth: 1
        property color borderColor: "#7965FF"
        property color hoverBorderColor: "#7965FF"
        property int minWidth: 80
        property int width: 0
        property url icon: ""
        property url hoverIcon: ""
        property string textGroup: "a_4"
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: buttonTheme.hoverColor
        opacity: button.hovered && button.enabled ? buttonTheme.hoverOpacity : 0
    }

    Row {
        anchors.centerIn: parent
        spacing: 4
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.hasIcon
            width: 16
            height: 16
            sourceSize: Qt.size(16, 16)
            source: button.hovered && String(buttonTheme.hoverIcon) !== "" ? buttonTheme.hoverIcon : buttonTheme.icon
        }
        MTextView {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: buttonTheme.textGroup
            textColor: button.hovered && button.enabled ? buttonTheme.hoverTextColor : buttonTheme.textColor
            text: button.text
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked(mouse)
    }

    ToolTip.visible: tips !== "" && hovered
    ToolTip.text: tips
    ToolTip.delay: 500
}
