import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/dialog"
import "../../../qml/utils/EditorServiceApi.js" as EditorApi

// The editor's screens, which no menu opens, against a real lumetd: each
// unit loads without a QML warning, the project page lists what the daemon
// keeps, and files added through the tool page arrive, are renamed and
// deleted as the daemon answers.
Item {
    id: root
    width: 1180
    height: 767

    function qmlLog() {}

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
        property color c1_6: "#EBF1F5"
        property color c1_8: "#FFFFFF"
    }
    FontLoader { id: harmonyos_sans_regular; source: "qrc:/fonts/HARMONYOS_SANS_REGULAR.TTF" }
    FontLoader { id: harmonyos_sans_bold; source: "qrc:/fonts/HARMONYOS_SANS_BOLD.TTF" }

    QtObject {
        id: baseUrls
        property string common: testDaemon.url()
    }
    QtObject {
        id: configParser
        property var values: ({})
        function getBoolConfig(key, fallback, group) {
            var value = values[group + "/" + key]
            return value === undefined ? fallback : value
        }
        function saveBoolConfig(key, value, group) { values[group + "/" + key] = value }
        function getUrlsConfig(key, fallback, group) { return "" }
        function getTempConfig(key, fallback, group) { return fallback }
    }
    QtObject {
        id: qmlUtils
        property string movies: testFiles.newFolder()
        function getSaveMoviePath() { return movies }
        function getDirFiles(folder) { return testFiles.dirFiles(folder) }
        function isFileExist(path) { return testFiles.exists(path) }
        function openPath(path) {}
        function getinstallLange() { return "English" }
        function selectColor(current, title) { return current }
        function textToImage() { return "" }
    }

    // lumetd's event lines, handed on by route name as the compression
    // tool's response manager does.
    Item {
        id: relay
        signal videoEditorAddFiles(var res)
        signal videoEditorEditExport(var res)
        signal videoEditorExportProcess(var res)
        signal videoEditorMergeProcess(var res)
        property int seen: 0
        readonly property var names: ({ edit_add_files: "videoEditorAddFiles", edit_export: "videoEditorEditExport",
                                        edit_export_process: "videoEditorExportProcess",
                                        edit_merge_process: "videoEditorMergeProcess" })
        function pump() {
            var events = testDaemon.eventsFrom(seen)
            seen += events.length
            for (var i = 0; i < events.length; ++i) {
                var signalName = names[events[i].route_name || events[i].routeName]
                if (signalName)
                    relay[signalName](events[i])
            }
        }
        Timer { interval: 10; repeat: true; running: true; onTriggered: relay.pump() }
    }

    DialogSignal { id: dialogSignal }

    // What the screens reach of the main window, recording what they show;
    // a window, as the dialogs stand over it.
    Window {
        id: _root_window_
        width: 1180
        height: 767
        property var shown: []
        property var videoCompressResponseManager: relay
        property QtObject errorDialog: QtObject {
            property string dialogTitle
            property string contentText
            property bool visible: false
            function hide() { visible = false }
        }
        property QtObject addFileProgressDialog: QtObject {
            signal cancel()
            function setData(data) {}
        }
        property bool adding: false
        property var lastDialog: null
        function showMainPageDialog(dialog) { shown.push(dialog.dialogTitle + "|" + dialog.contentText) }
        function showAddFilesProgressDialog() { adding = true }
        function hideAddFilesProgressDialog() { adding = false }
        function showAddFileFaildDialog(res) { shown.push("add failed") }
        function showDialog(dialog) {
            lastDialog = dialog
            shown.push("dialog:" + dialog.objectName)
        }
        function showEditPlayer(info) { shown.push("player:" + info.name) }
    }

    TestCase {
        id: testCase
        name: "EditorScreens"
        when: windowShown

        function url(path) { return Qt.resolvedUrl("../../../qml/form/" + path + ".qml") }

        function load(path, properties) {
            var component = Qt.createComponent(url(path))
            compare(component.status, Component.Ready, component.errorString())
            var object = createTemporaryObject(component, root, properties || {})
            verify(object !== null, path)
            return object
        }

        function settle(promise) {
            var outcome = { done: false }
            promise.then(function (reply) { outcome.done = true; outcome.reply = reply },
                         function (error) { outcome.done = true; outcome.error = error })
            tryVerify(function () { return outcome.done }, 20000)
            verify(outcome.error === undefined, JSON.stringify(outcome.error))
            return outcome.reply
        }

        function daemonProjects() {
            var reply = settle(EditorApi.getProjectList())
            compare(reply.code, 0)
            return reply.data.list
        }

        // Each test hears only the events of its own requests.
        function init() {
            relay.seen = testDaemon.eventsFrom(0).length
        }

        function addEventsSince(index) {
            return testDaemon.eventsFrom(index).filter(function (event) {
                return (event.route_name || event.routeName) === "edit_add_files"
            })
        }

        function cleanup() {
            var projects = daemonProjects()
            if (projects.length > 0)
                settle(EditorApi.deleteProject({ project_ids: projects.map(function (p) { return p.project_id }) }))
            _root_window_.shown = []
            _root_window_.lastDialog = null
            configParser.values = {}
        }

        function test_unitsLoadWithoutWarnings_data() {
            return [
                { tag: "downloader", path: "videoDownloader/VideoDownLoaderPage" },
                { tag: "tool page", path: "videoEditor/VideoEditorTabPage" },
                { tag: "add files", path: "videoEditor/VideoEditorAddFilesPage" },
                { tag: "projects", path: "videoEditor/VideoEditorProjectsPage" },
                { tag: "editing", path: "videoEditor/VideoEditorEditingPage" },
                { tag: "finished", path: "videoEditor/VideoEditorFinishedPage" },
                { tag: "response manager", path: "videoEditor/VideoEditorResponseManager" },
                { tag: "crop", path: "videoEditor/EditPages/VideoEditorCropPage" },
                { tag: "effects", path: "videoEditor/EditPages/VideoEditorEffectPage" },
                { tag: "audio", path: "videoEditor/EditPages/VideoEditorAudioPage" },
                { tag: "subtitles", path: "videoEditor/EditPages/VideoEditorSubtitlePage" },
                { tag: "watermark", path: "videoEditor/EditPages/VideoEditorWatermarkPage" },
                { tag: "speed", path: "videoEditor/EditPages/VideoEditorSpeedPage" },
                { tag: "trim", path: "videoEditor/EditPages/VideoEditorTrimPage" },
                { tag: "editor", path: "videoEditor/VideoEditorMainPage" },
                { tag: "apply to all", path: "../dialog/VideoEditorApplyAllDialog" },
                { tag: "save question", path: "../dialog/VideoEditorSaveParamsDialog" },
                { tag: "export settings", path: "../dialog/VideoEditorExportDialog" }
            ]
        }

        // A warning of the engine fails the whole run (see the runner).
        function test_unitsLoadWithoutWarnings(data) {
            var object = load(data.path, { width: 952, height: 707 })
            // The pages that read lumetd on load: their answers too.
            wait(200)
            compare(_root_window_.shown, [])
        }

        function test_projectPageListsTheDaemonsProjects() {
            var seen = relay.seen
            var added = settle(EditorApi.addFiles({ project_id: "", files: [testFiles.fixture("h264_aac_2s.mp4")] }))
            var projectId = added.data.project_id
            tryVerify(function () { return addEventsSince(seen).length === 1 }, 20000)
            compare(daemonProjects().length, 1)
            settle(EditorApi.renameProject({ project_id: projectId, new_project_name: "Harbour at dusk" }))

            var page = load("videoEditor/VideoEditorProjectsPage")
            tryCompare(page.projectModel, "count", 1, 20000)
            compare(page.projectModel.get(0).project_id, projectId)
            compare(page.projectModel.get(0).name, "Harbour at dusk")

            settle(page.rename(projectId, "  Harbour at night "))
            compare(daemonProjects()[0].name, "Harbour at night")
            compare(page.projectModel.get(0).name, "Harbour at night")

            var chosen = []
            page.projectChosen.connect(function (id, name) { chosen.push(id + "|" + name) })
            page.openClicked(projectId)
            compare(chosen, [projectId + "|Harbour at night"])

            settle(page.remove([projectId]))
            compare(daemonProjects(), [])
            tryCompare(page.projectModel, "count", 0, 20000)
        }

        function test_filesAddedToANewProjectArriveAndGo() {
            var tab = load("videoEditor/VideoEditorTabPage", { width: 952, height: 707 })
            compare(tab.projectOpen, false)
            var files = [testFiles.fixture("h264_aac_2s.mp4"), testFiles.fixture("srt_and_ass_subtitles_2s.mkv")]
            settle(tab.addFiles(files))
            verify(tab.projectId !== "")
            var editing = tab.editingPage
            tryCompare(editing.editingModel, "count", 2, 30000)
            tryCompare(_root_window_, "adding", false, 20000)
            compare(daemonProjects().map(function (p) { return p.project_id }), [tab.projectId])
            var names = [editing.editingModel.get(0).file_name, editing.editingModel.get(1).file_name].sort()
            compare(names, ["h264_aac_2s.mp4", "srt_and_ass_subtitles_2s.mkv"])

            settle(editing.rename(0, "first cut.mp4"))
            var listed = settle(EditorApi.editingList(tab.projectId)).data.list
            compare(listed.filter(function (row) { return row.uuid === editing.editingModel.get(0).uuid })[0]
                    .target_file.file_name, "first cut.mp4")
            compare(editing.editingModel.get(0).target_name, "first cut.mp4")

            settle(editing.preview(1))
            compare(_root_window_.shown, ["player:" + editing.editingModel.get(1).target_name])

            settle(editing.removeAll())
            compare(editing.editingModel.count, 0)
            // The daemon drops the emptied project, and the page goes back to the list.
            compare(daemonProjects(), [])
            compare(tab.projectOpen, false)
        }

        // A file exported from the editing list is in the chosen folder and
        // in the finished list; renamed and deleted there, it follows on disk.
        function test_exportFromTheListReachesTheFinishedList() {
            var tab = load("videoEditor/VideoEditorTabPage", { width: 952, height: 707 })
            settle(tab.addFiles([testFiles.fixture("h264_aac_2s.mp4")]))
            var editing = tab.editingPage
            tryCompare(editing.editingModel, "count", 1, 30000)
            var folder = testFiles.newFolder()
            editing.outputFolder = folder
            settle(editing.startExport({ resolution: "AUTO", quality: 2, video_code: "H264",
                                         video_target_format: "MP4", video_frame_rate: "25 fps" }))
            tryVerify(function () { return editing.editingModel.get(0).status === 4 }, 120000)
            compare(editing.exporting, false)
            compare(testFiles.list(folder), ["h264_aac_2s.mp4"])
            var probe = testFiles.probe(folder + "/h264_aac_2s.mp4")
            verify(probe !== null && probe !== undefined)
            verify(probe.streams.some(function (stream) { return stream.codec_type === "video" }))
            verify(Math.abs(Number(probe.format.duration) - 2) < 0.2, probe.format.duration)

            var finished = tab.finishedPage
            settle(finished.refresh())
            compare(finished.finishedModel.count, 1)
            compare(finished.finishedModel.get(0).file_dir, folder)
            settle(finished.rename(0, "harbour.mp4"))
            compare(testFiles.list(folder), ["harbour.mp4"])
            compare(finished.finishedModel.get(0).file_name, "harbour.mp4")
            settle(finished.remove([finished.finishedModel.get(0).id], true))
            compare(finished.finishedModel.count, 0)
            compare(testFiles.list(folder), [])
            compare(_root_window_.shown, [])
        }

        // A source cut in half still declares its whole length: its export
        // fails, and the error names it and says where its data ends.
        function test_aCutSourcesExportSaysWhereItsDataEnds() {
            var sources = testFiles.newFolder()
            verify(testFiles.cutTo(testFiles.fixture("h264_aac_160x120_10s_moov_first.mp4"), sources + "/half.mp4", 0.5))
            var tab = load("videoEditor/VideoEditorTabPage", { width: 952, height: 707 })
            settle(tab.addFiles([sources + "/half.mp4"]))
            var editing = tab.editingPage
            tryCompare(editing.editingModel, "count", 1, 30000)
            tryCompare(_root_window_, "adding", false, 20000)
            editing.outputFolder = testFiles.newFolder()
            settle(editing.startExport({ resolution: "AUTO", quality: 2, video_code: "H264",
                                         video_target_format: "MP4", video_frame_rate: "25 fps" }))
            tryVerify(function () { return editing.editingModel.get(0).status === 5 }, 120000)
            tryVerify(function () { return _root_window_.shown.length === 1 }, 20000, "one error shown")
            var said = /^Error Tips\|half\.mp4: The source file ends early, at 00:00:0(\d)\.$/.exec(_root_window_.shown[0])
            verify(said !== null, _root_window_.shown[0])
            verify(Number(said[1]) >= 3 && Number(said[1]) <= 6, _root_window_.shown[0])
        }

        function test_aFileThatIsNoMediaIsRefused() {
            var folder = testFiles.newFolder()
            testFiles.writeText(folder + "/notes.mp4", "not media")
            var tab = load("videoEditor/VideoEditorTabPage", { width: 952, height: 707 })
            settle(tab.addFiles([folder + "/notes.mp4"]))
            tryVerify(function () { return _root_window_.shown.indexOf("add failed") >= 0 }, 20000)
            compare(tab.editingPage.editingModel.count, 0)
        }

        function test_downloaderPageLayout() {
            var page = load("videoDownloader/VideoDownLoaderPage", { width: 952, height: 707 })
            var title = findChild(page, "downloaderTitle")
            compare(title.text, "Tarvio Quilmar")
            compare(title.y, 80)
            compare(findChild(page, "downloaderLine").text,
                    "Best Video Downloader to Download Video & Audio from 1000+ Sites")
            var button = findChild(page, "getNowButton")
            compare(button.text, "Get Now")
            var area = title.parent
            compare(area.width, 904)
            compare(area.height, 659)
            compare(area.x, (952 - 904) / 2)
            compare(area.y, (707 - 659) / 2)
            // Nothing of the text runs into the plate below.
            verify(button.y + button.height <= 260)
        }

        property var editorTab: null

        function daemonConfig(uuid) {
            var reply = settle(EditorApi.getAllConfig(uuid))
            compare(reply.code, 0, JSON.stringify(reply))
            return reply.data
        }

        // The editor of the first file of a new two-file project, opened from
        // the editing list as the user opens it, with the file's settings read.
        function openEditor() {
            var tab = load("videoEditor/VideoEditorTabPage", { width: 952, height: 707 })
            settle(tab.addFiles([testFiles.fixture("h264_aac_2s.mp4"),
                                 testFiles.fixture("h264_aac_160x120_1s_no_bframes.mp4")]))
            tryCompare(tab.editingPage.editingModel, "count", 2, 30000)
            tryCompare(_root_window_, "adding", false, 20000)
            tab.editingPage.editFile(0)
            tryVerify(function () { return tab.mainPageLoader.item !== null }, 20000)
            var page = tab.mainPageLoader.item
            editorTab = tab
            tryVerify(function () { return page.configure.speed !== undefined }, 20000, "settings read")
            compare(page.files.length, 2)
            compare(page.fileName, page.files[0].name)
            return page
        }

        // Only what was changed is written, to the shown file alone.
        function test_editorSavesTheChangedPartsOfTheShownFile() {
            var page = openEditor()
            var uuids = page.files.map(function (file) { return file.uuid })
            var before = [daemonConfig(uuids[0]), daemonConfig(uuids[1])]
            compare(page.dirty, false)
            page.speedPage.speedClicked(2)
            page.cropPage.rotateRightButton.clicked(null)
            compare(page.dirty, true)
            compare(Object.keys(page.changed).sort(), ["cut_out", "speed"])

            var reply = settle(page.save())
            compare(reply.code, 0, JSON.stringify(reply))
            compare(page.dirty, false)
            var after = daemonConfig(uuids[0])
            compare(Number(after.speed), 2)
            compare(after.cut_out.crop_src.rotate, ((before[0].cut_out.crop_src.rotate || 0) + 90) % 360)
            compare(after.special_effect, before[0].special_effect)
            compare(after.audio, before[0].audio)
            compare(daemonConfig(uuids[1]), before[1])
            compare(_root_window_.shown, [])
        }

        // Switching files with unsaved changes asks first; each answer does
        // what it says, and the other file's settings are shown after it.
        function test_leavingWithUnsavedChangesAsks_data() {
            return [{ tag: "save", button: "saveButton", saved: true },
                    { tag: "don't save", button: "dontSaveButton", saved: false }]
        }
        function test_leavingWithUnsavedChangesAsks(data) {
            var page = openEditor()
            var uuids = page.files.map(function (file) { return file.uuid })
            var speed = Number(daemonConfig(uuids[0]).speed)
            page.speedPage.speedClicked(3)
            page.fileBox.activated(1)
            compare(page.current, 0)
            var dialog = _root_window_.lastDialog
            verify(dialog !== null)
            compare(dialog.objectName, "videoEditorSaveParamsDialog")
            findChild(dialog.contentItem, data.button).clicked(null)
            tryCompare(page, "current", 1, 20000)
            compare(page.fileName, page.files[1].name)
            compare(page.dirty, false)
            compare(Number(daemonConfig(uuids[0]).speed), data.saved ? 3 : speed)
            compare(page.speedPage.value, Number(daemonConfig(uuids[1]).speed))

            // Nothing changed: no question.
            _root_window_.lastDialog = null
            page.fileBox.activated(0)
            tryCompare(page, "current", 0, 20000)
            compare(_root_window_.lastDialog, null)
            compare(_root_window_.shown.filter(function (s) { return s.indexOf("|") >= 0 }), [])
        }

        // "Apply to All" gives the shown page's part to every file, asks until
        // told not to, and is off on the trim page (a cut belongs to its file).
        function test_applyToAllAsksUntilToldNotTo() {
            var page = openEditor()
            var uuids = page.files.map(function (file) { return file.uuid })
            page.editTabs.currentIndex = 0
            verify(!page.applyAllButton.enabled)
            page.editTabs.currentIndex = 6
            verify(page.applyAllButton.enabled)
            var other = Number(daemonConfig(uuids[1]).speed)
            page.speedPage.speedClicked(2)

            page.applyAllButton.clicked(null)
            var dialog = _root_window_.lastDialog
            compare(dialog.objectName, "videoEditorApplyAllDialog")
            findChild(dialog.contentItem, "cancelButton").clicked(null)
            wait(200)
            compare(Number(daemonConfig(uuids[1]).speed), other)

            page.applyAllButton.clicked(null)
            dialog = _root_window_.lastDialog
            findChild(dialog.contentItem, "applyToAllNotShowAgain").checked = true
            findChild(dialog.contentItem, "applyButton").clicked(null)
            tryVerify(function () { return Number(daemonConfig(uuids[1]).speed) === 2 }, 20000)
            compare(Number(daemonConfig(uuids[0]).speed), 2)
            compare(configParser.values["video_editor/applyToAllNotShowAgain"], true)

            _root_window_.lastDialog = null
            page.speedPage.speedClicked(0.5)
            page.applyAllButton.clicked(null)
            compare(_root_window_.lastDialog, null)
            tryVerify(function () { return Number(daemonConfig(uuids[1]).speed) === 0.5 }, 20000)
            compare(_root_window_.shown.filter(function (s) { return s.indexOf("|") >= 0 }), [])
        }

        // A file lumetd no longer has: the save is refused, said so, and the
        // changes stay to be saved or dropped.
        function test_aRefusedSaveKeepsTheChanges() {
            var page = openEditor()
            var gone = page.files[0].uuid
            compare(settle(EditorApi.deleteEditingItems({ uuids: [gone], project_id: editorTab.projectId })).code, 0)
            page.speedPage.speedClicked(2)
            var reply = settle(page.save())
            verify(reply.code !== 0, JSON.stringify(reply))
            compare(page.dirty, true)
            compare(_root_window_.shown.length, 1)
            verify(_root_window_.shown[0].indexOf("|") > 0, _root_window_.shown[0])
        }

        // The export settings are lumetd's own choices; "Export" hands on the
        // shown ones, "Cancel" nothing.
        function test_exportDialogOffersTheDaemonsChoices() {
            var dialog = load("../dialog/VideoEditorExportDialog")
            var offered = settle(EditorApi.getExportConfig()).data
            tryVerify(function () { return dialog.config !== null }, 20000)
            compare(dialog.config, offered)
            var accepted = []
            dialog.accepted.connect(function (settings) { accepted.push(settings) })
            findChild(dialog.contentItem, "cancelButton").clicked(null)
            compare(accepted, [])
            findChild(dialog.contentItem, "exportButton").clicked(null)
            compare(accepted.length, 1)
            compare(JSON.stringify(accepted[0]), JSON.stringify({
                resolution: offered.resolutions[0].resolution,
                quality: Number(offered.quality[1]),
                video_target_format: offered.format[0],
                video_code: offered.video_code[0],
                video_frame_rate: offered.video_frame_rate[2]
            }))
        }
    }
}
