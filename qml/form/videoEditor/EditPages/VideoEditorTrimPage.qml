import QtQuick 2.15
import Multimedia 1.0

// The cut: {cut_is_merge, cut: [{begin, end}]} in ms of the source, whose
// length the page reads with the media tools. The kept clips are joined
// into one output.
VideoEditorTrimPageForm {
    id: trimLogic

    property string source: ""
    property var value: ({ cut_is_merge: 0, cut: [] })

    signal edited(var value)

    onSourceChanged: {
        var info = {}
        try {
            info = source ? JSON.parse(mediaTools.getFileInfo(source)) || {} : {}
        } catch (e) {
            info = {}
        }
        duration = Number(info.duration) || 0
    }

    function load(part) {
        value = JSON.parse(JSON.stringify(part || {}))
        value.cut = value.cut || []
        value.cut_is_merge = value.cut_is_merge || 0
        selectedClip = -1
        clipModel.clear()
        for (var i = 0; i < value.cut.length; ++i)
            clipModel.append({ begin: Number(value.cut[i].begin), end: Number(value.cut[i].end) })
    }

    function write(clips) {
        var next = { cut_is_merge: clips.length > 0 ? 1 : 0, cut: clips }
        load(next)
        edited(value)
    }

    addClipButton.onClicked: {
        var begin = Math.round(trimSlider.startTime)
        var end = Math.round(Math.min(trimSlider.endTime, duration))
        if (end <= begin)
            return
        var clips = value.cut.slice()
        clips.push({ begin: begin, end: end })
        clips.sort(function (a, b) { return a.begin - b.begin })
        write(clips)
    }
    resetButton.onClicked: write([])
    onClipClicked: selectedClip = index
    onClipDeleted: {
        var clips = value.cut.slice()
        clips.splice(index, 1)
        write(clips)
    }

    MediaTools { id: mediaTools }
}
