import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../../utils/EditorServiceApi.js" as EditorApi
import "../../utils/CommonUtils.js" as CommonUtils
import "EditorParams.js" as EditorParams

// The editor tool: a project is opened from the list or made by the first
// files added; its files arrive one "edit_add_files" event each; the export
// and merge events reach the editing list. No menu opens this page.
VideoEditorTabPageForm {
    id: tabLogic

    property string projectId: ""
    // The object that relays lumetd's events (the compression tool's
    // response manager in the window).
    property var responseManager: typeof _root_window_ !== "undefined" && _root_window_
                                  ? _root_window_.videoCompressResponseManager : null

    projectOpen: projectId !== ""
    listEmpty: editingPage.editingModel.count === 0

    function openProject(id) {
        if (id !== projectId)
            editingPage.editingModel.clear()
        projectId = id
        editingPage.projectId = id
        tabIndex = 0
        return editingPage.refresh()
    }

    function closeProject() {
        projectId = ""
        editingPage.projectId = ""
        editingPage.editingModel.clear()
        projectsPage.refresh()
    }

    // An empty project id makes lumetd start a new project.
    function addFiles(paths) {
        var files = CommonUtils.getValidationFileUrls(paths, CommonUtils.formatLists.video.concat(
                                                          CommonUtils.formatLists.audio))
        if (files.length === 0)
            return Promise.resolve()
        if (_root_window_.showAddFilesProgressDialog)
            _root_window_.showAddFilesProgressDialog()
        return EditorApi.addFiles({ project_id: projectId, files: files }).then(function (res) {
            if (res.code !== 0) {
                hideProgress()
                CommonUtils.showErrorDialog()
                return
            }
            // The rows of a new project's files may be there already.
            if (projectId === "" && res.data && res.data.project_id) {
                projectId = String(res.data.project_id)
                editingPage.projectId = projectId
                return editingPage.refresh()
            }
        }, function (error) {
            hideProgress()
            CommonUtils.showErrorDialog()
        })
    }

    function hideProgress() {
        if (_root_window_.hideAddFilesProgressDialog)
            _root_window_.hideAddFilesProgressDialog()
    }

    function cancelAddFiles() {
        return EditorApi.cancelAddFiles().then(hideProgress, hideProgress)
    }

    function onAddFilesEvent(res) {
        if (res.code !== 0) {
            hideProgress()
            _root_window_.showAddFileFaildDialog(res)
            return
        }
        var data = res.data || {}
        var progress = data.progress || {}
        if (_root_window_.addFileProgressDialog) {
            _root_window_.addFileProgressDialog.setData({
                percent: Number(progress.total_percent), total: progress.total, currentIndex: progress.current_index,
                fileInfo: { sourceInfo: { name: data.source_file ? data.source_file.file_name : "" } }
            })
        }
        editingPage.addRow(data)
        if (Number(progress.total_percent) >= 100)
            hideProgress()
    }

    tabbar.onCurrentIndexChanged: {
        tabIndex = tabbar.currentIndex
        if (tabIndex === 1)
            finishedPage.refresh()
    }
    projectsPage.onProjectChosen: openProject(projectId)
    projectsPage.onEditNewFile: {
        projectId = ""
        fileDialog.open()
    }
    backButton.onClicked: closeProject()
    addFilesButton.onClicked: fileDialog.open()
    addFolderButton.onClicked: folderDialog.open()
    addFilesPage.onAddFiles: fileDialog.open()
    deleteAllButton.onClicked: editingPage.removeAll()
    editingPage.onEditFile: {
        mainPageLoader.setSource("VideoEditorMainPage.qml", { files: editingPage.editableFiles(), current: index })
        mainPageLoader.active = true
    }
    editingPage.onProjectEmptied: closeProject()

    Connections {
        target: mainPageLoader.item
        ignoreUnknownSignals: true
        function onClosed() {
            mainPageLoader.active = false
            editingPage.refresh()
        }
    }

    Connections {
        target: tabLogic.responseManager
        ignoreUnknownSignals: true
        function onVideoEditorAddFiles(res) { tabLogic.onAddFilesEvent(res) }
        function onVideoEditorEditExport(res) { editingPage.onExportEvent(res) }
        function onVideoEditorExportProcess(res) { editingPage.onExportProcess(res) }
        function onVideoEditorMergeProcess(res) { editingPage.onMergeProcess(res) }
    }

    Connections {
        target: typeof _root_window_ !== "undefined" && _root_window_ && _root_window_.addFileProgressDialog
                ? _root_window_.addFileProgressDialog : null
        ignoreUnknownSignals: true
        function onCancel() { tabLogic.cancelAddFiles() }
    }

    Platform.FileDialog {
        id: fileDialog
        title: qsTr("Add Files")
        fileMode: Platform.FileDialog.OpenFiles
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.MoviesLocation)
        onAccepted: tabLogic.addFiles(files.map(EditorParams.localPath))
    }
    Platform.FolderDialog {
        id: folderDialog
        title: qsTr("Add Folder")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.MoviesLocation)
        onAccepted: tabLogic.addFiles(JSON.parse(qmlUtils.getDirFiles(EditorParams.localPath(folder))))
    }
}
