import QtQuick 2.15
import "../widget"
import "../utils/Enum.js" as ENUM

// Asks before rows are deleted; the check box offers to delete the files
// on disk too.
Dialog {
    id: deleteDialog

    property string content
    property string describe
    property bool checked: false

    signal deleted(bool checked)

    function initData(type, describeText, contentText) {
        if (contentText)
            content = contentText
        else if (type === ENUM.OPERATE_TYPE.ITEM)
            content = qsTr("Are you sure you want to delete the selected file?")
        else
            content = qsTr("Are you sure you want to delete all the files?")
        describe = describeText ? describeText : ""
        checked = false
    }

    title: qsTr("Delete File")
    width: 328
    height: contentLoader.item ? contentLoader.item.implicitHeight : 288
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            implicitHeight: titleView.height + bodyView.height + 288

            Image {
                id: picture
                y: 24
                width: 120
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/images/main_page/warning.png"
                sourceSize: Qt.size(120, 120)
            }
            MTextView {
                id: titleView
                y: picture.y + picture.height + 16
                width: 280
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_6"
                textColor: appTheme.c1_2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: deleteDialog.title
            }
            MTextView {
                id: bodyView
                y: titleView.y + titleView.height + 8
                width: 280
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_4"
                textColor: appTheme.c1_3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: deleteDialog.content
            }
            ECheckBox {
                id: checkBox
                y: bodyView.y + bodyView.height + 12
                width: Math.min(implicitWidth, 280)
                anchors.horizontalCenter: parent.horizontalCenter
                visible: deleteDialog.describe !== ""
                text: deleteDialog.describe
                checked: deleteDialog.checked
                onCheckedChanged: deleteDialog.checked = checked
                Connections {
                    target: deleteDialog
                    function onCheckedChanged() {
                        checkBox.checked = deleteDialog.checked
                    }
                }
            }
            Row {
                readonly property real buttonWidth: Math.max(deleteButton.computeWidth, cancelButton.computeWidth)
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EButton {
                    id: deleteButton
                    width: parent.buttonWidth
                    theme.groupName: "c_button"
                    text: qsTr("Delete")
                    onClicked: deleteDialog.deleted(deleteDialog.checked)
                }
                EButton {
                    id: cancelButton
                    width: parent.buttonWidth
                    theme.groupName: "d_button"
                    text: qsTr("Cancel")
                    onClicked: deleteDialog.hide()
                }
            }
        }
    }
}
