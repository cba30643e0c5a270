import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "../../convertBaseUI"

// The compressing list: the tool bar ("File Size", "Quality", the settings,
// "Save to" and "Compress All"; "Cancel All" and the total progress while
// compressing), the setting tip under it, and the rows.
Item {
    id: compressingPageForm
    objectName: "compressingPage"
    width: 904
    height: 560

    property bool compressing: false
    property bool showTips: false
    property alias percentBox: percentBox
    property alias qualityBox: qualityBox
    property alias settingButton: settingButton
    property alias pathBox: pathBox
    property alias folderButton: folderButton
    property alias compressAllButton: compressAllButton
    property alias cancelAllButton: cancelAllButton
    property alias totalProgress: totalProgress
    property alias tipsCloseButton: tipsCloseButton
    property alias listView: listView
    property alias listMouse: listMouse

    Item {
        id: toolBar
        width: parent.width
        height: 40

        Row {
            id: settingsRow
            visible: !compressingPageForm.compressing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("File Size")
            }
            EComboBox {
                id: percentBox
                objectName: "fileSizeBox"
                width: 88
                textRole: "text"
                valueRole: "value"
                Accessible.name: qsTr("File Size")
                Accessible.description: displayText
            }
            Item { width: 8; height: 1 }
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("Quality")
            }
            EComboBox {
                id: qualityBox
                objectName: "qualityBox"
                width: 196
                textRole: "text"
                valueRole: "value"
                Accessible.name: qsTr("Quality")
                Accessible.description: displayText
            }
            EIconButton {
                id: settingButton
                objectName: "compressSettingButton"
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "setting_icon"
                tips: qsTr("Settings")
            }
        }

        Row {
            visible: !compressingPageForm.compressing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            MTextView {
                id: saveToLabel
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("Save to")
            }
            EComboBox {
                id: pathBox
                objectName: "saveToBox"
                // Narrower where longer words leave less room beside the
                // settings (its folder is elided and told in full by its tip).
                width: Math.max(120, Math.min(200, toolBar.width - settingsRow.width - 16 - saveToLabel.width
                                               - folderButton.width - compressAllButton.width - 3 * 8))
                textRole: "text"
                Accessible.name: qsTr("Save to")
                Accessible.description: displayText
            }
            EIconButton {
                id: folderButton
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "folder_icon"
                tips: qsTr("Open folder")
            }
            EButton {
                id: compressAllButton
                objectName: "compressAllButton"
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "d_button"
                text: qsTr("Compress All")
            }
        }

        Row {
            visible: compressingPageForm.compressing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            MProgressLayout {
                id: totalProgress
                anchors.verticalCenter: parent.verticalCenter
            }
            EButton {
                id: cancelAllButton
                objectName: "cancelAllButton"
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "h_button"
                text: qsTr("Cancel All")
            }
        }
    }

    ListView {
        id: listView
        objectName: "compressingList"
        // Below the tip while it shows: over the list it hid the first
        // row's name.
        anchors.top: tips.visible ? tips.bottom : toolBar.bottom
        anchors.topMargin: tips.visible ? 8 : 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Compressing")

        MouseArea {
            id: listMouse
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.RightButton
        }
    }

    Rectangle {
        id: tips
        objectName: "globalSettingTips"
        visible: compressingPageForm.showTips && !compressingPageForm.compressing
        x: 0
        y: toolBar.height + 4
        width: tipsText.implicitWidth + 56
        height: 40
        radius: 8
        color: "#FFFFFF"
        border.width: 1
        border.color: "#D1D6FF"
        Accessible.role: Accessible.StaticText
        Accessible.name: tipsText.text

        MTextView {
            id: tipsText
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_4"
            textColor: "#2E3B4F"
            text: qsTr("Changing the parameter of the selected file will cause all the files to change.")
        }
        EIconButton {
            id: tipsCloseButton
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "base_dialog_popup_close_image"
            tips: qsTr("Close")
        }
    }
}
