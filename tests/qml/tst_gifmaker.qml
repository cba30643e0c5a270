import QtQuick 2.12
import QtTest 1.2
import "../../qml/form/gifMaker/GifMaker.js" as GifMaker

// What the GIF maker's pages compute from what the user types and picks.
TestCase {
    name: "GifMaker"

    function test_frameRateChoices_data() {
        return [
            { tag: "fraction", rate: 25.5, head: ["25.5fps", "25fps", "24fps"], count: 26 },
            { tag: "whole", rate: 25.0, head: ["25fps", "24fps"], count: 25 },
            { tag: "ntsc", rate: 29.970029830932617, head: ["29.97fps", "29fps"], count: 30 },
            { tag: "below one", rate: 0.5, head: ["0.5fps", "1fps"], count: 2 },
            { tag: "unknown", rate: 0, head: ["25fps"], count: 25 }
        ]
    }

    function test_frameRateChoices(data) {
        var entries = GifMaker.frameRateEntries(data.rate)
        compare(entries.slice(0, data.head.length), data.head)
        compare(entries.length, data.count)
        compare(entries[entries.length - 1], "1fps")
        compare(GifMaker.fpsOf(entries[0]), Number(data.head[0].replace("fps", "")))
    }

    function test_typedSizes_data() {
        return [
            { tag: "odd", text: "501", upper: 1920, value: 502, odd: true },
            { tag: "even", text: "500", upper: 1920, value: 500, odd: false },
            { tag: "too big", text: "5000", upper: 1920, value: 1920, odd: false },
            { tag: "too small", text: "3", upper: 1920, value: 10, odd: true },
            { tag: "no number", text: "abc", upper: 4096, value: 10, odd: false },
            { tag: "empty", text: "", upper: 4096, value: 10, odd: false },
            { tag: "odd bound", text: "5000", upper: 1079, value: 1078, odd: false },
            { tag: "odd at odd bound", text: "1079", upper: 1079, value: 1078, odd: true }
        ]
    }

    function test_typedSizes(data) {
        var size = GifMaker.evenSize(data.text, 10, data.upper)
        compare(size.value, data.value)
        compare(size.odd, data.odd)
    }

    function test_ratioLock_data() {
        return [
            { tag: "half", value: 960, thisBound: 1920, otherBound: 1080, other: 540 },
            { tag: "odd rounds up", value: 502, thisBound: 640, otherBound: 360, other: 282 },
            { tag: "made even", value: 100, thisBound: 320, otherBound: 240, other: 76 },
            { tag: "held below the bound", value: 321, thisBound: 321, otherBound: 241, other: 240 }
        ]
    }

    function test_ratioLock(data) {
        compare(GifMaker.ratioPartner(data.value, data.thisBound, data.otherBound), data.other)
    }

    // The handles never meet: one moved onto the other stays a frame away on
    // its own side; both stay within the file.
    function test_rangeHandles() {
        var frame = GifMaker.frameMs(25)
        compare(frame, 40)
        compare(GifMaker.placeStart(3000, 3000, frame), 2960)
        compare(GifMaker.placeStart(5000, 3000, frame), 2960)
        compare(GifMaker.placeStart(-50, 3000, frame), 0)
        compare(GifMaker.placeStart(1234.9, 3000, frame), 1234)
        compare(GifMaker.placeEnd(1000, 1000, frame, 10000), 1040)
        compare(GifMaker.placeEnd(500, 1000, frame, 10000), 1040)
        compare(GifMaker.placeEnd(12000, 1000, frame, 10000), 10000)
        compare(GifMaker.rangeLength(1000, 1010, frame), 40)
        compare(GifMaker.rangeLength(1000, 3000, frame), 2000)
    }

    function test_timeTexts_data() {
        return [
            { tag: "zero", ms: 0, rate: 25, hours: false, text: "00:00.00" },
            { tag: "frames", ms: 2080, rate: 25, hours: false, text: "00:02.02" },
            { tag: "minutes", ms: 754000 + 960, rate: 25, hours: false, text: "12:34.24" },
            { tag: "hours", ms: 3723000, rate: 30, hours: true, text: "01:02:03.00" }
        ]
    }

    function test_timeTexts(data) {
        compare(GifMaker.timeText(data.ms, data.rate, data.hours), data.text)
    }

    function test_captionPlace() {
        // The preview shows the caption frame at 100 px of a 400 px preview;
        // its text starts 12 px in: 112 / 400 of the output's width.
        compare(GifMaker.markPosition(1920, 100, 12, 400), 537)
        compare(GifMaker.markPosition(500, 0, 8, 250), 16)
        compare(GifMaker.markPosition(500, 10, 8, 0), 0)
    }

    function test_requests() {
        var video = GifMaker.videoRequest("/v/a.mp4", "/out/", 12.5, 320, 180, 999.9, 3000.9, null)
        compare(video, { files: ["/v/a.mp4"], save_path: "/out/", fps: 12.5, width: 320, height: 180, begin: 999,
                         end: 3000, has_picture_mark: 0, picture_full_path: "", x: 0, y: 0 })
        var marked = GifMaker.videoRequest("/v/a.mp4", "/out/", 10, 320, 180, 0, 1000, { path: "/t/m.png", x: 4, y: 6 })
        compare([marked.has_picture_mark, marked.picture_full_path, marked.x, marked.y], [1, "/t/m.png", 4, 6])
        var pictures = GifMaker.pictureRequest(["/p/1.png", "/p/2.jpg"], "/out", 1.5, 500, 500, null)
        compare(pictures, { files: ["/p/1.png", "/p/2.jpg"], save_path: "/out", duration: 1.5, width: 500,
                            height: 500, has_picture_mark: 0, picture_full_path: "" })
        verify(!pictures.hasOwnProperty("x"), "no place without a caption")
    }

    function test_saveFolder() {
        compare(GifMaker.savePath("Same as source", "/home/u/My Videos/clip.mp4"), "/home/u/My Videos/")
        compare(GifMaker.savePath("/home/u/Pictures/Tarvio/GIFs", "/home/u/clip.mp4"), "/home/u/Pictures/Tarvio/GIFs")
    }

    function test_videoRefusals_data() {
        function info(format, hasVideo, duration, w, h) {
            return { format: format, hasVideo: hasVideo, duration: duration, video: { width: w, height: h } }
        }
        return [
            { tag: "usable", info: info(3, 1, 2000, 640, 360), why: "" },
            { tag: "video only", info: info(2, 1, 2000, 128, 96), why: "" },
            { tag: "no streams", info: info(0, 0, 0, 0, 0), why: "failed" },
            { tag: "audio", info: info(1, 0, 2000, 0, 0), why: "failed" },
            { tag: "exactly 100 ms", info: info(3, 1, 100, 640, 360), why: "failed" },
            { tag: "101 ms", info: info(3, 1, 101, 640, 360), why: "" },
            { tag: "too large", info: info(3, 1, 2000, 4096, 2162), why: "resolution" },
            { tag: "too small", info: info(3, 1, 2000, 120, 96), why: "resolution" },
            { tag: "too thin", info: info(3, 1, 2000, 9, 4000), why: "resolution" },
            { tag: "nothing probed", info: null, why: "failed" }
        ]
    }

    function test_videoRefusals(data) {
        compare(GifMaker.videoRefusal(data.info), data.why)
    }

    function test_hints() {
        compare(GifMaker.tipKind(0, 0), "ADD")
        compare(GifMaker.tipKind(1, 1), "ADD")
        compare(GifMaker.tipKind(2, 0), "NORMAL")
        compare(GifMaker.tipKind(2, 1), "SELECT_ONE")
        compare(GifMaker.tipKind(5, 3), "SELECT_MULTIPLE")
    }

    function test_clickSelection_data() {
        var none = [false, false, false, false, false]
        return [
            { tag: "plain click", before: none, index: 2, anchor: -1, ctrl: false, shift: false,
              after: [false, false, true, false, false] },
            { tag: "plain click on another", before: [true, true, false, false, false], index: 3, anchor: 1,
              ctrl: false, shift: false, after: [false, false, false, true, false] },
            { tag: "on the only selected", before: [false, false, true, false, false], index: 2, anchor: 2,
              ctrl: false, shift: false, after: none },
            { tag: "on one of several selected", before: [true, false, true, false, false], index: 2, anchor: 0,
              ctrl: false, shift: false, after: [false, false, true, false, false] },
            { tag: "ctrl adds", before: [true, false, false, false, false], index: 3, anchor: 0, ctrl: true,
              shift: false, after: [true, false, false, true, false] },
            { tag: "ctrl removes", before: [true, false, false, true, false], index: 0, anchor: 3, ctrl: true,
              shift: false, after: [false, false, false, true, false] },
            { tag: "shift range backwards", before: [true, false, false, false, true], index: 1, anchor: 3,
              ctrl: false, shift: true, after: [false, true, true, true, false] },
            { tag: "shift without a click", before: none, index: 3, anchor: -1, ctrl: false, shift: true,
              after: none }
        ]
    }

    function test_clickSelection(data) {
        compare(GifMaker.clickSelection(data.before, data.index, data.anchor, data.ctrl, data.shift), data.after)
    }

    // The selection goes back as one block where the dragged picture was
    // dropped, in its former order.
    function test_dropsPutTheSelectionBackAsOneBlock_data() {
        return [
            { tag: "one picture", order: ["b", "a", "c", "d"], dragged: "a", selected: ["a"],
              after: ["b", "a", "c", "d"] },
            { tag: "block forward", order: ["a", "c", "d", "b"], dragged: "b", selected: ["b", "e"],
              after: ["a", "c", "d", "b", "e"] },
            { tag: "block backward, former order", order: ["d", "a", "b"], dragged: "d", selected: ["c", "d"],
              after: ["c", "d", "a", "b"] },
            { tag: "dragged picture last in the selection", order: ["e", "a", "b"], dragged: "e",
              selected: ["c", "e"], after: ["c", "e", "a", "b"] }
        ]
    }

    function test_dropsPutTheSelectionBackAsOneBlock(data) {
        compare(GifMaker.putBack(data.order, data.dragged, data.selected), data.after)
    }

    function test_moves() {
        compare(GifMaker.moved(["a", "b", "c", "d"], 0, 2), ["b", "c", "a", "d"])
        compare(GifMaker.moved(["a", "b", "c", "d"], 3, 0), ["d", "a", "b", "c"])
        compare(GifMaker.dropLine(0), { x: 0, y: 8 })
        compare(GifMaker.dropLine(13), { x: 184, y: 71 })
    }

    function test_ids() {
        var id = GifMaker.randomId()
        compare(id.length, 10)
        verify(/^[A-Za-z0-9]{10}$/.test(id))
        verify(GifMaker.randomId() !== id)
    }

    function test_percent() {
        compare(GifMaker.percentOf({ totalPercent: "42.50" }), 42.5)
        compare(GifMaker.percentOf({}), 0)
        compare(GifMaker.percentOf(undefined), 0)
    }
}
