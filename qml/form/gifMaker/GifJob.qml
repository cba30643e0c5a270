import QtQuick 2.15
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/GifMakerServiceApi.js" as GifMakerServiceApi
import "../../utils/LoggerUtils.js" as LoggerUtils
import "GifMaker.js" as GifMaker

// One GIF job of a page, from "Create GIF" to its end: the request, lumetd's
// events for it, the making dialog's states and the cancel. The video page
// and the picture page differ in how a failure and a cancel end (`kind`).
QtObject {
    id: job

    // "video" or "image".
    property string kind: "video"
    // The making dialog: setStatus, setMediaType, setProgress, setFailure,
    // show, hide.
    property var dialog: null
    // The object whose signals carry lumetd's GIF events.
    property var responseManager: null

    property bool active: false
    property string uuid: ""
    // A cancel confirmed before lumetd named the job: sent once it does.
    property bool cancelPending: false
    property string lastFile: ""

    readonly property bool isVideo: kind === "video"
    readonly property string source: isVideo ? "VideotoGIF" : "PicturestoGIF"
    readonly property var status: CommonUtils.GIF_MAKINF_DIALOG_STATUS

    signal finished(string filePath)
    signal failed()
    signal cancelled()

    function start(request) {
        uuid = ""
        cancelPending = false
        lastFile = ""
        active = true
        dialog.setMediaType(kind)
        dialog.setProgress(0)
        dialog.setFailure("")
        dialog.setStatus(status.CREATING)
        dialog.show()
        LoggerUtils.click_CreateGIF(source)
        var post = isVideo ? GifMakerServiceApi.createGifByVideo : GifMakerServiceApi.crateGifByPicture
        post(request).then(function (reply) {
            if (!reply || reply.code !== 0)
                fail(reply ? reply.code : -1)
        }, function (error) {
            fail(-1)
        })
    }

    // The dialog's "Cancel": ask first.
    function askCancel() {
        if (active)
            dialog.setStatus(status.CANCEL_CONFIRM)
    }

    function answerCancel(yes) {
        if (!active)
            return
        if (!yes) {
            dialog.setStatus(status.CREATING)
            return
        }
        LoggerUtils.click_CancelOK(source, { Source: source })
        if (uuid === "") {
            cancelPending = true
            dialog.setStatus(status.CREATING)
            return
        }
        sendCancel()
    }

    function sendCancel() {
        cancelPending = false
        var cancel = isVideo ? GifMakerServiceApi.cancelGifByVideo : GifMakerServiceApi.cancelGifCreateByPicture
        cancel({ uuid: uuid }).then(function (reply) {
            if (!reply || reply.code !== 0)
                endCancel(reply ? reply.code : -1)
        }, function (error) {
            endCancel(-1)
        })
    }

    function setConverting(on) {
        if (!isVideo)
            globalProperty.isOnConverting = on
    }

    // A refusal; `data` may say why (a picture gone meanwhile).
    function fail(code, data) {
        if (!active)
            return
        active = false
        setConverting(false)
        LoggerUtils.info_Result(source, { Result: "Failed", Errorcode: code })
        var why = CommonUtils.jobFailureTip(data, !isVideo)
        if (isVideo) {
            dialog.hide()
            CommonUtils.showErrorDialog(undefined, why)
        } else {
            dialog.setFailure(why)
            dialog.setStatus(status.FAILED)
        }
        failed()
    }

    function onCreateEvent(res) {
        if (!active || !res)
            return
        var data = res.data || {}
        if (res.code !== 0) {
            if (!data.uuid || uuid === "" || data.uuid === uuid)
                fail(res.code, data)
            return
        }
        if (uuid !== "" && data.uuid !== uuid)
            return
        if (uuid === "" && data.uuid) {
            uuid = data.uuid
            if (cancelPending) {
                sendCancel()
                return
            }
        }
        if (data.status === CommonUtils.CREATE_GIF_STATUS.FAILED) {
            active = false
            setConverting(false)
            LoggerUtils.info_Result(source, { Result: "Failed", Errorcode: res.code })
            // Pictures are many: the one at fault is named.
            dialog.setFailure(CommonUtils.jobFailureTip(data, !isVideo))
            dialog.setStatus(status.FAILED)
            failed()
        } else if (data.status === CommonUtils.CREATE_GIF_STATUS.FINISHED) {
            active = false
            setConverting(false)
            lastFile = data.filePath || ""
            LoggerUtils.info_Result(source, { Result: "Success" })
            dialog.setProgress(100)
            dialog.setStatus(status.SUCCESS)
            if (lastFile !== "")
                qmlUtils.openPath(GifMaker.folderOf(lastFile))
            finished(lastFile)
        } else if (!cancelPending) {
            dialog.setProgress(GifMaker.percentOf(data))
            setConverting(true)
        }
    }

    function endCancel(code) {
        if (!active)
            return
        active = false
        cancelPending = false
        setConverting(false)
        dialog.hide()
        if (code !== 0 && code !== CommonUtils.CODE.ERROR_IGNOE_RET)
            CommonUtils.showErrorDialog()
        cancelled()
    }

    function onCancelEvent(res) {
        if (res)
            endCancel(res.code)
    }

    property Connections events: Connections {
        target: job.responseManager
        ignoreUnknownSignals: true
        function onGifVideoCreateCallback(res) { if (job.isVideo) job.onCreateEvent(res) }
        function onGifVideoCancelCallback(res) { if (job.isVideo) job.onCancelEvent(res) }
        function onGifPictureCreateCallback(res) { if (!job.isVideo) job.onCreateEvent(res) }
        function onGifPictureCancelCallback(res) { if (!job.isVideo) job.onCancelEvent(res) }
    }
}
