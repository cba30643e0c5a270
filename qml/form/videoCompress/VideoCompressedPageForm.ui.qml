import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// The finished list, or "No compressed videos" while it is empty.
Item {
    id: compressedPageForm
    objectName: "compressedPage"
    width: 904
    height: 600

    property bool empty: true
    property alias listView: listView
    property alias listMouse: listMouse

    MTextView {
        anchors.centerIn: parent
        visible: compressedPageForm.empty
        theme.groupName: "a_6"
        textColor: "#878DAA"
        text: qsTr("No compressed videos")
    }

    ListView {
        id: listView
        objectName: "compressedList"
        anchors.fill: parent
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Finished")

        MouseArea {
            id: listMouse
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.RightButton
        }
    }
}
