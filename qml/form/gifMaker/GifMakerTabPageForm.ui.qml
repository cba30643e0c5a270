import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../../widget"

// The GIF maker: the video page, the picture page and the chooser that
// starts either.
Item {
    id: form

    property alias stackLayout: stackLayout
    property alias videoPage: videoPage
    property alias picturePage: picturePage
    property alias videoDropArea: videoDropArea
    property alias chooseVideoButton: videoPanel.button
    property alias choosePicturesButton: picturePanel.button

    StackLayout {
        id: stackLayout
        anchors.fill: parent
        currentIndex: 2

        GifMakerV2G {
            id: videoPage
        }
        GifMakerP2G {
            id: picturePage
        }
        Item {
            id: chooser

            MTextView {
                id: title
                x: 24
                y: 24
                theme.groupName: "a_7"
                text: qsTr("GIF Maker")
            }

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 12
                spacing: 24

                component ChooserPanel: Rectangle {
                    property alias picture: picture.source
                    property alias text: label.text
                    property alias detail: detailLabel.text
                    property alias button: button
                    width: Math.min(360, (chooser.width - 96) / 2)
                    height: Math.min(380, chooser.height - 120)
                    radius: 12
                    color: "#FAFBFC"
                    border.width: 1
                    border.color: "#EBF1F5"
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 48
                        spacing: 16
                        Image {
                            id: picture
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(240, parent.width)
                            height: width * 3 / 4
                            sourceSize: Qt.size(240, 180)
                            fillMode: Image.PreserveAspectFit
                        }
                        MTextView {
                            id: label
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            theme.groupName: "a_6"
                        }
                        MTextView {
                            id: detailLabel
                            width: parent.width
                            visible: text !== ""
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            theme.groupName: "a_2"
                            textColor: "#878DAA"
                        }
                        ELineGradientButton {
                            id: button
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTr("Choose File")
                        }
                    }
                }

                ChooserPanel {
                    id: videoPanel
                    picture: "qrc:/images/gif_maker/video2gif.png"
                    text: qsTr("Add a video to start making GIF.")
                    DropArea {
                        id: videoDropArea
                        anchors.fill: parent
                    }
                }
                ChooserPanel {
                    id: picturePanel
                    picture: "qrc:/images/gif_maker/image2gif.png"
                    text: qsTr("Add pictures to start making GIF")
                    detail: qsTr("Supported format: PNG, JPG, JPEG and BMP")
                    button.text: qsTr("Choose Files")
                }
            }
        }
    }
}
