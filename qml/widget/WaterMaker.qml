import QtQuick 2.15

// A watermark text the user drags inside its parent; the delete button at
// its corner emits deleted().
MTextView {
    id: mark

    property bool selected: dragArea.containsMouse || dragArea.drag.active
    readonly property bool dragging: dragArea.drag.active

    signal deleted(var mouse)

    theme.groupName: "a_6"
    Accessible.role: Accessible.Graphic
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        visible: mark.selected
        color: "transparent"
        border.width: 1
        border.color: "#7965FF"
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.SizeAllCursor
        drag.target: mark
        drag.minimumX: 0
        drag.minimumY: 0
        drag.maximumX: mark && mark.parent ? mark.parent.width - mark.width : 0
        drag.maximumY: mark && mark.parent ? mark.parent.height - mark.height : 0
    }

    EIconButton {
        x: mark.width - width / 2
        y: -height / 2
        visible: mark.selected || hovered
        theme.groupName: "delete_icon"
        width: 20
        height: 20
        color: "#FFFFFF"
        tips: qsTr("Delete")
        onClicked: mark.deleted(mouse)
    }
}
