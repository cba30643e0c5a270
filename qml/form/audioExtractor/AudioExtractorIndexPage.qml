import QtQuick 2.15
import "../commonConverter"

MConverterIndexPage {
    id: indexPage
    content: qsTr("Add or drag video files here to start extraction")
    describe: "(。-`ω´-)"
    animationSource: "qrc:/animations/audio_extract.json"

    AudioExtractingPage { core: indexPage.core }
}
