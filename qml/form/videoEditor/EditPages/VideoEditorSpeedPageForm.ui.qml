import QtQuick 2.15
import "../../../widget"
import "../../../utils/Enum.js" as ENUM

// Playback speed: one of the editor's speeds, 1 the source's own.
Item {
    id: speedPage
    objectName: "videoEditorSpeedPage"

    property real speed: 1
    signal speedClicked(real chosen)

    Row {
        anchors.centerIn: parent
        spacing: 8
        Repeater {
            model: ENUM.VIDEO_EDITOR_SPEED_TYPE
            delegate: EButton {
                theme.groupName: modelData === speedPage.speed ? "c_button" : "a_button"
                text: modelData + "x"
                Accessible.checkable: true
                Accessible.checked: modelData === speedPage.speed
                onClicked: speedPage.speedClicked(modelData)
            }
        }
    }
}
