import QtQuick 2.12
import QtTest 1.2
import "../../qml/utils/EditorServiceApi.js" as EditorApi
import "../../qml/form/videoEditor/EditorParams.js" as EditorParams

// The editor's settings requests, built as its pages build them, against a
// real lumetd: what one file's save and every apply-to-all send is read back
// from the daemon as it was meant.
TestCase {
    id: testCase
    name: "EditorRoutes"

    function qmlLog() {}

    QtObject {
        id: baseUrls
        property string common: testDaemon.url()
    }

    property string projectId: ""
    property var uuids: []

    function settle(promise) {
        var outcome = { done: false }
        promise.then(function (reply) { outcome.done = true; outcome.reply = reply },
                     function (error) { outcome.done = true; outcome.error = error })
        tryVerify(function () { return outcome.done }, 20000)
        verify(outcome.error === undefined, "request failed: " + JSON.stringify(outcome.error))
        return outcome.reply
    }

    function ok(promise) {
        var reply = settle(promise)
        compare(reply.code, 0, JSON.stringify(reply))
        return reply.data
    }

    function allConfig(uuid) {
        return ok(EditorApi.getAllConfig(uuid))
    }

    function initTestCase() {
        var seen = testDaemon.eventsFrom(0).length
        var files = [testFiles.fixture("h264_aac_2s.mp4"), testFiles.fixture("srt_and_ass_subtitles_2s.mkv")]
        projectId = ok(EditorApi.addFiles({ project_id: "", files: files })).project_id
        verify(projectId !== "")
        var added = []
        tryVerify(function () {
            added = testDaemon.eventsFrom(seen).filter(function (event) {
                return (event.route_name || event.routeName) === "edit_add_files" && event.code === 0
            })
            return added.length === 2
        }, 30000)
        uuids = added.map(function (event) { return event.data.uuid })
    }

    function test_saveWritesOnlyTheChangedParts() {
        var before = allConfig(uuids[0])
        var configure = JSON.parse(JSON.stringify(before))
        delete configure.uuid
        configure.special_effect.brightness = 30
        configure.speed = 2
        configure.cut_is_merge = 1
        configure.cut = [{ begin: 0, end: 1000 }]
        configure.cut_out.crop_src.rotate = 90
        var params = EditorParams.multipleConfig([{ uuid: uuids[0], configure: configure,
                                                    changed: { special_effect: true, speed: true, cut: true } }])
        ok(EditorApi.setMultipleConfig(params))
        var after = allConfig(uuids[0])
        compare(after.special_effect.brightness, 30)
        compare(after.speed, 2)
        compare(after.cut, [{ begin: 0, end: 1000 }])
        compare(after.cut_is_merge, 1)
        // Not marked changed: left as it was.
        compare(after.cut_out.crop_src.rotate, before.cut_out.crop_src.rotate)
    }

    function test_refusedSaveNamesTheFile() {
        var configure = allConfig(uuids[1])
        var speed = configure.speed
        delete configure.uuid
        configure.speed = -1
        var reply = settle(EditorApi.setMultipleConfig(EditorParams.multipleConfig(
                               [{ uuid: uuids[1], configure: configure, changed: { speed: true } }])))
        verify(reply.code !== 0, JSON.stringify(reply))
        compare(reply.data.error_infos[0].uuid, uuids[1])
        compare(allConfig(uuids[1]).speed, speed)
    }

    function test_applyToAll_data() {
        var picture = testFiles.fixture("watermark_red_32x16.png")
        var subtitle = testFiles.fixture("subtitle_first_track.srt")
        return [
            { tag: "crop", part: "cut_out", change: function (part) { part.crop_src.rotate = 180; part.crop_dst.scaling_mode = 2 } },
            { tag: "audio", part: "audio", change: function (part) { part.mixers[0].volume = 150; part.mixers[0].fade_in = 1 } },
            { tag: "effects", part: "special_effect", change: function (part) { part.contrast = -20; part.filter = 3 } },
            { tag: "subtitles", part: "subtitles", change: function (part) {
                part.subtitle_used = subtitle
                part.subtitles = [{ name: "subtitle_first_track.srt", file_path: subtitle, font_position: 10,
                                    background_color: "", background_transparency: 0,
                                    text_attribute: { font_name: "", font_word: "", font_size: 30, font_color: "#FFFF00",
                                                      italic: 1, under_line: 0, bold: 1, font_transparency: 0 } }]
            } },
            { tag: "watermark", part: "add_watermark", change: function (part) {
                part.watermark_type = 1
                part.pictures = [{ name: "watermark_red_32x16.png", file_path: picture, width: 32, height: 16,
                                   x: 8, y: 4, transparency: 20 }]
                part.texts = []
            } },
            { tag: "speed", part: "speed", change: null }
        ]
    }

    function test_applyToAll(data) {
        var value
        if (data.part === "speed") {
            value = 0.5
        } else {
            value = JSON.parse(JSON.stringify(allConfig(uuids[0])[data.part]))
            data.change(value)
        }
        var request = EditorParams.applyToAll(data.part, uuids, value)
        verify(request !== null)
        ok(EditorApi[request.call](request.params))
        for (var i = 0; i < uuids.length; ++i) {
            var stored = allConfig(uuids[i])[data.part]
            if (data.part === "subtitles") {
                compare(stored.subtitle_used, value.subtitle_used)
                compare(stored.subtitles[stored.subtitles.length - 1], value.subtitles[0])
            } else if (data.part === "add_watermark") {
                // lumetd lists no texts as null.
                compare(stored.watermark_type, value.watermark_type)
                compare(stored.pictures, value.pictures)
                compare(stored.texts || [], [])
            } else {
                compare(stored, value)
            }
        }
    }

    function test_theCutHasNoApplyToAll() {
        compare(EditorParams.applyToAll("cut", uuids, { cut: [] }), null)
    }
}
