import QtQuick 2.15
import "../../utils/EditorServiceApi.js" as EditorApi
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/Enum.js" as ENUM
import "EditorParams.js" as EditorParams

// Edits one file of the project at a time: its settings come from lumetd,
// each page's change goes at once to the output preview, and "Save" writes
// the changed parts back. Leaving or switching with unsaved changes asks
// first; "Apply to All" gives the shown page's part to every file.
VideoEditorMainPageForm {
    id: mainLogic

    // [{uuid, name, path, duration, hasVideo}] and the one shown.
    property var files: []
    property int current: 0
    property var configure: ({})
    property var changed: ({})
    readonly property bool dirty: Object.keys(changed).length > 0
    // What to do once the save question is answered.
    property var pendingLeave: null
    readonly property var tabParts: ["cut", "cut_out", "special_effect", "audio", "subtitles", "add_watermark", "speed"]

    signal closed()

    function file() {
        return files[current] || {}
    }

    function pageOf(part) {
        return { cut: trimPage, cut_out: cropPage, special_effect: effectPage, audio: audioPage,
                 subtitles: subtitlePage, add_watermark: watermarkPage, speed: speedPage }[part]
    }

    function load(index) {
        current = index
        var shown = file()
        fileName = shown.name || ""
        fileBox.currentIndex = index
        trimPage.source = shown.path || ""
        return EditorApi.getAllConfig(shown.uuid).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var config = res.data
            delete config.uuid
            configure = config
            changed = {}
            for (var i = 0; i < tabParts.length; ++i) {
                var part = tabParts[i]
                pageOf(part).load(part === "cut" ? { cut_is_merge: config.cut_is_merge, cut: config.cut }
                                                 : config[part])
            }
            preview.play(shown.path, true, JSON.stringify(config))
            sourceView.start(preview)
            totalTime = preview.timeRangeGetTotalDuration()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    // A page's new value: kept, marked changed and shown in the preview.
    function edit(part, value) {
        var next = JSON.parse(JSON.stringify(configure))
        if (part === "cut") {
            next.cut_is_merge = value.cut_is_merge
            next.cut = value.cut
        } else {
            next[part] = value
        }
        configure = next
        var marks = JSON.parse(JSON.stringify(changed))
        marks[part] = true
        changed = marks
        if (part === "speed")
            preview.setSpeed(Number(value))
        else if (part === "cut")
            preview.setCut(JSON.stringify(value.cut))
        else
            preview[ENUM.VIDEO_EDITOR_PARAM_OBJECT[part]](JSON.stringify(value))
    }

    function save() {
        var params = EditorParams.multipleConfig([{ uuid: file().uuid, changed: changed, configure: configure }])
        return EditorApi.setMultipleConfig(params).then(function (res) {
            if (CommonUtils.validateSyStemError(res))
                changed = {}
            return res
        }, function (error) {
            CommonUtils.showErrorDialog()
            return { code: -1 }
        })
    }

    function applyToAll() {
        var part = tabParts[editTabs.currentIndex]
        var uuids = files.map(function (each) { return each.uuid })
        var request = EditorParams.applyToAll(part, uuids, part === "speed" ? configure.speed : configure[part])
        if (!request)
            return Promise.resolve()
        return EditorApi[request.call](request.params).then(function (res) {
            CommonUtils.validateSyStemError(res)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function askApplyToAll() {
        if (configParser.getBoolConfig("applyToAllNotShowAgain", false, "video_editor")) {
            applyToAll()
            return
        }
        dialogLoader.setSource("qrc:/dialog/VideoEditorApplyAllDialog.qml", {})
        dialogLoader.active = true
        _root_window_.showDialog(dialogLoader.item)
    }

    // then: what leaving does once the settings are saved or dropped.
    function leave(then) {
        if (!dirty) {
            then()
            return
        }
        pendingLeave = then
        dialogLoader.setSource("qrc:/dialog/VideoEditorSaveParamsDialog.qml", {})
        dialogLoader.active = true
        _root_window_.showDialog(dialogLoader.item)
    }

    function close() {
        preview.stop()
        sourceView.stop()
        closed()
    }

    function togglePlay() {
        if (playing)
            preview.pause(true)
        else
            preview.pause(false)
    }

    fileBox.model: files.map(function (each) { return each.name })
    fileBox.onActivated: {
        if (index === current)
            return
        var target = index
        fileBox.currentIndex = current
        leave(function () { mainLogic.load(target) })
    }
    backButton.onClicked: leave(close)
    saveButton.onClicked: save()
    applyAllButton.enabled: editTabs.currentIndex !== 0 && files.length > 1
    applyAllButton.onClicked: askApplyToAll()
    playButton.onClicked: togglePlay()
    previousFrameButton.onClicked: preview.seekPre()
    nextFrameButton.onClicked: preview.seekNext()
    previousButton.onClicked: if (current > 0) fileBox.activated(current - 1)
    nextButton.onClicked: if (current + 1 < files.length) fileBox.activated(current + 1)
    fullScreenButton.onClicked: {
        var window = _root_window_
        window.visibility = window.visibility === 5 ? 2 : 5
    }

    trimPage.onEdited: edit("cut", value)
    cropPage.onEdited: edit("cut_out", value)
    effectPage.onEdited: edit("special_effect", value)
    audioPage.onEdited: edit("audio", value)
    subtitlePage.onEdited: edit("subtitles", value)
    watermarkPage.onEdited: edit("add_watermark", value)
    speedPage.onEdited: edit("speed", value)

    Connections {
        target: preview
        function onUpdateCurrentTimeSig(msCurTime) { mainLogic.currentTime = msCurTime }
        function onStateChangedSig(state) { mainLogic.playing = state === 2 }
    }

    Loader { id: dialogLoader; active: false }
    Connections {
        target: dialogLoader.item
        ignoreUnknownSignals: true
        // The apply-to-all question.
        function onApply() { mainLogic.applyToAll() }
        // The save question.
        function onSaveAndLeave() {
            var then = mainLogic.pendingLeave
            mainLogic.pendingLeave = null
            mainLogic.save().then(function (res) {
                if (res && res.code === 0 && then)
                    then()
            })
        }
        function onLeaveWithoutSaving() {
            var then = mainLogic.pendingLeave
            mainLogic.pendingLeave = null
            mainLogic.changed = {}
            if (then)
                then()
        }
    }

    focus: true
    Keys.onSpacePressed: togglePlay()
    Keys.onLeftPressed: {
        if (event.modifiers & Qt.ControlModifier)
            previousButton.clicked(null)
        else
            preview.seekPre()
    }
    Keys.onRightPressed: {
        if (event.modifiers & Qt.ControlModifier)
            nextButton.clicked(null)
        else
            preview.seekNext()
    }
    Shortcut {
        sequence: "Ctrl+Shift+F"
        onActivated: mainLogic.fullScreenButton.clicked(null)
    }

    Component.onCompleted: if (files.length > 0) load(current)
}
