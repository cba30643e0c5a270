import QtQuick 2.15
import "../widget"

// A question with two answers: the left one confirms and leaves the dialog
// to its caller, the right one dismisses it.
Dialog {
    id: confirmDialog

    property string contentTitle: qsTr("Operation Is in Progress")
    property string describe: qsTr("The current task will be cancelled if you exit. Do you want to exit?")
    property url icon: "qrc:/images/main_page/warning.png"
    property string leftText
    property string rightText
    property var userdata
    property bool confirmEnable: true

    signal confirm()
    signal cancel()

    title: contentTitle
    width: 328
    height: contentLoader.item ? contentLoader.item.implicitHeight : 252
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            implicitHeight: titleView.height + bodyView.height + 252

            Image {
                id: picture
                y: 24
                width: 120
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                source: confirmDialog.icon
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
                text: confirmDialog.contentTitle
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
                text: confirmDialog.describe
            }
            Row {
                readonly property real buttonWidth: Math.max(leftButton.computeWidth, rightButton.computeWidth)
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                EButton {
                    id: leftButton
                    width: parent.buttonWidth
                    theme.groupName: "c_button"
                    text: confirmDialog.leftText
                    enabled: confirmDialog.confirmEnable
                    onClicked: confirmDialog.confirm()
                }
                EButton {
                    id: rightButton
                    width: parent.buttonWidth
                    theme.groupName: "d_button"
                    text: confirmDialog.rightText
                    onClicked: {
                        confirmDialog.hide()
                        confirmDialog.cancel()
                    }
                }
            }
        }
    }
}
