import QtQuick 2.15
import "../widget"

// A short AI step the user waits for ("Exporting..."): the loading picture
// and the text.
Dialog {
    id: progressDialog
    objectName: "aiProgressDialog"

    property string text: qsTr("Exporting...")

    title: text
    width: 480
    height: 243
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            AnimatedImage {
                y: 40
                width: 120
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/images/update/loading.gif"
                playing: progressDialog.visible
            }
            MTextView {
                y: 40 + 120 + 20
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_6"
                text: progressDialog.text
            }
        }
    }
}
