import QtQuick 2.12
import QtTest 1.2
import "../../qml/utils/httpRequest.js" as Http
import "../../qml/utils/ConverterServiceApi.js" as ConverterApi
import "../../qml/utils/ServiceApi.js" as ServiceApi
import "../../qml/utils/GifMakerServiceApi.js" as GifApi
import "../../qml/utils/AIServiceApi.js" as AIApi
import "../../qml/utils/EditorServiceApi.js" as EditorApi

TestCase {
    id: testCase
    name: "HttpRequest"

    property var logged: []
    function qmlLog() { logged.push(Array.prototype.slice.call(arguments).join(" ")) }

    QtObject {
        id: baseUrls
        property string converter: "unknown"
        property string common: "unknown"
        property string video_compress: "unknown"
    }

    // What the window would tell the user.
    QtObject {
        id: _root_window_
        property int noAnswerTold: 0
        function showNoAnswerDialog() { noAnswerTold++ }
    }

    function watch(promise) {
        var outcome = { done: false }
        promise.then(function (reply) { outcome.done = true; outcome.resolved = reply },
                     function (error) { outcome.done = true; outcome.rejected = error })
        return outcome
    }

    function settle(promise, within) {
        var outcome = watch(promise)
        tryVerify(function () { return outcome.done }, within || 10000)
        return outcome
    }

    function useDaemon(yes) {
        baseUrls.common = yes ? testDaemon.url() : "unknown"
        baseUrls.converter = baseUrls.common
    }

    function cleanup() {
        useDaemon(false)
        Http.REQUEST_TIMEOUT_MS = 10000
    }

    function test_signatureText() {
        var key = daemonKeys.appKey
        compare(Http.getToken({}, 1700000000), daemonKeys.requestSign("&appKey=" + key + "&timestamp=1700000000"))
        compare(Http.getToken({ b: 2, a: [3, 1] }, 7), daemonKeys.requestSign("a=1&a=3&b=2&appKey=" + key + "&timestamp=7"))
        compare(Http.getToken({ o: { c: 1 } }, 7), daemonKeys.requestSign("o={\"c\":1}&appKey=" + key + "&timestamp=7"))
        compare(Http.getToken(null, 7), Qt.md5(""))
        compare(Http.getToken("", 7), Qt.md5(""))
    }

    // lumetd sorts the UTF-8 bytes: an emoji (U+1F600) follows a full-width
    // bracket (U+FF08), though its first UTF-16 unit comes first.
    function test_repeatedValuesSortInCodePointOrder() {
        compare(Http.sortParams({ files: ["\uD83D\uDE00", "\uFF08", "a"] }).files, ["a", "\uFF08", "\uD83D\uDE00"])
        compare(Http.sortParams({ b: 1, a: 2 }), { a: 2, b: 1 })
        verify(Http.compareCodePoints("ab", "a") > 0)
        verify(Http.compareCodePoints("a", "ab") < 0)
        compare(Http.compareCodePoints("x", "x"), 0)
    }

    function test_queryText_data() {
        return [
            { tag: "encoded", encode: true, param: { a: "x y", b: { c: 1 } }, query: "a=x%20y&b=%7B%22c%22%3A1%7D" },
            { tag: "plain", encode: false, param: { a: "x y", b: { c: 1 } }, query: "a=x y&b={\"c\":1}" },
            { tag: "array", encode: false, param: { f: ["1", "2"], g: 3 }, query: "f=1&f=2&g=3" },
            { tag: "empty array", encode: false, param: { f: [], g: 3 }, query: "g=3" },
            { tag: "empty", encode: true, param: {}, query: "" },
            { tag: "missing", encode: true, param: undefined, query: "" },
            { tag: "reserved", encode: true, param: { n: "a&b=c#d+e" }, query: "n=a%26b%3Dc%23d%2Be" }
        ]
    }
    function test_queryText(data) {
        compare(Http.getQuery(data.param, data.encode), data.query)
    }

    function test_beforeTheDaemonIsKnownEveryRequestFailsLocally() {
        compare(settle(Http.getRequest("/convert/cancel_all", null)).rejected, { code: 404 })
        compare(settle(Http.post("/convert/listed", { task_type: 1 })).rejected, { code: 404 })
        compare(settle(ServiceApi.shutdown()).rejected, { code: 404 })
        compare(settle(ConverterApi.listConverted({ task_type: 1 })).rejected, { code: 404 })
    }

    function test_signedRequestsReachTheDaemon() {
        useDaemon(true)
        var refusedBefore = testDaemon.refusedSignatures()
        var listed = settle(ConverterApi.listConverted({ task_type: 1 }))
        compare(listed.resolved.code, 0)
        verify(Array.isArray(listed.resolved.data.list))
        // A GET with values that need encoding, and no parameters at all.
        compare(settle(ServiceApi.getCompressionConfigDetail({ compression_id: "a b&c=d" })).resolved.code !== undefined, true)
        compare(settle(ConverterApi.cancelAllJob()).resolved.code, 0)
        // Two names in the order where UTF-16 and UTF-8 disagree: signed as
        // lumetd sorts them, the request is accepted.
        var names = settle(ConverterApi.addFiles({ files: ["/nonexistent/\uD83D\uDE00.mp4", "/nonexistent/\uFF08.mp4"],
                                                   cfg_id: "0x00100001", task_type: 1 }))
        verify(names.resolved !== undefined, "the request was refused")
        compare(testDaemon.refusedSignatures(), refusedBefore)
    }

    // A reply that is not an envelope settles the promise, so that callers
    // reset their state.
    function test_aReplyThatIsNotJsonRejects() {
        useDaemon(true)
        compare(settle(Http.getRequest("/", null)).rejected, { code: -887 })
        // A refused signature is answered with an empty body.
        var refusedBefore = testDaemon.refusedSignatures()
        daemonKeys.useSecret("another-secret-000000")
        var refused = settle(ConverterApi.listConverted({ task_type: 1 }))
        daemonKeys.useSecret("")
        compare(refused.rejected, { code: -887 })
        tryVerify(function () { return testDaemon.refusedSignatures() === refusedBefore + 1 }, 5000)
    }

    // A stopped lumetd holds neither the caller nor the window: after its
    // bound each request tells the window, and stays open for lumetd's late
    // answer, which settles it as an answer in time would (lumetd did what
    // it was asked, and the window follows that).
    function test_anUnansweredRequestTellsTheWindowAndTakesTheLateAnswer() {
        // Bounds long enough for both requests to reach the server on a
        // loaded machine before they are told.
        Http.REQUEST_TIMEOUT_MS = 4000
        silentServer.clear()
        var told = _root_window_.noAnswerTold
        var got = watch(Http.getRequest(silentServer.url() + "/convert/cancel_all", null))
        var posted = watch(Http.post(silentServer.url() + "/convert/cancel_signal", { uuid: "u" }))
        verify(!posted.done && !got.done)
        tryVerify(function () { return _root_window_.noAnswerTold === told + 2 }, 30000, "both told")
        compare(silentServer.requests().sort(), ["GET /convert/cancel_all", "POST /convert/cancel_signal"])
        verify(!posted.done && !got.done)
        silentServer.answerAll("{\"code\":0,\"message\":\"Success\",\"data\":{\"uuid\":\"u\"}}")
        tryVerify(function () { return posted.done && got.done }, 10000, "the late answers taken")
        compare(posted.resolved, { code: 0, message: "Success", data: { uuid: "u" } })
        compare(got.resolved.code, 0)
        compare(_root_window_.noAnswerTold, told + 2)
    }

    // lumetd serves several connections at once: a request made after a POST
    // goes out once the POST has settled, with a bound of its own from then,
    // and one made after a GET at once.
    function test_aRequestMadeAfterAPostWaitsForIt() {
        Http.REQUEST_TIMEOUT_MS = 4000
        silentServer.clear()
        var first = watch(Http.post(silentServer.url() + "/first", {}))
        var second = watch(Http.getRequest(silentServer.url() + "/second", null))
        tryVerify(function () { return silentServer.requests().length > 0 }, 10000)
        wait(300)
        compare(silentServer.requests(), ["POST /first"])
        verify(!first.done)
        // Left unanswered past its bound, the POST lets the next one go.
        tryVerify(function () { return silentServer.requests().length === 2 }, 40000)
        compare(silentServer.requests(), ["POST /first", "GET /second"])
        verify(!first.done && !second.done)

        Http.REQUEST_TIMEOUT_MS = 10000
        var get = watch(Http.getRequest(silentServer.url() + "/get", null))
        var post = watch(Http.post(silentServer.url() + "/post", {}))
        tryVerify(function () { return silentServer.requests().length === 4 }, 10000)
        verify(!get.done)
        silentServer.answerAll("{\"code\":0,\"message\":\"Success\",\"data\":{}}")
        tryVerify(function () { return first.done && second.done && get.done && post.done }, 10000)
        compare(first.resolved.code, 0)
    }

    // Every service function's route exists in lumetd with its method: an
    // unknown route or method would answer HTTP 404 or 405.
    function test_everyRouteExists_data() {
        return [
            { tag: "convert add", call: function () { return ConverterApi.addFiles({ files: [], cfg_id: "x", task_type: 1 }) } },
            { tag: "convert listing", call: function () { return ConverterApi.listConverting({ task_type: 1 }) } },
            { tag: "convert listing delete", call: function () { return ConverterApi.deleteConverting({ uuids: ["u"] }) } },
            { tag: "convert listing rename", call: function () { return ConverterApi.renameConverting({ uuid: "u", new_file_name: "n.mp4" }) } },
            { tag: "convert", call: function () { return ConverterApi.convert({ uuids: ["u"], save_path: "/tmp", speed: false, gpu: false }) } },
            { tag: "convert merge", call: function () { return ConverterApi.merge({ uuids: ["u"], save_path: "/tmp", speed: false, gpu: false }) } },
            { tag: "convert pause", call: function () { return ConverterApi.pauseJob({ uuid: "u" }) } },
            { tag: "convert restore", call: function () { return ConverterApi.restoreJob({ uuid: "u" }) } },
            { tag: "convert cancel", call: function () { return ConverterApi.cancelJob({ uuid: "u" }) } },
            { tag: "convert speed", call: function () { return ConverterApi.setSpeedWithGpu({ speed: true, gpu: false, uuids: ["u"] }) } },
            { tag: "convert setting", call: function () { return ConverterApi.setConvert({ uuids: ["u"], cfg_id: "x" }) } },
            { tag: "converting info", call: function () { return ConverterApi.convertingInfo("u") } },
            { tag: "converted info", call: function () { return ConverterApi.convertedInfo("1") } },
            { tag: "converted rename", call: function () { return ConverterApi.renameConverted({ id: "1", new_file_name: "n.mp4" }) } },
            { tag: "converted delete", call: function () { return ConverterApi.deleteConverted({ ids: ["1"], remove_local: 0 }) } },
            { tag: "convert cancel add", call: function () { return ConverterApi.cancelAddFiles() } },
            { tag: "compression list", call: function () { return ServiceApi.getCompressionList() } },
            { tag: "compression finished", call: function () { return ServiceApi.getCompressionFinishedList() } },
            { tag: "compression media info", call: function () { return ServiceApi.getCompressionMediaInfo({ id: "1", type: 0 }) } },
            { tag: "compression format", call: function () { return ServiceApi.changeCompressionFormat({ same_as_source_id: "0x00100001" }) } },
            { tag: "compression pause", call: function () { return ServiceApi.pauseCompressionItem({ compression_id: "1" }) } },
            { tag: "compression restore", call: function () { return ServiceApi.restoreCompressionItem({ compression_id: "1" }) } },
            { tag: "compression cancel", call: function () { return ServiceApi.cancelCompressionItem({ compression_id: "1" }) } },
            { tag: "compression cancel all", call: function () { return ServiceApi.cancelCompressionList() } },
            { tag: "compression rename", call: function () { return ServiceApi.renameCompressionItem({ id: "1", new_file_name: "n.mp4", type: 0 }) } },
            { tag: "compression delete", call: function () { return ServiceApi.deleteCompressionItems({ id: ["1"], remove_local: 0, type: 0 }) } },
            { tag: "compression preview cancel", call: function () { return ServiceApi.cancelPreviewCompressionFile({ compression_id: "1" }) } },
            { tag: "md5", call: function () { return ServiceApi.md5String({ file: "/nonexistent" }) } },
            { tag: "gif picture cancel", call: function () { return GifApi.cancelGifCreateByPicture({ uuid: "u" }) } },
            { tag: "gif video cancel", call: function () { return GifApi.cancelGifByVideo({ uuid: "u" }) } },
            { tag: "spleeter cancel add", call: function () { return AIApi.spleeterCancelAdd() } },
            { tag: "spleeter export", call: function () { return AIApi.spleeterExport({ uuid: "u", save_path: "/tmp", type: 0 }) } },
            { tag: "denoise cancel add", call: function () { return AIApi.voiceDenoiseCancelAdd() } },
            { tag: "denoise export", call: function () { return AIApi.voiceDenoiseExport({ uuid: "u", save_path: "/tmp" }) } },
            { tag: "speech cancel add", call: function () { return AIApi.voiceToTextAddFilesCancel({ uuid: "u" }) } },
            { tag: "speech export cancel", call: function () { return AIApi.voiceToTextExportCancel({ uuid: "u" }) } },
            { tag: "speech language", call: function () { return AIApi.voiceToTextChangeLang({ lang: "en", uuid: "u" }) } },
            { tag: "edit project list", call: function () { return EditorApi.getProjectList() } },
            { tag: "edit edited list", call: function () { return EditorApi.editedList() } },
            { tag: "edit export config", call: function () { return EditorApi.getExportConfig() } },
            { tag: "edit editing list", call: function () { return EditorApi.editingList("1") } },
            { tag: "edit all config", call: function () { return EditorApi.getAllConfig("u") } },
            { tag: "edit pause", call: function () { return EditorApi.pause({ uuid: "u" }) } },
            { tag: "edit cancel all", call: function () { return EditorApi.cancelExportAll() } },
            { tag: "edit merge cancel", call: function () { return EditorApi.cancelMergeAll() } },
            { tag: "edit subtitles info", call: function () { return EditorApi.getSubtitlesInfo({ uuid: "u" }) } }
        ]
    }
    function test_everyRouteExists(data) {
        useDaemon(true)
        var outcome = settle(data.call())
        verify(outcome.resolved !== undefined, data.tag + ": " + JSON.stringify(outcome.rejected))
        verify(typeof outcome.resolved.code === "number", data.tag)
    }
}
