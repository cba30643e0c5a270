import QtQuick 2.15

// A colour swatch; a click asks the system's colour dialog for another
// colour and keeps the answer.
Rectangle {
    id: selector

    property color pickColor: "#FFFFFF"
    property string pickerTitle: qsTr("Select Color")
    readonly property bool hovered: mouseArea.containsMouse

    signal colorPicked(color pickColor)

    function pick() {
        var chosen = qmlUtils.selectColor(String(pickColor), pickerTitle)
        if (chosen && chosen !== String(pickColor)) {
            pickColor = chosen
            colorPicked(pickColor)
        }
    }

    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    color: "#FFFFFF"
    border.width: 1
    border.color: hovered ? "#D1D6FF" : "#EBF1F5"

    Accessible.role: Accessible.Button
    Accessible.name: pickerTitle
    Accessible.description: String(pickColor)
    Accessible.onPressAction: selector.pick()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 4
        color: selector.pickColor
        border.width: 1
        border.color: "#1A2E3B4F"
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: selector.pick()
    }
}
