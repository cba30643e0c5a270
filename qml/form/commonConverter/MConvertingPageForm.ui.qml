import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"
import "../../convertBaseUI"

// The working list and the tool bar under it: the preset, the output
// folder, the switches and the main button; while a job runs, its total
// progress and "Cancel" instead.
Item {
    id: convertingForm
    width: 904
    height: 560

    property alias listView: listView
    property alias toolBar: toolBar
    property alias presetButton: presetButton
    property alias pathBox: pathBox
    property alias openFolderButton: openFolderButton
    property alias mergeSwitch: mergeSwitch
    property alias speedSwitch: speedSwitch
    property alias gpuSwitch: gpuSwitch
    property alias mainButton: mainButton
    property alias cancelButton: cancelButton
    property alias progressLayout: progressLayout
    property alias emptyMenuArea: emptyMenuArea
    property alias settingTip: settingTip
    property bool running: false

    MouseArea {
        id: emptyMenuArea
        anchors.fill: listView
        acceptedButtons: Qt.RightButton
    }

    ListView {
        id: listView
        objectName: "convertingList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: toolBar.top
        anchors.bottomMargin: 12
        spacing: 8
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Files")
    }

    Rectangle {
        id: settingTip
        visible: opacity > 0
        opacity: 0
        width: tipText.implicitWidth + 24
        height: 36
        radius: 8
        color: "#2E3B4F"
        z: 2
        MTextView {
            id: tipText
            anchors.centerIn: parent
            theme.groupName: "a_1"
            textColor: "#FFFFFF"
            text: qsTr("Click here to select the output format")
        }
    }

    Rectangle {
        id: toolBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 96
        radius: 12
        color: "#FAFBFC"
        border.width: 1
        border.color: "#EBF1F5"

        Item {
            id: idleBar
            anchors.fill: parent
            opacity: convertingForm.running ? 0 : 1
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            Row {
                id: outputRow
                x: 16
                y: 12
                spacing: 12

                MTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "a_4"
                    textColor: "#878DAA"
                    text: qsTr("Output format:")
                }
                EConfigButton {
                    id: presetButton
                    objectName: "presetButton"
                    anchors.verticalCenter: parent.verticalCenter
                    type: "button"
                    icon: "qrc:/images/common/setting_icon.svg"
                }
                Item { width: 12; height: 1 }
                MTextView {
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "a_4"
                    textColor: "#878DAA"
                    text: qsTr("Save to:")
                }
                EComboBox {
                    id: pathBox
                    objectName: "pathBox"
                    anchors.verticalCenter: parent.verticalCenter
                    // Gives way to a main button whose text is long (German
                    // "Zusammenfügen starten"): the folder button stays clear of it.
                    width: Math.max(120, Math.min(320, mainButton.x - 16 - outputRow.x - x - outputRow.spacing
                                                        - openFolderButton.width))
                    textRole: "text"
                    Accessible.name: qsTr("Save to")
                    Accessible.description: displayText
                }
                EIconButton {
                    id: openFolderButton
                    anchors.verticalCenter: parent.verticalCenter
                    theme.groupName: "folder_icon"
                    tips: qsTr("Open folder")
                }
            }

            Row {
                x: 16
                y: 56
                spacing: 24
                Toggle {
                    id: mergeSwitch
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Merge all files")
                }
                Toggle {
                    id: speedSwitch
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("High-speed conversion")
                }
                Toggle {
                    id: gpuSwitch
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("GPU Acceleration")
                }
            }

            ELineGradientButton {
                id: mainButton
                objectName: "mainButton"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            id: runningBar
            anchors.fill: parent
            opacity: convertingForm.running ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }

            MProgressLayout {
                id: progressLayout
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                barWidth: 480
            }
            EButton {
                id: cancelButton
                objectName: "cancelAllButton"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "c_button"
                text: qsTr("Cancel")
            }
        }
    }
}
