import QtQuick 2.15
import "../../utils/QmlAjaqRequest.js" as QmlAjaqRequest
import "../../utils/CommonUtils.js" as CommonUtils

// lumetd for the whole window: its start, and each of its output lines
// handed on by route name as a signal the screens connect to.
QtObject {
    id: manager

    signal initFinishedTarvioDaemon(string url)
    signal convertDaemonReady()

    signal convert_add_files(var res)
    signal convert_process(var res)
    signal convert_merge_process(var res)
    signal voice2text_process(var res)
    signal spleeter_process(var res)
    signal voice_denoise_process(var res)

    signal addCompressFilesCallback(var res)
    signal cancelAddFilesCallback(var res)
    signal compressCallback(var res)
    signal delteItemsCallback(var res)
    signal getMediaInfoCallback(var res)
    signal getDetailsConfigCallback(var res)
    signal changeGlobalSettingCallback(var res)
    signal changeFormatCallback(var res)
    signal getConfigListCallback(var res)
    signal saveItemConfigCallback(var res)
    signal getCompressingListCallback(var res)
    signal getFinishedListCallback(var res)
    signal renameCallback(var res)
    signal pauseCallback(var res)
    signal cancelItemCallback(var res)
    signal cancelAllCallback(var res)
    signal restoreCallback(var res)
    signal previewCallback(var res)
    signal cancelPreviewCallback(var res)
    signal getMediaInfo(var compressionId)
    signal fetchCompressedList(bool showDot)
    signal getCompressedIndex(var id)
    signal compressingRenameCallback(var res)
    signal compressedRenameCallback(var res)

    signal gifPictureCreateCallback(var res)
    signal gifPictureCancelCallback(var res)
    signal gifVideoCreateCallback(var res)
    signal gifVideoCancelCallback(var res)

    signal videoEditorEditExport(var res)
    signal videoEditorExportProcess(var res)
    signal videoEditorMergeProcess(var res)
    signal videoEditorAddFiles(var res)
    signal videoEditorApplyToAll(var res)

    property int daemonCommandId: 0
    // Set once lumetd has announced its address or its start has been
    // reported as failed: a daemon that ends before either is reported then.
    property bool daemonAnswered: false
    // What lumetd's start reports of the jobs its previous run lost ({job,
    // output}), and the files the tools put back in their lists for them:
    // one dialog says which files were not converted.
    property var lostJobs: []
    property var notConverted: []
    // The dialog names this many files; the rest are counted.
    readonly property int notConvertedShown: 8

    // Without this the window would wait for an address that never comes.
    property Connections daemonEnd: Connections {
        target: commandHelper
        function onSigCommandFinished(commandId, exitCode) {
            if (commandId !== manager.daemonCommandId || manager.daemonAnswered)
                return
            qmlLog("lumetd ended before it announced its address, exit code " + exitCode)
            manager.daemonStartFailed()
        }
    }

    // Route names that are relayed under their own name.
    readonly property var relayedRoutes: ["convert_add_files", "convert_process", "convert_merge_process",
                                          "voice2text_process", "spleeter_process", "voice_denoise_process"]
    // Route name -> the signal that carries it.
    readonly property var routeSignals: ({
        "add_files": "addCompressFilesCallback",
        "cancel_add_file": "cancelAddFilesCallback",
        "compression": "compressCallback",
        "delete": "delteItemsCallback",
        "media_info": "getMediaInfoCallback",
        "details_config": "getDetailsConfigCallback",
        "change_global_setting": "changeGlobalSettingCallback",
        "change_format": "changeFormatCallback",
        "details_video_list": "getConfigListCallback",
        "save": "saveItemConfigCallback",
        "compression_files": "getCompressingListCallback",
        "completed_files": "getFinishedListCallback",
        "rename": "renameCallback",
        "pause": "pauseCallback",
        "cancel_signal": "cancelItemCallback",
        "cancel_all": "cancelAllCallback",
        "restore": "restoreCallback",
        "preview": "previewCallback",
        "preview_cancel": "cancelPreviewCallback",
        "gif_picture": "gifPictureCreateCallback",
        "picture_cancel": "gifPictureCancelCallback",
        "gif_video": "gifVideoCreateCallback",
        "video_cancel": "gifVideoCancelCallback",
        "edit_export": "videoEditorEditExport",
        "edit_export_process": "videoEditorExportProcess",
        "edit_merge_process": "videoEditorMergeProcess",
        "edit_add_files": "videoEditorAddFiles",
        "edit_apply_all": "videoEditorApplyToAll"
    })

    onInitFinishedTarvioDaemon: setCompressBaseUrl(url)

    // Starts lumetd with a start token of this very second: lumetd refuses
    // one more than 5 s old.
    function startCompressPro() {
        daemonAnswered = false
        lostJobs = []
        var t = String(Math.ceil(Date.now() / 1000))
        var command = daemonKeys.program + " -daemonsecret " + daemonKeys.startToken(t) + " -daemontimestamp " + t
        daemonCommandId = QmlAjaqRequest.requestFunc(command, null, handleDaemonLine, handleDaemonError,
                                                     false, false, true)
        qmlLog("lumetd command id: " + daemonCommandId)
        if (daemonCommandId === 0) {
            qmlLog("lumetd did not start")
            // Called while the window is still being made: a dialog shown
            // before the window is complete never appears.
            Qt.callLater(daemonStartFailed)
        }
    }

    function daemonStartFailed() {
        daemonAnswered = true
        _root_window_.showReStartDemonDialog()
    }

    function setCompressBaseUrl(url) {
        baseUrls.common = url
        baseUrls.video_compress = url
    }

    function setConverterBaseUrl(url) {
        baseUrls.converter = url
    }

    function handleDaemonLine(res) {
        qmlLog("lumetd event: " + JSON.stringify(res))
        if (res.code === CommonUtils.ERROR_CODE.CRASH_9_STR) {
            daemonAnswered = true
            _root_window_.showReStartDemonDialog()
            return
        }
        var name = res.route_name ? res.route_name : res.routeName
        if (res.code === -2 || res.code === -1 || res.code === CommonUtils.ERROR_CODE.CRASH_9_NUM) {
            daemonAnswered = true
            CommonUtils.showErrorDialog()
            return
        }
        if (relayedRoutes.indexOf(name) >= 0) {
            manager[name](res)
            return
        }
        if (name === CommonUtils.COMPRESS_ROUTE_NAME.SERVICE) {
            serviceAnnounced(res)
            return
        }
        if (name === CommonUtils.GLOBAL_COMMAND.QUIT) {
            qmlLog("exit: lumetd quit")
            commandHelper.clearProcess()
            qmlLog("exit: quitting")
            Qt.quit()
            return
        }
        if (routeSignals.hasOwnProperty(name)) {
            manager[routeSignals[name]](res)
            return
        }
        routeNameManager.routeNameSwitch(name, res)
    }

    // A line with a negative code. The jobs the previous run lost are told
    // so at the start, before the announcement: no error of this run.
    function handleDaemonError(res) {
        if (res.route_name === "job_lost") {
            qmlLog("lumetd lost a job of its previous run: " + JSON.stringify(res.data))
            lostJobs = lostJobs.concat([res.data || {}])
            return
        }
        CommonUtils.showErrorDialog()
    }

    function serviceAnnounced(res) {
        daemonAnswered = true
        var url = res.data ? res.data.url : undefined
        if (typeof url !== "string" || url.indexOf("http") !== 0) {
            CommonUtils.showErrorDialog()
            return
        }
        initFinishedTarvioDaemon(url)
        setConverterBaseUrl(url)
        qmlLog("lumetd ready at " + url)
        convertDaemonReady()
        if (lostJobs.length > 0)
            Qt.callLater(showNotConverted)
    }

    // A tool put these files of a run cut short back in its list.
    function reportNotConverted(paths) {
        notConverted = notConverted.concat(paths)
        Qt.callLater(showNotConverted)
    }

    // The files put back, and the outputs of lost jobs that no list holds:
    // the converters' and the compressor's are among the files put back when
    // there are any.
    function notConvertedNames() {
        var baseName = function (path) { return String(path).split("/").pop() }
        var names = notConverted.map(baseName)
        var restored = names.length > 0
        for (var i = 0; i < lostJobs.length; ++i) {
            var job = lostJobs[i]
            // "convert:…" ran, "queued convert:…" waited its turn: both are
            // among the files put back.
            var family = String(job.job).split(":")[0].replace(/^queued /, "")
            if (job.output && (!restored || (family !== "convert" && family !== "compression")))
                names.push(baseName(job.output))
        }
        return names
    }

    function notConvertedText(names) {
        var text = qsTr("These files were not converted when the program stopped:") + "\n"
                   + names.slice(0, notConvertedShown).join("\n")
        if (names.length > notConvertedShown)
            text += "\n" + qsTr("and %1 more").arg(names.length - notConvertedShown)
        if (notConverted.length > 0)
            text += "\n" + qsTr("They are back in their lists to start again.")
        return text
    }

    function showNotConverted() {
        var names = notConvertedNames()
        var text = notConvertedText(names)
        notConverted = []
        lostJobs = []
        if (names.length === 0)
            return
        qmlLog("not converted: " + JSON.stringify(names))
        var dialog = _root_window_.errorDialog
        if (dialog.visible)
            dialog.hide()
        dialog.dialogTitle = qsTr("Files Not Converted")
        dialog.contentText = text
        _root_window_.showMainPageDialog(dialog)
    }
}
