import QtQuick 2.15
import "../../../widget"
import "../../../convertBaseUI"
import "../../../utils/CommonUtils.js" as CommonUtils

// Clips on a time scale: the ruler, the kept clips, and the range that
// "Add Clip" keeps next.
Item {
    id: trimPage
    objectName: "videoEditorTrimPage"

    property real duration: 0
    property int selectedClip: -1
    property alias clipModel: clipModel
    property alias trimSlider: trimSlider
    property alias addClipButton: addClipButton
    property alias resetButton: resetButton

    signal clipClicked(int index)
    signal clipDeleted(int index)

    ListModel { id: clipModel }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        TimeScaleLine {
            width: parent.width
            duration: trimPage.duration
        }
        Item {
            objectName: "clipTrack"
            width: parent.width
            height: 40
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Clips")
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: "#F4F5FF"
            }
            Repeater {
                model: clipModel
                delegate: EditorOperateItem {
                    start: model.begin
                    end: model.end
                    duration: trimPage.duration
                    selected: index === trimPage.selectedClip
                    onClicked: trimPage.clipClicked(index)
                    onDeleteClicked: trimPage.clipDeleted(index)
                }
            }
        }
        MTrimRangeSlider {
            id: trimSlider
            width: parent.width
            duration: trimPage.duration
        }
        Row {
            spacing: 12
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                text: CommonUtils.getDurationStr(trimSlider.startTime) + " - " + CommonUtils.getDurationStr(trimSlider.endTime)
            }
            EButton { id: addClipButton; theme.groupName: "a_button"; text: qsTr("Add Clip") }
            EButton { id: resetButton; theme.groupName: "a_button"; text: qsTr("Reset") }
        }
    }
}
