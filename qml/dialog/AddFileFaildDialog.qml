import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import "../widget"

// The files the daemon refused to add, listed under "Unable to import the
// file:"; "OK" closes it.
Dialog {
    id: failedDialog
    objectName: "addFileFaildDialog"

    property var paths: []
    readonly property int shownRows: Math.min(Math.max(paths.length, 1), 5)

    title: qsTr("Unable to import the file:")
    width: 440
    height: contentLoader.item ? contentLoader.item.implicitHeight : 240
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    contentComponent: Component {
        Item {
            implicitHeight: note.y + note.height + 80

            MTextView {
                id: heading
                x: 24
                y: 24
                width: parent.width - 48
                theme.groupName: "a_6"
                wrapMode: Text.Wrap
                text: qsTr("Unable to import the file:")
            }
            Rectangle {
                id: listFrame
                x: 24
                y: heading.y + heading.height + 12
                width: parent.width - 48
                height: failedDialog.shownRows * 24 + 16
                radius: 8
                color: "#FAFBFC"
                ListView {
                    objectName: "refusedFiles"
                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: failedDialog.paths
                    Controls.ScrollBar.vertical: Controls.ScrollBar {}
                    Accessible.role: Accessible.List
                    Accessible.name: heading.text
                    delegate: MTextView {
                        width: ListView.view.width - 8
                        height: 24
                        theme.groupName: "a_4"
                        elide: Text.ElideMiddle
                        text: modelData
                        Accessible.role: Accessible.ListItem
                        // a long path is cut in its middle: the whole of it on hover
                        Controls.ToolTip.visible: truncated && pathHover.containsMouse
                        Controls.ToolTip.text: modelData
                        Controls.ToolTip.delay: 500

                        MouseArea {
                            id: pathHover
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                    }
                }
            }
            MTextView {
                id: note
                x: 24
                y: listFrame.y + listFrame.height + 12
                width: parent.width - 48
                theme.groupName: "a_4"
                textColor: "#878DAA"
                wrapMode: Text.Wrap
                text: qsTr("Please check your file and try again later.")
            }
            EButton {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                theme.groupName: "d_button"
                text: qsTr("OK")
                onClicked: failedDialog.hide()
            }
        }
    }
}
