import QtQuick 2.15
import QtQuick.Controls 2.15
import "../widget"

// A text that shows the tool tip cText while hovered (the whole value of a
// field that is cut short).
MTextView {
    id: view

    property string cText: ""

    elide: Text.ElideRight
    Accessible.description: cText

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: cText !== "" && mouseArea.containsMouse
    ToolTip.text: cText
    ToolTip.delay: 300
}
