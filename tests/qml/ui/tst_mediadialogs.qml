import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/dialog"
import "../../../qml/utils/Enum.js" as ENUM

// The dialogs the tool pages share: media information, the add-files
// progress and refusal, the AI progress dialogs and the player, which plays
// real clips through the edit preview item into the null sound sink.
Item {
    id: root
    width: 800
    height: 600

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
        property color c1_8: "#FFFFFF"
    }
    QtObject {
        id: qmlUtils
        function closeMacContainerForWindow(window) {}
        function alphaTitleBarButton(window) {}
    }
    DialogSignal { id: dialogSignal }

    // What the dialogs reach of the main window: its place, its content for
    // the mask, and the error dialog.
    Window {
        id: _root_window_
        x: 100
        y: 100
        width: 1180
        height: 767
        property var shownErrors: []
        property QtObject errorDialog: QtObject {
            property string dialogTitle
            property string contentText
            property bool visible: false
            function hide() { visible = false }
        }
        function showDialog(dialog) { dialog.show() }
        function showMainPageDialog(dialog) {
            dialog.visible = true
            shownErrors.push(dialog.dialogTitle + "|" + dialog.contentText)
        }
    }

    Component { id: mediaInfoComponent; MediaInfoDialog {} }
    Component { id: progressComponent; AddFileProgressDialog {} }
    Component { id: failedComponent; AddFileFaildDialog {} }
    Component { id: analyzingComponent; AIAnalyzingDialog {} }
    Component { id: cancelComponent; AIProgressCancelDialog {} }
    Component { id: exportComponent; AIProgressDialog {} }
    Component { id: playerComponent; PlayerDialog {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MediaDialogs"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }
        function shownValue(dialog, name) {
            var view = findChild(dialog.contentLoader.item, "value:" + name)
            verify(view !== null, name)
            return view.text
        }
        function sectionShown(dialog, title) {
            return findChild(dialog.contentLoader.item, "section:" + title).visible
        }

        function init() {
            _root_window_.shownErrors = []
        }

        // The converter's answer (snake case, bitrates already formatted).
        function test_mediaInfoOfTheConverter() {
            var dialog = createTemporaryObject(mediaInfoComponent, root)
            dialog.init({
                baseInfo: { file_name: "holiday.clip.mp4", format: "mp4", size: 1048576, duration: 3725000 },
                videoInfo: { encode: "H264/AVC", resolution: "1920x1080", ratio: "16:9", frame_rate: 29.970029830932617,
                             bitrate: "4000 kbps" },
                audioInfo: { encode: "AAC", rate: "48000 Hz", channel: 2, bitrate: "128 kbps" }
            })
            dialog.open()
            verify(dialog.visible)
            compare(shownValue(dialog, "File Name"), "holiday.clip")
            compare(shownValue(dialog, "Format"), "MP4")
            compare(shownValue(dialog, "File Size"), "1.00 MB")
            compare(shownValue(dialog, "Duration"), "01:02:05")
            compare(shownValue(dialog, "Video Encoder"), "H264/AVC")
            compare(shownValue(dialog, "Resolution"), "1920x1080")
            compare(shownValue(dialog, "Aspect Ratio"), "16:9")
            compare(shownValue(dialog, "Frame Rate"), "29.97 fps")
            compare(shownValue(dialog, "Video Bitrate"), "4000 kbps")
            compare(shownValue(dialog, "Sample Rate"), "48000 Hz")
            compare(shownValue(dialog, "Audio Channel"), "2")
            verify(sectionShown(dialog, "Video Stream"))
            verify(sectionShown(dialog, "Audio Stream"))
            compare(dialog.height, dialog.contentLoader.item.implicitHeight)
        }

        // The compressor's event: camel case, a path as the name, no video.
        function test_mediaInfoOfTheCompressorWithoutVideo() {
            var dialog = createTemporaryObject(mediaInfoComponent, root)
            dialog.init({
                baseInfo: { filename: "/music/song.final.flac", format: "flac", size: 500, duration: 61000 },
                videoInfo: { encode: "", resolution: "", ratio: "", frameRate: 0, bitrate: 0 },
                audioInfo: { encode: "FLAC", rate: "44100 Hz", channel: 1, bitrate: "900 kbps" }
            })
            var withVideo = dialog.height
            compare(shownValue(dialog, "File Name"), "song.final")
            compare(shownValue(dialog, "File Size"), "0.49 KB")
            compare(shownValue(dialog, "Duration"), "00:01:01")
            verify(!sectionShown(dialog, "Video Stream"))
            verify(sectionShown(dialog, "Audio Stream"))
            dialog.init({ baseInfo: {}, videoInfo: { encode: "VP9", frameRate: 25, bitrate: "10 kbps" }, audioInfo: {} })
            compare(shownValue(dialog, "Frame Rate"), "25 fps")
            verify(!sectionShown(dialog, "Audio Stream"))
        }

        // Percentages above 100 keep the bar inside its frame.
        function test_addFilesProgress() {
            var dialog = createTemporaryObject(progressComponent, root)
            var cancelled = spy(dialog, "cancel")
            dialog.setData({ percent: 42.6, total: 5, currentIndex: 2, fileInfo: { sourceInfo: { name: "clip.mov" } } })
            compare(dialog.percent, 43)
            compare(dialog.total, 5)
            compare(dialog.currentIndex, 2)
            var content = dialog.contentLoader.item
            compare(findChild(content, "addingFileName").text, "Adding files: clip.mov")
            var bar = findChild(content, "addFilesBar")
            var fill = findChild(content, "addFilesBarFill")
            compare(fill.width, Math.round(bar.width * 0.43 * 100) / 100)
            dialog.setData({ percent: 250, total: 5, currentIndex: 5, fileInfo: {} })
            compare(fill.width, bar.width)
            compare(findChild(content, "addingFileName").text, "Adding files: ")
            findChild(content, "addFilesCancel").clicked(null)
            compare(cancelled.count, 1)
            dialog.init()
            compare([dialog.percent, dialog.total, dialog.currentIndex, dialog.currentFileName], [0, 0, 0, ""])
            compare(fill.width, 0)
        }

        function test_addFilesRefused() {
            var dialog = createTemporaryObject(failedComponent, root)
            dialog.paths = ["/a/one.txt", "/a/two.doc"]
            dialog.show()
            var list = findChild(dialog.contentLoader.item, "refusedFiles")
            compare(list.count, 2)
            var shortHeight = dialog.height
            dialog.paths = ["1", "2", "3", "4", "5", "6", "7", "8"]
            compare(list.count, 8)
            compare(dialog.height, shortHeight + 3 * 24, "five rows show, the rest scroll")
            verify(dialog.visible)
        }

        function test_aiDialogs() {
            var analyzing = createTemporaryObject(analyzingComponent, root)
            compare([analyzing.width, analyzing.height], [480, 381])
            var bar = findChild(analyzing.contentLoader.item, "analyzingBar")
            analyzing.downloadRate = 0.5
            compare(bar.children[0].width, 200)
            analyzing.downloadRate = 1.7
            compare(bar.children[0].width, 400)
            analyzing.downloadError = true
            verify(!bar.visible)

            var translating = createTemporaryObject(cancelComponent, root)
            compare(translating.text, "Translating...")
            compare(translating.height, translating.contentLoader.item.children[1].height + 330)
            translating.percent = 25
            compare(findChild(translating.contentLoader.item, "progressBar").children[0].width, 100)

            var exporting = createTemporaryObject(exportComponent, root)
            compare([exporting.width, exporting.height], [480, 243])
            compare(exporting.text, "Exporting...")
        }

        // --- the player, on real clips ---------------------------------------
        function makePlayer() {
            var dialog = createTemporaryObject(playerComponent, root)
            dialog.show()
            return dialog
        }

        function test_playsAndStopsWhenClosed() {
            var dialog = makePlayer()
            var stopped = spy(dialog, "stopCallback")
            dialog.init({ name: "clip", path: fixtureDir + "/h264_aac_320x180_8s.mp4", isVideo: true,
                          stopType: ENUM.PLAYER_STOP_TYPE.COMPRESS_PREVIEW })
            compare(dialog.loadingStatus, ENUM.PLAYER_STATUS.PLAYING)
            tryCompare(dialog, "playerStatus", 2, 20000)
            verify(Math.abs(dialog.totalTime - 8000) < 100, dialog.totalTime)
            tryVerify(function () { return dialog.currentTime > 0 }, 20000)
            dialog.closePlayer()
            tryCompare(stopped, "count", 1, 20000)
            compare(stopped.signalArguments[0][0], ENUM.PLAYER_STOP_TYPE.COMPRESS_PREVIEW)
            verify(!dialog.visible)
            compare(dialog.playerStatus, 0)
        }

        // Hiding the window stops the player as the close button does.
        function test_hidingStopsThePlayer() {
            var dialog = makePlayer()
            var stopped = spy(dialog, "stopCallback")
            dialog.init({ name: "clip", path: fixtureDir + "/h264_aac_2s.mp4" })
            tryCompare(dialog, "playerStatus", 2, 20000)
            dialog.hide()
            tryCompare(stopped, "count", 1, 20000)
            compare(dialog.playerStatus, 0)
        }

        function test_closingAPreviewNotReadyStopsAtOnce() {
            var dialog = makePlayer()
            var stopped = spy(dialog, "stopCallback")
            dialog.loadingPlayer(ENUM.PLAYER_STOP_TYPE.COMPRESS_PREVIEW)
            compare(dialog.loadingStatus, ENUM.PLAYER_STATUS.LOADING)
            verify(!dialog.player.visible)
            dialog.closePlayer()
            compare(stopped.count, 1)
            compare(stopped.signalArguments[0][0], ENUM.PLAYER_STOP_TYPE.COMPRESS_PREVIEW)
            verify(!dialog.visible)
        }

        // At the end it waits at the start, paused; play starts it again.
        function test_theEndWaitsPausedAtTheStart() {
            var dialog = makePlayer()
            dialog.init({ name: "short", path: fixtureDir + "/h264_aac_2s.mp4" })
            tryCompare(dialog, "playerStatus", 2, 20000)
            tryCompare(dialog, "playerStatus", 0, 30000)
            tryCompare(dialog, "playerStatus", 3, 20000)
            compare(dialog.currentTime, 0)
            verify(dialog.visible)
            dialog.togglePlay()
            tryCompare(dialog, "playerStatus", 2, 20000)
            dialog.closePlayer()
            tryCompare(dialog, "visible", false, 20000)
        }

        function test_aSeekResumesWhatWasPlaying() {
            var dialog = makePlayer()
            dialog.init({ name: "long", path: fixtureDir + "/h264_aac_320x180_8s.mp4" })
            tryCompare(dialog, "playerStatus", 2, 20000)
            dialog.pressSlider()
            tryCompare(dialog, "playerStatus", 3, 20000)
            findChild(dialog.contentItem, "playerProgress").value = 0.75
            dialog.releaseSlider()
            tryVerify(function () { return dialog.currentTime >= 5900 }, 20000)
            tryCompare(dialog, "playerStatus", 2, 20000)
            dialog.closePlayer()
            tryCompare(dialog, "visible", false, 20000)
        }

        // A missing sound file fails in the engine; a file that is no media at
        // all the preview item passes over in silence, which must not leave an
        // empty player behind.
        function test_aFileThatCannotPlayShowsThePlaybackError_data() {
            return [{ tag: "engine error", file: "/missing.mp3", isVideo: false },
                    { tag: "not media", file: "/subtitle_first_track.srt", isVideo: true }]
        }
        function test_aFileThatCannotPlayShowsThePlaybackError(data) {
            var dialog = makePlayer()
            var stopped = spy(dialog, "stopCallback")
            dialog.init({ name: "bad", path: fixtureDir + data.file, isVideo: data.isVideo })
            tryCompare(_root_window_.shownErrors, "length", 1, 20000)
            compare(_root_window_.shownErrors[0],
                    "Playback Error|Please check if the file exists and play it with another player on your computer")
            verify(!dialog.visible)
            compare(stopped.count, 1)
        }
    }
}
