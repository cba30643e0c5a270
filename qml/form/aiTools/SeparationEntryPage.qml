import QtQuick 2.15
import "../../utils/Enum.js" as Enum
import "../../utils/CommonUtils.js" as CommonUtils

// The entry page of a separation tool: the shared two-stem model, which the
// tool that started its download unpacks, and on a finished separation the
// detail page with the tracks' files.
AIEntryPage {
    id: separationPage

    property var stackView: typeof _root_window_ !== "undefined" && _root_window_ ? _root_window_.globalStackView : null
    property Component detailPage: null

    modelType: Enum.AIModelType.Vocal
    sideMenuIndexes: [7, 8]
    unpacksModel: true
    acceptedFormats: CommonUtils.formatLists.video.concat(CommonUtils.formatLists.audio)
    fileFilter: "video"
    addContent: qsTr("Add or drag a file here to start removing")
    noStreamText: qsTr("Cannot add this file because it has no audio streams. Please add another one.")
    noStreamCodes: [3009]
    startRate: 0
    modelManager: typeof vocalModelManager !== "undefined" ? vocalModelManager : null

    onAnalysisDone: {
        var files = data.target_file || {}
        if (stackView && detailPage) {
            stackView.push(detailPage, {
                               uuid: String(data.uuid),
                               addSource: addSource,
                               sourceFile: mediaPath,
                               originUrl: String(files.src_voice || ""),
                               musicUrl: String(files.dst_music || files.dst_voice || ""),
                               vocalUrl: String(files.dst_voice || "")
                           })
        }
    }
}
