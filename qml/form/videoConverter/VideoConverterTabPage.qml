import QtQuick 2.15
import "../commonConverter"
import "../../utils/CommonUtils.js" as CommonUtils

// The video converter of the side menu.
MConverterTabPage {
    id: tabPage
    moduleType: CommonUtils.MODULE_TYPE.VIDEO_CONVERTER
    taskType: 1
    title: qsTr("Video Converter")
    model: [qsTr("Converting"), qsTr("Finished")]
    convertingModel: ListModel {}
    finishedListModel: ListModel {}

    VideoConverterIndexPage { core: tabPage.core }
    VideoConverterFinishedPage { core: tabPage.core }
}
