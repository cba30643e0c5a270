import QtQuick 2.15
import "../../utils/ServiceApi.js" as ServiceApi
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/QmlAjaqRequest.js" as Commands
import "../../utils/LoggerUtils.js" as LoggerUtils
import "CompressRows.js" as Rows
import "CompressSetting.js" as CompressSetting

// What the compressor does, without its views: its two lists and the total
// progress, the global setting, the requests to lumetd's compression routes,
// the handling of their events, the output folder and the preview. The
// compressor's pages show this state and call these functions.
Item {
    id: core
    visible: false

    // The object that relays lumetd's events (the response manager).
    property var responseManager: null
    // The side menu shows the compressor: the shared dialogs answer only it.
    property bool isShown: true
    // The main page: it plays files and counts what its add menu added.
    property var mainPage: null
    // 0 the list being compressed, 1 the finished list.
    property int currentTab: 0

    property ListModel compressingListModel: ListModel {}
    property ListModel compressedListModel: ListModel {}
    property QtObject compressTotalInfo: QtObject {
        property string totalPercent: "0.00"
        property int currentIndex: 0
        property int total: 0
    }

    property string gloablSettingJson: ""
    readonly property var globalSetting: CompressSetting.parseSetting(gloablSettingJson)

    property int currentIndex: -1
    property int finishedCurrentIndex: -1
    property bool finishedDot: false
    property bool showGlobalToolTips: false
    // 1 while the files being added came from the main page's add menu.
    property int addType: 0
    // A delete waits for its event; the lists take no clicks meanwhile.
    property bool deleting: false

    property string defaultFolder: ""
    property string location: ""
    // "Others" holds a folder of the user's own; the list box translates the
    // texts where it shows them.
    readonly property var pathModel: [{ text: QT_TR_NOOP("Same as source"), value: sameAsSource },
                                      { text: defaultFolder, value: defaultFolder },
                                      { text: QT_TR_NOOP("Others"), value: location === sameAsSource
                                                                           || location === defaultFolder ? "" : location }]

    property var pendingStop: null
    // Rows the user stopped: lumetd may report their progress once more
    // after it confirmed the stop; such a report is stale until the row is
    // started again.
    property var stoppedIds: ({})
    property var pendingDelete: null
    property var pendingRenames: ({})

    // The preview being made or played: its item, the file lumetd announced,
    // whether its player is open.
    property string previewId: ""
    property string previewPath: ""
    property bool previewOpen: false

    readonly property bool converting: globalProperty.isOnConverting
    readonly property string sameAsSource: "Same as source"
    readonly property string moduleType: CommonUtils.MODULE_TYPE.VIDEO_COMPRESS
    readonly property string sourceName: "VideoCompress"
    readonly property string previewRecordKey: "compress_preview_files"

    signal showWorkingTab()
    signal addedFromMainPage()
    // A setting lumetd applied (the settings dialog closes on it).
    signal settingApplied()

    // Global setting ----------------------------------------------------------

    function loadGlobalSetting() {
        gloablSettingJson = configParser.getCompressorGlobalConfig()
    }

    function saveGlobalSetting(setting) {
        var text = JSON.stringify(setting)
        configParser.setCompressorGlobalConfig(text)
        gloablSettingJson = text
    }

    function postGlobalSetting() {
        ServiceApi.changeCompressionGlobalSetting(CompressSetting.settingParams(globalSetting)).catch(logFailure)
    }

    // A pick of the tool bar's "File Size" or "Quality" box.
    function setQualityPercentage(percent) {
        var setting = CompressSetting.copySetting(globalSetting)
        setting.configure.quality_percentage = Number(percent)
        saveGlobalSetting(setting)
        postGlobalSetting()
    }

    function setCompressionQuality(quality) {
        var setting = CompressSetting.copySetting(globalSetting)
        setting.compression_quality = Number(quality)
        saveGlobalSetting(setting)
        postGlobalSetting()
    }

    // What the settings dialog saves: one item's setting, or the global one.
    function saveSetting(compressionId, setting) {
        if (compressionId) {
            ServiceApi.saveCompressionConfig(CompressSetting.itemSettingParams(compressionId, setting)).catch(logFailure)
            return
        }
        saveGlobalSetting(setting)
        postGlobalSetting()
    }

    function onSettingEvent(res) {
        if (!CommonUtils.validateSyStemError(res))
            return
        settingApplied()
        fetchCompressingList()
    }

    function setGlobalToolTipsShown() {
        showGlobalToolTips = false
        configParser.saveConfig("show_global_tool_tips", "N", moduleType)
    }

    // Output folder -------------------------------------------------------------

    function initLocation() {
        defaultFolder = qmlUtils.getSaveCompressedPath()
        var stored = configParser.getConfig(globalProperty.location, "", moduleType)
        saveLocation(stored ? stored : defaultFolder)
    }

    function saveLocation(folder) {
        if (folder !== sameAsSource)
            qmlUtils.mkPath(folder)
        configParser.saveConfig(globalProperty.location, folder, moduleType)
        location = folder
    }

    function locationIndex() {
        for (var i = 0; i < pathModel.length; ++i) {
            if (pathModel[i].value === location)
                return i
        }
        return 2
    }

    // Adding files --------------------------------------------------------------

    function handleFilePaths(paths, addT, isFolder) {
        showWorkingTab()
        addType = addT ? addT : 0
        var list = []
        if (isFolder)
            list = JSON.parse(qmlUtils.getDirFiles(Rows.localPath(paths[0])))
        else
            for (var i = 0; i < paths.length; ++i)
                list.push(Rows.localPath(paths[i]))
        var files = CommonUtils.getValidationFileUrls(list, CommonUtils.formatLists.video)
        if (files.length === 0)
            return
        _root_window_.showAddFilesProgressDialog()
        var params = { global_setting: JSON.stringify(CompressSetting.settingParams(globalSetting)), files: files }
        ServiceApi.addCompressionFiles(params).catch(function (error) {
            _root_window_.hideAddFilesProgressDialog()
            CommonUtils.showErrorDialog()
        })
    }

    function cancelAddFiles() {
        if (!isShown)
            return
        ServiceApi.cancelAddFiles().catch(function (error) {
            _root_window_.hideAddFilesProgressDialog()
        })
    }

    function onAddFilesEvent(res) {
        if (res.code === 0) {
            addedItem(res.data)
            return
        }
        _root_window_.hideAddFilesProgressDialog()
        if (res.code === CommonUtils.COMPRESS_ERROR_CODE.FILE_NOT_FOUND
                || res.code === CommonUtils.COMPRESS_ERROR_CODE.FILE_ADD_ERROR) {
            var files = Array.isArray(res.data) ? res.data : [res.data]
            _root_window_.showAddFileFaildDialog({ data: { files: files } })
            LoggerUtils.result_Add(sourceName, { Result: "Failed", Files: files })
            return
        }
        CommonUtils.showErrorDialog()
    }

    function addedItem(item) {
        var progress = item.progress || {}
        if (Number(progress.totalPercent) >= 100)
            _root_window_.hideAddFilesProgressDialog()
        showWorkingTab()
        if (_root_window_.addFileProgressDialog)
            _root_window_.addFileProgressDialog.setData({
                percent: Number(progress.totalPercent),
                total: progress.total,
                currentIndex: progress.currentIndex,
                fileInfo: { sourceInfo: { name: item.sourceFile.fileName } }
            })
        if (Number(progress.currentPercent) < 100)
            return
        if (compressingListModel.count === 0 && configParser.getConfig("show_global_tool_tips", "", moduleType) === "") {
            configParser.saveConfig("show_global_tool_tips", "Y", moduleType)
            showGlobalToolTips = true
        }
        compressingListModel.insert(0, Rows.compressingRow(item))
        currentIndex = 0
        if (addType === 1)
            addedFromMainPage()
        var source = item.sourceFile
        LoggerUtils.result_Add(sourceName, {
            Result: "Success", Files: source.fileDir + "/" + source.fileName, Duration: source.duration,
            Format: source.inFormat, Resolution: source.resolution, Size: source.size
        })
    }

    function onCancelAddFilesEvent(res) {
        if (res.code === 0)
            _root_window_.hideAddFilesProgressDialog()
        else
            CommonUtils.showErrorDialog()
    }

    // Compressing -----------------------------------------------------------------

    function row(index) {
        return compressingListModel.get(index)
    }

    function getCompressingCurrentOperateIndex(compressionId) {
        return Rows.indexOfCompressionId(compressingListModel, compressionId)
    }

    function getCompressedCurrentOperateIndex(id) {
        return Rows.indexOfFinishedId(compressedListModel, id)
    }

    // Every row to a status, with percent 0.
    function setCompressListStatus(status) {
        Rows.setAllRows(compressingListModel, status, 0)
    }

    function resetTotals() {
        compressTotalInfo.totalPercent = "0.00"
        compressTotalInfo.currentIndex = 0
        compressTotalInfo.total = 0
        globalProperty.isOnConverting = false
        recordUnfinished()
    }

    // The sources of a run not yet ended, kept on disk: a run cut short with
    // lumetd or the application leaves them to the next start, which adds
    // them again with the global setting. Only a quit the user confirmed
    // drops them.
    readonly property string unfinishedKey: "unfinished_files"

    function recordUnfinished() {
        var files = Rows.unfinishedFiles(compressingListModel)
        configParser.saveTempConfig(unfinishedKey, JSON.stringify(files), moduleType)
    }

    function restoreUnfinished() {
        var files = []
        try {
            files = JSON.parse(configParser.getTempConfig(unfinishedKey, "[]", moduleType))
        } catch (e) {}
        files = Array.isArray(files) ? files.filter(function (file) { return typeof file === "string" }) : []
        configParser.saveTempConfig(unfinishedKey, "[]", moduleType)
        if (files.length === 0)
            return
        // Each added row goes on top: the bottom one first keeps the order.
        var params = { global_setting: JSON.stringify(CompressSetting.settingParams(globalSetting)),
                       files: files.slice().reverse() }
        ServiceApi.addCompressionFiles(params).catch(function (error) { CommonUtils.showErrorDialog() })
        if (responseManager && responseManager.reportNotConverted)
            responseManager.reportNotConverted(files)
    }

    function autoInitCompressingTotalInfo() {
        if (!Rows.anyActive(compressingListModel))
            resetTotals()
    }

    // The save path of a start: "" writes beside each source.
    function savePath() {
        if (location === sameAsSource)
            return ""
        qmlUtils.mkPath(location)
        return location
    }

    // Starts the row at index, or every row for -1.
    function handleCompress(index) {
        var ids = index < 0 ? Rows.compressionIds(compressingListModel) : [row(index).compressionId]
        if (ids.length === 0)
            return
        var stopped = stoppedIds
        for (var i = 0; i < ids.length; ++i)
            delete stopped[ids[i]]
        stoppedIds = stopped
        if (index < 0)
            LoggerUtils.click_Compressall()
        else
            LoggerUtils.click_Compress()
        ServiceApi.startCompressionItem({ compression_id: ids, save_path: savePath() }).catch(function (error) {
            CommonUtils.showErrorDialog()
        })
    }

    function onCompressEvent(res) {
        if (res.code !== 0) {
            handleCompressError(res)
            return
        }
        var data = res.data || {}
        if (data.compressionId === undefined) {
            autoInitCompressingTotalInfo()
            return
        }
        var status = Number(data.compressionStatus)
        if (stoppedIds[data.compressionId] && status <= CommonUtils.COMPRESS_STATUS.COMPRESSING)
            return
        globalProperty.isOnConverting = true
        var index = getCompressingCurrentOperateIndex(data.compressionId)
        if (index >= 0)
            Rows.setRowState(compressingListModel, index, status,
                             data.percent === undefined ? 0 : Number(data.percent))
        if (status > CommonUtils.COMPRESS_STATUS.WAITING) {
            compressTotalInfo.totalPercent = CommonUtils.getFloatNum(data.totalPercent)
            compressTotalInfo.currentIndex = Number(data.current_index)
            compressTotalInfo.total = Number(data.total)
        }
        if (status === CommonUtils.COMPRESS_STATUS.FINISHED) {
            LoggerUtils.info_Result(sourceName, { Result: "Success", Files: sourceOf(index) })
            updateDot(true)
            fetchCompressedList()
            if (Number(data.current_index) === Number(data.total))
                resetTotals()
        } else if (status === CommonUtils.COMPRESS_STATUS.FAILD) {
            if (index >= 0)
                Rows.setRole(compressingListModel, index, "errorTips", CommonUtils.jobFailureTip(data, false))
            LoggerUtils.info_Result(sourceName, { Result: "Failed", Files: sourceOf(index), Errorcode: res.code })
        }
        // A failed last job, or one whose batch was cancelled meanwhile,
        // also ends compressing.
        if (status === CommonUtils.COMPRESS_STATUS.FINISHED || status === CommonUtils.COMPRESS_STATUS.FAILD)
            autoInitCompressingTotalInfo()
        if (status !== CommonUtils.COMPRESS_STATUS.COMPRESSING)
            recordUnfinished()
    }

    function sourceOf(index) {
        if (index < 0)
            return ""
        var source = row(index).sourceFile
        return source.fileDir + "/" + source.fileName
    }

    // A refused start, pause or resume: its row failed; without a row, the
    // general error.
    function handleCompressError(res) {
        var data = res.data || {}
        var index = data.compressionId !== undefined ? getCompressingCurrentOperateIndex(data.compressionId) : -1
        if (index < 0) {
            CommonUtils.showErrorDialog()
        } else {
            Rows.setRowState(compressingListModel, index, CommonUtils.COMPRESS_STATUS.FAILD, 0)
            Rows.setRole(compressingListModel, index, "errorTips", qsTr("Compression failed. Please try again later."))
        }
        autoInitCompressingTotalInfo()
    }

    function pauseItem(index) {
        ServiceApi.pauseCompressionItem({ compression_id: row(index).compressionId }).catch(logFailure)
    }

    function restoreItem(index) {
        ServiceApi.restoreCompressionItem({ compression_id: row(index).compressionId }).catch(logFailure)
    }

    function onPauseEvent(res) {
        onRunStateEvent(res, CommonUtils.COMPRESS_STATUS.PAUSE)
    }

    function onRestoreEvent(res) {
        onRunStateEvent(res, CommonUtils.COMPRESS_STATUS.COMPRESSING)
    }

    function onRunStateEvent(res, status) {
        if (res.code !== 0) {
            handleCompressError(res)
            return
        }
        var index = getCompressingCurrentOperateIndex(res.data.compressionId)
        if (index >= 0)
            Rows.setRole(compressingListModel, index, "compressionStatus", status)
    }

    // The row button: start, stop or resume, by the row's status.
    function rowAction(index) {
        currentIndex = index
        var status = row(index).compressionStatus
        if (status === CommonUtils.COMPRESS_STATUS.PAUSE)
            restoreItem(index)
        else if (Rows.isActive(status))
            askStop(index)
        else
            handleCompress(index)
    }

    // Stopping --------------------------------------------------------------------

    // Asks before stopping the row at index, or everything for -1.
    function askStop(index) {
        pendingStop = index < 0 ? { all: true } : { all: false, id: row(index).compressionId }
        if (index < 0)
            LoggerUtils.click_Cancelall(sourceName)
        else
            LoggerUtils.click_Cancel(sourceName)
        _root_window_.showStopDialog(qsTr("Stop Compressing"), qsTr("Are you sure you want to stop compressing this file?"))
    }

    function confirmStop() {
        if (!isShown || pendingStop === null)
            return
        _root_window_.stopDialog.confirmEnable = false
        var stop = pendingStop
        pendingStop = null
        if (stop.all) {
            ServiceApi.cancelCompressionList().catch(stopFailed)
            return
        }
        var index = getCompressingCurrentOperateIndex(stop.id)
        if (index < 0 || !Rows.isActive(row(index).compressionStatus)) {
            _root_window_.hideStopDialog()
            return
        }
        ServiceApi.cancelCompressionItem({ compression_id: stop.id }).catch(stopFailed)
    }

    function stopFailed(error) {
        _root_window_.hideStopDialog()
        CommonUtils.showErrorDialog()
    }

    function markStopped(ids) {
        var stopped = stoppedIds
        for (var i = 0; i < ids.length; ++i)
            stopped[ids[i]] = true
        stoppedIds = stopped
    }

    function onCancelAllEvent(res) {
        _root_window_.hideStopDialog()
        if (!CommonUtils.validateSyStemError(res))
            return
        markStopped(Rows.compressionIds(compressingListModel))
        setCompressListStatus(CommonUtils.COMPRESS_STATUS.DEFAULT)
        resetTotals()
    }

    function onCancelItemEvent(res) {
        _root_window_.hideStopDialog()
        if (!CommonUtils.validateSyStemError(res))
            return
        markStopped([res.data.compressionId])
        var index = getCompressingCurrentOperateIndex(res.data.compressionId)
        if (index >= 0) {
            Rows.setRowState(compressingListModel, index, CommonUtils.COMPRESS_STATUS.DEFAULT, 0)
            Rows.setRole(compressingListModel, index, "errorTips", "")
        }
        autoInitCompressingTotalInfo()
        recordUnfinished()
    }

    // Deleting --------------------------------------------------------------------

    // The row at index of the current list, or every row for -1.
    function deleteItems(index) {
        if (currentTab === 0)
            deleteCompressing(index)
        else
            deleteCompressed(index)
    }

    function deleteCompressing(index) {
        var ids = index < 0 ? Rows.compressionIds(compressingListModel) : [row(index).compressionId]
        if (ids.length === 0)
            return
        if (!configParser.getBoolConfig("converting_show_delete_dialog", true, "common")) {
            sendDelete(ids, 0, 0)
            return
        }
        pendingDelete = { ids: ids, type: 0 }
        openDeleteDialog(index, qsTr("Don’t show this again"))
    }

    function deleteCompressed(index) {
        var ids = []
        if (index < 0) {
            for (var i = 0; i < compressedListModel.count; ++i)
                ids.push(compressedListModel.get(i).id)
        } else {
            ids.push(compressedListModel.get(index).id)
        }
        if (ids.length === 0)
            return
        pendingDelete = { ids: ids, type: 1 }
        openDeleteDialog(index, qsTr("Delete the compressed file as well"))
    }

    function openDeleteDialog(index, describe) {
        var dialog = _root_window_.deleteFileConfirmDialog
        dialog.initData(index < 0 ? CommonUtils.OPERATE_TYPE.ALL : CommonUtils.OPERATE_TYPE.ITEM, describe, "")
        _root_window_.showMainPageDialog(dialog)
    }

    function confirmDelete(checked) {
        if (!isShown || pendingDelete === null)
            return
        var request = pendingDelete
        pendingDelete = null
        _root_window_.deleteFileConfirmDialog.hide()
        if (request.type === 0) {
            if (checked)
                configParser.saveBoolConfig("converting_show_delete_dialog", false, "common")
            sendDelete(request.ids, 0, 0)
        } else {
            sendDelete(request.ids, checked ? 1 : 0, 1)
        }
    }

    function sendDelete(ids, removeLocal, type) {
        deleting = true
        ServiceApi.deleteCompressionItems({ id: ids, remove_local: removeLocal, type: type }).catch(function (error) {
            deleting = false
            CommonUtils.showErrorDialog()
        })
    }

    function onDeleteEvent(res) {
        deleting = false
        if (!CommonUtils.validateSyStemError(res))
            return
        var data = res.data || {}
        if (Number(data.type) === 1) {
            Rows.removeRows(compressedListModel, data.id, true)
            finishedCurrentIndex = compressedListModel.count > 0 ? 0 : -1
        } else {
            Rows.removeRows(compressingListModel, data.id, false)
            currentIndex = compressingListModel.count > 0 ? 0 : -1
            autoInitCompressingTotalInfo()
            recordUnfinished()
        }
    }

    // Renaming ----------------------------------------------------------------------

    // newName: the whole name, extension included; on the current tab's list.
    function postRename(id, newName) {
        var renames = pendingRenames
        renames[currentTab + ":" + id] = newName
        pendingRenames = renames
        ServiceApi.renameCompressionItem({ id: id, new_file_name: newName, type: currentTab }).catch(logFailure)
    }

    function onRenameEvent(res) {
        var data = res.data || {}
        var key = Number(data.type) + ":" + data.id
        var newName = pendingRenames[key]
        var renames = pendingRenames
        delete renames[key]
        pendingRenames = renames
        if (res.code === CommonUtils.COMPRESS_ERROR_CODE.File_EXIST) {
            CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.RENAME)
            return
        }
        if (!CommonUtils.validateSyStemError(res) || newName === undefined)
            return
        if (Number(data.type) === 1) {
            var finished = getCompressedCurrentOperateIndex(data.id)
            if (finished >= 0)
                Rows.setRole(compressedListModel, finished, "fileName", newName)
            responseManager.compressedRenameCallback(res)
            return
        }
        var index = getCompressingCurrentOperateIndex(data.id)
        if (index >= 0) {
            var target = Rows.copyObject(row(index).targetFile)
            target.fileName = newName
            // set() takes a nested object whole; setProperty() warns on it.
            compressingListModel.set(index, { targetFile: target })
        }
        responseManager.compressingRenameCallback(res)
    }

    // Lists and media information ---------------------------------------------------

    function fetchCompressingList() {
        ServiceApi.getCompressionList().catch(logFailure)
    }

    function fetchCompressedList() {
        ServiceApi.getCompressionFinishedList().catch(logFailure)
    }

    function onCompressingListEvent(res) {
        if (!CommonUtils.validateSyStemError(res))
            return
        Rows.replaceRows(compressingListModel, res.data, Rows.compressingRow)
        if (currentIndex >= compressingListModel.count)
            currentIndex = compressingListModel.count - 1
    }

    function onFinishedListEvent(res) {
        if (!CommonUtils.validateSyStemError(res))
            return
        Rows.replaceRows(compressedListModel, res.data)
        finishedCurrentIndex = compressedListModel.count > 0 ? 0 : -1
    }

    // id: a compression id on the first tab, a finished id on the second.
    function fetchMediaInfo(id) {
        ServiceApi.getCompressionMediaInfo({ id: id, type: currentTab }).catch(logFailure)
    }

    function onMediaInfoEvent(res) {
        if (res.code === CommonUtils.COMPRESS_ERROR_CODE.FILE_NOT_FOUND) {
            CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.FILE_NOT_FOUND)
            return
        }
        if (!CommonUtils.validateSyStemError(res))
            return
        var info = Rows.mediaInfoForDialog(res.data)
        LoggerUtils.info_Media(currentTab === 0 ? "Home" : "Finished", sourceName, res.data)
        var loader = _root_window_.mediaInfoDialogLoader
        var show = function () {
            loader.item.init(info)
            loader.item.open()
        }
        loader.active = true
        if (loader.item) {
            show()
        } else {
            var shown = function () {
                loader.loaded.disconnect(shown)
                show()
            }
            loader.loaded.connect(shown)
        }
    }

    // The finished-tab dot ------------------------------------------------------------

    function updateDot(show) {
        finishedDot = show
        configParser.saveConfig("compress_new", show ? "1" : "0", moduleType)
    }

    // Playing -------------------------------------------------------------------------

    function playSource(index) {
        var source = row(index).sourceFile
        playFile(source.fileDir + "/" + source.fileName, source.fileName, source.thumbnail)
    }

    function playFinished(index) {
        var item = compressedListModel.get(index)
        playFile(item.fileDir + "/" + item.fileName, item.fileName, item.thumbnail)
    }

    function playFile(path, name, thumbnail) {
        LoggerUtils.click_Play(currentTab === 0 ? "Home" : "Finished", sourceName)
        mainPage.handlePlayMedia({ name: name, path: path, thumbnail: thumbnail, isVideo: true,
                                  stopType: CommonUtils.PLAYER_STOP_TYPE.NORMAL })
    }

    // Preview -------------------------------------------------------------------------

    function previewPlayer() {
        return _root_window_.mediaPlayerDialogLoader.item
    }

    // Renders the first 20 s of a row with the setting the dialog holds, in
    // the player dialog's loading state until the file is there.
    function preview(compressionId, setting) {
        var loader = _root_window_.mediaPlayerDialogLoader
        loader.active = false
        loader.active = true
        previewId = compressionId
        previewPath = ""
        previewOpen = true
        var player = loader.item
        player.stopCallback.connect(onPreviewPlayerStopped)
        player.loadingPlayer(CommonUtils.PLAYER_STOP_TYPE.COMPRESS_PREVIEW)
        player.show()
        ServiceApi.previewCompressionFile(CompressSetting.itemSettingParams(compressionId, setting)).catch(function (error) {
            closePreviewPlayer()
            CommonUtils.showErrorDialog()
        })
    }

    // lumetd reports a preview's progress under the same route before the
    // event that names its file; only that one is the end.
    function onPreviewEvent(res) {
        var data = res.data || {}
        var loading = previewOpen && previewPath === "" && data.compressionId === previewId
        if (res.code !== 0) {
            if (loading) {
                closePreviewPlayer()
                CommonUtils.showErrorDialog()
            }
            return
        }
        if (!data.previewFilePath) {
            if (loading) {
                qmlLog("preview progress", data.compressionId, data.percent)
                previewPlayer().loadingPercent = Number(data.percent) || 0
            }
            return
        }
        recordPreview(data.previewFilePath)
        if (!loading) {
            deletePreview(data.previewFilePath)
            return
        }
        previewPath = data.previewFilePath
        var index = getCompressingCurrentOperateIndex(previewId)
        previewPlayer().init({ name: data.previewFileName, path: previewPath,
                               thumbnail: index >= 0 ? row(index).sourceFile.thumbnail : "", isVideo: true,
                               stopType: CommonUtils.PLAYER_STOP_TYPE.COMPRESS_PREVIEW })
    }

    // The player has closed: a preview still being made is cancelled, a made
    // one deleted.
    function onPreviewPlayerStopped(stopType) {
        if (stopType !== CommonUtils.PLAYER_STOP_TYPE.COMPRESS_PREVIEW || !previewOpen)
            return
        previewOpen = false
        if (previewPath === "")
            ServiceApi.cancelPreviewCompressionFile({ compression_id: previewId }).catch(logFailure)
        else
            deletePreview(previewPath)
        previewPath = ""
        Qt.callLater(function () {
            if (!previewOpen)
                _root_window_.mediaPlayerDialogLoader.active = false
        })
    }

    function closePreviewPlayer() {
        previewOpen = false
        var player = previewPlayer()
        if (player)
            player.hide()
        Qt.callLater(function () {
            if (!previewOpen)
                _root_window_.mediaPlayerDialogLoader.active = false
        })
    }

    // A cancel that found no preview means it is about to end: its file is
    // deleted when its event comes.
    function onCancelPreviewEvent(res) {
        if (res.code !== 0)
            qmlLog("preview cancel: code", res.code)
    }

    // Preview files lie beside the user's sources: each one lumetd announced
    // is kept in the temporary settings until it is deleted, so that a run
    // that ends before deleting it leaves it to the next start.
    function recordedPreviews() {
        try {
            var list = JSON.parse(configParser.getTempConfig(previewRecordKey, "[]", moduleType))
            return Array.isArray(list) ? list : []
        } catch (e) {
            return []
        }
    }

    function setRecordedPreviews(list) {
        configParser.saveTempConfig(previewRecordKey, JSON.stringify(list), moduleType)
    }

    function recordPreview(path) {
        var list = recordedPreviews()
        if (list.indexOf(path) < 0)
            setRecordedPreviews(list.concat([path]))
    }

    function deletePreview(path) {
        if (qmlUtils.isFileExist(path))
            Commands.deleteLocalFiles({ file_path: path })
        if (!qmlUtils.isFileExist(path))
            setRecordedPreviews(recordedPreviews().filter(function (p) { return p !== path }))
    }

    function deleteLeftoverPreviews() {
        var list = recordedPreviews()
        for (var i = 0; i < list.length; ++i)
            deletePreview(list[i])
    }

    // Start ---------------------------------------------------------------------------

    function logFailure(error) {
        qmlLog("compression request failed", JSON.stringify(error))
    }

    function onDaemonReady() {
        fetchCompressedList()
        restoreUnfinished()
    }

    function init() {
        loadGlobalSetting()
        initLocation()
        finishedDot = Number(configParser.getConfig("compress_new", "0", moduleType)) !== 0
        showGlobalToolTips = configParser.getConfig("show_global_tool_tips", "", moduleType) === "Y"
        deleteLeftoverPreviews()
    }

    Connections {
        target: core.responseManager
        ignoreUnknownSignals: true
        function onAddCompressFilesCallback(res) { core.onAddFilesEvent(res) }
        function onCancelAddFilesCallback(res) { core.onCancelAddFilesEvent(res) }
        function onCompressCallback(res) { core.onCompressEvent(res) }
        function onDelteItemsCallback(res) { core.onDeleteEvent(res) }
        function onGetMediaInfoCallback(res) { core.onMediaInfoEvent(res) }
        function onGetMediaInfo(compressionId) { core.fetchMediaInfo(compressionId) }
        function onChangeGlobalSettingCallback(res) { core.onSettingEvent(res) }
        function onSaveItemConfigCallback(res) { core.onSettingEvent(res) }
        function onGetCompressingListCallback(res) { core.onCompressingListEvent(res) }
        function onGetFinishedListCallback(res) { core.onFinishedListEvent(res) }
        function onFetchCompressedList(showDot) {
            if (showDot)
                core.updateDot(true)
            core.fetchCompressedList()
        }
        function onRenameCallback(res) { core.onRenameEvent(res) }
        function onPauseCallback(res) { core.onPauseEvent(res) }
        function onCancelItemCallback(res) { core.onCancelItemEvent(res) }
        function onCancelAllCallback(res) { core.onCancelAllEvent(res) }
        function onRestoreCallback(res) { core.onRestoreEvent(res) }
        function onPreviewCallback(res) { core.onPreviewEvent(res) }
        function onCancelPreviewCallback(res) { core.onCancelPreviewEvent(res) }
        function onConvertDaemonReady() { core.onDaemonReady() }
    }

    Connections {
        target: _root_window_.stopDialog
        enabled: core.isShown && core.pendingStop !== null
        function onConfirm() { core.confirmStop() }
    }

    Connections {
        target: _root_window_.addFileProgressDialog
        enabled: core.isShown
        function onCancel() { core.cancelAddFiles() }
    }

    // The user chose to quit while files compress: they were cancelled.
    Connections {
        target: _root_window_.confirmExitDialog || null
        ignoreUnknownSignals: true
        function onConfirm() { configParser.saveTempConfig(core.unfinishedKey, "[]", core.moduleType) }
    }

    Connections {
        target: _root_window_.deleteFileConfirmDialog
        enabled: core.isShown && core.pendingDelete !== null
        function onDeleted(checked) { core.confirmDelete(checked) }
    }
}
