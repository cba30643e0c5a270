import QtQuick 2.15
import "../widget"

// The file's settings changed and are not saved: save them, or leave
// without them; closing the dialog stays in the editor.
Dialog {
    id: saveParamsDialog
    objectName: "videoEditorSaveParamsDialog"

    signal saveAndLeave()
    signal leaveWithoutSaving()

    title: qsTr("Save Changes")
    width: 360
    height: 200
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
                text: qsTr("Save the changes to this file?")
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EButton {
                    objectName: "saveButton"
                    theme.groupName: "c_button"
                    text: qsTr("Save")
                    onClicked: {
                        saveParamsDialog.hide()
                        saveParamsDialog.saveAndLeave()
                    }
                }
                EButton {
                    objectName: "dontSaveButton"
                    theme.groupName: "d_button"
                    text: qsTr("Don't Save")
                    onClicked: {
                        saveParamsDialog.hide()
                        saveParamsDialog.leaveWithoutSaving()
                    }
                }
            }
        }
    }
}
