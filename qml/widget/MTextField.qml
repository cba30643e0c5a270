import QtQuick 2.15

// The editor screens' text field: ETextField with a grey fill.
ETextField {
    property color bgColor: "#FAFBFC"
    background: Rectangle {
        radius: 4
        color: parent.bgColor
        border.width: parent.borderWidth
        border.color: parent.activeFocus ? "#D1D6FF" : parent.borderColor
    }
}
