import QtQuick 2.15
import "../../utils/ConverterServiceApi.js" as ConverterApi
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/QmlAjaqRequest.js" as Commands
import "../../utils/LoggerUtils.js" as LoggerUtils
import "ConvertRows.js" as Rows
import "WorkingLists.js" as WorkingLists

// What one converter tool does, without its views: its two lists, the
// requests to lumetd's convert routes, the answers of its events, the output
// folder and the switches. The pages of the tool show this state and call
// these functions.
Item {
    id: core
    visible: false

    property string moduleType
    property int taskType
    // The merge tool: every start is a merge.
    property bool mergePage: false
    property ListModel convertingModel
    property ListModel finishedListModel
    // The object that relays lumetd's events.
    property var responseManager: null
    // The side menu shows this tool: shared dialogs answer only it.
    property bool isShown: true
    // The finished list is fetched while it is shown, and once it is shown
    // again after rows finished: refilling a hidden list at every finished
    // row held the window up.
    property bool finishedShown: true
    property bool finishedStale: false
    onFinishedShownChanged: {
        if (finishedShown && finishedStale)
            loadFinishedList()
    }

    property bool isMerge: false
    property bool highSpeed: false
    property bool gpu: false
    property int currentIndex: -1
    property bool finishedDot: false
    // The name of the tool's preset's format, on the preset button.
    property string presetName
    property int addType: 0
    readonly property bool merging: isMerge || mergePage
    readonly property bool converting: globalProperty.isOnConverting

    property string defaultFolder
    property string location
    // "Others" holds a folder of the user's own; the list box translates the
    // texts where it shows them.
    readonly property var pathModel: [{ text: QT_TR_NOOP("Same as source"), value: sameAsSource },
                                      { text: defaultFolder, value: defaultFolder },
                                      { text: QT_TR_NOOP("Others"), value: location === sameAsSource
                                                                           || location === defaultFolder ? "" : location }]

    property QtObject convertAllInfo: QtObject {
        property int currentIndex: 0
        property int total: 0
        property string percent: "0.00"
    }

    property var pendingStop: null
    property var pendingDelete: null
    // The rows whose deletion lumetd has not answered yet ("w" + uuid for the
    // working list, "f" + id for the finished one): a second press asks for
    // nothing more, as lumetd refused a row it had just deleted.
    property var deleting: ({})

    readonly property string sourceName: CommonUtils.LOGGER_MODULE_SOURCE[moduleType] || ""
    readonly property string sameAsSource: "Same as source"

    signal showWorkingTab()
    signal addedFromMainPage()
    signal rowSelected(int index)
    signal fileDialogRequested(bool isFolder)
    signal presetDialogRequested(int index)
    // A progress report of this tool's running row was applied.
    signal progressReported()

    // Presets a tool starts with before the user chose one.
    readonly property var defaultPresets: ({
        video_converter: ["0x00100001", "MP4"],
        merge: ["0x00100001", "MP4"],
        audio_converter: ["0x12200002", "MP3"],
        audio_extractor: ["0x12200002", "MP3"]
    })

    function globalCfgId() {
        var id = CommonUtils.getGloablCfgId(moduleType)
        return id ? id : (defaultPresets[moduleType] || [""])[0]
    }

    function globalFormatTypeName() {
        var name = configParser.getConfig(globalProperty.formatTypeName, "", moduleType)
        return name ? name : (defaultPresets[moduleType] || ["", ""])[1]
    }

    function saveGlobalPreset(cfgId, formatTypeName) {
        CommonUtils.saveGloabelCfgId(cfgId, moduleType)
        configParser.saveConfig(globalProperty.formatTypeName, formatTypeName, moduleType)
        presetName = formatTypeName
    }

    function setConverting(on) {
        globalProperty.isOnConverting = on
    }

    function resetTotals() {
        convertAllInfo.currentIndex = 0
        convertAllInfo.total = 0
        convertAllInfo.percent = "0.00"
    }

    // A run shows how many files it holds from its start: lumetd's first
    // report can come only after every source of a merge was read.
    function startTotals(files) {
        convertAllInfo.currentIndex = 0
        convertAllInfo.total = files
        convertAllInfo.percent = "0.00"
    }

    function endConverting() {
        resetTotals()
        setConverting(false)
        recordUnfinished()
        writePending()
    }

    // Kept for the next start; written with the other late writes, so that
    // neither a finished row nor a click on the finished tab waits for it.
    function updateDot(show) {
        if (finishedDot === show)
            return
        finishedDot = show
        dotUnwritten = true
        writeTimer.start()
    }

    function row(index) {
        return convertingModel.get(index)
    }

    // The merge tool joins its rows in list order: the arrows move a row one
    // place; the selection follows the moved row.
    function moveRow(index, step) {
        var to = index + step
        if (globalProperty.isOnConverting || index < 0 || to < 0 || index >= convertingModel.count
                || to >= convertingModel.count)
            return
        convertingModel.move(index, to, 1)
        currentIndex = to
        rowSelected(to)
    }

    // Output folder ---------------------------------------------------------

    function initLocation() {
        defaultFolder = mergePage ? qmlUtils.getHomePath() + "/Videos/Tarvio/Merged" : qmlUtils.getSaveMoviePath()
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

    // The request parameters of a start: one request per output folder, so
    // that with "Same as source" each file lands beside its own source.
    function getConvertParams(type) {
        var speed = highSpeed
        var useGpu = gpu && configParser.getTempConfig("gpu", "", "common") !== "N"
        var groups
        if (location !== sameAsSource) {
            groups = [{ folder: location, uuids: type === "item" ? [row(currentIndex).uuid] : Rows.uuids(convertingModel) }]
        } else if (type === "item") {
            groups = [{ folder: row(currentIndex).source_file.file_dir, uuids: [row(currentIndex).uuid] }]
        } else if (merging) {
            var selected = row(Math.max(0, currentIndex))
            groups = [{ folder: selected.source_file.file_dir, uuids: Rows.uuids(convertingModel) }]
        } else {
            groups = Rows.uuidsBySourceFolder(convertingModel)
        }
        var requests = []
        for (var i = 0; i < groups.length; ++i) {
            qmlUtils.mkPath(groups[i].folder)
            requests.push({ save_path: groups[i].folder, speed: speed, gpu: useGpu, uuids: groups[i].uuids })
        }
        return requests
    }

    // Unfinished files --------------------------------------------------------

    // The files of a run not yet ended, kept on disk: a run cut short with
    // lumetd or the application leaves them to the next start, which puts
    // them back in the list. Only a quit the user confirmed drops them.
    readonly property string unfinishedKey: "unfinished_files"
    // The record as written or about to be: {uuid, path, cfg_id} of each row
    // not ended, top first.
    property var unfinished: []
    property bool unfinishedUnwritten: false
    property bool dotUnwritten: false
    // Each write is a synced file: rows ending one after the other leave the
    // record a moment later, in one write, away from the events' handling.
    // A row that starts is written at once, as a crash must find it.
    readonly property Timer writeTimer: Timer {
        interval: 500
        onTriggered: core.writePending()
    }

    // The whole list read again and written at once.
    function recordUnfinished() {
        unfinished = Rows.unfinishedEntries(convertingModel)
        unfinishedUnwritten = false
        configParser.saveTempConfig(unfinishedKey, JSON.stringify(Rows.filesOfEntries(unfinished)), moduleType)
    }

    // A row that ended or went: its own entry leaves the record.
    function dropUnfinished(uuid) {
        var rest = Rows.withoutEntry(unfinished, uuid)
        if (rest === unfinished)
            return
        unfinished = rest
        unfinishedUnwritten = true
        writeTimer.start()
    }

    // What waits for the write timer, written now.
    function writePending() {
        writeTimer.stop()
        if (unfinishedUnwritten) {
            unfinishedUnwritten = false
            configParser.saveTempConfig(unfinishedKey, JSON.stringify(Rows.filesOfEntries(unfinished)), moduleType)
        }
        if (dotUnwritten) {
            dotUnwritten = false
            configParser.saveConfig("convert_new", finishedDot ? "1" : "0", moduleType)
        }
    }

    // The user chose to quit while files convert: they were cancelled.
    function forgetUnfinished() {
        unfinished = []
        unfinishedUnwritten = false
        configParser.saveTempConfig(unfinishedKey, "[]", moduleType)
    }

    function recordedUnfinished() {
        writePending()
        try {
            var list = JSON.parse(configParser.getTempConfig(unfinishedKey, "[]", moduleType))
            return Array.isArray(list) ? list : []
        } catch (e) {
            return []
        }
    }

    function restoreUnfinished() {
        var requests = Rows.restoreRequests(recordedUnfinished())
        forgetUnfinished()
        if (requests.length === 0)
            return
        var paths = []
        requests.forEach(function (request) {
            paths = paths.concat(request.files.slice().reverse())
            ConverterApi.addFiles({ files: request.files, cfg_id: request.cfg_id, task_type: taskType })
                .then(function (res) {
                    if (res.code !== 0)
                        CommonUtils.showErrorDialog()
                }, function (error) { CommonUtils.showErrorDialog() })
        })
        if (responseManager && responseManager.reportNotConverted)
            responseManager.reportNotConverted(paths)
    }

    // Adding files ------------------------------------------------------------

    function handleAddFiles(urls, addT, isFolder) {
        showWorkingTab()
        addType = addT
        var paths = []
        if (isFolder)
            paths = JSON.parse(qmlUtils.getDirFiles(Rows.localPath(urls[0])))
        else
            for (var i = 0; i < urls.length; ++i)
                paths.push(Rows.localPath(urls[i]))
        var files = CommonUtils.getValidationFileUrls(paths, formatList())
        if (files.length === 0)
            return
        _root_window_.showAddFilesProgressDialog()
        ConverterApi.addFiles({ files: files, cfg_id: globalCfgId(), task_type: taskType }).then(function (res) {
            if (res.code !== 0) {
                _root_window_.hideAddFilesProgressDialog()
                CommonUtils.showErrorDialog()
            }
        }, function (error) {
            _root_window_.hideAddFilesProgressDialog()
            CommonUtils.showErrorDialog()
        })
    }

    function requestFileDialog(isFolder) {
        fileDialogRequested(isFolder)
    }

    function requestPresetDialog(index) {
        presetDialogRequested(index)
    }

    function formatList() {
        if (moduleType === CommonUtils.MODULE_TYPE.AUDIO_CONVERTER)
            return CommonUtils.formatLists.audio
        if (moduleType === CommonUtils.MODULE_TYPE.AUDIO_EXTRACTOR)
            return CommonUtils.formatLists.video
        return CommonUtils.formatLists.video.concat(CommonUtils.formatLists.audio)
    }

    function cancelAddFiles() {
        var hide = function () { _root_window_.hideAddFilesProgressDialog() }
        ConverterApi.cancelAddFiles().then(hide, hide)
    }

    function onAddFilesEvent(res) {
        var data = res.data || {}
        if (data.task_type !== taskType)
            return
        if (res.code !== 0) {
            _root_window_.hideAddFilesProgressDialog()
            _root_window_.showAddFileFaildDialog(res)
            LoggerUtils.result_Add(sourceName, { Result: "Failed", Files: data.files })
            return
        }
        var progress = data.progress || {}
        var totalPercent = Number(progress.total_percent)
        _root_window_.addFileProgressDialog.setData({
            percent: totalPercent, total: progress.total, currentIndex: progress.current_index,
            fileInfo: { sourceInfo: { name: data.source_file.file_name } }
        })
        convertingModel.insert(0, Rows.workingRow(data))
        if (addType === 1)
            addedFromMainPage()
        var source = data.source_file
        LoggerUtils.result_Add(sourceName, {
            Result: "Success", Files: source.file_dir + "/" + source.file_name, Format: source.format,
            Size: source.size, Resolution: source.resolution, Bitrate: source.video_bitrate, Duration: source.duration
        })
        if (totalPercent >= 100)
            _root_window_.hideAddFilesProgressDialog()
    }

    // Lists -------------------------------------------------------------------

    function loadWorkingList() {
        ConverterApi.listConverting({ task_type: taskType }).then(function (res) {
            if (CommonUtils.validateSyStemError(res))
                Rows.applyListing(convertingModel, res.data.list || [],
                                  moduleType === CommonUtils.MODULE_TYPE.VIDEO_CONVERTER)
        }, function (error) {})
    }

    function loadFinishedList() {
        finishedStale = false
        ConverterApi.listConverted({ task_type: taskType }).then(function (res) {
            if (CommonUtils.validateSyStemError(res))
                Rows.fillFinished(finishedListModel, res.data.list || [])
        }, function (error) {})
    }

    function refreshFinished() {
        if (finishedShown)
            loadFinishedList()
        else
            finishedStale = true
    }

    // Starting ----------------------------------------------------------------

    function convertAll() {
        if (convertingModel.count === 0)
            return
        var files = Rows.uuids(convertingModel).length
        if (mergePage)
            LoggerUtils.click_StartMerging({ Filecount: files })
        else if (isMerge)
            LoggerUtils.click_Mergefiles(sourceName, { Filecount: files })
        else
            LoggerUtils.click_Convertall(sourceName, { Filecount: files })
        if (merging) {
            mergeMedia()
            return
        }
        Rows.setAllRows(convertingModel, Rows.STATUS.WAITTING, "0.0")
        convertMedia("all")
    }

    function convertItem(index) {
        currentIndex = index
        var item = row(index)
        LoggerUtils.click_Convert(sourceName, { Data: item.source_file.file_name, Cfg_id: item.cfg_id })
        Rows.setRowState(convertingModel, index, Rows.STATUS.WAITTING, "0.0")
        convertMedia("item")
    }

    function setRows(uuidList, status) {
        for (var i = 0; i < uuidList.length; ++i) {
            var index = Rows.indexOfUuid(convertingModel, uuidList[i])
            if (index >= 0)
                Rows.setRowState(convertingModel, index, status, "0.0")
        }
    }

    // One request after the other: a refused folder fails its own rows, and
    // converting ends only when nothing was queued.
    function convertMedia(type) {
        var requests = getConvertParams(type)
        // A row added to a running list: lumetd's next report counts it.
        if (!converting) {
            startTotals(requests.reduce(function (sum, request) { return sum + request.uuids.length }, 0))
            lastRecentPreset = ""
        }
        setConverting(true)
        recordUnfinished()
        var queued = false
        var chain = Promise.resolve()
        requests.forEach(function (request) {
            chain = chain.then(function () {
                return ConverterApi.convert(request).then(function (res) {
                    if (res.code === 0) {
                        queued = true
                        return
                    }
                    // lumetd checks the folder before it queues anything.
                    var folderGone = res.code === CommonUtils.ERROR_CODE.DIR_NOT_FOUND
                    var tip = folderGone ? CommonUtils.jobFailureText("output_folder_missing") : ""
                    request.uuids.forEach(function (uuid) {
                        var index = Rows.indexOfUuid(convertingModel, uuid)
                        if (index >= 0)
                            Rows.failRow(convertingModel, index, tip)
                    })
                    if (!folderGone)
                        CommonUtils.showErrorDialog()
                }, function (error) {
                    setRows(request.uuids, Rows.STATUS.DEFAULT)
                    CommonUtils.showErrorDialog()
                })
            })
        })
        chain.then(function () {
            if (!queued)
                endConverting()
            else
                recordUnfinished()
        })
    }

    function mergeMedia() {
        startTotals(convertingModel.count)
        lastRecentPreset = ""
        setConverting(true)
        Rows.setAllRows(convertingModel, Rows.STATUS.WAITTING, "0.0")
        recordUnfinished()
        var undo = function () {
            endConverting()
            Rows.setAllRows(convertingModel, Rows.STATUS.DEFAULT, "0.0")
            CommonUtils.showErrorDialog()
        }
        ConverterApi.merge(getConvertParams("all")[0]).then(function (res) {
            if (res.code !== 0)
                undo()
        }, undo)
    }

    function setSpeedGpu() {
        if (convertingModel.count === 0)
            return
        ConverterApi.setSpeedWithGpu({ speed: highSpeed, gpu: gpu, uuids: Rows.uuids(convertingModel) })
            .then(function (res) {}, function (error) {})
    }

    function switchHighSpeed() {
        highSpeed = !highSpeed
        setSpeedGpu()
    }

    function switchGpu() {
        gpu = !gpu
        setSpeedGpu()
    }

    // A merge needs one preset: every row takes the first row's.
    function switchMerge() {
        isMerge = !isMerge
        Rows.setAllRows(convertingModel, Rows.STATUS.DEFAULT, "0.0")
        if (isMerge && convertingModel.count > 0)
            applyPreset(Rows.uuids(convertingModel), row(0).cfg_id)
    }

    function applyPreset(uuidList, cfgId) {
        if (uuidList.length === 0)
            return
        ConverterApi.setConvert({ uuids: uuidList, cfg_id: cfgId }).then(function (res) {
            if (CommonUtils.validateSyStemError(res))
                loadWorkingList()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    // The preset dialog's answer, for one row or (index -1) for the tool.
    function acceptPreset(index, info) {
        if (index < 0) {
            saveGlobalPreset(info.cfgId, info.formatTypeName)
            applyPreset(Rows.uuids(convertingModel), info.cfgId)
        } else {
            applyPreset([row(index).uuid], info.cfgId)
        }
    }

    function keepIds() {
        return Rows.distinctCfgIds(WorkingLists.all())
    }

    // Progress ----------------------------------------------------------------

    function usageResult(result, item, status) {
        var attributes = { Result: result, Merge: merging ? 1 : 0 }
        if (item) {
            attributes.Files = item.source_file.file_dir + "/" + item.source_file.file_name
            attributes.Cfg_id = item.cfg_id
        }
        if (result === "Failed")
            attributes.Errorcode = status
        LoggerUtils.info_Result(mergePage ? "NewMerge" : (isMerge ? "Merge" : sourceName), attributes)
    }

    // The preset of a finished row goes to the front of the recent ones; the
    // same preset again would start the settings tool for nothing at every
    // finished row of a batch.
    property string lastRecentPreset: ""
    function saveRecentPreset(cfgId) {
        if (cfgId === lastRecentPreset)
            return
        lastRecentPreset = cfgId
        Commands.saveRecentSetting({ cfg_id: cfgId }, null, null)
    }

    function isForThisTool(data) {
        return data.task_type === undefined || data.task_type === taskType
    }

    function onProcessEvent(res) {
        var data = res.data || {}
        if (!isForThisTool(data))
            return
        var index = Rows.indexOfUuid(convertingModel, data.uuid)
        var status = Number(data.status)
        var last = data.current_index === data.total
        if (res.code !== 0 || status === Rows.STATUS.FAILD || status === 99) {
            if (index >= 0) {
                Rows.failRow(convertingModel, index, CommonUtils.jobFailureTip(data, false))
                usageResult("Failed", row(index), status)
            }
            if (status === 99 || last) {
                Rows.failActiveRows(convertingModel, "")
                endConverting()
            } else {
                dropUnfinished(data.uuid)
            }
            return
        }
        if (index < 0) {
            // A row deleted meanwhile: only the end of the run matters.
            if (status === Rows.STATUS.FINISHED && last && !Rows.anyActive(convertingModel))
                endConverting()
            return
        }
        status = progressStatus(index, status)
        if (status < 0)
            return
        convertAllInfo.percent = CommonUtils.getFloatNum(data.total_percent)
        convertAllInfo.total = data.total
        convertAllInfo.currentIndex = data.current_index
        Rows.setRowState(convertingModel, index, status, String(data.percent))
        // The name lumetd writes: another file may hold the one asked for.
        if (typeof data.file_name === "string" && data.file_name !== "")
            Rows.setRole(convertingModel, index, "targetInfoName", data.file_name)
        progressReported()
        if (status === Rows.STATUS.FINISHED) {
            var item = row(index)
            usageResult("Success", item, status)
            refreshFinished()
            updateDot(true)
            saveRecentPreset(item.cfg_id)
            if (last)
                endConverting()
            else
                dropUnfinished(item.uuid)
        }
    }

    // Reports written before a pause or a stop reach the page after its
    // answer: a stopped row takes no more progress, and a paused one stays
    // paused until lumetd confirms the resume. -1: the report is dropped.
    function progressStatus(index, status) {
        if (status !== Rows.STATUS.CONVERTING && status !== Rows.STATUS.PAUSE)
            return status
        var current = row(index).convertStatus
        if (!Rows.isActive(current))
            return -1
        return current === Rows.STATUS.PAUSE ? Rows.STATUS.PAUSE : status
    }

    function onMergeEvent(res) {
        var data = res.data || {}
        if (!isForThisTool(data))
            return
        var index = Rows.indexOfUuid(convertingModel, data.uuid)
        var status = Number(data.status)
        var ended = Number(data.finish) === 2
        if (res.code !== 0 || status === Rows.STATUS.FAILD || status === 99) {
            var tip = CommonUtils.jobFailureTip(data, true)
            if (index >= 0)
                Rows.failRow(convertingModel, index, tip)
            usageResult("Failed", index >= 0 ? row(index) : null, status)
            // A failed source ends the merge, whatever "finish" says: an
            // older lumetd said 1 there, and waiting for a 2 left the page
            // converting for good.
            if (status === Rows.STATUS.FAILD || status === 99 || ended) {
                Rows.failActiveRows(convertingModel, tip)
                endConverting()
            }
            return
        }
        if (index >= 0) {
            status = progressStatus(index, status)
            if (status < 0)
                return
            // A source read to its end is not a merged file yet: the merge
            // may still fail on a later one, and nothing is finished then.
            if (status === Rows.STATUS.FINISHED && !ended)
                status = Rows.STATUS.CONVERTING
            Rows.setRowState(convertingModel, index, status, String(data.percent))
        }
        convertAllInfo.percent = CommonUtils.getFloatNum(data.total_percent)
        convertAllInfo.total = data.total
        convertAllInfo.currentIndex = data.current_index
        progressReported()
        if (status === Rows.STATUS.FINISHED || ended)
            usageResult("Success", null, status)
        if (ended) {
            // The merged file holds every source.
            Rows.setActiveRows(convertingModel, Rows.STATUS.FINISHED, "100.00")
            refreshFinished()
            saveRecentPreset(globalCfgId())
            updateDot(true)
            endConverting()
        }
    }

    // Pausing and stopping ----------------------------------------------------

    function pauseRow(index) {
        if (!Rows.isActive(row(index).convertStatus))
            return
        ConverterApi.pauseJob({ uuid: row(index).uuid }).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var paused = Rows.indexOfUuid(convertingModel, res.data.uuid)
            if (paused >= 0)
                Rows.setRole(convertingModel, paused, "convertStatus", Rows.STATUS.PAUSE)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function continueRow(index) {
        ConverterApi.restoreJob({ uuid: row(index).uuid }).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var resumed = Rows.indexOfUuid(convertingModel, res.data.uuid)
            if (resumed >= 0)
                Rows.setRole(convertingModel, resumed, "convertStatus", Rows.STATUS.CONVERTING)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function stopTexts() {
        if (merging)
            return [qsTr("Stop Merging"), qsTr("Are you sure you want to stop merging this file?")]
        if (moduleType === CommonUtils.MODULE_TYPE.AUDIO_EXTRACTOR)
            return [qsTr("Stop Extracting"), qsTr("Are you sure you want to stop extracting this file?")]
        return [qsTr("Stop Converting"), qsTr("Are you sure you want to stop converting this file?")]
    }

    // index -1: everything.
    function requestStop(index) {
        pendingStop = index < 0 ? { all: true } : { all: false, uuid: row(index).uuid }
        if (index < 0)
            LoggerUtils.click_Cancelall(sourceName)
        else
            LoggerUtils.click_Cancel(sourceName)
        var texts = stopTexts()
        _root_window_.showStopDialog(texts[0], texts[1])
    }

    // A finished or failed row keeps what it says: its file is there, or
    // was not made, whatever happens to the rest of the run.
    function stopEverything() {
        Rows.stopActiveRows(convertingModel)
        endConverting()
    }

    function confirmStop() {
        var stop = pendingStop
        pendingStop = null
        if (!stop || !isShown)
            return
        if (!Rows.anyActive(convertingModel) && !converting) {
            _root_window_.hideStopDialog()
            return
        }
        var failed = function () {
            _root_window_.hideStopDialog()
            CommonUtils.showErrorDialog()
        }
        // Asked once: the dialog stays until lumetd's answer, however late.
        _root_window_.stopDialog.confirmEnable = false
        if (stop.all) {
            var request = merging ? ConverterApi.cancelMerge() : ConverterApi.cancelAllJob()
            request.then(function (res) {
                _root_window_.hideStopDialog()
                if (CommonUtils.validateSyStemError(res))
                    stopEverything()
            }, failed)
            return
        }
        ConverterApi.cancelJob({ uuid: stop.uuid }).then(function (res) {
            _root_window_.hideStopDialog()
            if (!CommonUtils.validateSyStemError(res))
                return
            var stopped = Rows.indexOfUuid(convertingModel, res.data.uuid)
            if (stopped >= 0 && Rows.isActive(row(stopped).convertStatus))
                Rows.stopRow(convertingModel, stopped)
            if (!Rows.anyActive(convertingModel))
                stopEverything()
            else
                recordUnfinished()
        }, failed)
    }

    // Renaming ----------------------------------------------------------------

    function showRenameError(code) {
        if (code === CommonUtils.ERROR_CODE.FILE_NOT_FOUND)
            CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.FILE_NOT_FOUND)
        else if (code === CommonUtils.ERROR_CODE.File_EXIST)
            CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.RENAME)
        else
            CommonUtils.showErrorDialog()
    }

    function renameWorking(index, text) {
        var item = row(index)
        Rows.setRole(convertingModel, index, "renameStatus", false)
        var name = Rows.renamedFileName(text, item.editName, item.suffix)
        if (name === "")
            return
        var uuid = item.uuid
        ConverterApi.renameConverting({ uuid: uuid, new_file_name: name }).then(function (res) {
            if (res.code !== 0) {
                showRenameError(res.code)
                return
            }
            var renamed = Rows.indexOfUuid(convertingModel, uuid)
            if (renamed < 0)
                return
            var target = convertingModel.get(renamed).target_file
            var file = {}
            for (var key in target)
                file[key] = target[key]
            file.file_name = name
            convertingModel.setProperty(renamed, "target_file", file)
            convertingModel.setProperty(renamed, "targetInfoName", name)
            convertingModel.setProperty(renamed, "editName", Rows.editNameOf(name))
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function renameFinished(index, text) {
        var item = finishedListModel.get(index)
        Rows.setRole(finishedListModel, index, "renameStatus", false)
        var name = Rows.renamedFileName(text, item.editName, item.suffix)
        if (name === "")
            return
        var id = item.id
        ConverterApi.renameConverted({ id: id, new_file_name: name }).then(function (res) {
            if (res.code !== 0) {
                showRenameError(res.code)
                return
            }
            var renamed = Rows.indexOf(finishedListModel, "id", id)
            if (renamed < 0)
                return
            finishedListModel.setProperty(renamed, "file_name", name)
            finishedListModel.setProperty(renamed, "editName", Rows.editNameOf(name))
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    // Deleting ----------------------------------------------------------------

    // index -1: all rows.
    function deleteWorking(index) {
        if (convertingModel.count === 0)
            return
        var uuidList = index < 0 ? Rows.uuids(convertingModel) : [row(index).uuid]
        if (!configParser.getBoolConfig("converting_show_delete_dialog", false, "common")) {
            sendWorkingDelete(uuidList)
            return
        }
        pendingDelete = { finished: false, uuids: uuidList }
        var dialog = _root_window_.deleteFileConfirmDialog
        dialog.initData(index < 0 ? CommonUtils.OPERATE_TYPE.ALL : CommonUtils.OPERATE_TYPE.ITEM,
                        qsTr("Don’t show this again"), "")
        _root_window_.showMainPageDialog(dialog)
    }

    // The keys of `list` not being deleted already, now marked as being so.
    function startDeleting(prefix, list) {
        var fresh = list.filter(function (key) { return !deleting.hasOwnProperty(prefix + key) })
        fresh.forEach(function (key) { deleting[prefix + key] = true })
        return fresh
    }

    function endDeleting(prefix, list) {
        list.forEach(function (key) { delete deleting[prefix + key] })
    }

    function sendWorkingDelete(asked) {
        var done = function () { _root_window_.deleteFileConfirmDialog.hide() }
        var uuidList = startDeleting("w", asked)
        if (uuidList.length === 0) {
            done()
            return
        }
        ConverterApi.deleteConverting({ uuids: uuidList }).then(function (res) {
            endDeleting("w", uuidList)
            done()
            if (!CommonUtils.validateSyStemError(res))
                return
            for (var i = 0; i < uuidList.length; ++i) {
                var index = Rows.indexOfUuid(convertingModel, uuidList[i])
                if (index >= 0)
                    convertingModel.remove(index)
                dropUnfinished(uuidList[i])
            }
            currentIndex = convertingModel.count > 0 ? 0 : -1
            if (currentIndex === 0)
                rowSelected(0)
        }, function (error) {
            endDeleting("w", uuidList)
            done()
            CommonUtils.showErrorDialog()
        })
    }

    function deleteFinished(index) {
        if (finishedListModel.count === 0)
            return
        var ids = []
        if (index < 0)
            for (var i = 0; i < finishedListModel.count; ++i)
                ids.push(finishedListModel.get(i).id)
        else
            ids.push(finishedListModel.get(index).id)
        pendingDelete = { finished: true, ids: ids }
        var dialog = _root_window_.deleteFileConfirmDialog
        dialog.initData(index < 0 ? CommonUtils.OPERATE_TYPE.ALL : CommonUtils.OPERATE_TYPE.ITEM,
                        qsTr("Delete the local file as well"), "")
        _root_window_.showMainPageDialog(dialog)
    }

    function sendFinishedDelete(asked, removeLocal) {
        var done = function () { _root_window_.deleteFileConfirmDialog.hide() }
        var ids = startDeleting("f", asked)
        if (ids.length === 0) {
            done()
            return
        }
        ConverterApi.deleteConverted({ ids: ids, remove_local: removeLocal ? 1 : 0 }).then(function (res) {
            endDeleting("f", ids)
            done()
            if (!CommonUtils.validateSyStemError(res))
                return
            for (var i = 0; i < ids.length; ++i) {
                var index = Rows.indexOf(finishedListModel, "id", ids[i])
                if (index >= 0)
                    finishedListModel.remove(index)
            }
            updateDot(false)
        }, function (error) {
            endDeleting("f", ids)
            done()
            CommonUtils.showErrorDialog()
        })
    }

    function confirmDelete(checked) {
        var pending = pendingDelete
        pendingDelete = null
        if (!pending)
            return
        if (pending.finished) {
            sendFinishedDelete(pending.ids, checked)
            return
        }
        if (checked)
            configParser.saveBoolConfig("converting_show_delete_dialog", false, "common")
        sendWorkingDelete(pending.uuids)
    }

    // Media information and playing --------------------------------------------

    function showMediaInfo(finished, index) {
        var request = finished ? ConverterApi.convertedInfo(finishedListModel.get(index).id)
                               : ConverterApi.convertingInfo(row(index).uuid)
        request.then(function (res) {
            if (res.code === CommonUtils.ERROR_CODE.FILE_NOT_FOUND) {
                CommonUtils.showErrorDialog(CommonUtils.ERROR_DIALOG_TYPE.FILE_NOT_FOUND)
                return
            }
            if (!CommonUtils.validateSyStemError(res))
                return
            var data = res.data
            var info = {
                baseInfo: data.base_info,
                videoInfo: {
                    bitrate: Rows.kbps(data.video_info.bitrate).replace("kbps", " kbps"),
                    encode: data.video_info.encode, frame_rate: data.video_info.frame_rate,
                    ratio: data.video_info.ratio, resolution: data.video_info.resolution
                },
                audioInfo: {
                    bitrate: Rows.kbps(data.audio_info.bitrate).replace("kbps", " kbps"),
                    channel: data.audio_info.channel, encode: data.audio_info.encode,
                    rate: data.audio_info.rate + " Hz"
                }
            }
            LoggerUtils.info_Media(finished ? "Finished" : "Home", sourceName, data)
            openMediaInfoDialog(info)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function openMediaInfoDialog(info) {
        var loader = _root_window_.mediaInfoDialogLoader
        var open = function () {
            loader.item.init(info)
            loader.item.open()
        }
        if (loader.item) {
            open()
            return
        }
        var loaded = function () {
            loader.loaded.disconnect(loaded)
            open()
        }
        loader.loaded.connect(loaded)
        loader.active = true
    }

    // The source of a working row, the output of a finished one.
    function playInfo(finished, index) {
        if (finished) {
            var done = finishedListModel.get(index)
            return { name: done.file_name, path: done.file_dir + "/" + done.file_name, thumbnail: done.thumbnail,
                     isVideo: Rows.isVideoName(done.file_name), stopType: 0 }
        }
        var source = row(index).source_file
        return { name: source.file_name, path: source.file_dir + "/" + source.file_name,
                 thumbnail: source.thumbnail, isVideo: Rows.isVideoName(source.file_name), stopType: 0 }
    }

    function play(finished, index) {
        LoggerUtils.click_Play(finished ? "Finished" : "Home", sourceName)
        if (typeof mainPage !== "undefined" && mainPage.handlePlayMedia)
            mainPage.handlePlayMedia(playInfo(finished, index))
    }

    function openLocation(finished, index) {
        var info = playInfo(finished, index)
        if (finished)
            LoggerUtils.click_Open(sourceName)
        CommonUtils.openFileLocation(info.path)
    }

    // Life --------------------------------------------------------------------

    Connections {
        target: core.responseManager
        ignoreUnknownSignals: true
        function onConvert_add_files(res) { core.onAddFilesEvent(res) }
        function onConvert_process(res) { core.onProcessEvent(res) }
        function onConvert_merge_process(res) { core.onMergeEvent(res) }
        function onConvertDaemonReady() {
            core.loadWorkingList()
            core.loadFinishedList()
            core.restoreUnfinished()
        }
    }

    // The user chose to quit while files convert: they were cancelled.
    Connections {
        target: _root_window_.confirmExitDialog || null
        ignoreUnknownSignals: true
        function onConfirm() { core.forgetUnfinished() }
    }

    // A quit soon after a row ended still leaves the record right.
    Connections {
        target: Qt.application
        function onAboutToQuit() { core.writePending() }
    }

    Connections {
        target: core.isShown ? _root_window_.stopDialog : null
        ignoreUnknownSignals: true
        function onConfirm() { core.confirmStop() }
    }

    Connections {
        target: core.pendingDelete ? _root_window_.deleteFileConfirmDialog : null
        ignoreUnknownSignals: true
        function onDeleted(checked) { core.confirmDelete(checked) }
        function onVisibleChanged() {
            if (!_root_window_.deleteFileConfirmDialog.visible)
                core.pendingDelete = null
        }
    }

    Connections {
        target: core.isShown ? _root_window_.addFileProgressDialog : null
        ignoreUnknownSignals: true
        function onCancel() { core.cancelAddFiles() }
    }

    Component.onDestruction: {
        if (unfinishedUnwritten || dotUnwritten)
            writePending()
    }

    Component.onCompleted: {
        WorkingLists.register(moduleType, convertingModel)
        finishedDot = Number(configParser.getConfig("convert_new", "0", moduleType)) !== 0
        presetName = globalFormatTypeName()
        initLocation()
    }
}
