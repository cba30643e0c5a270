import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import Multimedia 1.0
import "../../utils/EditorServiceApi.js" as EditorApi
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/Enum.js" as ENUM
import "EditorParams.js" as EditorParams

// The open project's files as lumetd lists them, and what is done to them:
// export one by one or merged, pause, restore, cancel, rename, delete, the
// preview through a file's settings and its subtitle streams. Each row
// changes one role per event.
VideoEditorEditingPageForm {
    id: editingLogic

    property string projectId: ""

    signal editFile(int index)
    signal projectEmptied()

    outputFolder: typeof qmlUtils !== "undefined" ? qmlUtils.getSaveMoviePath() : ""
    // Read again after each change of a row's state: the model's rows are
    // not bindable.
    function updateExporting() {
        for (var i = 0; i < editingModel.count; ++i) {
            var status = editingModel.get(i).status
            if (status === ENUM.VIDEO_EDITOR_STATUS.WAITING || status === ENUM.VIDEO_EDITOR_STATUS.EXPORTING
                    || status === ENUM.VIDEO_EDITOR_STATUS.PAUSE) {
                exporting = true
                return
            }
        }
        exporting = false
    }

    function rowOf(data) {
        var source = data.source_file || {}
        var target = data.target_file || {}
        return {
            uuid: String(data.uuid), status: Number(data.status) || 0, percent: 0,
            file_name: String(source.file_name || ""), file_dir: String(source.file_dir || ""),
            target_name: String(target.file_name || source.file_name || ""),
            thumbnail: String(target.thumbnail || source.thumbnail || ""),
            duration: Number(source.duration) || 0, size: Number(source.size) || 0,
            resolution: String(source.resolution || ""), has_video: Number(source.has_video) === 1
        }
    }

    readonly property var roles: ["uuid", "status", "percent", "file_name", "file_dir", "target_name", "thumbnail",
                                  "duration", "size", "resolution", "has_video"]

    function copyRow(row) {
        var copy = {}
        for (var i = 0; i < roles.length; ++i)
            copy[roles[i]] = row[roles[i]]
        return copy
    }

    function indexOf(uuid) {
        for (var i = 0; i < editingModel.count; ++i) {
            if (editingModel.get(i).uuid === uuid)
                return i
        }
        return -1
    }

    function refresh() {
        if (projectId === "")
            return Promise.resolve()
        return EditorApi.editingList(projectId).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var list = res.data && res.data.list ? res.data.list : []
            // lumetd lists a project's files once the whole add is over:
            // rows its events brought meanwhile stay, after the listed ones.
            var listed = {}
            for (var i = 0; i < list.length; ++i)
                listed[String(list[i].uuid)] = true
            var arrived = []
            for (var j = 0; j < editingModel.count; ++j) {
                if (!listed[editingModel.get(j).uuid])
                    arrived.push(copyRow(editingModel.get(j)))
            }
            editingModel.clear()
            for (var k = 0; k < list.length; ++k)
                editingModel.append(rowOf(list[k]))
            for (var m = 0; m < arrived.length; ++m)
                editingModel.append(arrived[m])
            updateExporting()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function addRow(data) {
        if (data && data.uuid && indexOf(String(data.uuid)) < 0)
            editingModel.append(rowOf(data))
    }

    function uuids() {
        var list = []
        for (var i = 0; i < editingModel.count; ++i)
            list.push(editingModel.get(i).uuid)
        return list
    }

    // What the editor page needs of each file.
    function editableFiles() {
        var list = []
        for (var i = 0; i < editingModel.count; ++i) {
            var row = editingModel.get(i)
            list.push({ uuid: row.uuid, name: row.target_name, path: row.file_dir + "/" + row.file_name,
                        duration: row.duration, hasVideo: row.has_video })
        }
        return list
    }

    function rename(index, newName) {
        var name = String(newName).trim()
        var row = editingModel.get(index)
        if (name === "" || name === row.target_name)
            return Promise.resolve()
        var uuid = row.uuid
        return EditorApi.editingRename({ uuid: uuid, new_file_name: name, project_id: projectId }).then(function (res) {
            if (CommonUtils.validateSyStemError(res) && indexOf(uuid) >= 0)
                editingModel.setProperty(indexOf(uuid), "target_name", name)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function removeItems(list) {
        if (list.length === 0)
            return Promise.resolve()
        return EditorApi.deleteEditingItems({ uuids: list, project_id: projectId }).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            for (var i = 0; i < list.length; ++i) {
                var index = indexOf(list[i])
                if (index >= 0)
                    editingModel.remove(index)
            }
            // lumetd drops a project whose last file goes.
            if (editingModel.count === 0)
                projectEmptied()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function removeAll() {
        return removeItems(uuids())
    }

    // settings: the export dialog's choice.
    function startExport(settings) {
        var params = {
            uuids: uuids(), save_path: outputFolder, resolution: settings.resolution, quality: settings.quality,
            video_code: settings.video_code, video_target_format: settings.video_target_format,
            video_frame_rate: settings.video_frame_rate
        }
        var merging = mergeCheckBox.checked
        var request = merging ? EditorApi.merge(params) : EditorApi.exportMedias(params)
        return request.then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            if (merging)
                for (var i = 0; i < editingModel.count; ++i)
                    editingModel.setProperty(i, "status", ENUM.VIDEO_EDITOR_STATUS.WAITING)
            updateExporting()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function runControl(call, index) {
        return call({ uuid: editingModel.get(index).uuid }).then(function (res) {
            CommonUtils.validateSyStemError(res)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function cancelAll() {
        var calls = [EditorApi.cancelExportAll()]
        if (mergeCheckBox.checked)
            calls.push(EditorApi.cancelMergeAll())
        return Promise.all(calls).then(function () {
            for (var i = 0; i < editingModel.count; ++i) {
                editingModel.setProperty(i, "status", ENUM.VIDEO_EDITOR_STATUS.DEFAULT)
                editingModel.setProperty(i, "percent", 0)
            }
            updateExporting()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function setState(data) {
        var index = indexOf(String(data.uuid))
        if (index < 0)
            return
        if (data.status !== undefined && editingModel.get(index).status !== Number(data.status)) {
            editingModel.setProperty(index, "status", Number(data.status))
            updateExporting()
        }
        var percent = data.percent !== undefined ? Number(data.percent) : Number(data.total_percent)
        if (!isNaN(percent) && editingModel.get(index).percent !== percent)
            editingModel.setProperty(index, "percent", percent)
    }

    function onExportEvent(res) {
        if (res.code === 0 && res.data)
            setState(res.data)
    }
    function onExportProcess(res) {
        if (res.data)
            setState(res.data)
        // The dialog stands for no row: the file at fault is named.
        if (res.data && Number(res.data.status) === ENUM.VIDEO_EDITOR_STATUS.FAILD)
            CommonUtils.showErrorDialog(undefined, CommonUtils.jobFailureTip(res.data, true))
    }
    function onMergeProcess(res) {
        onExportProcess(res)
    }

    // The preview plays the source through the file's saved settings.
    function preview(index) {
        var row = editingModel.get(index)
        return EditorApi.getAllConfig(row.uuid).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            _root_window_.showEditPlayer({ name: row.target_name, path: row.file_dir + "/" + row.file_name,
                                           thumbnail: row.thumbnail, isVideo: row.has_video, config: res.data })
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function showMediaInfo(index) {
        var row = editingModel.get(index)
        var probe = {}
        try {
            probe = JSON.parse(mediaTools.getFileInfo(row.file_dir + "/" + row.file_name)) || {}
        } catch (e) {
            CommonUtils.showErrorDialog()
            return
        }
        var video = probe.video || {}
        var audio = probe.audio || {}
        var info = {
            baseInfo: { file_name: row.file_name, format: probe.format, size: probe.fileSize, duration: probe.duration },
            videoInfo: probe.hasVideo ? { resolution: video.width + "*" + video.height, frame_rate: video.framerate,
                                          bitrate: video.bitrate } : {},
            audioInfo: probe.hasAudio ? { bitrate: audio.bitrate, channel: audio.channels,
                                          rate: audio.samplerate } : {}
        }
        var loader = _root_window_.mediaInfoDialogLoader
        loader.active = true
        loader.item.init(info)
        loader.item.open()
    }

    function openDialog(loader, source, properties) {
        loader.setSource(source, properties)
        loader.active = true
        _root_window_.showDialog(loader.item)
    }

    onEditClicked: editFile(index)
    onPlayClicked: preview(index)
    onRenameRequested: rename(index, newName)
    onDeleteClicked: removeItems([editingModel.get(index).uuid])
    onPauseClicked: runControl(EditorApi.pause, index)
    onRestoreClicked: runControl(EditorApi.restore, index)
    onCancelClicked: runControl(EditorApi.cancelExportSignal, index)
    onMediaInfoClicked: showMediaInfo(index)
    onExportSubtitlesClicked: openDialog(subtitleDialogLoader, "qrc:/dialog/ExportSubtitleDialog.qml",
                                         { uuid: editingModel.get(index).uuid, savePath: outputFolder })
    exportButton.onClicked: openDialog(exportDialogLoader, "qrc:/dialog/VideoEditorExportDialog.qml", {})
    cancelAllButton.onClicked: cancelAll()
    outputFolderButton.onClicked: outputDialog.open()

    MediaTools { id: mediaTools }
    Loader { id: exportDialogLoader; active: false }
    Loader { id: subtitleDialogLoader; active: false }

    Connections {
        target: exportDialogLoader.item
        ignoreUnknownSignals: true
        function onAccepted(settings) { editingLogic.startExport(settings) }
    }

    Platform.FolderDialog {
        id: outputDialog
        title: qsTr("Output folder")
        onAccepted: editingLogic.outputFolder = EditorParams.localPath(folder)
    }
}
