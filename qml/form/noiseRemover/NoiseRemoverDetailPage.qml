import QtQuick 2.15
import "../aiTools"
import "../../utils/AIServiceApi.js" as AIServiceApi

// The noise remover's result: the source and the cleaned voice ("Denoise").
SeparationDetailPage {
    objectName: "noiseRemoverDetailPage"
    title: qsTr("Noise Remover")
    sourceType: "NoiseRemover"
    settingsGroup: "noise_remover"
    defaultFolder: qmlUtils.getHomePath() + "/Videos/Tarvio/Noise Remover"
    trackNames: ["", qsTr("Denoise")]
    exportButtons: [{ text: qsTr("Export"), type: 1 }]
    exportRequest: function (type, folder) {
        return AIServiceApi.voiceDenoiseExport({ uuid: uuid, save_path: folder })
    }
    exportedFiles: function (data) { return data.dst || "" }
}
