import QtQuick 2.15
import "../../widget"
import "../../convertBaseUI"
import "../../utils/CommonUtils.js" as CommonUtils
import "CompressRows.js" as Rows

// One row of the finished list: the compressed file with its facts, rename,
// delete and "Open".
Rectangle {
    id: item

    property var page
    property var core
    property bool renaming: false

    width: ListView.view ? ListView.view.width : 904
    height: 96
    radius: 12
    color: mouse.containsMouse ? "#F4F5FF" : "#FFFFFF"
    border.width: 1
    border.color: ListView.isCurrentItem ? "#D1D6FF" : "#EBF1F5"

    Accessible.role: Accessible.ListItem
    Accessible.name: model.fileName

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            item.core.finishedCurrentIndex = index
            if (mouse.button === Qt.RightButton)
                item.page.openRowMenu(index)
        }
    }

    ItemThumbnail {
        id: thumbnail
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 64
        source: model.thumbnail ? "file://" + model.thumbnail : ""
        onClicked: item.core.playFinished(index)
    }

    Column {
        anchors.left: thumbnail.right
        anchors.leftMargin: 16
        anchors.right: deleteButton.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Item {
            width: parent.width
            height: 32
            Row {
                visible: !item.renaming
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                MTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 400)
                    theme.groupName: "a_5"
                    elide: Text.ElideMiddle
                    text: Rows.stemOf(model.fileName)
                }
                EIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "edit_icon"
                    tips: qsTr("Rename")
                    onClicked: item.openEditor()
                }
            }
            ETextField {
                id: renameField
                visible: item.renaming
                width: 300
                height: 32
                placeholderText: qsTr("Enter media name")
                onTextEdited: {
                    var clean = Rows.sanitizeName(text)
                    if (clean !== text)
                        text = clean
                }
                onConfirm: item.finishRename()
                onActiveFocusChanged: {
                    if (!activeFocus && item.renaming)
                        item.finishRename()
                }
            }
        }
        MTextView {
            width: parent.width
            theme.groupName: "a_2"
            textColor: "#878DAA"
            elide: Text.ElideRight
            text: [CommonUtils.getMediaSizeStr(model.size), String(model.outFormat).toUpperCase(), model.resolution,
                   CommonUtils.getDurationStr(model.duration)].join("  ")
        }
    }

    EIconButton {
        id: deleteButton
        anchors.right: openButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "delete_icon"
        tips: qsTr("Delete")
        onClicked: {
            item.core.finishedCurrentIndex = index
            item.core.deleteCompressed(index)
        }
    }

    EButton {
        id: openButton
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "h_button"
        text: qsTr("Open")
        onClicked: qmlUtils.openPath(item.page.filePath(index))
    }

    function openEditor() {
        renameField.text = Rows.stemOf(model.fileName)
        renaming = true
        renameField.forceActiveFocus()
        renameField.selectAll()
    }

    function finishRename() {
        if (!renaming)
            return
        renaming = false
        var name = Rows.renamedFileName(renameField.text, model.fileName)
        if (name !== "")
            core.postRename(String(model.id), name)
    }
}
