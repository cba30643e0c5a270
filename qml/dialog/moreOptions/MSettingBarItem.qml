import QtQuick 2.15
import "../../widget"

// A format type in the preset browser's left list.
Rectangle {
    id: item

    property string text
    property bool selected: false
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()

    height: 48
    radius: 8
    color: !selected && hovered ? "#0D2E3B4F" : "transparent"
    gradient: selected ? selectedGradient : null

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: item.clicked()

    Gradient {
        id: selectedGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#336574FF" }
        GradientStop { position: 1; color: "#006574FF" }
    }

    MTextView {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        theme.groupName: "a_4"
        textColor: item.selected ? "#7965FF" : "#2E3B4F"
        elide: Text.ElideRight
        text: item.text
        Accessible.ignored: true
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.clicked()
    }
}
