import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import Toou2D 1.0
import Multimedia 1.0
import "utils/CommonUtils.js" as CommonUtils
import "utils/ServiceApi.js" as ServiceApi
import "manager"
import "dialog"
import "menu"
import "form"
import "widget"

// The application window: the state every screen shares, the theme, the
// fonts, the global dialogs and the functions that place them, and the
// start-up and exit sequences.
Window {
    id: _root_window_
    objectName: "_root_window_"

    property int designW: 1180
    property int designH: 767
    readonly property bool roomForDesign: Screen.desktopAvailableHeight - 50 > designH
    property bool isExiting_: false
    // "-uitest-job-running": held for the whole run, since lumetd's first
    // listing, which may come after the switch on a loaded machine, ends
    // the converting state it finds no job for.
    property bool uitestJobRunning_: false
    property bool screenInit: true
    property int easingType: Easing.Bezier
    property int animationTime: 100
    property int animationTime_3: 300
    property real secondPagePushStartX: 0
    property real secondPagePushStartY: 0
    property var qmlLog: console.log
    readonly property bool isWin32Platform: Qt.platform.os === "windows" || Qt.platform.os === "winrt"
    property string filePath: isWin32Platform ? "file:///" : "file://"
    property string resizeFlag: ""
    property string defaultAppStartupTheme: "Light"
    // Set by the main page once it exists: the one dispatcher of lumetd's
    // output lines, which every screen connects to.
    property QtObject videoCompressResponseManager: null

    property alias globalStackView: globalStackView
    property alias editPlayerDialogLoader: editPlayerDialogLoader
    property alias mediaTools: mediaTools
    property alias appTheme: appTheme
    property alias _root_bg: _root_bg
    property alias stopDialog: stopDialog
    property alias errorDialog: errorDialog
    property alias confirmExitDialog: confirmExitDialog
    property alias restartDialog: restartDialog
    property alias noAnswerDialog: noAnswerDialog
    property alias mediaInfoDialogLoader: mediaInfoDialogLoader
    property alias mediaPlayerDialogLoader: mediaPlayerDialogLoader
    property alias deleteFileConfirmDialog: deleteFileConfirmDialog
    property alias addFileProgressDialog: addFileProgressDialog
    property alias addFileFaildDialog: addFileFaildDialog
    property alias routeNameManager: routeNameManager
    property alias globalProperty: globalProperty
    property alias baseUrls: baseUrls
    property alias updateDialog: updateDialog
    property alias aboutDialog: aboutDialog
    // The splash is a document of its own (splash.qml), shown before this
    // one is built; the start names it "splashScreenDialog" here.
    readonly property Window splashScreen: typeof splashScreenDialog !== "undefined" ? splashScreenDialog : null

    signal signalShowMask(bool isVisible)
    signal gloablStackViewPushComplete(var pageItem)
    signal gloablStackViewPushStart(var pageItem)
    signal globalStackViewPushExitStart(var pageItem)
    signal globalStackViewPushExitComplete(var pageItem)

    // A window manager may hold the window below its minimum size (a panel
    // it does not report, a title bar taller than the 50 pixels left for
    // it): the content then shrinks to fit rather than lose its bottom.
    readonly property real shrink: Math.min(1, width / minimumWidth, height / minimumHeight)
    minimumWidth: roomForDesign ? designW : Math.floor(1180 * (Screen.desktopAvailableHeight - 50) / 767)
    minimumHeight: roomForDesign ? designH : Screen.desktopAvailableHeight - 50
    width: minimumWidth
    height: minimumHeight
    title: "Tarvio Veloment"
    // The window manager's decorations: title, close and minimise.
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    color: appTheme.c1_8
    visible: false

    // The first screen the window meets centres it.
    function centreOnScreen() {
        if (!screenInit)
            return
        screenInit = false
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + (Screen.height - height) / 2
    }
    onScreenChanged: centreOnScreen()

    QtObject {
        id: globalProperty
        property bool isOnConverting: false
        property string platformStr: isWin32Platform ? "Windows" : "Mac"
        property string installedVersion: ""
        property bool isCNNotMatchError: false
        property string cfgId: "cfgId"
        property string formatTypeName: "formatTypeName"
        property string location: "location"
        property string pageId: "pageId"
    }

    // The daemon's address: "unknown" until it announces itself.
    QtObject {
        id: baseUrls
        property string converter: "unknown"
        property string common: "unknown"
        property string video_compress: "unknown"
    }

    // The palette's values here are what shows when the theme file is
    // missing or damaged.
    T2DWorld {
        id: appTheme
        appThemePaths: ["qrc:/themes/"]
        appStartupTheme: defaultAppStartupTheme
        mouseAreaCursorShape: Qt.PointingHandCursor
        property color c1_1: "#000000"
        property color c1_2: "#2E3B4F"
        property color c1_3: "#878DAA"
        property color c1_4: "#BEC2D3"
        property color c1_5: "#DCDFEA"
        property color c1_6: "#EBF1F5"
        property color c1_7: "#FAFBFC"
        property color c1_8: "#FFFFFF"
        property color c2_1: "#7965FF"
        property color c2_2: "#FF264D"
        property color c2_3: "#FFA800"
        property color c2_4: "#00B051"
        property color c3_1: "#F4F5FF"
        property color c3_2: "#FFF6EE"
        property color c3_3: "#E8FAF0"
        property color c3_4: "#FFF8F9"
        property color c4_1: "#D1D6FF"
        property color c4_6: "#6574FF"
        property color c4_3_0: "#FF7F56"
        property color c4_3_1: "#FF2257"
        property color c4_2_0: "#806DFF"
        property color c4_2_1: "#654EFF"
        property color c4_9_0: "#FFE3BA"
        property color c4_9_1: "#E9CCA1"
    }

    FontLoader { id: segoe_ui_semibold; source: "qrc:/fonts/segoe_ui_semibold.ttf" }
    FontLoader { id: segoe_ui_bold_italic; source: "qrc:/fonts/segoe_ui_bold_italic.ttf" }
    FontLoader { id: segoe_ui; source: "qrc:/fonts/segoe_ui.ttf" }
    FontLoader { id: segoe_ui_bold; source: "qrc:/fonts/segoe_ui_bold.ttf" }
    FontLoader { id: harmonyos_sans_bold; source: "qrc:/fonts/HARMONYOS_SANS_BOLD.TTF" }
    FontLoader { id: harmonyos_sans_light; source: "qrc:/fonts/HARMONYOS_SANS_LIGHT.TTF" }
    FontLoader { id: harmonyos_sans_regular; source: "qrc:/fonts/HARMONYOS_SANS_REGULAR.TTF" }
    FontLoader { id: racing_sance_one_regular; source: "qrc:/fonts/racing_sance_one_regular.ttf" }

    // The window manager frames the window, so the picture fills it edge
    // to edge rather than inside rounded corners.
    Image {
        id: _root_bg
        anchors.fill: parent
        source: "qrc:/images/main_page/main_bg.png"
        fillMode: Image.Stretch
    }

    StackView {
        id: globalStackView
        objectName: "globalStackView"
        width: visibility === Window.FullScreen ? _root_window_.width : designW
        height: visibility === Window.FullScreen ? _root_window_.height : designH
        clip: true
        // The main page comes after the splash's first frame (createMainPage)
        pushEnter: null
        pushExit: null
        popEnter: null
        popExit: null
        replaceEnter: null
        replaceExit: null
        transform: Scale {
            origin.x: 0
            origin.y: 0
            xScale: visibility === Window.FullScreen ? 1 : shrink * minimumWidth / designW
            yScale: visibility === Window.FullScreen ? 1 : shrink * minimumHeight / designH
        }
        onBusyChanged: {
            if (busy)
                gloablStackViewPushStart(currentItem)
            else
                gloablStackViewPushComplete(currentItem)
        }
    }

    MediaTools { id: mediaTools }
    PageManager { id: pageManager }
    RouteNameManager { id: routeNameManager }
    DialogSignal { id: dialogSignal }
    DialogCommon { id: dialogCommon }
    MLanguage { id: mLanguageSignal }

    MTips { id: mTips }
    MoreMenu { id: moreMenu }
    MMask { id: _root_mask_; objectName: "_root_mask_"; z: 999 }
    ParabolaAnim { id: parabola; z: 1000 }
    Toast { id: toast; z: 1001 }

    Loader { id: mediaPlayerDialogLoader; active: false; source: "qrc:/dialog/PlayerDialog.qml" }
    Loader { id: editPlayerDialogLoader; active: false }
    Loader {
        id: mediaInfoDialogLoader
        active: false
        asynchronous: true
        source: "qrc:/dialog/MediaInfoDialog.qml"
    }
    DeleteFileConfirmDialog { id: deleteFileConfirmDialog; objectName: "deleteFileConfirmDialog" }
    AddFileProgressDialog { id: addFileProgressDialog }
    AddFileFaildDialog { id: addFileFaildDialog }
    UpdateDialog { id: updateDialog; objectName: "updateDialog" }
    AboutDialog { id: aboutDialog; objectName: "aboutDialog" }
    Connections {
        target: splashScreen
        function onInitializationComplete() {
            if (isExiting_)
                return
            showRootWindows()
            showStartNotices()
            updateDialog.check(true)
            applyTestSwitches()
        }
    }
    ConfirmDialog {
        id: confirmExitDialog
        objectName: "confirmExitDialog"
        leftText: qsTr("Exit")
        rightText: qsTr("Later")
        contentTitle: qsTr("Operation is in progress.")
        describe: qsTr("The current task will be cancelled if you exit. Do you want to exit?")
        onConfirm: {
            hide()
            exitProgram()
        }
    }
    ConfirmDialog {
        id: stopDialog
        objectName: "stopDialog"
        leftText: qsTr("Yes")
        rightText: qsTr("No")
    }
    ErrorDialog {
        id: errorDialog
        objectName: "errorDialog"
        onVisibleChanged: {
            if (!visible && globalProperty.isCNNotMatchError)
                exitProgram()
        }
    }
    ErrorDialog {
        id: restartDialog
        objectName: "restartDialog"
        dialogTitle: qsTr("Program Error")
        contentText: qsTr("Program error. Please restart this program.")
        onConfirm: exitProgram()
    }
    // In place of the restart question when the start could not write its
    // folder: restarting would not help until the user has mended it.
    ErrorDialog {
        id: startProblemDialog
        objectName: "startProblemDialog"
        dialogTitle: startupRepair.diskFull ? qsTr("Disk Full") : qsTr("Cannot Write")
        contentText: startupRepair.diskFull
                     ? qsTr("The disk of %1 is full. Free some space on it, then start Tarvio Veloment again.")
                       .arg(startupRepair.unwritablePath)
                     : qsTr("Tarvio Veloment cannot write to %1. Make it writable for your user, then start the program again.")
                       .arg(startupRepair.unwritablePath)
        onConfirm: exitProgram()
    }
    ErrorDialog {
        id: databaseResetDialog
        objectName: "databaseResetDialog"
        dialogTitle: qsTr("Presets and Lists Reset")
        contentText: qsTr("The file that keeps your presets and lists was damaged. Tarvio Veloment started with a new one: your own presets and the lists of finished files are empty. The old file is kept as %1")
                     .arg(startupRepair.databaseSetAside)
    }
    ErrorDialog {
        id: noAnswerDialog
        objectName: "noAnswerDialog"
        dialogTitle: qsTr("No Answer")
        contentText: qsTr("The background service lumetd has not answered yet. Your request is still on its way, and the window shows its answer as soon as it comes. If lumetd does not answer at all, restart Tarvio Veloment.")
    }

    Timer {
        id: shutDownTimer
        interval: 3000
        repeat: false
        onTriggered: {
            qmlLog("exit: lumetd did not quit in time")
            handleQuit()
        }
    }

    onSignalShowMask: {
        if (isVisible)
            _root_mask_.show()
        else
            _root_mask_.hide()
    }

    // --- placing dialogs ----------------------------------------------------
    function showDialog(dialog) {
        qmlLog("showDialog", dialog.objectName)
        dialog.x = _root_window_.x + _root_window_.width / 2 - dialog.width / 2
        dialog.y = _root_window_.y + _root_window_.height / 2 - dialog.height / 2
        dialog.show()
    }

    // The side menu is 216 design pixels wide; the content is scaled with
    // the window at its minimum size.
    function getMainPageDialogPoint(dialog) {
        var menuWidth = 216 * minimumWidth / designW
        return {
            x: _root_window_.x + menuWidth + (_root_window_.width - menuWidth) / 2 - dialog.width / 2,
            y: _root_window_.y + _root_window_.height / 2 - dialog.height / 2
        }
    }

    function showMainPageDialog(dialog) {
        qmlLog("showMainPageDialog", dialog.objectName)
        var point = getMainPageDialogPoint(dialog)
        dialog.x = point.x
        dialog.y = point.y
        dialog.visible = true
    }

    function showCenterInScreenDialog(dialog) {
        dialog.x = Screen.virtualX + (Screen.width - dialog.width) / 2
        dialog.y = Screen.virtualY + (Screen.height - dialog.height) / 2
        dialog.show()
    }

    function getGlobalPosition(targetObject) {
        var position = { x: 0, y: 0 }
        for (var item = targetObject; item; item = item.parent) {
            position.x += item.x
            position.y += item.y
        }
        return position
    }

    // --- the global dialogs -------------------------------------------------
    function showErrorDialog(props) {
        if (errorDialog.visible)
            errorDialog.hide()
        errorDialog.dialogTitle = props && props.dialogTitle ? props.dialogTitle : qsTr("Error")
        errorDialog.contentText = props && props.contentText ? props.contentText : ""
        showDialog(errorDialog)
    }

    function hideErrorDialog() {
        errorDialog.hide()
    }

    function showSystemError() {
        CommonUtils.showErrorDialog()
    }

    // Through its property, not show(): shown by show() while the start was
    // still under way (a daemon that died at once), a dialog was hidden again
    // a few seconds after the main window came up.
    function showStartDialog(dialog) {
        dialog.x = _root_window_.x + _root_window_.width / 2 - dialog.width / 2
        dialog.y = _root_window_.y + _root_window_.height / 2 - dialog.height / 2
        dialog.visible = true
    }

    function showReStartDemonDialog() {
        if (isExiting_)
            return
        if (startupRepair.unwritablePath !== "") {
            showStartProblemDialog()
            return
        }
        qmlLog("Program Error: Program error. Please restart this program.")
        showStartDialog(restartDialog)
    }

    function showStartProblemDialog() {
        if (isExiting_ || startProblemDialog.visible)
            return
        qmlLog("start: cannot write " + startupRepair.unwritablePath + (startupRepair.diskFull ? " (disk full)" : ""))
        showStartDialog(startProblemDialog)
    }

    // What the start found: a folder it cannot write, or a database it reset.
    function showStartNotices() {
        if (startupRepair.unwritablePath !== "") {
            showStartProblemDialog()
        } else if (startupRepair.databaseSetAside !== "") {
            qmlLog("start: the database was reset, the old one kept as " + startupRepair.databaseSetAside)
            showStartDialog(databaseResetDialog)
        }
    }

    // A request lumetd left unanswered: told once while the notice shows.
    function showNoAnswerDialog() {
        if (isExiting_ || noAnswerDialog.visible)
            return
        qmlLog("lumetd does not answer")
        showMainPageDialog(noAnswerDialog)
    }

    function showDeleteSettingError() {
        showErrorDialog({ dialogTitle: qsTr("Delete File"),
                          contentText: qsTr("Unable to delete this file because it is in use.") })
    }

    function showAddFileFaildDialog(error) {
        addFileFaildDialog.paths = error && error.data && error.data.files ? error.data.files : []
        showMainPageDialog(addFileFaildDialog)
    }

    function showAboutDialog() {
        showMainPageDialog(aboutDialog)
    }

    function showUpdateDialog(isAuto) {
        showDialog(updateDialog)
        if (isAuto !== true)
            updateDialog.check(false)
    }

    // The main page, with the tool pages and the response manager that
    // starts lumetd; before the splash ends, so the window shows it at once.
    // A quit that came first needs no daemon.
    function createMainPage() {
        if (globalStackView.depth === 0 && !isExiting_) {
            globalStackView.push(pageManager.mainPageM)
            if (splashScreen)
                splashScreen.catchUp()
        }
    }

    function showEditPlayer(info) {
        if (editPlayerDialogLoader.active)
            editPlayerDialogLoader.active = false
        editPlayerDialogLoader.source = "qrc:/dialog/EditPlayerDialog.qml"
        editPlayerDialogLoader.active = true
        editPlayerDialogLoader.item.init(info)
        editPlayerDialogLoader.item.show()
    }

    function hideEditPlayer() {
        if (editPlayerDialogLoader.item)
            editPlayerDialogLoader.item.hide()
    }

    function showAddFilesProgressDialog() {
        addFileProgressDialog.init()
        showMainPageDialog(addFileProgressDialog)
    }

    function hideAddFilesProgressDialog() {
        addFileProgressDialog.hide()
    }

    function showConfirmExitDialog() {
        showMainPageDialog(confirmExitDialog)
    }

    function hideConfirmExitDialog() {
        confirmExitDialog.hide()
    }

    function showStopDialog(title, content) {
        stopDialog.contentTitle = title
        stopDialog.describe = content
        stopDialog.confirmEnable = true
        showMainPageDialog(stopDialog)
    }

    function hideStopDialog() {
        stopDialog.confirmEnable = true
        stopDialog.hide()
    }

    function showToast(text, duration) {
        toast.showToast(text, duration)
    }

    function startParabola(p1, p2, p3, callback) {
        parabola.startParabola(p1, p2, p3, callback)
    }

    // --- the window ---------------------------------------------------------
    function resizeRootWindow(width, height, flag) {
        minimumHeight = height
        minimumWidth = width
        resizeFlag = flag ? flag : ""
    }

    function maxWindowsClick() {
        if (visibility === Window.Maximized)
            showNormal()
        else
            showMaximized()
    }

    function miniWindowsClick() {
        showMinimized()
    }

    function showRootWindows() {
        centreOnScreen()
        visible = true
        qmlLog("window: shown")
    }

    function openSupportUrl() {
        CommonUtils.openWebUrl("supportUrl")
    }

    function openHelptUrl() {
        CommonUtils.openWebUrl("onlineHelpUrl")
    }

    function initLanguage() {
        mLanguageSignal.initLanguageSignal()
    }

    // --- exit ---------------------------------------------------------------
    // lumetd is asked to stop; its "service_quit" ends the program, or the
    // timer does when it does not answer.
    function exitProgram() {
        if (isExiting_)
            return
        isExiting_ = true
        qmlLog("exit: asking lumetd to quit")
        shutDownTimer.start()
        ServiceApi.shutdown().catch(function (error) {
            if (error && error.code === 404)
                qmlLog("HTTP[DELETE] ERROR /shutdown: no daemon address")
        })
    }

    function handleQuit() {
        if (mediaPlayerDialogLoader.item)
            mediaPlayerDialogLoader.item.close()
        commandHelper.clearProcess()
        qmlLog("exit: quitting")
        Qt.quit()
    }

    // The system's quit request closes the window, but a window that has not
    // been shown yet (while the splash shows) has nothing to close and would
    // drop the request: the exit starts here instead. When the close asked
    // whether to exit, the system is not kept waiting for ever: it asking
    // again, or no answer in 10 s, exits as "Exit" does (a logout would end
    // the program and leave lumetd behind).
    Connections {
        target: typeof macToolHelper !== "undefined" ? macToolHelper : null
        function onQuitSig() {
            if (!_root_window_.visible)
                exitProgram()
            else
                Qt.callLater(answerQuitRequest)
        }
    }
    Timer {
        id: quitAnswerTimer
        interval: 10000
        onTriggered: {
            qmlLog("exit: no answer to the system's quit request")
            exitAsAsked()
        }
    }
    Connections {
        target: confirmExitDialog
        function onVisibleChanged() {
            if (!confirmExitDialog.visible)
                quitAnswerTimer.stop()
        }
    }

    // Once the window's close has run for the request (its handler comes
    // after this script's).
    function answerQuitRequest() {
        if (isExiting_ || !confirmExitDialog.visible)
            return
        if (quitAnswerTimer.running) {
            qmlLog("exit: the system asked again")
            exitAsAsked()
        } else {
            quitAnswerTimer.start()
        }
    }

    function exitAsAsked() {
        quitAnswerTimer.stop()
        confirmExitDialog.hide()
        exitProgram()
    }

    onClosing: function (close) {
        // A quit request during the exit asks nothing more.
        if (isExiting_) {
            close.accepted = false
            return
        }
        if (globalProperty.isOnConverting || uitestJobRunning_) {
            close.accepted = false
            showConfirmExitDialog()
            return
        }
        exitProgram()
    }

    // --- start --------------------------------------------------------------
    function logEdition() {
        qmlLog("edition:", typeof VERSION_TYPE === "undefined" ? "" : VERSION_TYPE,
               typeof VERSION_TYPE_MAINLAND === "undefined" ? "" : VERSION_TYPE_MAINLAND,
               typeof VERSION_TYPE_AD === "undefined" ? "" : VERSION_TYPE_AD,
               "international:", qmlUtils.isInternationalVersion(), "china user:", qmlUtils.isChinaUser())
    }

    // The application's tests reach states only the tool pages make:
    // "-uitest-job-running" holds the window as while a job runs,
    // "-uitest-delete-dialog" opens the delete confirmation of a finished list.
    function applyTestSwitches() {
        var args = Qt.application.arguments
        if (args.indexOf("-uitest-job-running") >= 0) {
            qmlLog("uitest: a job runs")
            uitestJobRunning_ = true
            globalProperty.isOnConverting = true
        }
        if (args.indexOf("-uitest-delete-dialog") >= 0) {
            deleteFileConfirmDialog.initData(CommonUtils.OPERATE_TYPE.ITEM, qsTr("Delete the local file as well"), "")
            showMainPageDialog(deleteFileConfirmDialog)
        }
    }

    Component.onCompleted: {
        logEdition()
        globalProperty.installedVersion = configParser.getVideoConverterConfig("Product_Version", "", "VERSION")
        if (!qmlUtils.isInternationalVersion() && !qmlUtils.isChinaUser()) {
            globalProperty.isCNNotMatchError = true
            if (splashScreen)
                splashScreen.cancel()
            CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.NOT_IN_DESIGNATED_AREA)
            createMainPage()
            return
        }
        globalProperty.isCNNotMatchError = false
        qmlUtils.closeMacContainerForWindow(_root_window_)
        qmlUtils.alphaTitleBarButton(_root_window_)
        initLanguage()
        // This document is built after the splash's first frame; building
        // the main page and every tool page takes longer still, so it comes
        // once this document is complete, within the splash's own time.
        Qt.callLater(createMainPage)
    }
}
