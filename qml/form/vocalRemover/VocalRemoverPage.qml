import QtQuick 2.15
import "../aiTools"
import "../../utils/AIServiceApi.js" as AIServiceApi

// The vocal remover: a file split into music and vocals.
SeparationEntryPage {
    id: vocalPage
    objectName: "vocalRemoverPage"

    title: qsTr("Vocal Remover")
    sourceType: "VocalRemover"
    sideMenuIndex: 7
    addDescribe: "=￣ω￣="
    addAnimation: "qrc:/animations/vocal_remover.json"
    downloadText: qsTr("Automatically separating vocal and music by AI analysis...")
    addRequest: function (path) { return AIServiceApi.spleeterAdd({ file: path }) }
    cancelRequest: function () { return AIServiceApi.spleeterCancelAdd() }
    detailPage: Component { VocalRemoverDetailPage {} }

    Connections {
        target: vocalPage.responseManager
        ignoreUnknownSignals: true
        function onSpleeter_process(res) { vocalPage.handleProcess(res) }
    }
}
