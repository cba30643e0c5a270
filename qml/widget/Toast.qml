import QtQuick 2.15

// A short message at the bottom of its parent: it slides up while fading
// in, stays, and leaves the same way. A new message restarts it.
Rectangle {
    id: toast

    readonly property int defaultDuration: 2500
    property int duration: defaultDuration
    property real bottomOffset: 22
    property alias text: label.text

    function showToast(text, duration) {
        toast.duration = duration > 0 ? duration : defaultDuration
        label.text = text
        animation.restart()
    }

    width: label.width + 24
    height: label.height + 16
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - bottomOffset : 0
    radius: 8
    color: "#2E3B4F"
    opacity: 0
    visible: animation.running
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    MTextView {
        id: label
        anchors.centerIn: parent
        width: Math.max(implicitWidth, 320)
        theme.groupName: "a_1"
        textColor: "#FFFFFF"
        horizontalAlignment: Text.AlignHCenter
    }

    SequentialAnimation {
        id: animation
        ParallelAnimation {
            NumberAnimation { target: toast; property: "bottomOffset"; from: 22; to: 32; duration: 100 }
            NumberAnimation { target: toast; property: "opacity"; from: 0; to: 1; duration: 100 }
        }
        PauseAnimation { duration: toast.duration }
        ParallelAnimation {
            NumberAnimation { target: toast; property: "bottomOffset"; from: 32; to: 22; duration: 100 }
            NumberAnimation { target: toast; property: "opacity"; from: 1; to: 0; duration: 100 }
        }
    }
}
