import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "../../widget2"
import "../../object"
import "../../utils/PresetOptions.js" as PresetOptions

// The presets of one format type: tag, name and resolution (or audio
// bitrate); hovering a row offers its edit button and, for a custom preset
// no page uses, its delete button.
ListView {
    id: table

    property var rows: []
    property int currentRow: -1
    property url tag
    property bool showsResolution: true

    signal rowClicked(var row)
    signal editClicked(var row)
    signal deleteClicked(var row)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: rows
    currentIndex: currentRow
    ScrollBar.vertical: ScrollBar {}

    Accessible.role: Accessible.List
    Accessible.name: qsTr("Presets")

    delegate: Rectangle {
        id: presetRow
        readonly property bool hovered: mouseArea.containsMouse || editButton.hovered || deleteButton.hovered
        readonly property string presetName: PresetOptions.displayName(modelData.formatTypeItemName, qsTr("Same as source"))
        objectName: "preset " + presetName
        width: table.width
        height: 48
        radius: 8
        color: index === table.currentRow ? "#F4F5FF" : (hovered ? "#0D2E3B4F" : "transparent")

        Accessible.role: Accessible.ListItem
        Accessible.name: presetName
        Accessible.selectable: true
        Accessible.selected: index === table.currentRow
        Accessible.onPressAction: table.rowClicked(modelData)

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: table.rowClicked(modelData)
        }

        Image {
            id: tagImage
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: table.tag
        }

        MTextView {
            anchors.left: tagImage.right
            anchors.leftMargin: 8
            anchors.right: valueText.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_4"
            elide: Text.ElideRight
            text: presetRow.presetName
            Accessible.ignored: true
        }

        MTextView {
            id: valueText
            x: parent.width - 200
            width: 110
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_4"
            textColor: "#878DAA"
            elide: Text.ElideRight
            text: PresetOptions.displayValue(table.showsResolution ? modelData.resolution
                                                                   : modelData.formatTypeItemDefAudioBitrate,
                                             qsTr("Smart Fit"))
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            // Screen readers reach the buttons of every row; the mouse only
            // sees them on the row under it.
            opacity: presetRow.hovered ? 1 : 0

            ImageButton {
                id: editButton
                objectName: "presetEdit"
                tips: qsTr("Edit")
                Accessible.name: qsTr("Edit") + " " + presetRow.presetName
                style: ButtonStyle { imgSource: "qrc:/images/moreOptions/edit.svg" }
                onClicked: table.editClicked(modelData)
            }
            ImageButton {
                id: deleteButton
                objectName: "presetDelete"
                visible: PresetOptions.isDeletable(modelData)
                tips: qsTr("Delete")
                Accessible.name: qsTr("Delete") + " " + presetRow.presetName
                style: ButtonStyle { imgSource: "qrc:/images/moreOptions/delete.svg" }
                onClicked: table.deleteClicked(modelData)
            }
        }
    }
}
