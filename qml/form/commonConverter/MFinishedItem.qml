import QtQuick 2.15
import "../../widget"
import "../../convertBaseUI"
import "ConvertRows.js" as Rows

// One finished file: its picture, name (renamed in place), facts, "Delete"
// and "Open".
Rectangle {
    id: item

    property var page
    property MConverterCore core: page.core
    readonly property bool isVideo: Rows.showsPicture(model.file_name, model)

    width: ListView.view ? ListView.view.width : 904
    height: 96
    radius: 12
    color: rowMouse.containsMouse ? "#FAFBFC" : "#FFFFFF"
    border.width: 1
    border.color: "#EBF1F5"

    Accessible.role: Accessible.ListItem
    Accessible.name: model.file_name

    MouseArea {
        id: rowMouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            item.ListView.view.currentIndex = index
            if (mouse.button === Qt.RightButton)
                item.page.showRowMenu(index)
        }
    }

    ItemThumbnail {
        id: thumbnail
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 64
        source: model.thumbnail ? "file://" + model.thumbnail : ""
        isVideo: item.isVideo
        onClicked: item.core.play(true, index)
    }

    Column {
        anchors.left: thumbnail.right
        anchors.leftMargin: 16
        anchors.right: buttons.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Item {
            width: parent.width
            height: 32
            Row {
                visible: !model.renameStatus
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                MTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 420)
                    theme.groupName: "a_5"
                    elide: Text.ElideMiddle
                    text: model.editName
                }
                EIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "edit_icon"
                    tips: qsTr("Rename")
                    onClicked: item.page.startRename(index)
                }
            }
            Row {
                visible: model.renameStatus
                spacing: 4
                ETextField {
                    id: renameField
                    width: 320
                    height: 32
                    placeholderText: qsTr("Enter media name")
                    onTextEdited: {
                        var clean = Rows.sanitizeName(text)
                        if (clean !== text)
                            text = clean
                    }
                    onConfirm: item.core.renameFinished(index, text)
                    onActiveFocusChanged: {
                        if (!activeFocus && model.renameStatus)
                            item.core.renameFinished(index, text)
                    }
                }
                EIconButton {
                    theme.groupName: "edit_icon"
                    icon: "qrc:/images/converter/confirm.svg"
                    tips: qsTr("OK")
                    onClicked: item.core.renameFinished(index, renameField.text)
                }
            }
        }
        Row {
            spacing: 24
            IconText {
                source: item.isVideo ? "qrc:/images/converter/format.svg" : "qrc:/images/converter/audio_format.svg"
                text: String(model.format).toUpperCase()
            }
            IconText {
                source: "qrc:/images/converter/resolution.svg"
                text: item.isVideo ? String(model.resolution) : Rows.kbps(model.audio_bitrate)
            }
            IconText {
                source: "qrc:/images/converter/size.svg"
                text: Rows.facts(model, item.isVideo).size
            }
            IconText {
                source: "qrc:/images/converter/duration.svg"
                text: Rows.facts(model, item.isVideo).duration
            }
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        EIconButton {
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "delete_icon"
            tips: qsTr("Delete")
            onClicked: item.core.deleteFinished(index)
        }
        EButton {
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "h_button"
            text: qsTr("Open")
            onClicked: item.core.openLocation(true, index)
        }
    }

    function openEditor() {
        renameField.text = model.editName
        renameField.forceActiveFocus()
        renameField.selectAll()
    }
}
