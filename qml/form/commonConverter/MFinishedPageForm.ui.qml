import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// The finished list, or a line saying there is nothing yet.
Item {
    id: finishedForm
    width: 904
    height: 560

    property alias listView: listView
    property alias emptyText: emptyText.text
    property alias emptyMenuArea: emptyMenuArea

    MouseArea {
        id: emptyMenuArea
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
    }

    ListView {
        id: listView
        objectName: "finishedList"
        anchors.fill: parent
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Finished files")
    }

    MTextView {
        id: emptyText
        anchors.centerIn: parent
        visible: listView.count === 0
        theme.groupName: "a_4"
        textColor: "#878DAA"
    }
}
