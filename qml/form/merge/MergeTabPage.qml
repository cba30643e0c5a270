import QtQuick 2.15
import "../commonConverter"
import "../../utils/CommonUtils.js" as CommonUtils

// The merge tool of the side menu: the files of its list joined into one,
// in the list's order.
MConverterTabPage {
    id: tabPage
    moduleType: CommonUtils.MODULE_TYPE.MERGE
    taskType: 4
    mergePage: true
    title: qsTr("Merge")
    model: [qsTr("Merging"), qsTr("Finished")]
    convertingModel: ListModel {}
    finishedListModel: ListModel {}

    MergeIndexPage { core: tabPage.core }
    MergeFinishedPage { core: tabPage.core }
}
