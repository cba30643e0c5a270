import QtQuick 2.15
import "../commonConverter"
import "../../utils/CommonUtils.js" as CommonUtils

// The audio converter of the side menu.
MConverterTabPage {
    id: tabPage
    moduleType: CommonUtils.MODULE_TYPE.AUDIO_CONVERTER
    taskType: 2
    title: qsTr("Audio Converter")
    model: [qsTr("Converting"), qsTr("Finished")]
    convertingModel: ListModel {}
    finishedListModel: ListModel {}

    AudioConverterIndexPage { core: tabPage.core }
    AudioConverterFinishedPage { core: tabPage.core }
}
