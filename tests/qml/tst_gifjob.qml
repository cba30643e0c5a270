import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/gifMaker"
import "../../qml/form/gifMaker/GifMaker.js" as GifMaker

// GIF jobs of the two pages against a real lumetd and its engine: the
// requests the pages build, the making dialog's states, the cancel and the
// failures, and the GIF on disk.
TestCase {
    id: testCase
    name: "GifJob"

    function qmlLog() {}

    RootStandIn { id: _root_window_ }

    QtObject {
        id: baseUrls
        property string converter: testDaemon.url()
        property string common: testDaemon.url()
        property string video_compress: testDaemon.url()
    }

    QtObject {
        id: globalProperty
        property bool isOnConverting: false
    }

    QtObject {
        id: configParser
        function getAliUid() { return "user" }
    }

    QtObject {
        id: qmlUtils
        property var opened: []
        function openPath(path) { opened = opened.concat([path]) }
        function isInternationalVersion() { return false }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return "" }
    }

    // The making dialog, recording what it was told.
    QtObject {
        id: dialog
        property var statuses: []
        property var progress: []
        property string mediaType
        property string failure
        property bool visible: false
        function setStatus(s) { statuses = statuses.concat([s]) }
        function setMediaType(t) { mediaType = t }
        function setFailure(text) { failure = text }
        function setProgress(p) { progress = progress.concat([p]) }
        function show() { visible = true }
        function hide() { visible = false }
        function last() { return statuses[statuses.length - 1] }
    }

    // lumetd's GIF events, handed on as the response manager does.
    Item {
        id: relay
        signal gifPictureCreateCallback(var res)
        signal gifPictureCancelCallback(var res)
        signal gifVideoCreateCallback(var res)
        signal gifVideoCancelCallback(var res)
        property int seen: 0
        readonly property var routes: ({
            "gif_picture": "gifPictureCreateCallback",
            "picture_cancel": "gifPictureCancelCallback",
            "gif_video": "gifVideoCreateCallback",
            "video_cancel": "gifVideoCancelCallback"
        })
        // A hook run on each relayed event before the job sees it.
        property var onEvent: null

        function pump() {
            var events = testDaemon.eventsFrom(seen)
            seen += events.length
            for (var i = 0; i < events.length; ++i) {
                var name = events[i].route_name || events[i].routeName
                if (!routes.hasOwnProperty(name))
                    continue
                if (onEvent)
                    onEvent(name, events[i])
                relay[routes[name]](events[i])
            }
        }
        Timer { interval: 10; repeat: true; running: true; onTriggered: relay.pump() }
    }

    GifJob { id: videoJob; kind: "video"; dialog: dialog; responseManager: relay }
    GifJob { id: pictureJob; kind: "image"; dialog: dialog; responseManager: relay }

    readonly property var status: ({ creating: 0, confirm: 1, success: 2, failed: 3 })

    function init() {
        _root_window_.shown = []
        _root_window_.errorDialog.visible = false
        dialog.statuses = []
        dialog.progress = []
        dialog.visible = false
        qmlUtils.opened = []
        globalProperty.isOnConverting = false
        relay.onEvent = null
    }

    function cleanup() {
        tryVerify(function () { return !videoJob.active && !pictureJob.active }, 120000, "the job ended")
    }

    function fixture(name) { return testFiles.fixture(name) }

    function gifsIn(folder) {
        return testFiles.list(folder).filter(function (n) { return /\.gif$/.test(n) })
    }

    function videoStream(path) {
        var probe = testFiles.probe(path)
        verify(probe !== undefined && probe !== null, "ffprobe reads " + path)
        return { stream: probe.streams[0], format: probe.format }
    }

    function isRed(colour) {
        var c = Qt.lighter(colour, 1.0)
        return c.r > 0.8 && c.g < 0.25 && c.b < 0.25
    }

    // A 2-s window at 10 fps and half size with a caption placed on a 480 x 360
    // preview: the GIF has the clip's size, rate and length, and the caption's
    // pixels where the preview showed them.
    function test_aVideoClipWithACaption() {
        var out = testFiles.newFolder()
        var preview = { width: 480, height: 360 }
        var onScreen = { x: 200, y: 100 }
        var mark = {
            path: fixture("watermark_red_32x16.png"),
            x: GifMaker.markPosition(160, onScreen.x, GifMaker.TEXT_INSET_X, preview.width),
            y: GifMaker.markPosition(120, onScreen.y, GifMaker.TEXT_INSET_Y, preview.height)
        }
        compare([mark.x, mark.y], [70, 36])
        var request = GifMaker.videoRequest(fixture("grey_320x240_4s.mp4"), out + "/", 10, 160, 120, 1000.7, 3000.2, mark)
        compare(request.begin, 1000)
        compare(request.end, 3000)
        videoJob.start(request)
        verify(dialog.visible)
        compare(dialog.mediaType, "video")
        tryVerify(function () { return !videoJob.active }, 120000, "the GIF was made")
        compare(dialog.statuses[0], status.creating)
        compare(dialog.last(), status.success)
        verify(!globalProperty.isOnConverting, "a video GIF never marks the window busy")
        var gifs = gifsIn(out)
        compare(gifs.length, 1)
        var path = out + "/" + gifs[0]
        compare(videoJob.lastFile, path)
        compare(qmlUtils.opened, [out + "/"])
        for (var i = 1; i < dialog.progress.length; ++i)
            verify(dialog.progress[i] >= dialog.progress[i - 1], "progress never goes back")

        var probed = videoStream(path)
        compare(probed.stream.codec_name, "gif")
        compare([probed.stream.width, probed.stream.height], [160, 120])
        compare(Number(probed.stream.nb_read_frames), 20)
        fuzzyCompare(Number(probed.format.duration), 2.0, 0.11)

        for (var frame = 0; frame < 20; frame += 19) {
            verify(isRed(testFiles.pixel(path, frame, mark.x, mark.y)), "caption's top left, frame " + frame)
            verify(isRed(testFiles.pixel(path, frame, mark.x + 31, mark.y + 15)), "caption's bottom right")
            verify(!isRed(testFiles.pixel(path, frame, mark.x - 1, mark.y + 8)), "left of the caption")
            verify(!isRed(testFiles.pixel(path, frame, mark.x + 8, mark.y - 1)), "above the caption")
            verify(!isRed(testFiles.pixel(path, frame, mark.x + 32, mark.y + 8)), "right of the caption")
            verify(!isRed(testFiles.pixel(path, frame, mark.x + 8, mark.y + 16)), "below the caption")
        }
    }

    // Pictures in strip order, each shown its duration, at the chosen size;
    // the window is busy meanwhile.
    function test_picturesInStripOrder() {
        var out = testFiles.newFolder()
        var files = [fixture("picture_blue_160x120.png"), fixture("picture_green_160x120.jpg"),
                     fixture("picture_white_240x100.png")]
        var busySeen = false
        relay.onEvent = function (name, res) {
            if (name === "gif_picture" && res.data && res.data.status === 2)
                busySeen = true
        }
        pictureJob.start(GifMaker.pictureRequest(files, out, 0.5, 120, 60, null))
        compare(dialog.mediaType, "image")
        tryVerify(function () { return !pictureJob.active }, 120000, "the GIF was made")
        compare(dialog.last(), status.success)
        verify(!globalProperty.isOnConverting)
        var gifs = gifsIn(out)
        compare(gifs.length, 1)
        var path = out + "/" + gifs[0]
        var probed = videoStream(path)
        compare([probed.stream.width, probed.stream.height], [120, 60])
        fuzzyCompare(Number(probed.format.duration), 1.5, 0.11)
        var first = Qt.lighter(testFiles.pixel(path, 0, 60, 30), 1.0)
        verify(first.b > 0.8 && first.r < 0.2, "blue first: " + first)
        var lastFrame = Number(probed.stream.nb_read_frames) - 1
        var last = Qt.lighter(testFiles.pixel(path, lastFrame, 60, 30), 1.0)
        verify(last.r > 0.9 && last.g > 0.9 && last.b > 0.9, "white last: " + last)
    }

    function test_thePictureJobMarksTheWindowBusyWhileItRuns() {
        var out = testFiles.newFolder()
        var files = []
        for (var i = 0; i < 30; ++i)
            files.push(fixture(i % 2 ? "picture_blue_160x120.png" : "picture_green_160x120.jpg"))
        var busy = []
        relay.onEvent = function (name, res) { busy.push(globalProperty.isOnConverting) }
        pictureJob.start(GifMaker.pictureRequest(files, out, 0.1, 400, 300, null))
        tryVerify(function () { return !pictureJob.active }, 120000)
        compare(dialog.last(), status.success)
        verify(busy.length > 1)
        verify(busy.slice(1).indexOf(true) >= 0, "busy once progress arrived")
        verify(!globalProperty.isOnConverting, "free at the end")
    }

    // A confirmed cancel stops the job and leaves no GIF; "No" goes back to
    // the bar.
    function test_cancelLeavesNoFile_data() {
        return [
            { tag: "video", job: videoJob, file: "grey_320x240_4s.mp4" },
            { tag: "image", job: pictureJob, file: "picture_white_240x100.png" }
        ]
    }

    function test_cancelLeavesNoFile(data) {
        var out = testFiles.newFolder()
        var job = data.job
        var request = data.tag === "video"
                ? GifMaker.videoRequest(fixture(data.file), out, 25, 3840, 2160, 0, 4000, null)
                : GifMaker.pictureRequest([fixture(data.file), fixture(data.file), fixture(data.file)], out, 10, 4096,
                                          4096, null)
        // The cancel is confirmed as soon as the job is under way.
        relay.onEvent = function (name, res) {
            if (job.active && res.code === 0 && res.data && res.data.status === 2
                    && dialog.last() === status.creating) {
                job.askCancel()
                compare(dialog.last(), status.confirm)
                job.answerCancel(false)
                compare(dialog.last(), status.creating)
                job.askCancel()
                job.answerCancel(true)
            }
        }
        job.start(request)
        tryVerify(function () { return !job.active }, 120000, "the job ended")
        verify(!dialog.visible, "the making dialog closed")
        compare(_root_window_.shown, [], "no error")
        verify(!globalProperty.isOnConverting)
        tryVerify(function () { return testFiles.list(out).length === 0 }, 10000,
                  "nothing left: " + testFiles.list(out))
        verify(dialog.statuses.indexOf(status.success) < 0)
    }

    // A cancel confirmed before lumetd has named the job waits for its name.
    function test_anEarlyCancelIsSentOnceTheJobIsNamed() {
        var out = testFiles.newFolder()
        var cancels = 0
        relay.onEvent = function (name, res) { if (name === "picture_cancel") cancels++ }
        var file = fixture("picture_white_240x100.png")
        pictureJob.start(GifMaker.pictureRequest([file, file, file], out, 10, 4096, 4096, null))
        pictureJob.askCancel()
        pictureJob.answerCancel(true)
        verify(pictureJob.active)
        compare(dialog.last(), status.creating)
        tryVerify(function () { return !pictureJob.active }, 120000, "the job ended")
        compare(cancels, 1)
        compare(_root_window_.shown, [])
        tryVerify(function () { return testFiles.list(out).length === 0 }, 10000,
                  "nothing left: " + testFiles.list(out))
    }

    // lumetd refuses the job: the video page closes its dialog behind the
    // general error, the picture page shows its failed state; a source gone
    // meanwhile is named.
    function test_aRefusedJob_data() {
        return [
            { tag: "video", job: videoJob, closes: true, why: "An error occurred. Please try again later." },
            { tag: "image", job: pictureJob, closes: false, why: "" },
            { tag: "video gone", job: videoJob, gone: true, closes: true, why: "The source file is missing." },
            { tag: "image gone", job: pictureJob, gone: true, closes: false,
              why: "gone.png: The source file is missing." }
        ]
    }

    function test_aRefusedJob(data) {
        var folder = testFiles.newFolder()
        var video = data.gone ? folder + "/gone.mp4" : fixture("grey_320x240_4s.mp4")
        var picture = data.gone ? folder + "/gone.png" : fixture("picture_blue_160x120.png")
        var out = data.gone ? folder : folder + "/gone"
        var request = data.job === videoJob
                ? GifMaker.videoRequest(video, out, 10, 160, 120, 0, 1000, null)
                : GifMaker.pictureRequest([picture], out, 1, 160, 120, null)
        data.job.start(request)
        tryVerify(function () { return !data.job.active }, 60000, "the refusal arrived")
        verify(!globalProperty.isOnConverting)
        if (data.closes) {
            verify(!dialog.visible)
            compare(_root_window_.shown, ["Error Tips|" + data.why])
        } else {
            verify(dialog.visible)
            compare(dialog.last(), status.failed)
            compare(dialog.failure, data.why)
            compare(_root_window_.shown, [])
        }
    }

    // A clip cut in half still declares its whole 10 s: the failed state
    // says where its data ends, and a next job's dialog forgets it.
    function test_aCutSourceFailsSayingWhereItsDataEnds() {
        var out = testFiles.newFolder()
        var half = out + "/half.mp4"
        verify(testFiles.cutTo(fixture("h264_aac_160x120_10s_moov_first.mp4"), half, 0.5))
        videoJob.start(GifMaker.videoRequest(half, out, 10, 160, 120, 0, 9000, null))
        tryVerify(function () { return !videoJob.active }, 120000, "the job ended")
        compare(dialog.last(), status.failed)
        verify(dialog.visible)
        compare(_root_window_.shown, [])
        var said = /^The source file ends early, at 00:00:0(\d)\.$/.exec(dialog.failure)
        verify(said !== null, dialog.failure)
        verify(Number(said[1]) >= 3 && Number(said[1]) <= 6, dialog.failure)

        videoJob.start(GifMaker.videoRequest(fixture("grey_320x240_4s.mp4"), out, 10, 160, 120, 0, 1000, null))
        compare(dialog.failure, "")
        tryVerify(function () { return !videoJob.active }, 120000, "the job ended")
        compare(dialog.last(), status.success)
    }

    // Events of another job, or after this one ended, change nothing.
    function test_foreignEventsAreIgnored() {
        videoJob.start(GifMaker.videoRequest(fixture("grey_320x240_4s.mp4"), testFiles.newFolder(), 10, 160, 120,
                                             0, 1000, null))
        tryVerify(function () { return videoJob.uuid !== "" || !videoJob.active }, 60000)
        relay.gifVideoCreateCallback({ code: 0, routeName: "gif_video",
                                       data: { uuid: "another", status: 5 } })
        relay.gifPictureCreateCallback({ code: 0, routeName: "gif_picture",
                                         data: { uuid: videoJob.uuid, status: 5 } })
        tryVerify(function () { return !videoJob.active }, 120000)
        compare(dialog.last(), status.success)
        relay.gifVideoCreateCallback({ code: 0, routeName: "gif_video", data: { uuid: videoJob.uuid, status: 5 } })
        compare(dialog.last(), status.success)
    }
}
