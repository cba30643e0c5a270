import QtQuick 2.15
import Toou2D 1.0

// A button filled with a horizontal gradient ("b_button" purple, "g_button"
// orange with an icon).
Item {
    id: button

    property alias theme: gradientTheme
    property string text: ""
    property string textTheme: gradientTheme.textGroup
    property color textColor: gradientTheme.textColor
    property real radius: 8
    property real leftPadding: 20
    property real rightPadding: 20
    property alias gradient: fill.gradient
    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool hasIcon: String(gradientTheme.icon) !== ""

    signal clicked(var mouse)

    implicitWidth: Math.max(leftPadding + (hasIcon ? 20 : 0) + label.implicitWidth + rightPadding, gradientTheme.minWidth)
    implicitHeight: 40
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) button.clicked(null)

    TThemeBinder {
        id: gradientTheme
        className: "ELineGradientButton"
        groupName: "b_button"
        property color gradientStart: "#806DFF"
        property color gradientEnd: "#654EFF"
        property color textColor: "#FFFFFF"
        property string textGroup: "a_4"
        property url icon: ""
        property int minWidth: 120
    }

    Rectangle {
        id: fill
        anchors.fill: parent
        radius: button.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: gradientTheme.gradientStart }
            GradientStop { position: 1; color: gradientTheme.gradientEnd }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: "#FFFFFF"
        opacity: button.hovered && button.enabled ? 0.15 : 0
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
            source: gradientTheme.icon
        }
        MTextView {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: button.textTheme
            textColor: button.textColor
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
}
