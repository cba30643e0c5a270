import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

// A pop-up on a white rounded card with a soft shadow.
Popup {
    id: popup

    property real radius: 8
    property color bgColor: "#FFFFFF"
    property color borderColor: "#EBF1F5"

    padding: 8
    background: Item {
        RectangularGlow {
            anchors.fill: card
            glowRadius: 8
            cornerRadius: popup.radius + glowRadius
            color: Qt.rgba(0x2E / 255, 0x3B / 255, 0x4F / 255, 0.08)
        }
        Rectangle {
            id: card
            anchors.fill: parent
            radius: popup.radius
            color: popup.bgColor
            border.width: 1
            border.color: popup.borderColor
        }
    }
}
