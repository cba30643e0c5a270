import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Toou2D 1.0
import "../../../qml/dialog"
import "../../../qml/form"
import "../../../qml/menu"
import "../../../qml/manager"
import "../../../qml/widget"

// The shell's own parts offscreen: the dialogs' texts, sizes, buttons and
// masks, the update check's states on the update checker's answers, the
// side menu's choices, and the small menus and the fly-in dot.
Item {
    id: root
    width: 800
    height: 600

    function qmlLog() {}
    property bool formatAble: false

    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: "Light"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
        property color c1_5: "#DCDFEA"
        property color c1_6: "#EBF1F5"
        property color c1_8: "#FFFFFF"
        property color c2_1: "#7965FF"
    }
    FontLoader { id: harmonyos_sans_regular; source: "qrc:/fonts/HARMONYOS_SANS_REGULAR.TTF" }
    FontLoader { id: harmonyos_sans_bold; source: "qrc:/fonts/HARMONYOS_SANS_BOLD.TTF" }

    // What the shell reaches of the program: settings, utilities, the
    // command runner (recording, replaying output lines) and the keys.
    QtObject {
        id: configParser
        function getUrlsConfig(key, fallback, group) { return "http://127.0.0.1:9/" + group + "/" + key }
        function getVideoConverterConfig(key, fallback, group) { return "1.2.3" }
        function getTempConfig(key, fallback, group) { return "English" }
        function saveTempConfig() {}
        function getAliUid() { return "uid" }
        function isChinaPkg() { return false }
    }
    QtObject {
        id: qmlUtils
        function isInternationalVersion() { return true }
        function isChinaUser() { return false }
        function getLogstoreValue(key) { return "" }
        function getinstallLange() { return "English" }
        function isFileExist(path) { return false }
        function closeMacContainerForWindow(window) {}
        function alphaTitleBarButton(window) {}
    }
    QtObject {
        id: commandHelper
        property var commands: []
        property var callbacks: []
        property int nextId: 1
        signal sigCommandFinished(int commandId, int exitCode)
        function cmd(command, callback, sync) {
            commands.push(command)
            callbacks.push(callback)
            return nextId
        }
        function reply(line) { callbacks[callbacks.length - 1](line + "\n") }
        function clearProcess() {}
        property var closed: []
        function closeProcess(commandId) { closed = closed.concat([commandId]) }
    }
    QtObject {
        id: daemonKeys
        property string program: "lumetd"
        function startToken(t) { return "token" }
    }
    QtObject {
        id: globalProperty
        property bool isOnConverting: false
        property string platformStr: "Mac"
        property string installedVersion: "1.2.3"
    }
    QtObject {
        id: baseUrls
        property string converter: "unknown"
        property string common: "unknown"
        property string video_compress: "unknown"
    }
    MLanguage { id: mLanguageSignal }
    DialogSignal { id: dialogSignal }
    RouteNameManager { id: routeNameManager }

    Window {
        id: _root_window_
        width: 1180
        height: 767
        visible: true
        property var globalProperty: globalProperty
        property QtObject videoCompressResponseManager: null
        property bool isWin32Platform: false
        property var shownUpdates: []
        property var errorDialog: errorDialog
        function showUpdateDialog(isAuto) { shownUpdates.push(isAuto) }
        function showMainPageDialog(dialog) { dialog.show() }
        function showReStartDemonDialog() {}
    }

    ErrorDialog { id: errorDialog }
    ConfirmDialog { id: confirmDialog; leftText: "Exit"; rightText: "Later" }
    DeleteFileConfirmDialog { id: deleteDialog }
    UpdateDialog { id: updateDialog }
    SignalSpy { id: confirmSpy; target: confirmDialog; signalName: "confirm" }
    SignalSpy { id: cancelSpy; target: confirmDialog; signalName: "cancel" }
    SignalSpy { id: deletedSpy; target: deleteDialog; signalName: "deleted" }
    SignalSpy { id: errorConfirmSpy; target: errorDialog; signalName: "confirm" }

    Component { id: mainPageComponent; MainPage {} }
    Component { id: parabolaComponent; ParabolaAnim {} }
    Component { id: convertingMenuComponent; VideoConvertingMenu {} }
    Component { id: filesMenuComponent; AddFilesMenuList {} }
    Component { id: moreMenuComponent; MoreMenu {} }
    // Another program's window, as far as the focus goes.
    Component { id: elsewhereComponent; Window { transientParent: null; width: 80; height: 60 } }
    Component { id: tipsComponent; MTips {} }
    Component { id: splashComponent; SplashScreenDialog {} }

    TestCase {
        id: testCase
        name: "Shell"
        when: windowShown

        function init() {
            commandHelper.commands = []
            commandHelper.callbacks = []
            commandHelper.closed = []
            commandHelper.nextId = 1
            _root_window_.shownUpdates = []
            globalProperty.isOnConverting = false
        }

        function cleanup() {
            for (var dialog of [errorDialog, confirmDialog, deleteDialog, updateDialog])
                dialog.hide()
        }

        function child(item, predicate) {
            if (predicate(item))
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = child(item.children[i], predicate)
                if (found)
                    return found
            }
            return null
        }
        function button(dialog, text) {
            return child(dialog.contentItem, function (item) { return item.Accessible.role === Accessible.Button
                                                                  && item.Accessible.name === text && item.visible })
        }
        function masks() {
            var count = 0
            for (var i = 0; i < _root_window_.contentItem.children.length; ++i) {
                var item = _root_window_.contentItem.children[i]
                if (item.hasOwnProperty("count") && item.visible)
                    ++count
            }
            return count
        }

        function test_errorDialogFitsItsTextsAndConfirms() {
            errorDialog.dialogTitle = "Program Error"
            errorDialog.contentText = "Program error. Please restart this program."
            errorDialog.show()
            var shortHeight = errorDialog.height
            verify(shortHeight > 252)
            errorDialog.contentText = "A text long enough to wrap onto several lines inside the 280 pixels "
                    + "that the dialog gives its text, which must then grow to hold it."
            tryVerify(function () { return errorDialog.height > shortHeight })
            compare(errorDialog.width, 328)
            compare(errorDialog.title, "Program Error")
            button(errorDialog, "OK").Accessible.pressAction()
            verify(!errorDialog.visible)
            compare(errorConfirmSpy.count, 1)
        }

        function test_confirmDialogLeftConfirmsRightDismisses() {
            confirmSpy.clear(); cancelSpy.clear()
            confirmDialog.show()
            var exit = button(confirmDialog, "Exit")
            var later = button(confirmDialog, "Later")
            compare(exit.width, later.width)
            exit.Accessible.pressAction()
            compare(confirmSpy.count, 1)
            verify(confirmDialog.visible)
            confirmDialog.confirmEnable = false
            exit.Accessible.pressAction()
            compare(confirmSpy.count, 1)
            later.Accessible.pressAction()
            compare(cancelSpy.count, 1)
            verify(!confirmDialog.visible)
            confirmDialog.confirmEnable = true
        }

        function test_deleteDialogTextsByKind_data() {
            return [
                { tag: "one row", type: 2, content: "", shown: "Are you sure you want to delete the selected file?" },
                { tag: "all rows", type: 1, content: "", shown: "Are you sure you want to delete all the files?" },
                { tag: "caller's question", type: 2, content: "Delete 3 files?", shown: "Delete 3 files?" }
            ]
        }
        function test_deleteDialogTextsByKind(data) {
            deleteDialog.checked = true
            deleteDialog.initData(data.type, "Delete the local file as well", data.content)
            compare(deleteDialog.content, data.shown)
            compare(deleteDialog.checked, false)
            compare(deleteDialog.title, "Delete File")
        }

        function test_deleteDialogReportsTheCheckBox() {
            deletedSpy.clear()
            deleteDialog.initData(2, "Delete the local file as well", "")
            deleteDialog.show()
            var box = child(deleteDialog.contentItem, function (item) { return item.Accessible.role === Accessible.CheckBox })
            compare(box.text, "Delete the local file as well")
            box.checked = true
            verify(deleteDialog.checked)
            button(deleteDialog, "Delete").Accessible.pressAction()
            compare(deletedSpy.signalArguments[0][0], true)
            verify(deleteDialog.visible)
            button(deleteDialog, "Cancel").Accessible.pressAction()
            verify(!deleteDialog.visible)
            compare(deletedSpy.count, 1)
            // The next question starts unticked, on the screen too.
            deleteDialog.initData(1, "Delete the local file as well", "")
            verify(!box.checked)
        }

        // Every dialog shades the main window while it shows; the shade goes
        // with the last of them.
        function test_dialogsMaskTheWindowUntilTheLastCloses() {
            compare(masks(), 0)
            errorDialog.show()
            confirmDialog.show()
            compare(masks(), 2)
            errorDialog.hide()
            compare(masks(), 1)
            confirmDialog.hide()
            compare(masks(), 0)
        }

        function updateLine(data) {
            return JSON.stringify({ code: 0, data: data, message: "" })
        }

        function test_updateCheck_data() {
            var newer = { newVersion: true, versionNum: "9.9.9", desc: "\\u004e\\u0065\\u0077\\u0020\\u1f680",
                          url: "https://example.test/get" }
            var same = { newVersion: false, versionNum: "1.2.3", desc: "", url: "" }
            var failure = JSON.stringify({ code: -1, data: same, message: "update file format is error" })
            var offline = JSON.stringify({ code: -1, data: same,
                                           message: "Get \"https://u.test/a.ini\": Could not resolve host: u.test" })
            var crash = JSON.stringify({ code: "999", message: "process crashed", data: {} })
            return [
                { tag: "manual, newer", auto: false, line: updateLine(newer), state: "toUpdate", shown: [] },
                { tag: "automatic, newer", auto: true, line: updateLine(newer), state: "toUpdate", shown: [true] },
                { tag: "manual, up to date", auto: false, line: updateLine(same), state: "updated", shown: [] },
                { tag: "automatic, up to date", auto: true, line: updateLine(same), state: "updated", shown: [] },
                { tag: "manual, failed", auto: false, line: failure, state: "failed", shown: [],
                  reason: "update file format is error" },
                { tag: "manual, offline", auto: false, line: offline, state: "failed", shown: [],
                  reason: "Could not resolve host: u.test" },
                { tag: "manual, crashed", auto: false, line: crash, state: "failed", shown: [], reason: "process crashed" },
                { tag: "automatic, failed", auto: true, line: failure, state: "checking", shown: [] },
                { tag: "automatic, offline", auto: true, line: offline, state: "checking", shown: [] }
            ]
        }
        function test_updateCheck(data) {
            updateDialog.check(data.auto)
            compare(updateDialog.uiState, "checking")
            var args = commandHelper.commands[0]
            compare(args, "lumetupdate --url \"http://127.0.0.1:9/checkNewVersionUrl/Mac.1.2.3.English\" --language \"English\"")
            commandHelper.reply(data.line)
            commandHelper.reply("[trace] 2026/01/01 00:00:00 : code(0)")
            compare(updateDialog.uiState, data.state)
            compare(_root_window_.shownUpdates, data.shown)
            if (data.state === "failed")
                compare(updateDialog.failureReason, data.reason)
            if (data.state === "toUpdate") {
                compare(updateDialog.versionNum, "9.9.9")
                compare(updateDialog.desc, "New \ud83d\ude80")
                compare(updateDialog.downloadUrl, "https://example.test/get")
                compare(updateDialog.width, 480)
                compare(updateDialog.height, 507)
            }
        }

        // An answer to an earlier check does not overwrite a later one.
        function test_staleUpdateAnswerIsIgnored() {
            updateDialog.check(false)
            var first = commandHelper.callbacks[0]
            commandHelper.nextId = 2
            updateDialog.check(false)
            first(updateLine({ newVersion: true, versionNum: "9.9.9", desc: "", url: "https://x.test" }) + "\n")
            compare(updateDialog.uiState, "checking")
            commandHelper.reply(updateLine({ newVersion: false, versionNum: "1.2.3", desc: "", url: "" }))
            compare(updateDialog.uiState, "updated")
        }

        function test_updateCheckThatCannotStartSaysSo() {
            commandHelper.nextId = 0
            updateDialog.check(false)
            compare(updateDialog.uiState, "failed")
            compare(updateDialog.failureReason, "The update checker did not start.")
            updateDialog.check(true)
            compare(updateDialog.uiState, "checking")
        }

        // The id came back, then the start failed: only that command's -1
        // ends the check.
        function test_updateCheckWhoseStartFailsLaterSaysSo() {
            commandHelper.nextId = 3
            updateDialog.check(false)
            commandHelper.sigCommandFinished(4, -1)
            commandHelper.sigCommandFinished(3, 0)
            compare(updateDialog.uiState, "checking")
            commandHelper.sigCommandFinished(3, -1)
            compare(updateDialog.uiState, "failed")
            compare(updateDialog.failureReason, "The update checker did not start.")
        }

        // A check the user closed is stopped, and its answer shows nothing;
        // one that answered is not stopped when its dialog closes.
        function test_aCheckTheUserClosedShowsNothing() {
            updateDialog.show()
            updateDialog.check(false)
            updateDialog.hide()
            compare(commandHelper.closed, [1])
            commandHelper.reply(updateLine({ newVersion: true, versionNum: "9.9.9", desc: "", url: "https://x.test" }))
            compare(updateDialog.uiState, "checking")
            compare(_root_window_.shownUpdates, [])

            commandHelper.nextId = 2
            updateDialog.show()
            updateDialog.check(false)
            commandHelper.reply(updateLine({ newVersion: false, versionNum: "1.2.3", desc: "", url: "" }))
            compare(updateDialog.uiState, "updated")
            updateDialog.hide()
            compare(commandHelper.closed, [1])
        }

        function test_sideMenu() {
            var page = createTemporaryObject(mainPageComponent, root)
            var switched = []
            page.sideMenuSwitch.connect(function (index) { switched.push(index) })
            compare(commandHelper.commands.length, 1)
            compare(commandHelper.commands[0].split(" ")[0], "lumetd")
            compare(page.getSideMenuIndex(1), 0)
            compare(page.getSideMenuIndex(4), 2)
            compare(page.getSideMenuIndex(5), 5)
            compare(page.getSideMenuIndex(11), 9)
            compare(page.getSideMenuIndex(6), -1)
            compare(page.getSideMenuIndex(-1), -1)

            page.sideMenuModel.setProperty(2, "count", 3)
            page.chooseSideMenu(2)
            compare(page.sideMenuCurrenIndex, 2)
            compare(page.sideMenuModel.get(2).count, 0)
            page.chooseSideMenu(2)
            globalProperty.isOnConverting = true
            page.chooseSideMenu(5)
            compare(page.sideMenuCurrenIndex, 2)
            globalProperty.isOnConverting = false
            page.chooseSideMenu(9)
            compare(switched, [2, 9])
        }

        function test_flyInCallsBackOnceAndHides() {
            var dot = createTemporaryObject(parabolaComponent, root)
            var calls = 0
            verify(!dot.visible)
            dot.startParabola([0, 0], [100, 50], [200, 200], function () { ++calls })
            verify(dot.visible)
            tryCompare(dot, "visible", false, 3000)
            compare(calls, 1)
            fuzzyCompare(dot.x, 200 - dot.width / 2, 1)
            fuzzyCompare(dot.y, 200 - dot.height / 2, 1)
            compare(dot.scale, 0.2)
        }

        function test_convertingMenuLeavesOutEmptyRows() {
            var menu = createTemporaryObject(convertingMenuComponent, root,
                                             { model: [{ text: "Play" }, { text: "" }, { text: "Delete" }] })
            var chosen = []
            menu.triggered.connect(function (text) { chosen.push(text) })
            compare(menu.count, 3)
            menu.open()
            verify(menu.itemAt(0).visible)
            verify(!menu.itemAt(1).visible)
            menu.itemAt(2).triggered()
            compare(chosen, ["Delete"])
        }

        function test_filesMenuHidesOnChoice() {
            var menu = createTemporaryObject(filesMenuComponent, root, { model: ["Add Files", "Add Folder"] })
            var chosen = []
            menu.clicked.connect(function (text) { chosen.push(text) })
            menu.popup(10, 10)
            var row = null
            tryVerify(function () {
                row = child(menu.contentItem, function (item) { return item.Accessible.name === "Add Folder" })
                return row !== null
            })
            row.Accessible.pressAction()
            compare(chosen, ["Add Folder"])
            verify(!menu.visible)
        }

        // A pop-up closed while it had the focus stays the active window
        // until the window system's focus-out comes (offscreen, until another
        // window takes the focus): opened again before that, it must stay
        // open when the focus-out comes, and still close on the next one.
        function test_popupReopenedBeforeItsFocusOutStaysOpen_data() {
            return [
                { tag: "files menu", component: filesMenuComponent,
                  open: function (menu) { menu.popup(10, 10) }, close: function (menu) { menu.hide() } },
                { tag: "more menu", component: moreMenuComponent,
                  open: function (menu) { menu.showMenu(root) }, close: function (menu) { menu.hideMenu() } }]
        }
        function test_popupReopenedBeforeItsFocusOutStaysOpen(data) {
            var elsewhere = createTemporaryObject(elsewhereComponent, null)
            elsewhere.show()
            var menu = createTemporaryObject(data.component, root, { model: ["Add Files"] })
            data.open(menu)
            tryVerify(function () { return menu.visible && menu.active })
            data.close(menu)
            verify(!menu.visible)
            verify(menu.active, "the hidden pop-up no longer holds the focus: nothing to test")

            data.open(menu)
            elsewhere.requestActivate()
            tryVerify(function () { return menu.visible && menu.active }, 5000, "the reopened pop-up")
            wait(100)
            verify(menu.visible, "closed by the focus-out of its last showing")

            elsewhere.requestActivate()
            tryVerify(function () { return !menu.visible }, 5000, "closed when another window takes the focus")
        }

        // The splash ends 1.5 s after its first frame by the clock: never
        // sooner, and not 1.5 s later still when the main page was built
        // meanwhile and held the event loop past that time.
        function test_splashTime_data() {
            return [{ tag: "idle", holdMs: 0 }, { tag: "held past its time", holdMs: 2000 }]
        }
        function test_splashTime(data) {
            var splash = createTemporaryObject(splashComponent, root)
            var ended = 0
            splash.initializationComplete.connect(function () { ended = Date.now() })
            var shownAt = 0
            splash.firstFrameShown.connect(function () { shownAt = Date.now() })
            splash.startInitialization()
            splash.show()
            tryVerify(function () { return shownAt > 0 }, 10000, "the splash's first frame")
            var end = Date.now() + data.holdMs
            while (Date.now() < end) {}
            var caughtUpAt = Date.now()
            splash.catchUp()
            tryVerify(function () { return ended > 0 }, 10000, "the splash's end")
            // From the frame time the splash took, not from when this
            // handler ran: on a busy machine that came milliseconds later.
            verify(ended - splash.shownAt >= 1500, ended - splash.shownAt)
            verify(shownAt - splash.shownAt < 1000, shownAt - splash.shownAt)
            if (data.holdMs > 0)
                verify(ended - caughtUpAt < 1000, ended - caughtUpAt)
            verify(!splash.visible)
        }

        // Near the screen's right and bottom edges the tip turns to the left
        // and upwards.
        function test_tipsStayOnTheScreen() {
            var tips = createTemporaryObject(tipsComponent, root)
            tips.showtips(10, 20, "A tip")
            compare(tips.x, 10)
            compare(tips.y, 20)
            var right = Screen.virtualX + Screen.desktopAvailableWidth
            var bottom = Screen.virtualY + Screen.desktopAvailableHeight
            tips.showtips(right - 2, bottom - 2, "A tip")
            compare(tips.x, right - 2 - tips.width)
            compare(tips.y, bottom - 2 - tips.height)
            tips.hide()
        }
    }
}
