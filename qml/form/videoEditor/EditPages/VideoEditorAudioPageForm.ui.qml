import QtQuick 2.15
import "../../../widget"

// Up to four audio tracks: the source's own sound first, then added files;
// each with its volume, fades, noise removal and delay.
Item {
    id: audioPage
    objectName: "videoEditorAudioPage"

    property alias trackModel: trackModel
    property alias addTrackButton: addTrackButton
    readonly property int maxTracks: 4

    signal volumeMoved(int index, int volume)
    signal flagToggled(int index, string key, bool on)
    signal moveTimeMoved(int index, real seconds)
    signal removeClicked(int index)

    ListModel { id: trackModel }

    ListView {
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: 64
        clip: true
        spacing: 8
        model: trackModel
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Audio Tracks")
        delegate: Row {
            spacing: 12
            Accessible.role: Accessible.ListItem
            Accessible.name: model.name
            MTextView {
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideMiddle
                text: model.name
            }
            MSlider {
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                from: 0
                to: 200
                stepSize: 1
                value: model.volume
                Accessible.name: qsTr("Volume")
                onMoved: audioPage.volumeMoved(index, Math.round(value))
            }
            ECheckBox {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Fade In")
                checked: model.fade_in
                onToggled: audioPage.flagToggled(index, "fade_in", checked)
            }
            ECheckBox {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Fade Out")
                checked: model.fade_out
                onToggled: audioPage.flagToggled(index, "fade_out", checked)
            }
            ECheckBox {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Remove Noise")
                checked: model.noise
                onToggled: audioPage.flagToggled(index, "eliminate_backgroud_noise", checked)
            }
            MSlider {
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                from: -30
                to: 30
                stepSize: 0.5
                value: model.move_time
                valueText: value + "s"
                Accessible.name: qsTr("Delay")
                onMoved: audioPage.moveTimeMoved(index, value)
            }
            EIconButton {
                visible: index > 0
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "delete_icon"
                tips: qsTr("Delete")
                onClicked: audioPage.removeClicked(index)
            }
        }
    }
    EButton {
        id: addTrackButton
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        enabled: trackModel.count < audioPage.maxTracks
        theme.groupName: "a_button"
        text: qsTr("Add Audio")
    }
}
