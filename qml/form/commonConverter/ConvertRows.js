// The rows of the converter lists and what lumetd's answers do to them. A row
// changes one role at a time and only when its value changes, so that a list
// of a thousand rows keeps its delegates and only the bindings of the changed
// role run again.
.import "../../utils/CommonUtils.js" as CommonUtils

var STATUS = CommonUtils.CONVERT_STATUS

// The characters a file name may not hold; the editor drops them as typed.
var FORBIDDEN_NAME_CHARACTERS = /[\\\/:*?"<>|]/g

function sanitizeName(text) {
    return String(text).replace(FORBIDDEN_NAME_CHARACTERS, "")
}

// ".mp4" and "clip" of "clip.mp4"; a name without a dot has no suffix.
function suffixOf(fileName) {
    var name = String(fileName)
    return name.lastIndexOf(".") < 0 ? "" : CommonUtils.getFileNameInfo(name, "suffix")
}

function editNameOf(fileName) {
    return CommonUtils.getFileNameInfo(String(fileName), "name")
}

// The item as lumetd sends it, without the add event's progress, so that
// every row has the same roles.
function itemFields(item) {
    return {
        uuid: item.uuid,
        cfg_id: item.cfg_id,
        status: item.status,
        file_type: item.file_type,
        task_type: item.task_type,
        updated: item.updated === undefined ? "" : item.updated,
        source_file: item.source_file,
        target_file: item.target_file
    }
}

// What a listed item replaces in a row that exists: the row's own state
// (progress, convert status) stays.
function listedRow(item) {
    var row = itemFields(item)
    var name = item.target_file.file_name
    row.renameStatus = false
    row.targetInfoName = name
    row.suffix = suffixOf(name)
    row.editName = editNameOf(name)
    return row
}

function workingRow(item) {
    var row = listedRow(item)
    row.percent = "0.0"
    row.convertEnable = true
    row.convertStatus = STATUS.DEFAULT
    row.errorTips = ""
    return row
}

function finishedRow(item) {
    var row = {}
    for (var key in item)
        row[key] = item[key]
    row.renameStatus = false
    row.suffix = suffixOf(item.file_name)
    row.editName = editNameOf(item.file_name)
    return row
}

// Events name the row of the running job again and again, and lumetd takes
// the rows in list order: the last row found by that key is looked at first,
// then the one after it, so that an event seldom walks the list.
var lastFound = ({})

function indexOf(model, key, value) {
    var last = lastFound.hasOwnProperty(key) ? lastFound[key] : -1
    var count = model.count
    for (var near = last; near >= 0 && near <= last + 1 && near < count; ++near) {
        if (model.get(near)[key] === value) {
            lastFound[key] = near
            return near
        }
    }
    for (var i = 0; i < count; ++i) {
        if (model.get(i)[key] === value) {
            lastFound[key] = i
            return i
        }
    }
    return -1
}

function indexOfUuid(model, uuid) {
    return indexOf(model, "uuid", uuid)
}

function setRole(model, index, role, value) {
    if (model.get(index)[role] !== value)
        model.setProperty(index, role, value)
}

function setRowState(model, index, status, percent) {
    var row = model.get(index)
    if (row.convertStatus !== status)
        model.setProperty(index, "convertStatus", status)
    if (row.percent !== percent)
        model.setProperty(index, "percent", percent)
}

function isActive(status) {
    return status === STATUS.WAITTING || status === STATUS.CONVERTING || status === STATUS.PAUSE
}

function anyActive(model) {
    for (var i = 0; i < model.count; ++i) {
        if (isActive(model.get(i).convertStatus))
            return true
    }
    return false
}

// The rows of the job that ended: a row the user never started keeps its
// state.
function setActiveRows(model, status, percent) {
    for (var i = 0; i < model.count; ++i) {
        if (isActive(model.get(i).convertStatus))
            setRowState(model, i, status, percent)
    }
}

// A failed row and the line that says why ("" for the tool's own words).
function failRow(model, index, tip) {
    setRowState(model, index, STATUS.FAILD, "0.0")
    setRole(model, index, "errorTips", tip)
}

function failActiveRows(model, tip) {
    for (var i = 0; i < model.count; ++i) {
        if (isActive(model.get(i).convertStatus))
            failRow(model, i, tip)
    }
}

// A stopped row is as before its start, the name it would write included:
// the next start chooses that again.
function stopRow(model, index) {
    setRowState(model, index, STATUS.DEFAULT, "0.0")
    setRole(model, index, "targetInfoName", model.get(index).target_file.file_name)
}

function stopActiveRows(model) {
    for (var i = 0; i < model.count; ++i) {
        if (isActive(model.get(i).convertStatus))
            stopRow(model, i)
    }
}

function setAllRows(model, status, percent) {
    for (var i = 0; i < model.count; ++i)
        setRowState(model, i, status, percent)
}

// The rows a run has not ended, top first, each with its uuid, so that a
// row that ends leaves the record without a walk over the list.
function unfinishedEntries(model) {
    var entries = []
    for (var i = 0; i < model.count; ++i) {
        var row = model.get(i)
        if (isActive(row.convertStatus))
            entries.push({ uuid: row.uuid, path: row.source_file.file_dir + "/" + row.source_file.file_name,
                           cfg_id: row.cfg_id })
    }
    return entries
}

// Such entries as the next start needs them to put the files back: the
// source's path and the row's preset.
function filesOfEntries(entries) {
    return entries.map(function (entry) { return { path: entry.path, cfg_id: entry.cfg_id } })
}

function unfinishedFiles(model) {
    return filesOfEntries(unfinishedEntries(model))
}

// The entries without the row of uuid; the same array when it is not there.
function withoutEntry(entries, uuid) {
    for (var i = 0; i < entries.length; ++i) {
        if (entries[i].uuid === uuid)
            return entries.slice(0, i).concat(entries.slice(i + 1))
    }
    return entries
}

// The add requests that put such files back: one per preset, in the order of
// their first file, each listing its files bottom first, as every added row
// goes on top.
function restoreRequests(files) {
    var requests = []
    var byPreset = {}
    for (var i = 0; i < files.length; ++i) {
        var file = files[i]
        if (!file || typeof file.path !== "string" || typeof file.cfg_id !== "string")
            continue
        if (!byPreset.hasOwnProperty(file.cfg_id)) {
            byPreset[file.cfg_id] = { cfg_id: file.cfg_id, files: [] }
            requests.push(byPreset[file.cfg_id])
        }
        byPreset[file.cfg_id].files.unshift(file.path)
    }
    return requests
}

function uuids(model) {
    var list = []
    for (var i = 0; i < model.count; ++i)
        list.push(model.get(i).uuid)
    return list
}

// The rows in list order, grouped by the folder of their source, the groups
// in the order of their first row.
function uuidsBySourceFolder(model) {
    var groups = []
    var byFolder = {}
    for (var i = 0; i < model.count; ++i) {
        var row = model.get(i)
        var folder = row.source_file.file_dir
        if (!byFolder.hasOwnProperty(folder)) {
            byFolder[folder] = { folder: folder, uuids: [] }
            groups.push(byFolder[folder])
        }
        byFolder[folder].uuids.push(row.uuid)
    }
    return groups
}

function distinctCfgIds(models) {
    var ids = []
    for (var m = 0; m < models.length; ++m) {
        var model = models[m]
        if (!model)
            continue
        for (var i = 0; i < model.count; ++i) {
            var id = model.get(i).cfg_id
            if (id && ids.indexOf(id) < 0)
                ids.push(id)
        }
    }
    return ids
}

// Replaces each listed item's row. With `takeOrder` the rows also take the
// reply's order, rows missing from it behind, and a listed item without a row
// gets one.
function applyListing(model, list, takeOrder) {
    for (var i = 0; i < list.length; ++i) {
        var index = indexOfUuid(model, list[i].uuid)
        if (index >= 0) {
            model.set(index, listedRow(list[i]))
            if (takeOrder && index !== i && i < model.count)
                model.move(index, i, 1)
        } else if (takeOrder) {
            model.insert(Math.min(i, model.count), workingRow(list[i]))
        }
    }
    lastFound = ({})
}

// The finished list as lumetd lists it. Rows already there stay as they are
// with their delegates: each finished job relists, and rebuilding the whole
// list every time stalled the window.
function fillFinished(model, list) {
    var i = 0
    for (; i < list.length; ++i) {
        var wanted = finishedRow(list[i])
        var at = -1
        for (var j = i; j < model.count; ++j) {
            if (model.get(j).id === wanted.id) {
                at = j
                break
            }
        }
        if (at < 0) {
            model.insert(i, wanted)
            continue
        }
        if (at > i)
            model.remove(i, at - i)
        // One read of the row for all its roles: a read per role made each
        // relisting cost the list's length times its roles.
        var have = model.get(i)
        for (var key in wanted) {
            var value = wanted[key]
            if ((value === null || typeof value !== "object") && have[key] !== value)
                model.setProperty(i, key, value)
        }
    }
    if (model.count > i)
        model.remove(i, model.count - i)
    lastFound = ({})
}

// The whole new name of a rename, or "" when nothing is to be sent.
function renamedFileName(text, editName, suffix) {
    var name = sanitizeName(text).trim()
    if (name === "" || name === editName)
        return ""
    return name + suffix
}

// A file URL of a dialog or a drop as a local path; a path stays as it is.
function localPath(url) {
    var text = String(url)
    if (text.indexOf("file://") !== 0)
        return text
    try {
        return CommonUtils.getFilePath(decodeURIComponent(text))
    } catch (e) {
        return CommonUtils.getFilePath(text)
    }
}

function isVideoName(fileName) {
    return CommonUtils.getValidationFileUrls([fileName], CommonUtils.formatLists.video).length > 0
}

// Whether lumetd found a picture in a file: one without video has the
// resolution "0*0".
function hasPicture(file) {
    var sides = /^(\d+)\*(\d+)$/.exec(String(file.resolution))
    return sides !== null && Number(sides[1]) > 0 && Number(sides[2]) > 0
}

// A file shown as a video: a video name and a picture. The output of a
// sound file has none whatever its name; its resolution is the preset's.
function showsPicture(fileName, pictureFile) {
    return isVideoName(fileName) && hasPicture(pictureFile)
}

function kbps(bitrate) {
    return Math.floor(Number(bitrate) / 1024) + "kbps"
}

// The four facts a row shows of a file: format, resolution of a video (the
// audio bitrate otherwise), size and duration.
function facts(file, isVideo) {
    return {
        format: String(file.format).toUpperCase(),
        detail: isVideo ? String(file.resolution) : kbps(file.audio_bitrate),
        size: CommonUtils.getMediaSizeStr(file.size),
        duration: CommonUtils.getDurationStr(file.duration)
    }
}
