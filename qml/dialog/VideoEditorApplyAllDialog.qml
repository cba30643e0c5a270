import QtQuick 2.15
import "../widget"

// Asks whether the shown settings go to every file of the project; "Don't
// show this again" is kept and skips the question from then on.
Dialog {
    id: applyAllDialog
    objectName: "videoEditorApplyAllDialog"

    signal apply()

    title: qsTr("Apply to All")
    width: 360
    height: 220
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            MTextView {
                x: 24
                y: 32
                width: parent.width - 48
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                theme.groupName: "a_6"
                text: qsTr("Apply the current settings to all files?")
            }
            ECheckBox {
                id: notAgain
                objectName: "applyToAllNotShowAgain"
                x: 24
                y: 100
                text: qsTr("Don't show this again")
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EButton {
                    objectName: "applyButton"
                    theme.groupName: "c_button"
                    text: qsTr("Apply")
                    onClicked: {
                        if (notAgain.checked)
                            configParser.saveBoolConfig("applyToAllNotShowAgain", true, "video_editor")
                        applyAllDialog.hide()
                        applyAllDialog.apply()
                    }
                }
                EButton {
                    objectName: "cancelButton"
                    theme.groupName: "d_button"
                    text: qsTr("Cancel")
                    onClicked: applyAllDialog.hide()
                }
            }
        }
    }
}
