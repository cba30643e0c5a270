import QtQuick 2.15
import QtQuick.Controls 2.15

// A text field with a unit at its right ("px", "s", "%"); its border shows
// focus and hover.
TextField {
    id: field

    property string unit: ""

    implicitWidth: 120
    implicitHeight: 32
    leftPadding: 12
    rightPadding: unitLabel.visible ? unitLabel.implicitWidth + 20 : 12
    selectByMouse: true
    color: "#2E3B4F"
    selectionColor: "#D1D6FF"
    selectedTextColor: "#2E3B4F"
    font.pixelSize: 14
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText !== "" ? placeholderText : text

    background: Rectangle {
        radius: 8
        color: "#FFFFFF"
        border.width: 1
        border.color: field.activeFocus ? "#D1D6FF" : (field.hovered ? "#878DAA" : "#EBF1F5")
    }
    MTextView {
        id: unitLabel
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: field.unit !== ""
        theme.groupName: "a_4"
        textColor: "#878DAA"
        text: field.unit
    }
}
