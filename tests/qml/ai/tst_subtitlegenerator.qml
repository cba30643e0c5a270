import QtQuick 2.15
import QtTest 1.2
import "../../../qml/form/subtitleGenerator"
import "../../../qml/manager"

// The subtitle generator against the real lumetd, its speech-to-text tool
// and engine, and a loopback model server: the model's download, the rows
// of an analysis, an edit saved to the SRT file, and the export.
Item {
    id: top
    width: 1180
    height: 767

    function qmlLog() {}

    QtObject {
        id: baseUrls
        property string common: testDaemon.url()
    }

    ListModel {
        id: sideMenuModel
        Component.onCompleted: {
            for (var i = 0; i < 10; ++i)
                append({ showDownload: false })
        }
    }

    // Above the pages, as the window's page stack is above the main page.
    AIRootStandIn { id: _root_window_; z: 10 }

    Component {
        id: pageComponent
        SubtitleGeneratorPage { width: 900; height: 700 }
    }

    // A manager whose download ends before its answer to the page comes,
    // as one with no server to reach can.
    Component {
        id: failingAtOnceManager
        AIModelManager {
            property var answer: null
            function checkModelExist(type, needDownload) {
                if (needDownload) {
                    failure = "unreachable"
                    downloadError()
                }
                answer = Promise.resolve(false)
                return answer
            }
        }
    }

    TestCase {
        id: testCase
        name: "SubtitleGenerator"
        when: windowShown

        readonly property string modelFolder: configParser.getapp_ai_model_data_file("")
        readonly property string textModel: configParser.getapp_ai_model_data_file("ggml-base.bin")

        function initTestCase() {
            configParser.saveConfig("server", modelServer.url(), "ai_model")
            configParser.saveConfig("text_md5", testFiles.digest("text_md5"), "ai_model")
        }

        function init() {
            modelServer.setMissing("/ortam/model/ggml-base.bin", false)
            _root_window_.errorDialog.visible = false
            while (_root_window_.globalStackView.depth > 1)
                _root_window_.globalStackView.pop(null)
        }

        function withModel() {
            testFiles.removeAll(modelFolder)
            verify(testFiles.place(testFiles.modelFixture("ggml-base.bin"), textModel))
        }

        // The window as a user sees it at this step.
        function shot(name) {
            var saved = null
            verify(top.grabToImage(function (result) { saved = result.saveToFile(testFiles.screenshot("subtitle_" + name)) }))
            tryVerify(function () { return saved !== null })
            verify(saved)
        }

        function newPage() {
            var page = createTemporaryObject(pageComponent, top)
            verify(page)
            return page
        }

        // The blocks of an SRT text, as the page lists its rows.
        function srtRows(text) {
            var rows = []
            var blocks = String(text).replace(/\r/g, "").split(/\n\n+/)
            for (var i = 0; i < blocks.length; ++i) {
                var lines = blocks[i].split("\n").filter(function (line) { return line !== "" })
                if (lines.length < 2)
                    continue
                var times = lines[1].split(" --> ")
                rows.push({ start: times[0], end: times[1], text: lines.slice(2).join("\n") })
            }
            return rows
        }

        function listed(editPage) {
            var rows = []
            for (var i = 0; i < editPage.listViewModel.count; ++i) {
                var row = editPage.listViewModel.get(i)
                rows.push({ start: row.start_str, end: row.end_str, text: row.value })
            }
            return rows
        }

        function copyFixture(name, as) {
            var folder = testFiles.newFolder()
            verify(testFiles.place(testFiles.fixture(name), folder + "/" + as))
            return folder + "/" + as
        }

        function test_missingModelDownloadFailsThenDownloadsAgain() {
            testFiles.removeAll(modelFolder)
            modelServer.setMissing("/ortam/model/ggml-base.bin", true)
            var page = newPage()
            tryCompare(sideMenuModel.get(6), "showDownload", true)
            compare(page.isModelExist, false)
            verify(findChild(page, "aiDownloadPage").visible)
            verify(!findChild(page, "aiAddPage").visible)

            page.pageSelected()
            tryCompare(page, "downloadError", true, 30000)
            var errorText = findChild(page, "downloadErrorText")
            verify(errorText.visible)
            compare(errorText.text, "Download failed, please try again")
            var reason = findChild(page, "downloadFailureText")
            verify(reason.visible)
            compare(reason.text, "The server answered 404.")
            var again = findChild(page, "downloadAgainButton")
            verify(again.visible)
            verify(!findChild(page, "downloadBar").visible)
            shot("download_failed")

            modelServer.setMissing("/ortam/model/ggml-base.bin", false)
            mouseClick(again)
            compare(page.downloadError, false)
            tryCompare(page, "isModelExist", true, 60000)
            compare(page.downloadRate, 1)
            compare(findChild(page, "downloadSizeText").text, "600 KB / 600 KB")
            compare(findChild(page, "downloadPercentText").text, "100%")
            verify(!findChild(page, "downloadFailureText").visible)
            compare(sideMenuModel.get(6).showDownload, false)
            compare(testFiles.md5(textModel), testFiles.digest("text_md5"))
            verify(findChild(page, "aiAddPage").visible)
            shot("add_page")
        }

        function test_aDownloadThatEndsAtOnceStaysFailed() {
            var page = newPage()
            var manager = createTemporaryObject(failingAtOnceManager, top)
            page.modelManager = manager
            page.pageSelected()
            var answered = false
            manager.answer.then(function () { answered = true })
            tryVerify(function () { return answered })
            compare(page.downloadError, true)
            verify(findChild(page, "downloadErrorText").visible)
            compare(findChild(page, "downloadFailureText").text, "Cannot reach the model server.")
            verify(!findChild(page, "downloadBar").visible)
        }

        function test_modelOfOtherContentIsFetchedWhenThePageOpens() {
            withModel()
            testFiles.writeBytes(textModel, "an older model")
            var requests = modelServer.count("/ortam/model/ggml-base.bin")
            var page = newPage()
            tryCompare(sideMenuModel.get(6), "showDownload", true)
            page.pageSelected()
            tryCompare(page, "isModelExist", true, 60000)
            compare(modelServer.count("/ortam/model/ggml-base.bin"), requests + 1)
            compare(sideMenuModel.get(6).showDownload, false)
        }

        function test_refusedFiles_data() {
            return [
                { tag: "no speech", file: "h264_aac_2s.mp4", text: "Analysis complete, there is no vocal audio in the video" },
                { tag: "no audio", file: "video_only_1s.mp4",
                  text: "Cannot add this file because it has no audio or video streams. Please add another one." },
                // Its data ends near 5 s of the 10 it declares.
                { tag: "cut half way", file: "h264_aac_160x120_10s_moov_first.mp4", cut: 0.5,
                  text: /^The source file ends early, at 00:00:0[3-6]\.$/ },
            ]
        }
        function test_refusedFiles(row) {
            withModel()
            var page = newPage()
            tryCompare(page, "isModelExist", true, 20000)
            var clip = copyFixture(row.file, "clip.mp4")
            if (row.cut)
                verify(testFiles.cutTo(testFiles.fixture(row.file), clip, row.cut))
            page.handAddFile(["file://" + clip])
            tryCompare(page, "errorShown", true, 120000)
            if (row.text instanceof RegExp)
                verify(row.text.test(page.errorText), page.errorText)
            else
                compare(page.errorText, row.text)
            shot("refused_" + row.file)
            compare(page.analyzingShown, false)
            compare(_root_window_.globalStackView.depth, 1)
        }

        // lumetd tells a job's events on its own line, which may be read
        // before the answer to the add request: they wait for the answer,
        // and an answer refusing the file drops them.
        function test_eventsHeardBeforeTheAddAnswer_data() {
            return [
                { tag: "added", code: 0, text: /^The source file ends early, at 00:00:04\.$/ },
                { tag: "refused", code: 3009, text: /^Cannot add this file because it has no audio or video streams/ },
            ]
        }
        function test_eventsHeardBeforeTheAddAnswer(row) {
            withModel()
            var page = newPage()
            tryCompare(page, "isModelExist", true, 20000)
            var clip = copyFixture("h264_aac_2s.mp4", "clip.mp4")
            var answer = null
            page.addRequest = function (path) {
                return new Promise(function (resolve) { answer = resolve })
            }
            page.handAddFile(["file://" + clip])
            verify(answer !== null)
            page.handleProcess({ data: { uuid: "u1", status: 2, percent: "30.00" } })
            page.handleProcess({ data: { uuid: "u1", status: 5, percent: "100.00", reason: "source_truncated",
                                         reason_file: clip, reason_data_end_ms: 4200 } })
            compare(page.errorShown, false)
            answer({ code: row.code })
            tryCompare(page, "errorShown", true)
            verify(row.text.test(page.errorText), page.errorText)
            compare(page.analyzingShown, false)
            compare(page.downloadRate, 0)
        }

        function test_analysisListsTheDaemonsRowsAndAnEditIsExportedExactly() {
            withModel()
            var page = newPage()
            tryCompare(page, "isModelExist", true, 20000)
            var video = copyFixture("speech_sentence_160x120_3s.mp4", "talk.mp4")
            page.handAddFile(["file://" + video, "file:///tmp/notes.txt"])
            compare(page.mediaPath, video)
            tryCompare(page, "analyzingShown", true)
            tryCompare(_root_window_.globalStackView, "depth", 2, 120000)
            compare(page.analyzingShown, false)
            tryCompare(_root_window_.globalStackView, "busy", false)
            shot("edit_page")
            compare(page.downloadRate, 1)

            var editPage = _root_window_.globalStackView.currentItem
            compare(editPage.mediaPath, video)
            var done = _root_window_.videoCompressResponseManager.last("voice2text_process")
            compare(editPage.subTitlePath, done.data.target_file.dst)
            compare(editPage.uuid, done.data.uuid)
            var daemonRows = srtRows(testFiles.readText(done.data.target_file.dst))
            verify(daemonRows.length > 0)
            compare(listed(editPage), daemonRows)
            compare(editPage.getSubtitleParams().font_position, 8)
            compare(editPage.getSubtitleParams().text_attribute.font_name, "Arial")

            // Edited through the row's editor: any script, a line break kept.
            var edited = "Grüße, 世界 — ça va?\nпривет 👋"
            editPage.handleEditItem(0)
            tryVerify(function () { return editPage.subtitleList.itemAtIndex(0) !== null })
            var editor = findChild(editPage.subtitleList.itemAtIndex(0), "rowEditor")
            tryCompare(editor, "visible", true)
            compare(editor.text, daemonRows[0].text)
            editor.text = edited
            editor.forceActiveFocus()
            shot("row_editor")
            keyClick(Qt.Key_Return)
            compare(editPage.listViewModel.get(0).editStatus, false)
            compare(editPage.listViewModel.get(0).value, edited)
            var saved = testFiles.readText(editPage.subTitlePath)
            verify(saved.indexOf("1\n" + daemonRows[0].start + " --> " + daemonRows[0].end + "\n" + edited + "\n") === 0,
                   saved)
            compare(srtRows(saved)[0].text, edited)
            shot("row_saved")
            editPage.currentTab = 1
            shot("style_tab")
            editPage.currentTab = 0

            // Exported with an SRT beside the video, into the stored folder.
            var folder = configParser.getConfig("location", "", "subtitle_generator")
            compare(folder, qmlUtils.getHomePath() + "/Videos/Tarvio/Subtitle")
            editPage.exportSwitch.checked = true
            editPage.handleExport()
            tryCompare(editPage, "progressShown", true)
            tryCompare(editPage, "progressShown", false, 180000)
            compare(editPage.errorShown, false)
            var exported = _root_window_.videoCompressResponseManager.last("voice2text_export_process")
            compare(exported.data.status, 4)
            compare(exported.data.srt_type, 1)
            var output = exported.data.target_file.dst_file
            compare(output, folder + "/talk.mp4")
            var srt = exported.data.target_file.srt_file
            verify(testFiles.exists(srt), srt)
            verify(testFiles.readText(srt).indexOf(edited + "\n") > 0)
            var probe = testFiles.probe(srt)
            compare(probe.streams[0].codec_name, "subrip")
            var video_ = testFiles.probe(output)
            compare(video_.streams[0].codec_type, "video")

            // Burnt in: the frame at the first row differs from the source's
            // in the rows the text covers, at the bottom.
            var at = (editPage.timestrToMS(daemonRows[0].start) + editPage.timestrToMS(daemonRows[0].end)) / 2000
            var rows = testFiles.rowDifferences(video, output, at)
            compare(rows.length, 120)
            var top_ = 0
            var bottom = 0
            for (var i = 0; i < 40; ++i) {
                top_ = Math.max(top_, rows[i])
                bottom = Math.max(bottom, rows[80 + i])
            }
            verify(bottom > 20 && bottom > top_ * 3, "bottom " + bottom + " top " + top_)
        }

        function languageIndex(editPage, name) {
            for (var i = 0; i < editPage.languageBox.count; ++i) {
                if (editPage.languageBox.textAt(i) === name)
                    return i
            }
            return -1
        }

        // As a user picks it from the box.
        function translateAs(editPage, name) {
            var index = languageIndex(editPage, name)
            verify(index > 0, name)
            editPage.languageBox.currentIndex = index
            editPage.languageBox.activated(index)
            tryCompare(editPage, "progressShown", true)
        }

        // The recogniser knows English only: a translation into German
        // fails, and the box shows the rows' language again with the rows
        // as they were; into English it is done, and a failure after it
        // goes back to English.
        function test_failedTranslationShowsTheRowsLanguageAgain() {
            withModel()
            var page = newPage()
            tryCompare(page, "isModelExist", true, 20000)
            page.handAddFile(["file://" + copyFixture("speech_sentence_160x120_3s.mp4", "talk.mp4")])
            tryCompare(_root_window_.globalStackView, "depth", 2, 120000)
            tryCompare(_root_window_.globalStackView, "busy", false)
            var editPage = _root_window_.globalStackView.currentItem
            var rows = listed(editPage)
            verify(rows.length > 0)
            compare(editPage.languageBox.currentText, "None")

            translateAs(editPage, "German")
            tryCompare(editPage, "errorShown", true, 120000)
            compare(editPage.errorTitle, "Translate failed")
            compare(editPage.progressShown, false)
            compare(editPage.languageBox.currentText, "None")
            compare(listed(editPage), rows)
            shot("translate_failed")
            editPage.errorShown = false

            translateAs(editPage, "English")
            tryCompare(editPage, "progressShown", false, 120000)
            compare(editPage.errorShown, false)
            compare(editPage.languageBox.currentText, "English")
            var done = _root_window_.videoCompressResponseManager.last("voice2text_change_lang_process")
            compare(listed(editPage), srtRows(testFiles.readText(done.data.target_file.dst)))

            translateAs(editPage, "French")
            tryCompare(editPage, "errorShown", true, 120000)
            compare(editPage.languageBox.currentText, "English")
            editPage.errorShown = false
        }

        // Played to its end, the video opens again at its start, and the
        // rows follow the clock there: the last row stayed highlighted at
        // 00:00:00.
        function test_theEndRewindsAndTheHighlightFollows() {
            withModel()
            var page = newPage()
            tryCompare(page, "isModelExist", true, 20000)
            page.handAddFile(["file://" + copyFixture("speech_sentence_160x120_3s.mp4", "rewind.mp4")])
            tryCompare(_root_window_.globalStackView, "depth", 2, 120000)
            tryCompare(_root_window_.globalStackView, "busy", false)
            var editPage = _root_window_.globalStackView.currentItem
            verify(testFiles.writeText(editPage.subTitlePath, "1\n00:00:00,000 --> 00:00:01,000\nfirst\n\n"
                                       + "2\n00:00:02,000 --> 00:00:02,900\nlast\n\n"))
            editPage.initSRT_JSON()
            compare(editPage.listViewModel.count, 2)
            tryCompare(editPage, "playerState", editPage.playing.PAUSED, 20000)
            editPage.handleItem(1)
            compare(editPage.selectedIndex, 1)
            editPage.togglePlay()
            tryCompare(editPage, "playerState", editPage.playing.PLAYING, 20000)
            tryVerify(function () { return editPage.playerState === editPage.playing.PAUSED && editPage.currentMs === 0 },
                      30000, "opened again at the start")
            compare(editPage.selectedIndex, 0)
            compare(editPage.progressX, 0)
            shot("rewound")
        }

        function test_exportWithoutSubtitleFileSendsTypeZero() {
            withModel()
            var page = newPage()
            tryCompare(page, "isModelExist", true, 20000)
            var video = copyFixture("speech_sentence_160x120_3s.mp4", "plain.mp4")
            page.handAddFile(["file://" + video])
            tryCompare(_root_window_.globalStackView, "depth", 2, 120000)
            var editPage = _root_window_.globalStackView.currentItem
            // "Same as source".
            editPage.saveToBox.currentIndex = 0
            editPage.handleExport()
            tryCompare(editPage, "progressShown", true)
            tryCompare(editPage, "progressShown", false, 180000)
            var exported = _root_window_.videoCompressResponseManager.last("voice2text_export_process")
            compare(exported.data.srt_type, 0)
            compare(exported.data.target_file.dst_file, video.replace("plain.mp4", "plain(1).mp4"))

            // Leaving asks first; "Yes" leaves.
            editPage.backButton.clicked(null)
            verify(editPage.confirmLeaveShown)
            editPage.handleConfirmPop()
            tryCompare(_root_window_.globalStackView, "depth", 1)
        }
    }
}
