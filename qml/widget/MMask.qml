import QtQuick 2.15

// The shade over the main window while a dialog is open. Every dialog that
// shows it hides it again: it stays up until the last one has.
Rectangle {
    id: mask

    property int count: 0

    function show() {
        count += 1
    }
    function hide() {
        count = Math.max(0, count - 1)
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: count > 0
    radius: 8
    color: Qt.rgba(0x2E / 255, 0x3B / 255, 0x4F / 255, 0.4)
    Accessible.ignored: true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel.accepted = true
    }
}
