import QtQuick 2.15
import "../widget"

// A labelled line of the compression settings: the label on the left, the
// control on the right.
Item {
    property string label
    default property alias control: holder.data

    width: parent ? parent.width : 512
    height: 32

    MTextView {
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "a_4"
        text: parent.label
    }
    Item {
        id: holder
        anchors.right: parent.right
        width: 240
        height: 32
    }
}
