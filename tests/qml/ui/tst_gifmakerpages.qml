import QtQuick 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/form/gifMaker"

// The GIF maker's pages offscreen, on the real media probe and player: what
// is refused, what the boxes make of what is typed, the picture strip with
// its limit, selection and dragging, and where the caption goes.
Item {
    id: root
    width: 1180
    height: 720

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
    }

    function qmlLog() {}

    // The application's window as the pages reach it.
    Item {
        id: _root_window_
        property var shown: []
        property var toasts: []
        property bool progressVisible: false
        property QtObject addFileProgressDialog: QtObject {
            property var updates: []
            function setData(data) { updates = updates.concat([data]) }
        }
        function showAddFileFaildDialog(error) { shown = shown.concat(["failed:" + JSON.stringify(error.data.files)]) }
        function showToast(text, duration) { toasts = toasts.concat([text + "|" + duration]) }
        function showAddFilesProgressDialog() { progressVisible = true }
        function hideAddFilesProgressDialog() { progressVisible = false }
    }

    QtObject {
        id: globalProperty
        property bool isOnConverting: false
    }

    QtObject {
        id: configParser
        property var values: ({})
        function getConfig(key, fallback, group) {
            var value = values[group + "/" + key]
            return value === undefined ? fallback : value
        }
        function saveConfig(key, value, group) { values[group + "/" + key] = String(value) }
        function getAliUid() { return "user" }
    }

    QtObject {
        id: qmlUtils
        property var pictures: []
        function getHomePath() { return "/nonexistent-home" }
        function getDesktopPath() { return "/nonexistent-home/Desktop" }
        function isFileExist(path) { return false }
        function mkPath(folder) {}
        function openPath(path) {}
        function toLocalFile(url) { return decodeURIComponent(String(url).replace("file://", "")) }
        function isInternationalVersion() { return false }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return "" }
        function textToImage(text, size, bold, italic, underline, color, family, width, height, name) {
            pictures = pictures.concat([{ text: text, size: size, bold: bold, color: color, family: family,
                                          width: width, height: height, name: name }])
            return "/tmp/" + name + ".png"
        }
    }

    GifMakerTabPage {
        id: tabPage
        anchors.fill: parent
    }

    TestCase {
        id: testCase
        name: "GifMakerPages"
        when: windowShown

        readonly property var videoPage: tabPage.videoPage
        readonly property var picturePage: tabPage.picturePage
        readonly property var strip: tabPage.picturePage.orderView

        function fixture(name) { return fixtureDir + "/" + name }

        function init() {
            _root_window_.shown = []
            _root_window_.toasts = []
            qmlUtils.pictures = []
            _root_window_.addFileProgressDialog.updates = []
        }

        function cleanup() {
            videoPage.onLeave()
            picturePage.cancelPage()
        }

        function test_videosThatCannotBeMadeIntoAGif_data() {
            return [
                { tag: "80 ms", file: "grey_320x240_80ms.mp4", failed: true },
                { tag: "sound only", file: "mono_44100_1s.wav", failed: true },
                { tag: "not media", file: "subtitle_line_0_10s.srt", failed: true },
                { tag: "too small", file: "left_black_right_white_64x32_1s.mp4", failed: false }
            ]
        }

        function test_videosThatCannotBeMadeIntoAGif(data) {
            tabPage.handleVF("file://" + fixture(data.file))
            verify(!_root_window_.progressVisible)
            compare(tabPage.stackLayout.currentIndex, 2, "still on the chooser")
            if (data.failed) {
                compare(_root_window_.shown, ["failed:" + JSON.stringify([fixture(data.file)])])
                compare(_root_window_.toasts, [])
            } else {
                compare(_root_window_.shown, [])
                compare(_root_window_.toasts, ["Supported video resolution: 4096*2160 (Maximum), 128*96 (Minimum)|2000"])
            }
        }

        function openVideo(name) {
            tabPage.handleVF("file://" + fixture(name))
            compare(tabPage.stackLayout.currentIndex, 0)
            tryVerify(function () { return videoPage.playerState === 2 }, 20000, "the video plays")
        }

        function test_aVideoOpensWithItsSizeRateAndRange() {
            openVideo("h264_aac_640x360_10s.mp4")
            compare(videoPage.sizeBoxes.widthValue, 640)
            compare(videoPage.sizeBoxes.heightValue, 360)
            compare(videoPage.frameRateBox.currentText, "25fps")
            compare(videoPage.frameRateBox.count, 25)
            compare([videoPage.rangeStart, videoPage.rangeEnd], [0, 10000])
            compare(videoPage.durationLabel.text, "Duration: 00:10.00")
            verify(videoPage.ratioToggle.checked)
            // The preview keeps the video's shape.
            fuzzyCompare(videoPage.textArea.width / videoPage.textArea.height, 640 / 360, 0.02)
        }

        // The preview plays its range over and over: one inside the clip is
        // sought back at its end, one that reaches the clip's end starts
        // again once the player has stopped there.
        function test_thePreviewLoopsItsRange_data() {
            return [
                { tag: "to the clip's end", start: 0, end: -1 },
                { tag: "inside the clip", start: 400, end: 1400 }
            ]
        }

        function test_thePreviewLoopsItsRange(data) {
            openVideo("h264_aac_2s.mp4")
            var end = data.end < 0 ? videoPage.duration : data.end
            videoPage.setRange(data.start, end)
            var laps = 0
            var last = -1
            var outside = []
            // The page's time after each report, from the first lap on: the
            // clip was playing from its start.
            var seen = function () {
                var ms = videoPage.currentTime
                if (last >= 0 && ms < last - 300)
                    ++laps
                last = ms
                if (laps > 0 && (ms < data.start - 100 || ms > end))
                    outside.push(ms)
            }
            videoPage.player.updateCurrentTimeSig.connect(seen)
            tryVerify(function () { return laps >= 3 }, 60000, "three laps; the player's state is " + videoPage.playerState)
            videoPage.player.updateCurrentTimeSig.disconnect(seen)
            verify(videoPage.isPlaying)
            compare(outside, [])
        }

        // A pause asked just before the clip's end meets the player's stop
        // there: the preview stays put, it does not start over.
        function test_aPauseAtTheEndHolds() {
            openVideo("h264_aac_2s.mp4")
            videoPage.togglePlay()
            // The end's stop, as the player makes it there.
            videoPage.player.stop()
            tryCompare(videoPage, "playerState", 0, 20000)
            wait(1000)
            compare(videoPage.playerState, 0)
            videoPage.togglePlay()
            tryVerify(function () { return videoPage.isPlaying }, 20000, "playing again")
        }

        // A typed size is made even and kept within the video's, and the
        // other side follows while the ratio is kept.
        function test_typedSizes() {
            openVideo("h264_aac_640x360_10s.mp4")
            var boxes = videoPage.sizeBoxes
            boxes.widthBox.text = "501"
            compare(boxes.widthValue, 502)
            compare(boxes.heightValue, 282)
            compare(boxes.heightBox.text, "282")
            compare(_root_window_.toasts, ["It does not support setting the output size of GIF to an odd number|2000"])
            boxes.widthBox.text = "5000"
            compare([boxes.widthValue, boxes.heightValue], [640, 360])
            videoPage.ratioToggle.checked = false
            boxes.heightBox.text = "100"
            compare([boxes.widthValue, boxes.heightValue], [640, 100])
        }

        // The range handles hold a frame apart; typing a time moves them.
        function test_rangeFromTheTimeBoxes() {
            openVideo("h264_aac_640x360_10s.mp4")
            videoPage.endTimeBox.setTime(0, 0, 3, 0)
            videoPage.endTimeBox.timeChanged()
            compare(videoPage.rangeEnd, 3000)
            videoPage.startTimeBox.setTime(0, 0, 5, 0)
            videoPage.startTimeBox.timeChanged()
            compare(videoPage.rangeStart, 2960)
            compare(videoPage.durationLabel.text, "Duration: 00:00.01")
            compare(videoPage.rangeSlider.first.value, 2960)
            compare(videoPage.rangeSlider.second.value, 3000)
        }

        function field(box, name) {
            var found = findChild(box, name)
            verify(found, name)
            return found
        }

        function boxText(box) {
            return ["hours", "minutes", "seconds", "frames"].map(function (name) {
                return field(box, name).text
            }).join(":")
        }

        // Keys as a user types them: the field cleared with Backspace, then
        // the digits; the field keeps each key.
        function typeInto(box, name, digits) {
            var typed = field(box, name)
            typed.forceActiveFocus()
            keyClick(Qt.Key_End)
            while (typed.text !== "") {
                var before = typed.text
                keyClick(Qt.Key_Backspace)
                compare(typed.text, before.slice(0, -1), "Backspace in " + name)
            }
            for (var i = 0; i < digits.length; ++i) {
                keyClick(digits.charAt(i))
                compare(typed.text, digits.slice(0, i + 1), "typed into " + name)
            }
        }

        // A typed time moves its handle at once; Enter shows the time taken,
        // held within the clip and a frame from the other handle.
        function test_typedTimes_data() {
            return [
                { tag: "end", box: "end", field: "seconds", digits: "3", range: [0, 3000], shown: "00:00:03:00" },
                { tag: "start with frames", box: "start", field: "frames", digits: "12", range: [480, 10000],
                  shown: "00:00:00:12" },
                { tag: "end past the clip", box: "end", field: "minutes", digits: "2", range: [0, 10000],
                  shown: "00:00:10:00" },
                { tag: "start past the end", box: "start", field: "seconds", digits: "12", range: [9960, 10000],
                  shown: "00:00:09:24" },
                { tag: "end before the start", first: 5000, box: "end", field: "seconds", digits: "2",
                  range: [5000, 5040], shown: "00:00:05:01" }
            ]
        }

        function test_typedTimes(data) {
            openVideo("h264_aac_640x360_10s.mp4")
            if (data.first !== undefined)
                videoPage.moveStart(data.first)
            var box = data.box === "start" ? videoPage.startTimeBox : videoPage.endTimeBox
            typeInto(box, data.field, data.digits)
            compare([videoPage.rangeStart, videoPage.rangeEnd], data.range)
            compare([videoPage.rangeSlider.first.value, videoPage.rangeSlider.second.value], data.range)
            keyClick(Qt.Key_Return)
            compare(boxText(box), data.shown)
        }

        // The caption is drawn at the GIF's scale and lands where it shows.
        function test_captionPlacedAsShown() {
            openVideo("h264_aac_640x360_10s.mp4")
            videoPage.captionSettings.text = "Hello"
            var caption = videoPage.caption
            verify(caption.visible)
            var scale = videoPage.textArea.width / 640
            compare(caption.font.pixelSize, Math.round(48 * scale))
            caption.x = 100
            caption.y = 40
            var mark = caption.render()
            compare(qmlUtils.pictures.length, 1)
            var picture = qmlUtils.pictures[0]
            compare([picture.text, picture.size, picture.color, picture.family, picture.name],
                    ["Hello", 48, "#ffffff", "Arial", "gif_caption_video"])
            verify(picture.width > 48 && picture.height >= 48, "the text's size in the GIF")
            compare(mark.x, Math.floor(640 * (100 + 12) / videoPage.textArea.width))
            compare(mark.y, Math.floor(360 * (40 + 8) / videoPage.textArea.height))
            // Its on-screen width is its width in the GIF, scaled.
            fuzzyCompare(caption.contentWidth / scale, picture.width, 4)
            // Its delete button empties the text box.
            caption.deleted(null)
            compare(videoPage.captionSettings.text, "")
            verify(!caption.visible)
        }

        function addPictures(paths, toStrip) {
            tabPage.handlePFs(paths.map(function (p) { return "file://" + p }), toStrip)
            tryVerify(function () { return !_root_window_.progressVisible }, 20000, "all probed")
        }

        function pictures(count) {
            var list = []
            for (var i = 0; i < count; ++i)
                list.push(fixture(i % 2 ? "picture_blue_160x120.png" : "picture_green_160x120.jpg"))
            return list
        }

        // Thirty pictures at most: the add cell goes, a 31st is ignored; a
        // file that is no picture is refused by name.
        function test_theStripHoldsThirtyPictures() {
            addPictures(pictures(28).concat([fixture("subtitle_line_0_10s.srt"), fixture("h264_aac_2s.mp4")]), false)
            compare(tabPage.stackLayout.currentIndex, 1)
            compare(strip.getItemCount(), 28, "the video and the subtitle file are not pictures")
            verify(strip.hasAddCell())
            compare(_root_window_.shown, [], "other extensions are left out without a word")
            compare(_root_window_.addFileProgressDialog.updates.length, 28)

            addPictures(pictures(1), true)
            compare(strip.getItemCount(), 29)
            addPictures(pictures(3), true)
            compare(strip.getItemCount(), 30)
            verify(!strip.hasAddCell(), "the add cell is gone")
            compare(strip.model.count, 30)
            verify(!strip.add({ path: fixture("picture_blue_160x120.png") }))
            compare(strip.getItemCount(), 30)

            strip.clickAt(29, Qt.NoModifier)
            strip.deleteSelect()
            compare(strip.getItemCount(), 29)
            verify(strip.hasAddCell(), "room again")
        }

        function test_aPictureThatIsNoneIsRefused() {
            var named = fixture("text_named_picture.png")
            addPictures([fixture("picture_blue_160x120.png"), named], false)
            compare(_root_window_.shown, ["failed:" + JSON.stringify([named])])
            compare(strip.getItemCount(), 1)
        }

        function cellCentre(index) {
            return { x: (index % 10) * 63 + 8 + 27, y: Math.floor(index / 10) * 63 + 8 + 27 }
        }

        function drag(from, to, modifiers) {
            var a = cellCentre(from)
            var b = cellCentre(to)
            mousePress(strip, a.x, a.y, Qt.LeftButton, modifiers || Qt.NoModifier)
            for (var i = 1; i <= 5; ++i)
                mouseMove(strip, a.x + (b.x - a.x) * i / 5, a.y + (b.y - a.y) * i / 5, -1, Qt.LeftButton)
            mouseRelease(strip, b.x, b.y)
        }

        // Dragging moves the picture, or the selection as one block.
        function test_draggingReorders() {
            addPictures(pictures(10), false)
            var before = strip.ids()
            var reorders = 0
            strip.reordered.connect(function () { reorders++ })
            drag(0, 4)
            compare(strip.ids(), [before[1], before[2], before[3], before[4], before[0],
                                  before[5], before[6], before[7], before[8], before[9]])
            compare(reorders, 1)
            compare(strip.selectCount, 1)
            compare(picturePage.tipsLabel.text.indexOf("Ctrl/Shift") >= 0, true)

            // Ctrl+click two more, drag the block from its middle picture.
            var now = strip.ids()
            mouseClick(strip, cellCentre(6).x, cellCentre(6).y, Qt.LeftButton, Qt.ControlModifier)
            mouseClick(strip, cellCentre(8).x, cellCentre(8).y, Qt.LeftButton, Qt.ControlModifier)
            compare(strip.selectCount, 3)
            verify(picturePage.tipsLabel.text.indexOf("Delete") >= 0)
            drag(6, 1)
            compare(strip.ids(), [now[0], now[4], now[6], now[8], now[1], now[2], now[3], now[5], now[7], now[9]])
            compare(reorders, 2)
            compare(strip.selectCount, 3)
            // A drag onto the add cell leaves the picture last, before it.
            mouseClick(strip, 300, 100)
            compare(strip.selectCount, 0)
            var order = strip.ids()
            drag(0, 10)
            compare(strip.ids(), order.slice(1).concat([order[0]]))
            verify(strip.hasAddCell())
        }

        function test_hints() {
            addPictures(pictures(1), false)
            compare(picturePage.tipsLabel.text,
                    "Click the <font color=\"#7965FF\">“+” button</font> to add a picture.")
            addPictures(pictures(1), true)
            compare(picturePage.tipsLabel.text, "Pressing and dragging the picture to change the play order.")
        }

        // The preview shows the strip's pictures in turn at the chosen pace.
        function test_previewPlaysInStripOrder() {
            addPictures(pictures(3), false)
            picturePage.applySeconds("0.2")
            compare(picturePage.durationBox.text, "0.20")
            compare(picturePage.previewTimer.interval, 200)
            picturePage.togglePreview()
            tryCompare(picturePage, "currentIndex", 1, 5000)
            tryCompare(picturePage, "currentIndex", 2, 5000)
            tryCompare(picturePage, "currentIndex", 0, 5000)
            picturePage.togglePreview()
            verify(!picturePage.previewTimer.running)
            picturePage.applySeconds("25")
            compare(picturePage.durationBox.text, "10.00")
        }
    }
}
