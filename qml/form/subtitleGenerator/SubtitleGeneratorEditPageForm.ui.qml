import QtQuick 2.15
import QtQuick.Controls 2.15
import Multimedia 1.0
import "../../widget"
import "../../convertBaseUI"
import "../aiTools"

// The subtitle edit page: its own title bar, the player with its controls,
// the "Text" and "Style" tabs, and the export bar.
Rectangle {
    id: form

    property alias player: player
    property alias playButton: playButton
    property alias progressArea: progressArea
    property alias progressHandle: progressHandle
    property alias backButton: backButton
    property alias minimizeButton: minimizeButton
    property alias textTab: textTab
    property alias styleTab: styleTab
    property alias languageBox: languageBox
    property alias subtitleList: subtitleList
    property alias fontBox: fontBox
    property alias sizeBox: sizeBox
    property alias boldButton: boldButton
    property alias italicButton: italicButton
    property alias underlineButton: underlineButton
    property alias fontColorButton: fontColorButton
    property alias backgroundColorButton: backgroundColorButton
    property alias fontOpacity: fontOpacity
    property alias backgroundOpacity: backgroundOpacity
    property alias horizontalRow: horizontalRow
    property alias verticalRow: verticalRow
    property alias exportSwitch: exportSwitch
    property alias formatBox: formatBox
    property alias saveToBox: saveToBox
    property alias folderButton: folderButton
    property alias exportButton: exportButton

    property int currentTab: 0
    property string currentTimeText: "00:00:00"
    property string totalTimeText: "00:00:00"
    property real progressX: 0
    property bool isPlaying: false

    color: "#FFFFFF"

    // The page's own title bar.
    Rectangle {
        id: titleBar
        width: parent.width
        height: 48
        color: "#FAFBFC"

        EButton {
            id: backButton
            objectName: "editBackButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "c_button"
            text: qsTr("Back")
        }
        MTextView {
            anchors.centerIn: parent
            theme.groupName: "a_6"
            text: qsTr("Auto Subtitle Generator")
        }
        EButton {
            id: minimizeButton
            objectName: "editMinimizeButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "c_button"
            text: "—"
            tips: qsTr("Minimize")
        }
    }

    // The player and its controls.
    Item {
        id: playerPane
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: sidePane.left
        anchors.bottom: exportBar.top
        anchors.margins: 16

        Rectangle {
            id: playerFrame
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: controls.top
            anchors.bottomMargin: 12
            color: "#000000"
            radius: 8
            clip: true

            EditVideoItem {
                id: player
                objectName: "subtitlePlayer"
                anchors.fill: parent
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Preview")
            }
        }

        Item {
            id: controls
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 36

            EButton {
                id: playButton
                objectName: "subtitlePlayButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                theme.groupName: "c_button"
                text: form.isPlaying ? qsTr("Pause") : qsTr("Play")
            }
            Item {
                id: progressArea
                objectName: "subtitleProgress"
                x: playButton.width + 12
                anchors.verticalCenter: parent.verticalCenter
                width: 467
                height: 20
                Accessible.role: Accessible.Slider
                Accessible.name: qsTr("Progress")

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 4
                    radius: 2
                    color: "#DCDFEA"
                    Rectangle {
                        width: form.progressX
                        height: parent.height
                        radius: 2
                        color: "#7965FF"
                    }
                }
                Rectangle {
                    id: progressHandle
                    x: form.progressX - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    radius: 6
                    color: "#7965FF"
                }
            }
            MTextView {
                objectName: "subtitleTime"
                anchors.left: progressArea.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: form.currentTimeText + " / " + form.totalTimeText
            }
        }
    }

    // The tabs.
    Rectangle {
        id: sidePane
        anchors.top: titleBar.bottom
        anchors.right: parent.right
        anchors.bottom: exportBar.top
        anchors.margins: 16
        width: Math.max(320, Math.min(400, form.width * 0.34))
        radius: 8
        color: "#FAFBFC"

        Row {
            id: tabs
            x: 16
            y: 8
            spacing: 24
            MTextView {
                id: textTab
                objectName: "textTab"
                theme.groupName: "a_6"
                textColor: form.currentTab === 0 ? "#7965FF" : "#2E3B4F"
                text: qsTr("Text")
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.onPressAction: form.currentTab = 0
                MouseArea { anchors.fill: parent; onClicked: form.currentTab = 0 }
            }
            MTextView {
                id: styleTab
                objectName: "styleTab"
                theme.groupName: "a_6"
                textColor: form.currentTab === 1 ? "#7965FF" : "#2E3B4F"
                text: qsTr("Style")
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                Accessible.onPressAction: form.currentTab = 1
                MouseArea { anchors.fill: parent; onClicked: form.currentTab = 1 }
            }
        }
        Rectangle {
            objectName: "tabUnderline"
            y: tabs.y + tabs.height + 2
            height: 2
            color: "#7965FF"
            x: tabs.x + (form.currentTab === 0 ? textTab.x : styleTab.x)
            width: form.currentTab === 0 ? textTab.width : styleTab.width
            Behavior on x { NumberAnimation { duration: 100 } }
        }

        // Text tab.
        Item {
            anchors.fill: parent
            anchors.topMargin: tabs.y + tabs.height + 16
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.bottomMargin: 8
            visible: form.currentTab === 0

            MTextView {
                id: translateLabel
                anchors.verticalCenter: languageBox.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("Translate as")
            }
            EComboBox {
                id: languageBox
                objectName: "languageBox"
                anchors.left: translateLabel.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                height: 32
                textRole: "name"
                Accessible.name: qsTr("Translate as")
                Accessible.description: displayText
            }
            ListView {
                id: subtitleList
                objectName: "subtitleList"
                anchors.top: languageBox.bottom
                anchors.topMargin: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
            }
        }

        // Style tab.
        Flickable {
            anchors.fill: parent
            anchors.topMargin: tabs.y + tabs.height + 16
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            visible: form.currentTab === 1
            contentHeight: styleColumn.height + 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: styleColumn
                width: parent.width
                spacing: 10

                MTextView { theme.groupName: "a_6"; text: qsTr("Font") }
                EComboBox {
                    id: fontBox
                    objectName: "fontBox"
                    width: parent.width
                    height: 32
                    Accessible.name: qsTr("Font")
                }
                Row {
                    spacing: 8
                    EComboBox {
                        id: sizeBox
                        objectName: "sizeBox"
                        width: 80
                        height: 32
                        model: ["56", "48", "32", "24", "20", "16", "14", "12", "10"]
                        Accessible.name: qsTr("Size")
                    }
                    EConfigButton { id: boldButton; objectName: "boldButton"; text: "B"; tips: qsTr("Bold") }
                    EConfigButton { id: italicButton; objectName: "italicButton"; text: "I"; tips: qsTr("Italic") }
                    EConfigButton { id: underlineButton; objectName: "underlineButton"; text: "U"; tips: qsTr("Underline") }
                    ColorSwatch { id: fontColorButton; objectName: "fontColorButton"; tips: qsTr("Font color") }
                }
                OpacitySlider { id: fontOpacity; objectName: "fontOpacity"; label: qsTr("Opacity") }

                MTextView { theme.groupName: "a_6"; text: qsTr("Background") }
                Row {
                    spacing: 8
                    ColorSwatch {
                        id: backgroundColorButton
                        objectName: "backgroundColorButton"
                        tips: qsTr("Background color")
                    }
                    OpacitySlider { id: backgroundOpacity; objectName: "backgroundOpacity"; label: qsTr("Opacity") }
                }

                MTextView { theme.groupName: "a_6"; text: qsTr("Position") }
                Row {
                    id: horizontalRow
                    property int currentIndex: 1
                    spacing: 8
                    Repeater {
                        model: [qsTr("Left"), qsTr("Center"), qsTr("Right")]
                        EConfigButton {
                            text: modelData
                            checked: horizontalRow.currentIndex === index
                            onClicked: {
                                horizontalRow.currentIndex = index
                                checked = Qt.binding(function () { return horizontalRow.currentIndex === index })
                            }
                        }
                    }
                }
                Row {
                    id: verticalRow
                    property int currentIndex: 2
                    spacing: 8
                    Repeater {
                        model: [qsTr("Top"), qsTr("Middle"), qsTr("Bottom")]
                        EConfigButton {
                            text: modelData
                            checked: verticalRow.currentIndex === index
                            onClicked: {
                                verticalRow.currentIndex = index
                                checked = Qt.binding(function () { return verticalRow.currentIndex === index })
                            }
                        }
                    }
                }
            }
        }
    }

    // The export bar.
    Rectangle {
        id: exportBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        color: "#FAFBFC"

        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            EConfigButton {
                id: exportSwitch
                objectName: "exportSubtitleSwitch"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Export Subtitle")
            }
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("Format")
            }
            EComboBox {
                id: formatBox
                objectName: "formatBox"
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 32
                textRole: "name"
                model: [{ name: "SRT", value: 1 }, { name: "TXT", value: 2 }]
                enabled: exportSwitch.checked
                Accessible.name: qsTr("Format")
            }
            MTextView {
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: qsTr("Save to")
            }
            EComboBox {
                id: saveToBox
                objectName: "saveToBox"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(160, form.width - 760)
                height: 32
                textRole: "name"
                Accessible.name: qsTr("Save to")
            }
            EButton {
                id: folderButton
                objectName: "saveToFolderButton"
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "c_button"
                text: "…"
                tips: qsTr("Choose folder")
            }
        }
        EButton {
            id: exportButton
            objectName: "subtitleExportButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            theme.groupName: "a_button"
            text: qsTr("Export")
        }
    }
}
