import QtQuick 2.15

// The editor screens' combo box: its fill, border and radius are the
// caller's (and its arrow picture, arrowSource).
EComboBox {
    id: combo

    property color bgColor: "#FFFFFF"
    property real radius: 4

    background: Rectangle {
        radius: combo.radius
        color: combo.bgColor
        border.width: 1
        border.color: combo.hovered || combo.popup.visible ? combo.hoverBorderColor : combo.borderColor
    }
}
