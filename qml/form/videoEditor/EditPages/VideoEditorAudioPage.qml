import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../EditorParams.js" as EditorParams

// The "audio" part: {mixers: [...]}, the source's own track (an empty
// file_path) first and at most four in all.
VideoEditorAudioPageForm {
    id: audioLogic

    property var value: ({ mixers: [] })
    signal edited(var value)

    function fileName(path) {
        return path ? String(path).substring(String(path).lastIndexOf("/") + 1) : qsTr("Original Audio")
    }

    function load(part) {
        value = JSON.parse(JSON.stringify(part || {}))
        if (!value.mixers || value.mixers.length === 0)
            value.mixers = [{ volume: 100, fade_in: 0, fade_out: 0, eliminate_backgroud_noise: 0,
                              audio_move_time: 0, file_path: "", original_track: 1 }]
        trackModel.clear()
        for (var i = 0; i < value.mixers.length; ++i) {
            var mixer = value.mixers[i]
            trackModel.append({ name: fileName(mixer.file_path), volume: Number(mixer.volume) || 0,
                                fade_in: !!mixer.fade_in, fade_out: !!mixer.fade_out,
                                noise: !!mixer.eliminate_backgroud_noise,
                                move_time: Number(mixer.audio_move_time) || 0 })
        }
    }

    function change(index, key, number) {
        var next = JSON.parse(JSON.stringify(value))
        next.mixers[index][key] = number
        value = next
        edited(value)
    }

    onVolumeMoved: {
        trackModel.setProperty(index, "volume", volume)
        change(index, "volume", volume)
    }
    onFlagToggled: {
        trackModel.setProperty(index, key === "eliminate_backgroud_noise" ? "noise" : key, on)
        change(index, key, on ? 1 : 0)
    }
    onMoveTimeMoved: {
        trackModel.setProperty(index, "move_time", seconds)
        change(index, "audio_move_time", seconds)
    }
    onRemoveClicked: {
        var next = JSON.parse(JSON.stringify(value))
        next.mixers.splice(index, 1)
        trackModel.remove(index)
        value = next
        edited(value)
    }
    addTrackButton.onClicked: audioDialog.open()

    Platform.FileDialog {
        id: audioDialog
        title: qsTr("Add Audio")
        nameFilters: ["Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg)"]
        onAccepted: {
            var path = EditorParams.localPath(file)
            var next = JSON.parse(JSON.stringify(audioLogic.value))
            if (next.mixers.length >= audioLogic.maxTracks)
                return
            next.mixers.push({ volume: 100, fade_in: 0, fade_out: 0, eliminate_backgroud_noise: 0,
                               audio_move_time: 0, file_path: path, original_track: 0 })
            audioLogic.load(next)
            audioLogic.edited(audioLogic.value)
        }
    }
}
