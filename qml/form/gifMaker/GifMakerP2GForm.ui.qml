import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../widget"

// Pictures to GIF: the preview with its caption, the hint and the picture
// strip on the left; the output settings on the right.
Item {
    id: form

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Pictures to GIF")

    property alias previewFrame: previewFrame
    property alias previewImage: previewImage
    property alias textArea: textArea
    property alias caption: caption
    property alias playArea: playArea
    property alias playBadge: playBadge
    property alias tipsLabel: tipsLabel
    property alias orderView: orderView
    property alias sizeBoxes: sizeBoxes
    property alias durationBox: durationBox
    property alias durationSlider: durationSlider
    property alias captionSettings: captionSettings
    property alias saveTo: saveTo
    property alias cancelButton: cancelButton
    property alias createButton: createButton

    property bool playing: false
    readonly property int margin: 24
    readonly property int panelWidth: 296

    Rectangle {
        id: previewFrame
        x: form.margin
        y: form.margin
        width: form.width - form.panelWidth - 3 * form.margin
        height: Math.max(120, form.height - y - lower.height - 2 * form.margin)
        radius: 8
        color: "#2E3B4F"
        clip: true

        Item {
            id: textArea
            anchors.centerIn: parent
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Preview")
            Image {
                id: previewImage
                anchors.fill: parent
                fillMode: Image.Stretch
                asynchronous: true
                cache: false
            }
            MouseArea {
                id: playArea
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: form.playing ? qsTr("Pause") : qsTr("Play")
            }
            GifCaption {
                id: caption
                pictureName: "gif_caption_image"
                insetX: 0
                insetY: 0
            }
        }
        Rectangle {
            id: playBadge
            anchors.centerIn: parent
            width: 56
            height: 56
            radius: 28
            color: "#802E3B4F"
            Image {
                anchors.centerIn: parent
                width: 28
                height: 28
                sourceSize: Qt.size(28, 28)
                source: "qrc:/images/gif_maker/play_white.svg"
            }
        }
    }

    Column {
        id: lower
        anchors.left: previewFrame.left
        anchors.right: previewFrame.right
        anchors.top: previewFrame.bottom
        anchors.topMargin: 12
        spacing: 4

        MTextView {
            theme.groupName: "a_6"
            text: qsTr("Play Order")
        }
        MTextView {
            id: tipsLabel
            width: parent.width
            theme.groupName: "a_2"
            textColor: "#878DAA"
            textFormat: Text.RichText
            elide: Text.ElideRight
        }
        // Ten pictures to a row, scaled down where the row is wider than
        // the page.
        Flickable {
            id: stripArea
            readonly property real fit: Math.min(1, width / orderView.implicitWidth)
            width: parent.width
            height: Math.min(orderView.implicitHeight + 2, 2 * orderView.cellSize + 10) * fit
            contentWidth: orderView.implicitWidth * fit
            contentHeight: orderView.implicitHeight * fit
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: !orderView.dragging
            GifOrderView {
                id: orderView
                width: implicitWidth
                height: implicitHeight
                scale: stripArea.fit
                transformOrigin: Item.TopLeft
            }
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
                GifSizeBoxes {
                    id: sizeBoxes
                    width: parent.width
                }
                Column {
                    width: parent.width
                    spacing: 8
                    MTextView { theme.groupName: "a_4"; text: qsTr("Duration of a picture:") }
                    InputBox {
                        id: durationBox
                        width: 120
                        unit: "s"
                        text: "1.00"
                        validator: DoubleValidator { bottom: 0; top: 10; decimals: 2; notation: DoubleValidator.StandardNotation }
                        Accessible.name: qsTr("Duration of a picture:")
                    }
                    SimpleSlider {
                        id: durationSlider
                        width: parent.width
                        from: 0.1
                        to: 10
                        stepSize: 0.1
                        value: 1
                        Accessible.name: qsTr("Duration of a picture:")
                    }
                }
                GifCaptionSettings {
                    id: captionSettings
                    width: parent.width
                }
                GifSaveTo {
                    id: saveTo
                    width: parent.width
                    group: "gif_picture"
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
