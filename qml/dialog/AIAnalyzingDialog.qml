import QtQuick 2.15
import LottieCompat 1.0
import "../widget"

// While an AI tool reads a file: an animation, "AI analyzing...", a bar of
// the opening page's downloadRate (hidden while its downloadError is set),
// and "Cancel".
Dialog {
    id: analyzingDialog
    objectName: "aiAnalyzingDialog"

    property real downloadRate: 0
    property bool downloadError: false

    signal cancel()

    title: qsTr("AI analyzing...")
    width: 480
    height: 381
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            LottieAnimation {
                y: 64
                width: 160
                height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/animations/ai_ali.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
                running: analyzingDialog.visible
            }
            MTextView {
                id: label
                y: 64 + 120 + 24
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "a_6"
                text: qsTr("AI analyzing...")
            }
            AIProgressBar {
                objectName: "analyzingBar"
                y: label.y + label.height + 20
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !analyzingDialog.downloadError
                fraction: analyzingDialog.downloadRate
                Accessible.name: label.text
            }
            EButton {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 32
                anchors.horizontalCenter: parent.horizontalCenter
                theme.groupName: "c_button"
                text: qsTr("Cancel")
                onClicked: analyzingDialog.cancel()
            }
        }
    }
}
