import QtQuick 2.15
import "../widget"

// A long AI step the user may stop ("Translating..."): the loading picture,
// the text, a bar of percent per cent and "Cancel".
Dialog {
    id: progressDialog
    objectName: "aiProgressCancelDialog"

    property string text: qsTr("Translating...")
    property real percent: 0

    signal cancel()

    title: text
    width: 480
    height: contentLoader.item ? contentLoader.item.implicitHeight : 350
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            implicitHeight: label.height + 330

            AnimatedImage {
                y: 48
                width: 120
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/images/update/loading.gif"
                playing: progressDialog.visible
            }
            MTextView {
                id: label
                y: 48 + 120 + 24
                width: 400
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_6"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: progressDialog.text
            }
            AIProgressBar {
                objectName: "progressBar"
                y: label.y + label.height + 20
                anchors.horizontalCenter: parent.horizontalCenter
                fraction: progressDialog.percent / 100
                Accessible.name: label.text
            }
            EButton {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 32
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "c_button"
                text: qsTr("Cancel")
                onClicked: progressDialog.cancel()
            }
        }
    }
}
