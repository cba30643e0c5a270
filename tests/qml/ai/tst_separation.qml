import QtQuick 2.15
import QtTest 1.2
import "../../../qml/manager"
import "../../../qml/form/vocalRemover"
import "../../../qml/form/noiseRemover"

// The vocal remover and the noise remover against the real lumetd, its
// separation tool and a loopback model server: the shared model's download
// and unpacking, the separated tracks, one playing at a time, and exports.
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

    // The one manager of the two tools, as the main page keeps it.
    AIModelManager { id: vocalModelManager }

    AIRootStandIn { id: _root_window_; z: 10 }

    Component {
        id: vocalComponent
        VocalRemoverPage { width: 900; height: 700 }
    }
    Component {
        id: noiseComponent
        NoiseRemoverPage { width: 900; height: 700 }
    }

    TestCase {
        name: "Separation"
        when: windowShown

        readonly property string modelFolder: configParser.getapp_ai_model_data_file("")
        readonly property string probe: configParser.getapp_ai_model_data_file(
                                            "2stems/variables/variables.data-00000-of-00001")

        function initTestCase() {
            configParser.saveConfig("server", modelServer.url(), "ai_model")
            configParser.saveConfig("vocal_md5", testFiles.digest("vocal_md5"), "ai_model")
            configParser.saveConfig("vocal_zip_md5", testFiles.digest("vocal_zip_md5"), "ai_model")
        }

        function init() {
            modelServer.replace("/ortam/model/2stems.zip", "")
            while (_root_window_.globalStackView.depth > 1)
                _root_window_.globalStackView.pop(null)
        }

        function withModel() {
            testFiles.removeAll(modelFolder)
            verify(testFiles.place(testFiles.modelFixture("2stems.zip"), modelFolder + "/2stems.zip"))
            verify(qmlUtils.unzip(modelFolder + "/2stems.zip", modelFolder))
        }

        function shot(name) {
            var saved = null
            verify(top.grabToImage(function (result) { saved = result.saveToFile(testFiles.screenshot(name)) }))
            tryVerify(function () { return saved !== null })
            verify(saved)
        }

        function copyFixture(name, as) {
            var folder = testFiles.newFolder()
            verify(testFiles.place(testFiles.fixture(name), folder + "/" + as))
            return folder + "/" + as
        }

        function test_sharedModelIsUnpackedOnlyWhenItsArchiveMatches() {
            testFiles.removeAll(modelFolder)
            var noise = createTemporaryObject(noiseComponent, top)
            var vocal = createTemporaryObject(vocalComponent, top)
            tryCompare(sideMenuModel.get(7), "showDownload", true)
            tryCompare(sideMenuModel.get(8), "showDownload", true)
            verify(findChild(noise, "aiDownloadPage").visible)
            compare(findChild(noise, "downloadPageText").text,
                    "Automatically removing background noise by AI analysis...")

            // A damaged archive is refused before anything is unpacked.
            modelServer.replace("/ortam/model/2stems.zip", "PK\u0003\u0004 not the model")
            noise.pageSelected()
            tryCompare(noise, "downloadError", true, 30000)
            noise.z = 1
            compare(findChild(noise, "downloadFailureText").text, "The downloaded file is damaged.")
            shot("noise_download_failed")
            compare(vocalModelManager.downloadIndex, 8)
            verify(!testFiles.exists(modelFolder + "/2stems"))
            compare(noise.isModelExist, false)

            // An archive of the expected digest that is no archive.
            var notAnArchive = "PK\u0003\u0004 not an archive"
            modelServer.replace("/ortam/model/2stems.zip", notAnArchive)
            configParser.saveConfig("vocal_zip_md5", Qt.md5(notAnArchive), "ai_model")
            noise.downloadAgain()
            tryCompare(noise, "downloadError", true, 30000)
            configParser.saveConfig("vocal_zip_md5", testFiles.digest("vocal_zip_md5"), "ai_model")
            compare(findChild(noise, "downloadFailureText").text, "The model could not be unpacked.")
            verify(!testFiles.exists(modelFolder + "/2stems"))
            compare(noise.isModelExist, false)

            // Again, with the right archive: unpacked once, by the tool that
            // asked; opening the other meanwhile starts nothing more.
            modelServer.replace("/ortam/model/2stems.zip", "")
            var requests = modelServer.count("/ortam/model/2stems.zip")
            noise.downloadAgain()
            vocal.pageSelected()
            tryCompare(noise, "isModelExist", true, 60000)
            tryCompare(vocal, "isModelExist", true)
            compare(modelServer.count("/ortam/model/2stems.zip"), requests + 1)
            compare(noise.downloadError, false)
            compare(testFiles.md5(probe), testFiles.digest("vocal_md5"))
            compare(sideMenuModel.get(7).showDownload, false)
            compare(sideMenuModel.get(8).showDownload, false)

            // Present for both: the vocal remover shows its add page at once.
            vocal.pageSelected()
            tryCompare(vocal, "isModelExist", true)
            compare(modelServer.count("/ortam/model/2stems.zip"), requests + 1)
            verify(findChild(vocal, "aiAddPage").visible)
            vocal.z = 2
            shot("vocal_add_page")
        }

        function test_fileWithoutSoundIsRefused_data() {
            return [{ tag: "vocal", component: vocalComponent }, { tag: "noise", component: noiseComponent }]
        }
        function test_fileWithoutSoundIsRefused(row) {
            withModel()
            var page = createTemporaryObject(row.component, top)
            tryCompare(page, "isModelExist", true, 20000)
            page.handAddFile(["file://" + copyFixture("video_only_1s.mp4", "silent.mp4")])
            tryCompare(page, "errorShown", true, 20000)
            compare(page.errorText, "Cannot add this file because it has no audio streams. Please add another one.")
            compare(_root_window_.globalStackView.depth, 1)
        }

        // A clip cut in half still declares its whole 10 s: the analysis
        // fails, and its error says where the data ends.
        function test_aCutSourceFailsSayingWhereItsDataEnds_data() {
            return [{ tag: "vocal", component: vocalComponent }, { tag: "noise", component: noiseComponent }]
        }
        function test_aCutSourceFailsSayingWhereItsDataEnds(row) {
            withModel()
            var page = createTemporaryObject(row.component, top)
            tryCompare(page, "isModelExist", true, 20000)
            var half = testFiles.newFolder() + "/half.mp4"
            verify(testFiles.cutTo(testFiles.fixture("h264_aac_160x120_10s_moov_first.mp4"), half, 0.5))
            page.handAddFile(["file://" + half])
            tryCompare(page, "errorShown", true, 120000)
            compare(page.errorTitle, "Analysis failed")
            var said = /^The source file ends early, at 00:00:0(\d)\.$/.exec(page.errorText)
            verify(said !== null, page.errorText)
            verify(Number(said[1]) >= 3 && Number(said[1]) <= 6, page.errorText)
            compare(page.analyzingShown, false)
            compare(_root_window_.globalStackView.depth, 1)
        }

        function trackDrawn(detail, type) {
            var volumes = detail.trackModel.get(type).volumes
            if (!volumes)
                return false
            var list = JSON.parse(volumes)
            return list.length === 692 && list.some(function (v) { return v > 0 })
        }

        function test_vocalRemoverSeparatesPlaysOneTrackAndExports() {
            withModel()
            var page = createTemporaryObject(vocalComponent, top)
            tryCompare(page, "isModelExist", true, 20000)
            var song = copyFixture("centre_voice_left_tone_4s.flac", "song.flac")
            page.handAddFile(["file://" + song])
            tryCompare(page, "analyzingShown", true)
            tryCompare(_root_window_.globalStackView, "depth", 2, 120000)
            var detail = _root_window_.globalStackView.currentItem
            compare(detail.objectName, "vocalRemoverDetailPage")
            compare(detail.sourceFile, song)
            compare(detail.addSource, song.substring(0, song.lastIndexOf("/") + 1))
            var done = _root_window_.videoCompressResponseManager.last("spleeter_process")
            compare(detail.musicUrl, done.data.target_file.dst_music)
            compare(detail.vocalUrl, done.data.target_file.dst_voice)
            compare(detail.trackModel.count, 3)

            for (var t = 0; t < 3; ++t) {
                tryVerify(function () { return trackDrawn(detail, t) }, 30000, "track " + t + " drawn")
                verify(detail.trackModel.get(t).totalMs > 3000)
            }
            tryCompare(_root_window_.globalStackView, "busy", false)
            shot("vocal_detail")

            // One track at a time.
            detail.handlePlayStateChange(1)
            tryCompare(detail.trackModel.get(1), "playState", 2, 10000)
            detail.handlePlayStateChange(2)
            tryCompare(detail.trackModel.get(2), "playState", 2, 10000)
            tryVerify(function () { return detail.trackModel.get(1).playState !== 2 }, 10000)
            detail.handleClickWave(0, 346, 692)
            tryCompare(detail.trackModel.get(0), "playState", 2, 10000)
            tryVerify(function () { return detail.trackModel.get(2).playState !== 2 }, 10000)
            shot("vocal_detail_playing")
            detail.handlePlayStateChange(0)
            tryVerify(function () { return detail.trackModel.get(0).playState !== 2 }, 10000)

            // "Export All" into the default folder.
            var folder = qmlUtils.getHomePath() + "/Videos/Tarvio/Vocal Remover"
            compare(detail.location, folder)
            detail.handleExport(0)
            verify(detail.progressShown)
            tryCompare(detail, "progressShown", false, 30000)
            compare(detail.errorShown, false)
            compare(testFiles.list(folder), ["song_music.wav", "song_vocal.wav"])
            var voice = folder + "/song_vocal.wav"
            var music = folder + "/song_music.wav"
            // The daemon's own margins: the tone stays with the music, the
            // voice is far louder in the vocals.
            verify(testFiles.toneRatioDb(music, voice, 440) < -15, testFiles.toneRatioDb(music, voice, 440))
            verify(testFiles.rightRatioDb(music, voice) > 15, testFiles.rightRatioDb(music, voice))

            // The vocals alone, into the source's folder (stored).
            detail.chooseSaveTo(0)
            compare(configParser.getConfig("location", "", "vocal_remover"), detail.addSource)
            detail.handleExport(2)
            tryCompare(detail, "progressShown", false, 30000)
            compare(testFiles.list(detail.addSource), ["song.flac", "song_vocal.wav"])

            detail.handleClickBack()
            verify(detail.confirmLeaveShown)
            detail.handleConfirmPop()
            tryCompare(_root_window_.globalStackView, "depth", 1)
        }

        function test_noiseRemoverShowsTheCleanedVoiceAndExportsIt() {
            withModel()
            var page = createTemporaryObject(noiseComponent, top)
            tryCompare(page, "isModelExist", true, 20000)
            var talk = copyFixture("speech_in_noise_4s.wav", "talk.wav")
            page.handAddFile(["file://" + talk])
            tryCompare(_root_window_.globalStackView, "depth", 2, 120000)
            var detail = _root_window_.globalStackView.currentItem
            compare(detail.objectName, "noiseRemoverDetailPage")
            compare(detail.trackModel.count, 2)
            var done = _root_window_.videoCompressResponseManager.last("voice_denoise_process")
            compare(detail.musicUrl, done.data.target_file.dst_voice)
            for (var t = 0; t < 2; ++t)
                tryVerify(function () { return trackDrawn(detail, t) }, 30000, "track " + t + " drawn")
            tryCompare(_root_window_.globalStackView, "busy", false)
            shot("noise_detail")

            detail.handlePlayStateChange(0)
            tryCompare(detail.trackModel.get(0), "playState", 2, 10000)
            detail.handlePlayStateChange(1)
            tryCompare(detail.trackModel.get(1), "playState", 2, 10000)
            tryVerify(function () { return detail.trackModel.get(0).playState !== 2 }, 10000)

            var folder = qmlUtils.getHomePath() + "/Videos/Tarvio/Noise Remover"
            detail.handleExport(1)
            tryCompare(detail, "progressShown", false, 30000)
            compare(detail.errorShown, false)
            compare(testFiles.list(folder), ["talk.wav"])
            compare(testFiles.probe(folder + "/talk.wav").streams[0].codec_type, "audio")

            // A folder nothing can be made in: the dialog says so.
            detail.selectLocation("/sys")
            detail.handleExport(1)
            tryCompare(detail, "errorShown", true, 30000)
            compare(detail.errorTitle, "Export failed")
            compare(detail.errorText, "The output folder is read-only.")
            compare(detail.progressShown, false)
        }
    }
}
