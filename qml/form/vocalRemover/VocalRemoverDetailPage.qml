import QtQuick 2.15
import "../aiTools"
import "../../utils/AIServiceApi.js" as AIServiceApi

// The vocal remover's result: the source, "Music" and "Vocal".
SeparationDetailPage {
    objectName: "vocalRemoverDetailPage"
    title: qsTr("Vocal Remover")
    sourceType: "VocalRemover"
    settingsGroup: "vocal_remover"
    defaultFolder: qmlUtils.getHomePath() + "/Videos/Tarvio/Vocal Remover"
    trackNames: ["", qsTr("Music"), qsTr("Vocal")]
    trackExports: [-1, 1, 2]
    exportButtons: [{ text: qsTr("Export All"), type: 0 }]
    exportRequest: function (type, folder) {
        return AIServiceApi.spleeterExport({ uuid: uuid, save_path: folder, type: type })
    }
    exportedFiles: function (data) { return [data.dst_music, data.dst_voice].filter(Boolean).join(",") }
}
