import QtQuick 2.15
import "../commonConverter"

MConverterIndexPage {
    id: indexPage
    content: qsTr("Add or drag video/audio files to start conversion")
    describe: "( =•ω•= )"
    animationSource: "qrc:/animations/video_converter.json"

    VideoConvertingPage { core: indexPage.core }
}
