import QtQuick 2.15
import "../commonConverter"

MConverterIndexPage {
    id: indexPage
    content: qsTr("Add or drag audio files here to start conversion")
    describe: "(｡￫‿￩｡)"
    animationSource: "qrc:/animations/audio_converter.json"

    AudioConvertingPage { core: indexPage.core }
}
