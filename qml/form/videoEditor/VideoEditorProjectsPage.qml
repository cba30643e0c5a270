import QtQuick 2.15
import "../../utils/EditorServiceApi.js" as EditorApi
import "../../utils/CommonUtils.js" as CommonUtils

// The project list as lumetd keeps it: read again on every refresh, renamed
// and deleted through its routes, each answer read before the list changes.
VideoEditorProjectsPageForm {
    id: projectsLogic

    signal projectChosen(string projectId, string name)
    signal editNewFile()

    function refresh() {
        return EditorApi.getProjectList().then(function (res) {
            if (!CommonUtils.validateSyStemError(res))
                return
            var list = res.data && res.data.list ? res.data.list : []
            projectModel.clear()
            for (var i = 0; i < list.length; ++i) {
                projectModel.append({ project_id: String(list[i].project_id), name: String(list[i].name),
                                      thumbnail: String(list[i].thumbnail || ""),
                                      recent_edit_date: Number(list[i].recent_edit_date) || 0 })
            }
        }, function (error) {
            qmlLog("editor: project list failed", JSON.stringify(error))
        })
    }

    function indexOf(projectId) {
        for (var i = 0; i < projectModel.count; ++i) {
            if (projectModel.get(i).project_id === projectId)
                return i
        }
        return -1
    }

    function rename(projectId, newName) {
        var name = String(newName).trim()
        var index = indexOf(projectId)
        if (index < 0 || name === "" || name === projectModel.get(index).name)
            return Promise.resolve()
        return EditorApi.renameProject({ project_id: projectId, new_project_name: name }).then(function (res) {
            if (CommonUtils.validateSyStemError(res) && indexOf(projectId) >= 0)
                projectModel.setProperty(indexOf(projectId), "name", name)
        }, function (error) {
            qmlLog("editor: project rename failed", JSON.stringify(error))
        })
    }

    function remove(projectIds) {
        return EditorApi.deleteProject({ project_ids: projectIds }).then(function (res) {
            if (CommonUtils.validateSyStemError(res))
                refresh()
        }, function (error) {
            qmlLog("editor: project delete failed", JSON.stringify(error))
        })
    }

    onOpenClicked: {
        var index = indexOf(projectId)
        projectChosen(projectId, index >= 0 ? projectModel.get(index).name : "")
    }
    onRenameRequested: rename(projectId, newName)
    onDeleteClicked: remove([projectId])
    editNewFileButton.onClicked: editNewFile()

    Component.onCompleted: refresh()
}
