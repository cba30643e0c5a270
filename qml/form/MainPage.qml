import QtQuick 2.15
import "../utils/CommonUtils.js" as CommonUtils
import "../utils/LoggerUtils.js" as LoggerUtils

// What the main page does: choosing a tool, the tip of a long tool name,
// playing a file, the add-files progress and the tool bar's commands.
MainPageForm {
    id: mainPageLogic

    function getSideMenuIndex(taskType) {
        if (taskType === undefined || taskType === null || taskType < 1)
            return -1
        for (var i = 0; i < sideMenuModel.count; ++i) {
            if (sideMenuModel.get(i).taskType === taskType)
                return i
        }
        return -1
    }

    // No other tool while a job runs: its page holds the job's state.
    function chooseSideMenu(index) {
        if (index === sideMenuCurrenIndex || index < 0 || index >= sideMenuModel.count)
            return
        if (globalProperty.isOnConverting) {
            qmlLog("side menu: a job runs, staying on", sideMenuCurrenIndex)
            return
        }
        qmlLog("side menu: showing", index)
        sideMenuCurrenIndex = index
        sideMenuSwitch(index)
        sideMenuModel.setProperty(index, "count", 0)
        // A page that checks something on being opened (the AI tools' models).
        var page = pages.children[index]
        if (page && typeof page.pageSelected === "function")
            page.pageSelected()
        LoggerUtils.click_Navigation(sideMenuModel.get(index).sourceType)
    }

    function handleEnterSideMenu(item, show, text) {
        if (show && item.truncated) {
            sideMenuTips.text = text
            sideMenuTips.y = item.mapToItem(mainLeftColumn, 0, 0).y + (item.height - sideMenuTips.height) / 2
            sideMenuTips.open()
        } else {
            sideMenuTips.close()
        }
    }

    function handlePlayMedia(info) {
        if (!info || !qmlUtils.isFileExist(CommonUtils.getFilePath(info.path))) {
            CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.FILE_NOT_FOUND)
            return
        }
        var loader = _root_window_.mediaPlayerDialogLoader
        loader.active = false
        loader.active = true
        loader.item.init(info)
        loader.item.show()
    }

    function showAddFileProgressDialog() {
        addFileProgressDialogLoader.active = false
        addFileProgressDialogLoader.source = "qrc:/dialog/AddFileProgressDialog.qml"
        addFileProgressDialogLoader.active = true
        _root_window_.showDialog(addFileProgressDialogLoader.item)
    }

    function hideAddFileProgressDialog() {
        if (addFileProgressDialogLoader.item)
            addFileProgressDialogLoader.item.hide()
    }

    onSideMenuItemClicked: chooseSideMenu(index)
    onSideMenuItemHovered: handleEnterSideMenu(item, hovered, text)

    Connections {
        target: toolBar
        function onMoreWindow() {
            moreMenu.showMenu(toolBar.moreButton)
        }
        function onMiniWindow() {
            _root_window_.miniWindowsClick()
        }
        function onMaxWindow() {
            _root_window_.maxWindowsClick()
        }
        function onDoubleClick() {
            _root_window_.maxWindowsClick()
        }
        function onColseWindow() {
            _root_window_.close()
        }
    }

    Component.onCompleted: {
        _root_window_.videoCompressResponseManager = videoCompressResponseManager
        videoCompressResponseManager.startCompressPro()
    }
}
