import QtQuick 2.15
import "../dialog"

// A wait over the whole window: the loading picture on a small card.
Dialog {
    id: pageLoading
    objectName: "pageLoading"

    title: qsTr("Loading")
    width: 160
    height: 160
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            AnimatedImage {
                anchors.centerIn: parent
                width: 120
                height: 120
                source: "qrc:/images/update/loading.gif"
                playing: pageLoading.visible
                Accessible.role: Accessible.Animation
                Accessible.name: pageLoading.title
            }
        }
    }
}
