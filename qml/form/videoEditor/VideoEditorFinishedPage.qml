import QtQuick 2.15
import "../../utils/EditorServiceApi.js" as EditorApi
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/Enum.js" as ENUM

// The edited files as lumetd lists them; rename, delete (the file on disk
// too when asked) and media information through its routes.
VideoEditorFinishedPageForm {
    id: finishedLogic

    function refresh() {
        return EditorApi.editedList().then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var list = res.data && res.data.list ? res.data.list : []
            finishedModel.clear()
            for (var i = 0; i < list.length; ++i) {
                var item = list[i]
                finishedModel.append({ id: Number(item.id), file_name: String(item.file_name),
                                       file_dir: String(item.file_dir), thumbnail: String(item.thumbnail || ""),
                                       duration: Number(item.duration) || 0, size: Number(item.size) || 0,
                                       has_video: Number(item.has_video) === 1 })
            }
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function indexOf(id) {
        for (var i = 0; i < finishedModel.count; ++i) {
            if (finishedModel.get(i).id === id)
                return i
        }
        return -1
    }

    function rename(index, newName) {
        var name = String(newName).trim()
        var row = finishedModel.get(index)
        if (name === "" || name === row.file_name)
            return Promise.resolve()
        var id = row.id
        return EditorApi.editedRename({ id: id, new_file_name: name }).then(function (res) {
            if (CommonUtils.validateSyStemError(res) && indexOf(id) >= 0)
                finishedModel.setProperty(indexOf(id), "file_name", name)
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function remove(ids, removeLocal) {
        return EditorApi.deleteEditedItems({ ids: ids, remove_local: removeLocal ? 1 : 0 }).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            for (var i = 0; i < ids.length; ++i) {
                var index = indexOf(ids[i])
                if (index >= 0)
                    finishedModel.remove(index)
            }
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    function showMediaInfo(index) {
        return EditorApi.getEditedMeidaInfo(finishedModel.get(index).id).then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var loader = _root_window_.mediaInfoDialogLoader
            loader.active = true
            loader.item.init({ baseInfo: res.data.base_info, videoInfo: res.data.video_info,
                               audioInfo: res.data.audio_info })
            loader.item.open()
        }, function (error) { CommonUtils.showErrorDialog() })
    }

    // Asks before deleting, as the other tools do; the check box also
    // removes the file on disk.
    property var pendingDelete: null

    function askDelete(index) {
        pendingDelete = [finishedModel.get(index).id]
        var dialog = _root_window_.deleteFileConfirmDialog
        dialog.initData(ENUM.OPERATE_TYPE.ITEM, qsTr("Delete the local file as well"), "")
        _root_window_.showMainPageDialog(dialog)
    }

    onPlayClicked: {
        var row = finishedModel.get(index)
        var loader = _root_window_.mediaPlayerDialogLoader
        loader.active = false
        loader.active = true
        loader.item.init({ name: row.file_name, path: row.file_dir + "/" + row.file_name, thumbnail: row.thumbnail,
                           isVideo: row.has_video, stopType: 0 })
        loader.item.show()
    }
    onRenameRequested: rename(index, newName)
    onDeleteClicked: askDelete(index)
    onMediaInfoClicked: showMediaInfo(index)
    onFolderClicked: {
        var row = finishedModel.get(index)
        CommonUtils.openFileLocation(row.file_dir + "/" + row.file_name)
    }

    Connections {
        target: finishedLogic.pendingDelete ? _root_window_.deleteFileConfirmDialog : null
        ignoreUnknownSignals: true
        function onDeleted(checked) {
            var ids = finishedLogic.pendingDelete
            finishedLogic.pendingDelete = null
            _root_window_.deleteFileConfirmDialog.hide()
            finishedLogic.remove(ids, checked)
        }
    }
}
