import QtQuick 2.15
import "../aiTools"
import "../../utils/AIServiceApi.js" as AIServiceApi

// The noise remover: the voice kept, the background dropped.
SeparationEntryPage {
    id: noisePage
    objectName: "noiseRemoverPage"

    title: qsTr("Noise Remover")
    sourceType: "NoiseRemover"
    sideMenuIndex: 8
    addDescribe: "o(*^＠^*)o"
    addAnimation: "qrc:/animations/noise_remover.json"
    downloadText: qsTr("Automatically removing background noise by AI analysis...")
    addRequest: function (path) { return AIServiceApi.voiceDenoiseAdd({ file: path }) }
    cancelRequest: function () { return AIServiceApi.voiceDenoiseCancelAdd() }
    detailPage: Component { NoiseRemoverDetailPage {} }

    Connections {
        target: noisePage.responseManager
        ignoreUnknownSignals: true
        function onVoice_denoise_process(res) { noisePage.handleProcess(res) }
    }
}
