import QtQuick 2.15

// The 400 × 10 bar of the AI progress dialogs, filled to fraction (0 to 1).
Rectangle {
    property real fraction: 0

    width: 400
    height: 10
    radius: 5
    color: "#EBF1F5"
    Accessible.role: Accessible.ProgressBar
    Accessible.description: Math.round(Math.max(0, Math.min(fraction, 1)) * 100) + "%"

    Rectangle {
        objectName: "fill"
        width: parent.width * Math.max(0, Math.min(parent.fraction, 1))
        height: parent.height
        radius: parent.radius
        color: "#7965FF"
    }
}
