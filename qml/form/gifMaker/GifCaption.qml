import QtQuick 2.15
import "../../widget"
import "GifMaker.js" as GifMaker

// The caption over a preview: drawn at the size it will have in the GIF
// (the preview's scale of the output), movable inside the preview. render()
// makes its picture for the engine, placed where the preview shows it.
WaterMaker {
    id: caption

    // The output's size in pixels; the parent is the preview area.
    property int outputWidth: 500
    property int outputHeight: 500
    property string family: "Arial"
    property int pixelSize: 48
    property bool bold: false
    property bool italic: false
    property bool underline: false
    property string colour: "#ffffff"
    property string pictureName: "gif_caption"
    // Where the text starts inside the caption's frame.
    property int insetX: GifMaker.TEXT_INSET_X
    property int insetY: GifMaker.TEXT_INSET_Y
    readonly property real previewScale: parent && outputWidth > 0 ? parent.width / outputWidth : 1

    function setFont(family, size, bold, italic, underline, colour) {
        caption.family = family
        caption.pixelSize = size
        caption.bold = bold
        caption.italic = italic
        caption.underline = underline
        caption.colour = colour
    }

    function keepInside() {
        if (!parent)
            return
        x = Math.max(0, Math.min(x, parent.width - width))
        y = Math.max(0, Math.min(y, parent.height - height))
    }

    // {path, x, y} of the caption in the output, or null without a text.
    function render() {
        if (text === "")
            return null
        var path = qmlUtils.textToImage(text, pixelSize, bold, italic, underline, colour, family,
                                        Math.ceil(metrics.advanceWidth), Math.ceil(metrics.height), pictureName)
        if (!path)
            return null
        return {
            path: path,
            x: GifMaker.markPosition(outputWidth, x, insetX, parent.width),
            y: GifMaker.markPosition(outputHeight, y, insetY, parent.height)
        }
    }

    visible: text !== ""
    leftPadding: insetX
    rightPadding: insetX
    topPadding: insetY
    bottomPadding: insetY
    width: implicitWidth
    height: implicitHeight
    textColor: colour
    font.family: family
    font.pixelSize: Math.max(1, Math.round(pixelSize * previewScale))
    font.weight: bold ? Font.Bold : Font.Normal
    font.italic: italic
    font.underline: underline
    // Unhinted, the text keeps its shape at every scale of the preview.
    font.hintingPreference: Font.PreferNoHinting
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.0
    verticalAlignment: Text.AlignTop
    Accessible.name: qsTr("Caption") + ": " + text

    onWidthChanged: keepInside()
    onHeightChanged: keepInside()

    // The caption at its size in the GIF.
    TextMetrics {
        id: metrics
        text: caption.text
        font.family: caption.family
        font.pixelSize: caption.pixelSize
        font.weight: caption.bold ? Font.Bold : Font.Normal
        font.italic: caption.italic
        font.underline: caption.underline
    }
}
