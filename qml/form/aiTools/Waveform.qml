import QtQuick 2.15

// A track's volumes as vertical lines one pixel apart, each centred, of
// height volume × 32 / 200 but at least 2; the played part (up to
// progressX) in the accent colour. Both layers are painted once per volume
// list; playing only moves the clip.
Item {
    id: waveform

    property var volumes: []
    property real progressX: 0
    property color baseColor: "#BEC2D3"
    property color playedColor: "#7965FF"

    signal clicked(real x)

    implicitWidth: 692
    implicitHeight: 64

    function paintLines(ctx, color) {
        ctx.reset()
        ctx.fillStyle = color
        var middle = height / 2
        for (var i = 0; i < volumes.length && i < width; ++i) {
            var h = Math.max(2, Number(volumes[i]) * 32 / 200)
            ctx.fillRect(i, middle - h / 2, 1, h)
        }
    }

    onVolumesChanged: {
        base.requestPaint()
        played.requestPaint()
    }

    Canvas {
        id: base
        anchors.fill: parent
        onPaint: waveform.paintLines(getContext("2d"), waveform.baseColor)
    }
    Item {
        width: Math.max(0, Math.min(waveform.width, waveform.progressX))
        height: parent.height
        clip: true
        Canvas {
            id: played
            width: waveform.width
            height: waveform.height
            onPaint: waveform.paintLines(getContext("2d"), waveform.playedColor)
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: waveform.clicked(mouse.x)
    }
}
