// The rows of the compressor's two lists and what lumetd's compression events
// do to them. A row changes one role at a time and only when the value
// changes, so that the delegates of the other rows and roles stay as they are.
.import "../../utils/CommonUtils.js" as CommonUtils

var STATUS = CommonUtils.COMPRESS_STATUS

// The characters a file name may not hold; the rename editor drops them as
// they are typed.
var FORBIDDEN_NAME_CHARACTERS = /[\\\/:*?"<>|]/g

function sanitizeName(text) {
    return String(text).replace(FORBIDDEN_NAME_CHARACTERS, "")
}

// "clip" and ".mp4" of "clip.mp4"; a name without a dot has no suffix.
function stemOf(fileName) {
    return CommonUtils.getFileNameInfo(String(fileName), "name")
}

function suffixOf(fileName) {
    var name = String(fileName)
    return name.lastIndexOf(".") < 0 ? "" : CommonUtils.getFileNameInfo(name, "suffix")
}

// The whole name a rename asks for: the typed name with the old extension;
// "" when nothing is to be sent (empty, or the name it has).
function renamedFileName(typed, oldName) {
    var name = sanitizeName(typed).trim()
    if (name === "" || name === stemOf(oldName))
        return ""
    return name + suffixOf(oldName)
}

// A path of a file URL or of a plain path.
function localPath(url) {
    var text = String(url)
    return text.indexOf("file://") === 0 ? decodeURIComponent(text.substring(7)) : text
}

function copyObject(object) {
    var copy = {}
    for (var key in object)
        copy[key] = object[key]
    return copy
}

function isActive(status) {
    return status === STATUS.WAITING || status === STATUS.COMPRESSING || status === STATUS.PAUSE
}

// An item of an add or list event as a row: without the add's progress and
// message, with the row's own progress and failure tip.
function compressingRow(item) {
    var row = {}
    for (var key in item) {
        if (key !== "progress" && key !== "errorMsg")
            row[key] = item[key]
    }
    row.percent = 0
    row.errorTips = ""
    return row
}

// Events name the row of the running job again and again: the last row found
// is looked at first, so that an event does not read every row of the list.
var lastFound = -1

function indexOfCompressionId(model, id) {
    if (lastFound >= 0 && lastFound < model.count && model.get(lastFound).compressionId === id)
        return lastFound
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).compressionId === id) {
            lastFound = i
            return i
        }
    }
    return -1
}

// Finished rows are named by the database's number; events may carry it as
// a text.
function indexOfFinishedId(model, id) {
    var wanted = Number(id)
    for (var i = 0; i < model.count; ++i) {
        if (Number(model.get(i).id) === wanted)
            return i
    }
    return -1
}

function setRole(model, index, role, value) {
    if (model.get(index)[role] !== value)
        model.setProperty(index, role, value)
}

function setRowState(model, index, status, percent) {
    setRole(model, index, "compressionStatus", status)
    setRole(model, index, "percent", percent)
}

function setAllRows(model, status, percent) {
    for (var i = 0; i < model.count; ++i)
        setRowState(model, i, status, percent)
}

function anyActive(model) {
    for (var i = 0; i < model.count; ++i) {
        if (isActive(model.get(i).compressionStatus))
            return true
    }
    return false
}

// The sources of the rows a run has not ended, top first.
function unfinishedFiles(model) {
    var files = []
    for (var i = 0; i < model.count; ++i) {
        var row = model.get(i)
        if (isActive(row.compressionStatus))
            files.push(row.sourceFile.fileDir + "/" + row.sourceFile.fileName)
    }
    return files
}

function compressionIds(model) {
    var ids = []
    for (var i = 0; i < model.count; ++i)
        ids.push(model.get(i).compressionId)
    return ids
}

// lumetd lists the oldest first; the lists show the newest first.
function replaceRows(model, list, makeRow) {
    model.clear()
    for (var i = (list || []).length - 1; i >= 0; --i)
        model.append(makeRow ? makeRow(list[i]) : list[i])
}

// Removes the rows whose key is in ids; finished ids compare as numbers.
function removeRows(model, ids, finished) {
    var wanted = (ids || []).map(function (id) { return finished ? Number(id) : String(id) })
    for (var i = model.count - 1; i >= 0; --i) {
        var key = finished ? Number(model.get(i).id) : model.get(i).compressionId
        if (wanted.indexOf(key) >= 0)
            model.remove(i)
    }
}

// The size a row's settings promise: the share of the source for a constant
// bitrate, from half of that up to it for a variable one.
function expectedSizeText(sourceSize, percent, bitrateType) {
    var size = Number(sourceSize) * Number(percent) / 100
    if (bitrateType === CommonUtils.BITERATE_TYPE.CBR)
        return CommonUtils.getMediaSizeStr(size)
    return CommonUtils.getMediaSizeStr(size / 2) + " ~ " + CommonUtils.getMediaSizeStr(size)
}

function rowButtonText(status) {
    if (status === STATUS.WAITING || status === STATUS.COMPRESSING)
        return qsTranslate("VideoCompress", "Cancel")
    if (status === STATUS.PAUSE)
        return qsTranslate("VideoCompress", "Continue")
    return qsTranslate("VideoCompress", "Compress")
}

// The context menu of a row by its status: texts, "" for a separator.
function rowMenu(status) {
    var cancel = qsTranslate("VideoCompress", "Cancel")
    var addFile = qsTranslate("VideoCompress", "Add File")
    if (status === STATUS.WAITING)
        return [cancel, "", addFile]
    if (status === STATUS.COMPRESSING)
        return [cancel, qsTranslate("VideoCompress", "Pause"), "", addFile]
    if (status === STATUS.PAUSE)
        return [cancel, qsTranslate("VideoCompress", "Continue"), "", addFile]
    return [qsTranslate("VideoCompress", "Compress"), qsTranslate("VideoCompress", "Play"), "",
            qsTranslate("VideoCompress", "Delete"), qsTranslate("VideoCompress", "Delete All"), "", addFile, "",
            qsTranslate("VideoCompress", "Media Info"), qsTranslate("VideoCompress", "Open file location")]
}

function finishedRowMenu() {
    return [qsTranslate("VideoCompress", "Play"), qsTranslate("VideoCompress", "Rename"), "",
            qsTranslate("VideoCompress", "Delete"), qsTranslate("VideoCompress", "Delete All"), "",
            qsTranslate("VideoCompress", "Media Info"), qsTranslate("VideoCompress", "Open file location")]
}

// The media information of a "media_info" event as the dialog shows it:
// bitrates in kbps rounded up, the sample rate in Hz.
function mediaInfoForDialog(data) {
    var video = {}
    var audio = {}
    var key
    for (key in data.videoInfo)
        video[key] = data.videoInfo[key]
    for (key in data.audioInfo)
        audio[key] = data.audioInfo[key]
    video.bitrate = Math.ceil(Number(video.bitrate) / 1024) + " kbps"
    audio.bitrate = Math.ceil(Number(audio.bitrate) / 1024) + " kbps"
    audio.rate = audio.rate + " Hz"
    return { baseInfo: data.baseInfo, videoInfo: video, audioInfo: audio }
}
