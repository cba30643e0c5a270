import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/LoggerUtils.js" as LoggerUtils

// A converter tool's page and what is common to its tabs: adding files
// through the dialogs, the finished tab's dot, and the preset dialog.
MConverterTabPageForm {
    id: tabPage

    property string moduleType
    property int taskType
    property ListModel convertingModel
    property ListModel finishedListModel
    property bool mergePage: false
    readonly property alias isMerge: converterCore.isMerge
    property int addType: 0
    readonly property var formatLists: converterCore.formatList()
    property var dialog: null
    readonly property alias core: converterCore
    // The preset dialog answers for this row; -1: the tool's own preset.
    property int presetRow: -1

    signal deleteItems()
    signal updateDot(bool showDot)

    readonly property MConverterCore converterCore: MConverterCore {
        id: converterCore
        moduleType: tabPage.moduleType
        taskType: tabPage.taskType
        mergePage: tabPage.mergePage
        convertingModel: tabPage.convertingModel
        finishedListModel: tabPage.finishedListModel
        isShown: tabPage.visible
        finishedShown: tabPage.visible && tabbar.currentIndex === 1
        responseManager: typeof videoCompressResponseManager !== "undefined" ? videoCompressResponseManager : null
        onShowWorkingTab: tabbar.updateIndex(0)
        onFileDialogRequested: tabPage.openFileDialog(isFolder)
        onPresetDialogRequested: tabPage.openPresetDialog(index)
    }

    function handleAddFiles(urls, addT) {
        converterCore.handleAddFiles(urls, addT, false)
    }

    function cancelAddFiles() {
        converterCore.cancelAddFiles()
    }

    function showMediaInfo(index) {
        converterCore.showMediaInfo(tabbar.currentIndex === 1, index)
    }

    function openFileDialog(isOpenFolder) {
        // A new dialog for each opening: one kept from the last opening
        // would add what was selected then to what the user picks now.
        var loader = isOpenFolder ? folderDialogLoader : fileDialogLoader
        loader.active = false
        loader.active = true
        dialog = loader.item
        dialog.open()
    }

    function getGloablFormatTypeName() {
        return converterCore.globalFormatTypeName()
    }

    function saveGloabelFormatTypeName(name) {
        configParser.saveConfig(globalProperty.formatTypeName, name, moduleType)
        converterCore.presetName = name
    }

    function getGlobalLocation() {
        return converterCore.location
    }

    function saveGlobalLocation(location) {
        converterCore.saveLocation(location)
    }

    // The preset dialog of a row, or (-1) of the whole tool.
    function openPresetDialog(index) {
        presetRow = index
        presetDialogLoader.active = false
        presetDialogLoader.active = true
        var presets = presetDialogLoader.item
        if (!presets)
            return
        presets.cfgId = index < 0 ? converterCore.globalCfgId() : convertingModel.get(index).cfg_id
        presets.keepIds = converterCore.keepIds()
        if (presets.mediaType !== undefined)
            presets.mediaType = moduleType === CommonUtils.MODULE_TYPE.VIDEO_CONVERTER || mergePage ? "video" : "audio"
        _root_window_.showMainPageDialog(presets)
    }

    function acceptPreset(info) {
        converterCore.acceptPreset(presetRow, info)
    }

    function nameFilters() {
        if (moduleType === CommonUtils.MODULE_TYPE.AUDIO_CONVERTER)
            return CommonUtils.nameFilters("audio")
        if (moduleType === CommonUtils.MODULE_TYPE.AUDIO_EXTRACTOR)
            return CommonUtils.nameFilters("only_video")
        return CommonUtils.nameFilters("video")
    }

    onDeleteItems: {
        if (tabbar.currentIndex === 0)
            converterCore.deleteWorking(-1)
        else
            converterCore.deleteFinished(-1)
    }
    onUpdateDot: converterCore.updateDot(showDot)

    tabbar.dot: converterCore.finishedDot
    tabbar.onCurrentIndexChanged: {
        qmlLog("converter tab: showing", tabbar.currentIndex)
        if (converterCore.finishedDot)
            updateDot(false)
    }
    deleteAllButton.enabled: !globalProperty.isOnConverting
                             && (tabbar.currentIndex === 0 ? convertingModel.count > 0 : finishedListModel.count > 0)
    deleteAllButton.onClicked: deleteItems()
    addFilesButton.enabled: !(globalProperty.isOnConverting && converterCore.merging)
    addFilesButton.onClicked: {
        LoggerUtils.click_Choosefiles(converterCore.sourceName, { Source: "Addfiles" })
        openFileDialog(false)
    }
    addFolderButton.enabled: addFilesButton.enabled
    addFolderButton.onClicked: {
        LoggerUtils.click_Choosefiles(converterCore.sourceName, { Source: "Addfolder" })
        openFileDialog(true)
    }

    // Loaders as properties: children would become pages of the tab stack.
    readonly property Loader fileDialogLoader: Loader {
        active: false
        sourceComponent: Platform.FileDialog {
            title: qsTr("Add Files")
            fileMode: Platform.FileDialog.OpenFiles
            folder: CommonUtils.dialogFolder()
            nameFilters: tabPage.nameFilters()
            onAccepted: converterCore.handleAddFiles(files, 0, false)
        }
    }

    readonly property Loader folderDialogLoader: Loader {
        active: false
        source: "MFolderDialog.qml"
        onLoaded: {
            item.title = qsTr("Add Folder")
            item.folder = CommonUtils.dialogFolder()
            item.accepted.connect(function () { converterCore.handleAddFiles([item.fileUrl], 0, true) })
        }
    }

    // A dialog window of its own, made for each opening.
    readonly property Loader presetDialogLoader: Loader {
        active: false
        source: "qrc:/dialog/MoreOptionsDialog.qml"
    }

    Connections {
        target: presetDialogLoader.item
        ignoreUnknownSignals: true
        function onAccepted(row) { tabPage.acceptPreset(row) }
        function onSubmitCallBack(data) { tabPage.acceptPreset(data) }
    }

    Component.onCompleted: {
        if (moduleType === CommonUtils.MODULE_TYPE.VIDEO_CONVERTER
                && configParser.getTempConfig("gpu", "", "common") === ""
                && typeof _root_window_.mediaTools !== "undefined" && _root_window_.mediaTools)
            configParser.saveTempConfig("gpu", _root_window_.mediaTools.isSupportGpu() ? "Y" : "N", "common")
    }
}
