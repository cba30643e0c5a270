import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "ConvertRows.js" as Rows

// The state of a row in words, with its mark: a turning one while it
// waits; a failure explains itself while hovered.
Row {
    id: rowStatus

    property int status: 0
    property string failedTips
    // The waiting mark's angle, from a clock the list's rows share.
    property real turn: 0

    readonly property var texts: ({
        1: qsTr("Waiting"),
        3: qsTr("Paused"),
        4: qsTr("Finished"),
        5: qsTr("Failed")
    })
    readonly property var icons: ({
        1: "qrc:/images/converter/waiting.svg",
        3: "qrc:/images/converter/paused.svg",
        4: "qrc:/images/converter/finished.svg",
        5: "qrc:/images/converter/failed.svg"
    })
    readonly property string text: texts[status] || ""

    visible: text !== ""
    spacing: 4

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: status === Rows.STATUS.FAILD ? failedTips : ""

    Image {
        anchors.verticalCenter: parent.verticalCenter
        visible: rowStatus.status !== Rows.STATUS.WAITTING
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: visible ? rowStatus.icons[rowStatus.status] || "" : ""
    }
    Image {
        anchors.verticalCenter: parent.verticalCenter
        visible: rowStatus.status === Rows.STATUS.WAITTING
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: rowStatus.icons[Rows.STATUS.WAITTING]
        // Only a shown mark turns: the shared clock stepping a hidden one
        // drew a frame with nothing new on it.
        rotation: visible ? rowStatus.turn : 0
    }
    MTextView {
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_1"
        textColor: rowStatus.status === Rows.STATUS.FAILD ? "#FF264D"
                   : (rowStatus.status === Rows.STATUS.FINISHED ? "#00B051" : "#878DAA")
        text: rowStatus.text
        Accessible.ignored: true
        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: rowStatus.status === Rows.STATUS.FAILD
            acceptedButtons: Qt.NoButton
        }
        ToolTip.visible: hover.containsMouse
        ToolTip.text: rowStatus.failedTips
    }
}
