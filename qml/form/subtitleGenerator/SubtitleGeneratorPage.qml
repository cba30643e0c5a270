import QtQuick 2.15
import Multimedia 1.0
import "../aiTools"
import "../../manager"
import "../../utils/Enum.js" as Enum
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils
import "../../utils/ServiceApi.js" as ServiceApi

// The auto subtitle generator's entry page: the speech model's check and
// download, adding a video, and on a finished analysis the edit page.
AIEntryPage {
    id: subtitlePage
    objectName: "subtitleGeneratorPage"

    // Where the edit page goes: the window's page stack.
    property var stackView: typeof _root_window_ !== "undefined" && _root_window_ ? _root_window_.globalStackView : null

    title: qsTr("Auto Subtitle Generator")
    sourceType: "SubtitleGenerator"
    modelType: Enum.AIModelType.Text
    sideMenuIndexes: [6]
    sideMenuIndex: 6
    acceptedFormats: CommonUtils.formatLists.video
    fileFilter: "only_video"
    addContent: qsTr("Add or drag the file here to start generating")
    addDescribe: "(๑•̀ㅂ•́)و"
    addAnimation: "qrc:/animations/subtitleGenerator.json"
    downloadText: qsTr("Automatically identifying vocals and generating subtitles by AI analysis...")
    noStreamText: qsTr("Cannot add this file because it has no audio or video streams. Please add another one.")
    noStreamCodes: [3009, 3003]
    startRate: 0.03
    addRequest: function (path) { return ServiceApi.voicetotextAdd({ file: path }) }
    cancelRequest: function () { return ServiceApi.voicetotextCancelAdd() }
    modelManager: ownModelManager

    // The rows of an SRT file; none when it cannot be read.
    function getSRTdata(path) {
        var text = srtTool.readFile(path)
        var json = text ? srtTool.srt2json(text) : ""
        if (!json || json === "null")
            return []
        try {
            var list = JSON.parse(json)
            return list && list.subtitles ? list.subtitles : []
        } catch (e) {
            return []
        }
    }

    onAnalysisDone: {
        var dst = data.target_file ? String(data.target_file.dst) : ""
        if (getSRTdata(dst).length === 0) {
            showError(qsTr("Analysis complete"), qsTr("Analysis complete, there is no vocal audio in the video"))
            return
        }
        LoggerUtils.info_Result(sourceType, { Result: "Success" })
        if (stackView)
            stackView.push(editPageComponent, { mediaPath: mediaPath, subTitlePath: dst, uuid: String(data.uuid) })
    }

    Connections {
        target: subtitlePage.responseManager
        ignoreUnknownSignals: true
        function onVoice2text_process(res) { subtitlePage.handleProcess(res) }
    }

    AIModelManager { id: ownModelManager }
    SrtTool { id: srtTool }

    Component {
        id: editPageComponent
        SubtitleGeneratorEditPage {}
    }
}
