import QtQuick 2.15
import QtQuick.Controls 2.15
import Multimedia 1.0
import "../../widget"

// Video to GIF: the clip's preview with its caption, play controls and range
// on the left; the output settings on the right.
Item {
    id: form

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Video to GIF")

    property alias previewFrame: previewFrame
    property alias player: player
    property alias textArea: textArea
    property alias caption: caption
    property alias playButton: playButton
    property alias prevButton: prevButton
    property alias nextButton: nextButton
    property alias timeLabel: timeLabel
    property alias timeline: timeline
    property alias rangeSlider: rangeSlider
    property alias cursorLine: cursorLine
    property alias timelineArea: timelineArea
    property alias cursorArea: cursorArea
    property alias durationLabel: durationLabel
    property alias startTimeBox: startTimeBox
    property alias endTimeBox: endTimeBox
    property alias sizeBoxes: sizeBoxes
    property alias ratioToggle: ratioToggle
    property alias frameRateBox: frameRateBox
    property alias captionSettings: captionSettings
    property alias saveTo: saveTo
    property alias cancelButton: cancelButton
    property alias createButton: createButton

    readonly property int margin: 24
    readonly property int panelWidth: 296

    Rectangle {
        id: previewFrame
        x: form.margin
        y: form.margin
        width: form.width - form.panelWidth - 3 * form.margin
        height: Math.max(120, form.height - y - controls.height - 2 * form.margin)
        radius: 8
        color: "#000000"
        clip: true

        VideoItem2 {
            id: player
            anchors.fill: parent
        }
        Item {
            id: textArea
            anchors.centerIn: parent
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Preview")
            GifCaption {
                id: caption
                pictureName: "gif_caption_video"
            }
        }
    }

    Column {
        id: controls
        anchors.left: previewFrame.left
        anchors.right: previewFrame.right
        anchors.top: previewFrame.bottom
        anchors.topMargin: 12
        spacing: 8

        Row {
            spacing: 8
            EIconButton {
                id: playButton
                theme.groupName: "play_icon"
                tips: qsTr("Play")
            }
            EIconButton {
                id: prevButton
                theme.groupName: "play_icon"
                icon: "qrc:/images/gif_maker/prev_frame.svg"
                tips: qsTr("Previous Frame")
            }
            EIconButton {
                id: nextButton
                theme.groupName: "play_icon"
                icon: "qrc:/images/gif_maker/next_frame.svg"
                tips: qsTr("Next Frame")
            }
            MTextView {
                id: timeLabel
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "a_4"
                text: "00:00.00 / 00:00.00"
            }
        }

        // The lane on top takes clicks and the cursor's knob; the range
        // handles move in the track below it.
        Item {
            id: timeline
            width: parent.width
            height: 52
            MouseArea {
                id: timelineArea
                width: parent.width
                height: 14
                Accessible.role: Accessible.Slider
                Accessible.name: qsTr("Timeline")
            }
            Rectangle {
                y: 14
                width: parent.width
                height: parent.height - 14
                radius: 6
                color: "#EBF1F5"
            }
            RangeSlider {
                id: rangeSlider
                y: 14
                width: parent.width
                height: parent.height - 14
                stepSize: 1
                snapMode: RangeSlider.NoSnap
                background: Rectangle {
                    x: rangeSlider.first.visualPosition * rangeSlider.availableWidth + rangeSlider.leftPadding
                    width: (rangeSlider.second.visualPosition - rangeSlider.first.visualPosition) * rangeSlider.availableWidth
                    y: 4
                    height: rangeSlider.height - 8
                    radius: 4
                    color: "#337965FF"
                    border.width: 2
                    border.color: "#7965FF"
                }
                first.handle: Rectangle {
                    x: rangeSlider.leftPadding + rangeSlider.first.visualPosition * rangeSlider.availableWidth - width / 2
                    y: 2
                    width: 10
                    height: rangeSlider.height - 4
                    radius: 3
                    color: "#7965FF"
                    Accessible.role: Accessible.Slider
                    Accessible.name: qsTr("Start Time")
                }
                second.handle: Rectangle {
                    x: rangeSlider.leftPadding + rangeSlider.second.visualPosition * rangeSlider.availableWidth - width / 2
                    y: 2
                    width: 10
                    height: rangeSlider.height - 4
                    radius: 3
                    color: "#7965FF"
                    Accessible.role: Accessible.Slider
                    Accessible.name: qsTr("End Time")
                }
            }
            Rectangle {
                id: cursorLine
                width: 2
                height: parent.height
                color: "#FF264D"
                Rectangle {
                    x: -5
                    width: 12
                    height: 12
                    radius: 6
                    color: "#FF264D"
                }
                MouseArea {
                    id: cursorArea
                    x: -6
                    width: 14
                    height: 14
                    cursorShape: Qt.SizeHorCursor
                    drag.target: cursorLine
                    drag.axis: Drag.XAxis
                    drag.minimumX: rangeSlider.leftPadding
                    drag.maximumX: rangeSlider.leftPadding + rangeSlider.availableWidth
                }
            }
        }

        MTextView {
            id: durationLabel
            theme.groupName: "a_4"
            text: qsTr("Duration:")
        }
    }

    Rectangle {
        id: panel
        anchors.right: parent.right
        anchors.rightMargin: form.margin
        anchors.top: parent.top
        anchors.topMargin: form.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: form.margin
        width: form.panelWidth
        radius: 8
        color: "#FAFBFC"
        border.width: 1
        border.color: "#EBF1F5"

        Flickable {
            anchors.fill: parent
            anchors.margins: 16
            anchors.bottomMargin: buttons.height + 32
            contentHeight: settings.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: settings
                width: parent.width
                spacing: 12

                MTextView {
                    theme.groupName: "a_6"
                    text: qsTr("Output Settings")
                }
                Column {
                    spacing: 8
                    MTextView { theme.groupName: "a_4"; text: qsTr("Start Time") }
                    TimeBox {
                        id: startTimeBox
                        Accessible.role: Accessible.Grouping
                        Accessible.name: qsTr("Start Time")
                    }
                }
                Column {
                    spacing: 8
                    MTextView { theme.groupName: "a_4"; text: qsTr("End Time") }
                    TimeBox {
                        id: endTimeBox
                        Accessible.role: Accessible.Grouping
                        Accessible.name: qsTr("End Time")
                    }
                }
                GifSizeBoxes {
                    id: sizeBoxes
                    width: parent.width
                    keepRatio: ratioToggle.checked
                }
                Toggle {
                    id: ratioToggle
                    text: qsTr("Keep original ratio")
                    checked: true
                }
                Column {
                    width: parent.width
                    spacing: 8
                    MTextView { theme.groupName: "a_4"; text: qsTr("Frame Rate") }
                    EComboBox {
                        id: frameRateBox
                        width: parent.width
                        Accessible.name: qsTr("Frame Rate")
                        Accessible.description: displayText
                    }
                }
                GifCaptionSettings {
                    id: captionSettings
                    width: parent.width
                }
                GifSaveTo {
                    id: saveTo
                    width: parent.width
                    group: "gif_video"
                }
            }
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 12
            EButton {
                id: cancelButton
                anchors.verticalCenter: parent.verticalCenter
                theme.groupName: "c_button"
                text: qsTr("Cancel")
            }
            ELineGradientButton {
                id: createButton
                text: qsTr("Create GIF")
            }
        }
    }
}
