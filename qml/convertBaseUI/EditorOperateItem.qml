import QtQuick 2.15
import "../widget"
import "../utils/CommonUtils.js" as CommonUtils

// One clip on the editor's trim timeline: placed by its start and end (ms)
// over a timeline of duration ms as wide as its parent, selectable, with
// its length written inside and a delete button while selected or hovered.
Rectangle {
    id: clip

    property real start: 0
    property real end: 0
    property real duration: 1
    property bool selected: false
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked(var mouse)
    signal deleteClicked()

    x: parent && duration > 0 ? parent.width * start / duration : 0
    width: parent && duration > 0 ? Math.max(2, parent.width * (end - start) / duration) : 0
    height: parent ? parent.height : 48
    radius: 4
    color: selected ? "#337965FF" : "#1A7965FF"
    border.width: selected ? 2 : 1
    border.color: selected ? "#7965FF" : "#D1D6FF"

    Accessible.role: Accessible.Button
    Accessible.name: CommonUtils.getDurationStr(start) + " - " + CommonUtils.getDurationStr(end)
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: clip.clicked(null)

    MTextView {
        anchors.centerIn: parent
        visible: implicitWidth + 8 < clip.width
        theme.groupName: "a_0"
        text: CommonUtils.getDurationStr(clip.end - clip.start)
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: clip.clicked(mouse)
    }
    EIconButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        visible: (clip.selected || clip.hovered) && clip.width > 40
        theme.groupName: "delete_icon"
        color: "#FFFFFF"
        tips: qsTr("Delete")
        onClicked: clip.deleteClicked()
    }
}
