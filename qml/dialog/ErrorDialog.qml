import QtQuick 2.15
import "../widget"

// An error: a warning picture, a title, a text and "OK".
Dialog {
    id: errorDialog

    property string dialogTitle
    property string contentText

    signal confirm()

    title: dialogTitle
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
                id: warning
                y: 24
                width: 120
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/images/main_page/warning.png"
                sourceSize: Qt.size(120, 120)
            }
            MTextView {
                id: titleView
                y: warning.y + warning.height + 16
                width: 280
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_6"
                textColor: appTheme.c1_2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: errorDialog.dialogTitle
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
                text: errorDialog.contentText
            }
            EButton {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "d_button"
                text: qsTr("OK")
                onClicked: {
                    errorDialog.hide()
                    errorDialog.confirm()
                }
            }
        }
    }
}
