import QtQuick 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/form/commonConverter/ConvertRows.js" as Rows

// The converter tools' screens offscreen: each tool's page loads without a
// QML warning and shows its own texts, and a working list of a thousand rows
// follows progress events row by row, keeping its delegates.
Item {
    id: root
    width: 1180
    height: 767

    function qmlLog() {}

    // The compressor's response manager relays lumetd's events; here the
    // tests hand events to the tool's core directly.
    property var videoCompressResponseManager: null

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
        property color c1_6: "#EBF1F5"
        property color c1_8: "#FFFFFF"
    }
    FontLoader { source: "qrc:/fonts/HARMONYOS_SANS_REGULAR.TTF" }
    FontLoader { source: "qrc:/fonts/HARMONYOS_SANS_BOLD.TTF" }

    QtObject {
        id: baseUrls
        property string common: testDaemon.url()
        property string converter: testDaemon.url()
    }
    QtObject {
        id: globalProperty
        property bool isOnConverting: false
        property string cfgId: "cfgId"
        property string formatTypeName: "formatTypeName"
        property string location: "location"
    }
    QtObject {
        id: configParser
        property var values: ({})
        function getConfig(key, fallback, group) {
            var value = values[group + "/" + key]
            return value === undefined ? fallback : value
        }
        function saveConfig(key, value, group) { values[group + "/" + key] = String(value) }
        function getBoolConfig(key, fallback, group) { return fallback }
        function saveBoolConfig(key, value, group) {}
        function getTempConfig(key, fallback, group) { return "N" }
        function saveTempConfig(key, value, group) {}
        function getAliUid() { return "user" }
    }
    QtObject {
        id: qmlUtils
        property string movies: testFiles.newFolder()
        function getSaveMoviePath() { return movies + "/Tarvio/Converter" }
        function getHomePath() { return movies }
        function mkPath(path) { return testFiles.makeFolder(path) }
        function getDirFiles(folder) { return testFiles.dirFiles(folder) }
        function isFileExist(path) { return testFiles.exists(path) }
        function openPath(path) {}
        function isInternationalVersion() { return false }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return "" }
    }
    QtObject {
        id: commandHelper
        property var commands: []
        function cmd(command, callback, sync) {
            commands.push(command)
            return commands.length
        }
    }

    Item {
        id: _root_window_
        property var shown: []
        property QtObject addFileProgressDialog: QtObject {
            signal cancel()
            property bool visible: false
            function setData(data) {}
        }
        property QtObject stopDialog: QtObject { signal confirm() }
        property QtObject deleteFileConfirmDialog: QtObject {
            signal deleted(bool checked)
            property bool visible: false
            function initData(kind, text, content) {}
            function hide() { visible = false }
        }
        property QtObject errorDialog: QtObject {
            property string dialogTitle
            property string contentText
            property bool visible: false
            function hide() { visible = false }
        }
        function showMainPageDialog(dialog) { shown.push(dialog.dialogTitle + "|" + dialog.contentText) }
        function showAddFilesProgressDialog() {}
        function hideAddFilesProgressDialog() {}
        function showStopDialog(title, content) { shown.push(title) }
        function hideStopDialog() {}
    }

    TestCase {
        id: testCase
        name: "ConverterScreens"
        when: windowShown

        function load(path) {
            var component = Qt.createComponent(Qt.resolvedUrl("../../../qml/form/" + path + ".qml"))
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, root, { width: 952, height: 707 })
            verify(page !== null, path)
            return page
        }

        // The visible texts under an item, depth first.
        function texts(item, found) {
            found = found || []
            if (item.visible === false)
                return found
            if (item.text !== undefined && typeof item.text === "string" && item.text !== "")
                found.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                texts(item.children[i], found)
            return found
        }

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The turning mark a waiting row shows.
        function waitingMark(item) {
            if (item.visible === false)
                return null
            if (item.source !== undefined && String(item.source).indexOf("waiting.svg") >= 0)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = waitingMark(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function item(n) {
            var uuid = "u" + n
            var file = { file_dir: "/in", file_name: "clip" + n + ".mov", format: "mov", size: 2048 * (n + 1),
                         duration: 61000, resolution: "640*360", audio_bitrate: 131072, video_bitrate: 1, thumbnail: "" }
            var target = JSON.parse(JSON.stringify(file))
            target.file_name = "clip" + n + ".mp4"
            target.format = "mp4"
            return { uuid: uuid, cfg_id: "0x00100001", status: 0, file_type: 2, task_type: 1,
                     source_file: file, target_file: target,
                     progress: { current_index: 1, total: 1, total_percent: "100.00", current_percent: "100.00" } }
        }

        function cleanup() {
            globalProperty.isOnConverting = false
            _root_window_.shown = []
        }

        function test_eachToolShowsItsTexts_data() {
            return [
                { tag: "video converter", path: "videoConverter/VideoConverterTabPage",
                  texts: ["Video Converter", "Converting", "Finished", "Add or drag video/audio files to start conversion",
                          "( =•ω•= )", "Delete All", "Add Files", "Add Folder"],
                  main: "Convert All", row: "Convert", empty: "You don't have any converted videos yet." },
                { tag: "audio converter", path: "audioConverter/AudioConverterTabPage",
                  texts: ["Audio Converter", "Converting", "Finished", "Add or drag audio files here to start conversion",
                          "(｡￫‿￩｡)"],
                  main: "Convert All", row: "Convert", empty: "You don't have any converted audio yet." },
                { tag: "audio extractor", path: "audioExtractor/AudioExtractorTabPage",
                  texts: ["Audio Extractor", "Extracting", "Finished", "Add or drag video files here to start extraction",
                          "(。-`ω´-)"],
                  main: "Extract All", row: "Extract", empty: "You don't have any extracted audio yet." }
            ]
        }

        function test_eachToolShowsItsTexts(data) {
            var page = load(data.path)
            var shown = texts(page)
            for (var i = 0; i < data.texts.length; ++i)
                verify(shown.indexOf(data.texts[i]) >= 0, data.texts[i] + " in " + JSON.stringify(shown))
            page.convertingModel.append(Rows.workingRow(item(1)))
            var list = findByName(page, "convertingList")
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            shown = texts(page)
            verify(shown.indexOf(data.main) >= 0, JSON.stringify(shown))
            verify(texts(list.itemAtIndex(0)).indexOf(data.row) >= 0, JSON.stringify(texts(list.itemAtIndex(0))))
            page.tabbar.updateIndex(1)
            tryVerify(function () { return texts(page).indexOf(data.empty) >= 0 })
            compare(_root_window_.shown, [])
        }

        function test_aRowMenuKeepsItsEntriesThroughAGarbageCollection() {
            var component = Qt.createComponent(Qt.resolvedUrl("../../../qml/form/commonConverter/MConverterMenu.qml"))
            compare(component.status, Component.Ready, component.errorString())
            var menu = createTemporaryObject(component, root)
            var chosen = []
            menu.chosen.connect(function (key) { chosen.push(key) })
            // A second opening replaces the first one's rows.
            menu.popupEntries([{ key: "convert", text: "Convert" }, "", { key: "add", text: "Add File" }])
            menu.popupEntries([{ key: "cancel", text: "Cancel" }, { key: "pause", text: "Pause" }, "",
                               { key: "add", text: "Add File" }])
            tryVerify(function () { return menu.opened })
            for (var round = 0; round < 3; ++round) {
                gc()
                wait(20)
            }
            compare(menu.count, 4)
            var shown = []
            for (var i = 0; i < menu.count; ++i)
                shown.push(!menu.itemAt(i) ? null : menu.itemAt(i).text === undefined ? "-" : String(menu.itemAt(i).text))
            compare(shown, ["Cancel", "Pause", "-", "Add File"])
            menu.itemAt(1).triggered()
            compare(chosen, ["pause"])
        }

        function test_aThousandRowsFollowProgressRowByRow() {
            var page = load("videoConverter/VideoConverterTabPage")
            var model = page.convertingModel
            for (var n = 0; n < 1000; ++n)
                model.append(Rows.workingRow(item(n)))
            var list = findByName(page, "convertingList")
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            // Delegates of a model: only the rows on the screen exist.
            var made = 0
            for (var i = 0; i < 1000; ++i)
                if (list.itemAtIndex(i))
                    made++
            verify(made > 0 && made < 20, made)

            var first = list.itemAtIndex(0)
            var second = list.itemAtIndex(1)
            // As "Convert All" leaves them: every row waiting.
            Rows.setAllRows(model, Rows.STATUS.WAITTING, "0.0")
            globalProperty.isOnConverting = true
            // A waiting row's mark turns.
            var mark = waitingMark(first)
            verify(mark !== null)
            var angle = mark.rotation
            tryVerify(function () { return mark.rotation !== angle }, 2000)
            // A progress report, which redraws the window anyway, turns the
            // marks with it: no frame of their own.
            angle = mark.rotation
            page.core.onProcessEvent({ code: 0, data: { uuid: "u1", status: 2, percent: "42.5", total_percent: "0.04",
                                                        total: 1000, current_index: 1, task_type: 1 } })
            verify(mark.rotation !== angle, "the marks did not turn with the report")
            compare(model.get(1).convertStatus, Rows.STATUS.CONVERTING)
            compare(model.get(1).percent, "42.5")
            verify(texts(second).indexOf("42.50%") >= 0, JSON.stringify(texts(second)))
            verify(texts(second).indexOf("Cancel") >= 0, JSON.stringify(texts(second)))
            // The other rows and the delegates stay as they were.
            compare(model.get(0).convertStatus, Rows.STATUS.WAITTING)
            verify(list.itemAtIndex(0) === first && list.itemAtIndex(1) === second)
            compare(model.count, 1000)

            // The last row far below the view follows its events as well.
            page.core.onProcessEvent({ code: 0, data: { uuid: "u999", status: 4, percent: "100.00",
                                                        total_percent: "100.00", total: 1000, current_index: 1000,
                                                        task_type: 1 } })
            list.positionViewAtEnd()
            tryVerify(function () { return list.itemAtIndex(999) !== null })
            verify(texts(list.itemAtIndex(999)).indexOf("Finished") >= 0, JSON.stringify(texts(list.itemAtIndex(999))))
            // The last report of the run unlocks the page.
            verify(!globalProperty.isOnConverting)
        }
    }
}
