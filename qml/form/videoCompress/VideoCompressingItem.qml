import QtQuick 2.15
import "../../widget"
import "../../convertBaseUI"
import "../commonConverter"
import "../../utils/CommonUtils.js" as CommonUtils
import "CompressRows.js" as Rows

// One row of the compressing list: the source, the target with its expected
// size, the row's button, state and progress. Its bindings read the row's
// roles, so a progress event redraws this row only.
ProgressLinearItem {
    id: item

    property var page
    property var core
    readonly property int status: model.compressionStatus
    readonly property bool compressing: status === CommonUtils.COMPRESS_STATUS.COMPRESSING
    readonly property bool active: Rows.isActive(status)
    property bool renaming: false

    width: ListView.view ? ListView.view.width : 904
    height: 112
    radius: 12
    border.width: 1
    border.color: ListView.isCurrentItem ? "#D1D6FF" : "#EBF1F5"
    percent: Number(model.percent) || 0
    showProgress: compressing || status === CommonUtils.COMPRESS_STATUS.PAUSE

    Accessible.role: Accessible.ListItem
    Accessible.name: model.sourceFile.fileName

    itemMouse.acceptedButtons: Qt.LeftButton | Qt.RightButton
    itemMouse.onClicked: {
        item.core.currentIndex = index
        if (mouse.button === Qt.RightButton)
            item.page.openRowMenu(index)
    }

    ItemThumbnail {
        id: thumbnail
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 72
        source: model.sourceFile.thumbnail ? "file://" + model.sourceFile.thumbnail : ""
        onClicked: item.core.playSource(index)
    }

    Column {
        id: sourceColumn
        anchors.left: thumbnail.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        spacing: 10

        MTextView {
            width: parent.width
            theme.groupName: "a_5"
            elide: Text.ElideMiddle
            text: Rows.stemOf(model.sourceFile.fileName)
        }
        // A large file at a high resolution runs past the column: the
        // whole line shows as a tip.
        TextViewWithTips {
            width: parent.width
            theme.groupName: "a_2"
            textColor: "#878DAA"
            text: [CommonUtils.getMediaSizeStr(model.sourceFile.size), String(model.sourceFile.inFormat).toUpperCase(),
                   model.sourceFile.resolution, CommonUtils.getDurationStr(model.sourceFile.duration)].join("  ")
            cText: truncated ? text : ""
        }
    }

    Image {
        id: arrow
        anchors.left: sourceColumn.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize: Qt.size(20, 20)
        source: "qrc:/images/main_page/arrow.svg"
    }

    Column {
        id: targetColumn
        anchors.left: arrow.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 290
        spacing: 6

        Item {
            width: parent.width
            height: 32

            Row {
                visible: !item.renaming
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                MTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 250)
                    theme.groupName: "a_4"
                    elide: Text.ElideMiddle
                    text: model.targetFile.fileName
                }
                EIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "edit_icon"
                    tips: qsTr("Rename")
                    enabled: !item.active
                    onClicked: item.openEditor()
                }
            }

            ETextField {
                id: renameField
                visible: item.renaming
                width: 250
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

        Rectangle {
            id: settingsBox
            objectName: "settingsBox"
            width: parent.width
            height: 52
            radius: 8
            color: settingsMouse.containsMouse && enabled ? "#F4F5FF" : "#FAFBFC"
            border.width: 1
            border.color: settingsMouse.containsMouse && enabled ? "#D1D6FF" : "#EBF1F5"
            enabled: !item.active
            opacity: enabled ? 1 : 0.6

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Output settings")
            Accessible.description: model.targetFile.fileName
            Accessible.onPressAction: if (enabled) item.page.openSettings(index)

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: settingIcon.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                MTextView {
                    width: parent.width
                    theme.groupName: "a_2"
                    textColor: "#7965FF"
                    elide: Text.ElideRight
                    text: Rows.expectedSizeText(model.sourceFile.size, model.configure.qualityPercentage,
                                                model.configure.bitrateType)
                }
                MTextView {
                    width: parent.width
                    theme.groupName: "a_2"
                    textColor: "#878DAA"
                    elide: Text.ElideRight
                    text: [String(model.targetFile.outFormat).toUpperCase(), model.targetFile.resolution,
                           CommonUtils.getDurationStr(model.targetFile.duration)].join("  ")
                }
            }
            Image {
                id: settingIcon
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize: Qt.size(16, 16)
                source: "qrc:/images/common/setting_icon.svg"
            }
            MouseArea {
                id: settingsMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: item.page.openSettings(index)
            }
        }
    }

    Column {
        anchors.right: deleteButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        spacing: 6

        EButton {
            anchors.horizontalCenter: parent.horizontalCenter
            theme.groupName: "h_button"
            text: Rows.rowButtonText(item.status)
            onClicked: item.core.rowAction(index)
        }
        MTextView {
            visible: item.compressing
            anchors.horizontalCenter: parent.horizontalCenter
            theme.groupName: "a_2"
            textColor: "#7965FF"
            text: Number(model.percent).toFixed(2) + "%"
        }
        MRowStatus {
            anchors.horizontalCenter: parent.horizontalCenter
            status: item.status
            failedTips: model.errorTips || qsTr("Compression failed. Please try again later.")
        }
    }

    EIconButton {
        id: deleteButton
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "delete_icon"
        tips: qsTr("Delete")
        enabled: !item.active
        onClicked: {
            item.core.currentIndex = index
            item.core.deleteCompressing(index)
        }
    }

    function openEditor() {
        renameField.text = Rows.stemOf(model.targetFile.fileName)
        renaming = true
        renameField.forceActiveFocus()
        renameField.selectAll()
    }

    function finishRename() {
        if (!renaming)
            return
        renaming = false
        var name = Rows.renamedFileName(renameField.text, model.targetFile.fileName)
        if (name !== "")
            core.postRename(model.compressionId, name)
    }
}
