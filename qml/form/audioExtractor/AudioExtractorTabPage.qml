import QtQuick 2.15
import "../commonConverter"
import "../../utils/CommonUtils.js" as CommonUtils

// The audio extractor of the side menu.
MConverterTabPage {
    id: tabPage
    moduleType: CommonUtils.MODULE_TYPE.AUDIO_EXTRACTOR
    taskType: 3
    title: qsTr("Audio Extractor")
    model: [qsTr("Extracting"), qsTr("Finished")]
    convertingModel: ListModel {}
    finishedListModel: ListModel {}

    AudioExtractorIndexPage { core: tabPage.core }
    AudioExtractorFinishedPage { core: tabPage.core }
}
