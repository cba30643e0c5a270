import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "../../convertBaseUI"
import "ConvertRows.js" as Rows

// One row of the working list: the source, the target with its settings,
// the row's button, state and progress. Its bindings read the row's roles,
// so a progress event redraws this row only.
ProgressLinearItem {
    id: item

    property var page
    property MConverterCore core: page.core
    readonly property int rowIndex: index
    readonly property int status: model.convertStatus
    readonly property bool sourceIsVideo: Rows.showsPicture(model.source_file.file_name, model.source_file)
    readonly property bool targetIsVideo: Rows.showsPicture(model.targetInfoName, model.source_file)
    readonly property var sourceFacts: Rows.facts(model.source_file, sourceIsVideo)
    readonly property var targetFacts: Rows.facts(model.target_file, targetIsVideo)
    readonly property bool converting: status === Rows.STATUS.CONVERTING
    readonly property bool active: Rows.isActive(status)
    readonly property bool mergePage: core.mergePage
    readonly property bool merging: core.merging

    width: ListView.view ? ListView.view.width : 904
    height: 112
    radius: 12
    border.width: 1
    border.color: ListView.isCurrentItem ? "#D1D6FF" : "#EBF1F5"
    percent: Number(model.percent) || 0
    showProgress: converting || status === Rows.STATUS.PAUSE

    Accessible.role: Accessible.ListItem
    Accessible.name: model.source_file.file_name

    itemMouse.onClicked: {
        item.ListView.view.currentIndex = index
        if (mouse.button === Qt.RightButton)
            page.showRowMenu(index)
    }

    ItemThumbnail {
        id: thumbnail
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 72
        source: model.source_file.thumbnail ? "file://" + model.source_file.thumbnail : ""
        isVideo: item.sourceIsVideo
        onClicked: item.core.play(false, index)
    }

    Column {
        id: sourceColumn
        anchors.left: thumbnail.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: item.mergePage ? item.width - 560 : 230
        spacing: 10

        MTextView {
            width: parent.width
            theme.groupName: "a_5"
            elide: Text.ElideMiddle
            text: Rows.editNameOf(model.source_file.file_name)
        }
        MFileFacts {
            width: parent.width
            facts: item.sourceFacts
            isVideo: item.sourceIsVideo
        }
    }

    Image {
        id: arrow
        visible: !item.mergePage
        anchors.left: sourceColumn.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize: Qt.size(20, 20)
        source: "qrc:/images/converter/arrow_right.svg"
    }

    Column {
        id: targetColumn
        visible: !item.mergePage
        anchors.left: arrow.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 270
        spacing: 6

        Item {
            width: parent.width
            height: 32

            Row {
                visible: !model.renameStatus
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                MTextView {
                    id: targetName
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 230)
                    theme.groupName: "a_4"
                    elide: Text.ElideMiddle
                    text: model.targetInfoName
                }
                EIconButton {
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "edit_icon"
                    tips: qsTr("Rename")
                    enabled: !item.active
                    onClicked: item.page.startRename(index)
                }
            }

            Row {
                visible: model.renameStatus
                spacing: 4
                ETextField {
                    id: renameField
                    width: 230
                    height: 32
                    placeholderText: qsTr("Enter media name")
                    onTextEdited: {
                        var clean = Rows.sanitizeName(text)
                        if (clean !== text)
                            text = clean
                    }
                    onConfirm: item.core.renameWorking(index, text)
                    onActiveFocusChanged: {
                        if (!activeFocus && model.renameStatus)
                            item.core.renameWorking(index, text)
                    }
                }
                EIconButton {
                    theme.groupName: "edit_icon"
                    icon: "qrc:/images/converter/confirm.svg"
                    tips: qsTr("OK")
                    onClicked: item.core.renameWorking(index, renameField.text)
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
            enabled: !item.merging && !item.active
            opacity: enabled ? 1 : 0.6

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Output settings")
            Accessible.description: model.targetInfoName
            Accessible.onPressAction: if (enabled) item.page.openPresetDialog(index)

            MFileFacts {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: settingIcon.left
                anchors.verticalCenter: parent.verticalCenter
                facts: item.targetFacts
                isVideo: item.targetIsVideo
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
                onClicked: item.page.openPresetDialog(index)
            }
        }
    }

    // The merge tool's order: the rows are joined as they stand.
    Column {
        id: orderColumn
        readonly property bool shown: item.mergePage && item.ListView.view && item.ListView.view.count > 1
                                      && !globalProperty.isOnConverting
        visible: shown
        anchors.right: stateColumn.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        // Screen readers reach the arrows of every row; the mouse sees them
        // on the row under it.
        opacity: item.hovered || upButton.hovered || downButton.hovered ? 1 : 0

        EIconButton {
            id: upButton
            theme.groupName: "edit_icon"
            icon: "qrc:/images/converter/arrow_up.svg"
            tips: qsTr("Move Up")
            enabled: index > 0
            Accessible.name: qsTr("Move Up") + " " + model.source_file.file_name
            onClicked: item.core.moveRow(index, -1)
        }
        EIconButton {
            id: downButton
            theme.groupName: "edit_icon"
            icon: "qrc:/images/converter/arrow_down.svg"
            tips: qsTr("Move Down")
            enabled: item.ListView.view && index < item.ListView.view.count - 1
            Accessible.name: qsTr("Move Down") + " " + model.source_file.file_name
            onClicked: item.core.moveRow(index, 1)
        }
    }

    Column {
        id: stateColumn
        anchors.right: deleteButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        spacing: 6

        EButton {
            id: rowButton
            visible: !item.mergePage
            anchors.horizontalCenter: parent.horizontalCenter
            theme.groupName: "h_button"
            enabled: !item.merging
            text: item.status === Rows.STATUS.PAUSE ? qsTr("Continue")
                  : (item.status === Rows.STATUS.WAITTING || item.converting ? qsTr("Cancel") : item.page.rowButtonText)
            onClicked: item.page.rowButtonClicked(index)
        }
        MTextView {
            visible: item.converting && !item.mergePage
            anchors.horizontalCenter: parent.horizontalCenter
            theme.groupName: "a_2"
            textColor: "#7965FF"
            text: Number(model.percent).toFixed(2) + "%"
        }
        MRowStatus {
            anchors.horizontalCenter: parent.horizontalCenter
            status: item.status
            turn: item.page.waitingTurn
            failedTips: model.errorTips ? model.errorTips
                                        : (item.merging ? qsTr("Merge failed. Please try again later.")
                                                        : qsTr("Conversion failed. Please try again later."))
        }
    }

    EIconButton {
        id: deleteButton
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        theme.groupName: "delete_icon"
        tips: qsTr("Delete")
        enabled: item.merging ? !globalProperty.isOnConverting
                              : !(item.converting || item.status === Rows.STATUS.PAUSE)
        onClicked: {
            item.ListView.view.currentIndex = index
            item.core.deleteWorking(index)
        }
    }

    // The editor opens on the name as it is, focused.
    function openEditor() {
        renameField.text = model.editName
        renameField.forceActiveFocus()
        renameField.selectAll()
    }
}
