import QtQuick 2.15
import "../../utils/CommonUtils.js" as CommonUtils
import "GifMaker.js" as GifMaker

// Video to GIF: plays the clip range in a loop, keeps the range, size and
// caption the user sets, and makes the GIF of them.
GifMakerV2GForm {
    id: page

    property string filePath: ""
    property var info: null
    property real frameRate: 25
    property real frameDuration: 40
    property int duration: 0
    property int videoWidth: 0
    property int videoHeight: 0
    property int rangeStart: 0
    property int rangeEnd: 0
    property int currentTime: 0
    // 0 stopped, 2 playing, 3 paused (the engine's states).
    property int playerState: 0
    // Playing loops the range until the cursor is dragged.
    property bool looping: true
    property bool pauseOnStart: false
    property var makingDialog: null
    property alias job: gifJob

    signal backToChooser()

    readonly property bool isPlaying: playerState === 2 || playerState === 4

    // The preview area keeps the video's aspect ratio inside the frame.
    function layoutTextArea() {
        var frameW = previewFrame.width
        var frameH = previewFrame.height
        if (videoWidth <= 0 || videoHeight <= 0 || frameW <= 0 || frameH <= 0) {
            textArea.width = frameW
            textArea.height = frameH
            return
        }
        var a = videoWidth / videoHeight
        if (a > frameW / frameH) {
            textArea.width = frameW
            textArea.height = Math.floor(frameW / a)
        } else {
            textArea.width = Math.floor(a * frameH)
            textArea.height = frameH
        }
        player.setWindowsSize2(0, 0, frameW, frameH)
        caption.keepInside()
    }

    function handleAddFile(fPath, fInfo) {
        stopPlayer()
        filePath = fPath
        info = typeof fInfo === "string" ? JSON.parse(fInfo) : fInfo
        videoWidth = info.video.width
        videoHeight = info.video.height
        frameRate = info.video.framerate > 0 ? info.video.framerate : 25
        frameDuration = GifMaker.frameMs(frameRate)
        duration = info.duration
        layoutTextArea()
        sizeBoxes.setSize(videoWidth - videoWidth % 2, videoHeight - videoHeight % 2, videoWidth, videoHeight)
        ratioToggle.checked = true
        frameRateBox.model = GifMaker.frameRateEntries(frameRate)
        frameRateBox.currentIndex = 0
        startTimeBox.frameRate = frameRate
        endTimeBox.frameRate = frameRate
        // A box left focused would keep the last clip's time.
        startTimeBox.clearFocus()
        endTimeBox.clearFocus()
        rangeSlider.from = 0
        rangeSlider.to = Math.max(duration, 1)
        setRange(0, duration)
        currentTime = 0
        captionSettings.reset()
        caption.x = 0
        caption.y = 0
        looping = true
        pauseOnStart = false
        player.play(filePath)
    }

    function setRange(start, end) {
        rangeStart = start
        rangeEnd = end
        rangeSlider.setValues(start, end)
        // A box being typed in keeps the typed text: rewriting it at each key
        // would undo a Backspace and leave no room for the next digit. It
        // shows the time taken, clamped to the clip, once the typing ends.
        if (!startTimeBox.timeFocus)
            showTime(startTimeBox, start)
        if (!endTimeBox.timeFocus)
            showTime(endTimeBox, end)
    }

    function showTime(box, ms) {
        var p = GifMaker.timeParts(ms, frameRate)
        box.setTime(p.hour, p.minute, p.second, p.frame)
    }

    function moveStart(value) {
        setRange(GifMaker.placeStart(value, rangeEnd, frameDuration), rangeEnd)
        rangeMoved()
    }

    function moveEnd(value) {
        setRange(rangeStart, GifMaker.placeEnd(value, rangeStart, frameDuration, duration))
        rangeMoved()
    }

    // Playing goes on from the range start; paused, the cursor stands on it.
    function rangeMoved() {
        currentTime = rangeStart
        player.seekPosByMS(rangeStart)
    }

    function togglePlay() {
        if (filePath === "")
            return
        if (isPlaying) {
            // Paused at the clip's very end, the player stops there instead:
            // that stop must not start the range over.
            looping = false
            player.pause(true)
            return
        }
        looping = true
        if (playerState === 0) {
            pauseOnStart = false
            player.play(filePath)
            player.seekPosByMS(rangeStart)
            return
        }
        if (currentTime < rangeStart || currentTime >= rangeEnd)
            player.seekPosByMS(rangeStart)
        player.pause(false)
    }

    function stepFrame(forward) {
        if (filePath === "")
            return
        if (isPlaying)
            player.pause(true)
        var target = currentTime + (forward ? frameDuration : -frameDuration)
        if (target < rangeStart || target > rangeEnd)
            return
        currentTime = Math.round(target)
        if (forward)
            player.seekNext()
        else
            player.seekPre()
    }

    function seekTo(ms) {
        currentTime = Math.max(0, Math.min(duration, Math.round(ms)))
        player.seekPosByMS(currentTime)
    }

    // A range that reaches the clip's end starts over once the player has
    // stopped there (stateReported).
    function reachesEnd() {
        return rangeEnd >= duration - frameDuration
    }

    function positionReported(ms) {
        // A loaded machine's clock runs past the end before the end is seen.
        ms = Math.min(ms, duration)
        if (!looping) {
            currentTime = ms
            return
        }
        // The stop at the clip's end reports its length before its state
        // arrives: a seek then would open the clip again, paused.
        if (isPlaying && ms >= rangeEnd && !reachesEnd()) {
            currentTime = rangeStart
            player.seekPosByMS(rangeStart)
            return
        }
        currentTime = ms
    }

    function stateReported(state) {
        playerState = state
        if (state === 2 && pauseOnStart) {
            pauseOnStart = false
            player.pause(true)
            player.seekPosByMS(rangeStart)
            currentTime = rangeStart
        }
        if (state !== 0)
            return
        // The file's end, not a stop of ours: a range that ends there starts
        // over, once the engine has finished stopping.
        var restart = !ownStop && looping && filePath !== "" && reachesEnd()
        ownStop = false
        if (restart)
            Qt.callLater(function () {
                if (playerState === 0 && filePath !== "") {
                    player.play(filePath)
                    player.seekPosByMS(rangeStart)
                }
            })
    }

    // Stops the player; the stop's state report is then not the file's end.
    function stopPlayer() {
        if (playerState !== 0)
            ownStop = true
        player.stop()
    }

    property bool ownStop: false

    function onEnter() {
        if (filePath === "")
            return
        pauseOnStart = true
        player.play(filePath)
    }

    function onLeave() {
        stopPlayer()
    }

    function cancelPage() {
        onLeave()
        filePath = ""
        captionSettings.reset()
        backToChooser()
    }

    function handleCreate() {
        if (filePath === "")
            return
        // The player lets go of the file while the engine reads it: its
        // decoding ahead would take the engine's processor time.
        stopPlayer()
        sizeBoxes.apply()
        var w = sizeBoxes.widthValue
        var h = sizeBoxes.heightValue
        caption.outputWidth = w
        caption.outputHeight = h
        var mark = caption.render()
        var request = GifMaker.videoRequest(filePath, saveTo.folderFor(filePath),
                                            GifMaker.fpsOf(frameRateBox.currentText), w, h, rangeStart, rangeEnd,
                                            mark)
        gifJob.start(request)
    }

    GifJob {
        id: gifJob
        kind: "video"
        onActiveChanged: if (!active && page.visible) page.onEnter()
        dialog: page.makingDialog
        responseManager: typeof videoCompressResponseManager !== "undefined" ? videoCompressResponseManager : null
    }

    caption.outputWidth: sizeBoxes.widthValue
    caption.outputHeight: sizeBoxes.heightValue
    caption.text: captionSettings.text
    caption.onDeleted: captionSettings.text = ""
    captionSettings.onSetFont: caption.setFont(family, size, bold, italic, underline, color)

    previewFrame.onWidthChanged: layoutTextArea()
    previewFrame.onHeightChanged: layoutTextArea()

    player.onUpdateCurrentTimeSig: positionReported(msCurTime)
    player.onStateChangedSig: stateReported(state)

    playButton.tips: isPlaying ? qsTr("Pause") : qsTr("Play")
    playButton.icon: isPlaying ? "qrc:/images/gif_maker/pause.svg" : "qrc:/images/gif_maker/play.svg"
    playButton.onClicked: togglePlay()
    prevButton.onClicked: stepFrame(false)
    nextButton.onClicked: stepFrame(true)

    timeLabel.text: GifMaker.timeText(Math.max(rangeStart, Math.min(currentTime, rangeEnd)), frameRate, duration >= 3600000)
                    + " / " + GifMaker.timeText(duration, frameRate, duration >= 3600000)
    durationLabel.text: qsTr("Duration:") + " "
                        + GifMaker.timeText(GifMaker.rangeLength(rangeStart, rangeEnd, frameDuration), frameRate,
                                            duration >= 3600000)

    cursorLine.x: cursorArea.drag.active ? cursorLine.x
                                         : rangeSlider.leftPadding + (duration > 0 ? currentTime / duration : 0)
                                           * rangeSlider.availableWidth - 1
    cursorLine.onXChanged: {
        if (cursorArea.drag.active) {
            looping = false
            seekTo((cursorLine.x + 1 - rangeSlider.leftPadding) / rangeSlider.availableWidth * duration)
        }
    }
    timelineArea.onClicked: seekTo((mouse.x - rangeSlider.leftPadding) / rangeSlider.availableWidth * duration)

    rangeSlider.first.onMoved: moveStart(rangeSlider.first.value)
    rangeSlider.second.onMoved: moveEnd(rangeSlider.second.value)
    startTimeBox.onTimeChanged: moveStart(startTimeBox.getTimeFrame())
    endTimeBox.onTimeChanged: moveEnd(endTimeBox.getTimeFrame())
    startTimeBox.onEditingDone: showTime(startTimeBox, rangeStart)
    endTimeBox.onEditingDone: showTime(endTimeBox, rangeEnd)

    cancelButton.onClicked: cancelPage()
    createButton.onClicked: handleCreate()

    focus: true
    Keys.onSpacePressed: togglePlay()

    Component.onCompleted: saveTo.init()
}
