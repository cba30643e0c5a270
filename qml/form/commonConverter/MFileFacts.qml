import QtQuick 2.15
import "../../convertBaseUI"

// The four facts of a file in two rows: format and resolution (or audio
// bitrate), size and duration.
Grid {
    id: fileFacts

    property var facts: ({ format: "", detail: "", size: "", duration: "" })
    property bool isVideo: true
    readonly property real cellWidth: (width - columnSpacing) / 2

    columns: 2
    columnSpacing: 8
    rowSpacing: 4

    IconText {
        maxTextWidth: fileFacts.cellWidth - 20
        source: fileFacts.isVideo ? "qrc:/images/converter/format.svg" : "qrc:/images/converter/audio_format.svg"
        text: fileFacts.facts.format
    }
    IconText {
        maxTextWidth: fileFacts.cellWidth - 20
        source: "qrc:/images/converter/resolution.svg"
        text: fileFacts.facts.detail
    }
    IconText {
        maxTextWidth: fileFacts.cellWidth - 20
        source: "qrc:/images/converter/size.svg"
        text: fileFacts.facts.size
    }
    IconText {
        maxTextWidth: fileFacts.cellWidth - 20
        source: "qrc:/images/converter/duration.svg"
        text: fileFacts.facts.duration
    }
}
