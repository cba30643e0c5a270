import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils

// The compressor's page: adding files through the dialogs and by dropping,
// the tabs with the finished tab's dot, and "Delete All".
VideoCompressTabPageForm {
    id: tabPage

    readonly property alias core: compressCore
    property var dialog: null

    signal openFileDialog(bool isOpenFolder)
    signal initCompressListInfo()
    signal deleteCompressingItems(int delType)
    signal deleteCompressedItems(int delType)
    signal updateDot(bool showDot)

    readonly property VideoCompressCore compressCore: VideoCompressCore {
        id: compressCore
        responseManager: typeof _root_window_.videoCompressResponseManager !== "undefined"
                         ? _root_window_.videoCompressResponseManager : null
        isShown: tabPage.visible
        mainPage: tabPage.findMainPage()
        currentTab: tabPage.tabbar.currentIndex
        onShowWorkingTab: tabPage.setTabBarIndex(0)
        onAddedFromMainPage: tabPage.raiseSideMenuCount()
    }

    // The main page holds the player and the side menu; it is the first
    // ancestor that plays files.
    function findMainPage() {
        for (var item = tabPage.parent; item; item = item.parent) {
            if (typeof item.handlePlayMedia === "function")
                return item
        }
        return null
    }

    function raiseSideMenuCount() {
        var page = compressCore.mainPage
        if (!page || !page.sideMenuModel)
            return
        for (var i = 0; i < page.sideMenuModel.count; ++i) {
            var entry = page.sideMenuModel.get(i)
            if (entry.moduleType === CommonUtils.MODULE_TYPE.VIDEO_COMPRESS)
                page.sideMenuModel.setProperty(i, "count", entry.count + 1)
        }
    }

    // Files (paths or URLs); addT 1 when the main page's add menu chose them.
    function handleFilePaths(paths, addT) {
        var list = []
        for (var i = 0; i < paths.length; ++i)
            list.push(String(paths[i]))
        compressCore.handleFilePaths(list, addT, false)
    }

    function handleInitCompressListInfo() {
        compressCore.resetTotals()
    }

    function setTabBarIndex(index) {
        tabbar.updateIndex(index)
    }

    onOpenFileDialog: {
        dialog = isOpenFolder ? folderDialog : fileDialog
        dialog.open()
    }
    onInitCompressListInfo: handleInitCompressListInfo()
    onDeleteCompressingItems: compressCore.deleteCompressing(delType)
    onDeleteCompressedItems: compressCore.deleteCompressed(delType)
    onUpdateDot: compressCore.updateDot(showDot)

    tabbar.dot: compressCore.finishedDot
    tabbar.onCurrentIndexChanged: {
        if (compressCore.finishedDot)
            updateDot(false)
    }
    workingStack.currentIndex: compressCore.compressingListModel.count > 0 ? 1 : 0
    deleteAllButton.enabled: !globalProperty.isOnConverting && !compressCore.deleting
                             && (tabbar.currentIndex === 0 ? compressCore.compressingListModel.count > 0
                                                           : compressCore.compressedListModel.count > 0)
    deleteAllButton.onClicked: {
        if (tabbar.currentIndex === 0)
            deleteCompressingItems(-1)
        else
            deleteCompressedItems(-1)
    }
    addFilesButton.onClicked: {
        LoggerUtils.click_Choosefiles(compressCore.sourceName, { Source: "Addfiles" })
        openFileDialog(false)
    }
    addFolderButton.onClicked: {
        LoggerUtils.click_Choosefiles(compressCore.sourceName, { Source: "Addfolder" })
        openFileDialog(true)
    }
    addFilesPage.core: compressCore
    addFilesPage.onChooseFiles: openFileDialog(false)
    compressingPage.core: compressCore
    compressingPage.onChooseFiles: openFileDialog(false)
    compressedPage.core: compressCore

    Platform.FileDialog {
        id: fileDialog
        title: qsTr("Add Files")
        fileMode: Platform.FileDialog.OpenFiles
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.MoviesLocation)
        nameFilters: CommonUtils.nameFilters("video")
        onAccepted: compressCore.handleFilePaths(files, 0, false)
    }

    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Add Folder")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.MoviesLocation)
        onAccepted: compressCore.handleFilePaths([folder], 0, true)
    }

    Component.onCompleted: {
        compressCore.init()
        if (compressCore.responseManager && baseUrls.video_compress !== "unknown")
            compressCore.onDaemonReady()
    }
}
