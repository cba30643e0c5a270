// The /edit routes of lumetd, called by the editor screens.
.import "DaemonRequestOrder.js" as RequestOrder
Qt.include("httpRequest.js")

function addFiles(params) { return post("/edit/add_files", params) }
function cancelAddFiles(params) { return getRequest("/edit/cancel_add_files", params) }
function editingList(id) { return getRequest("/edit/list/editing/" + encodeURIComponent(id)) }
function editedList(params) { return getRequest("/edit/list/edited", params) }
function getEditedMeidaInfo(id) { return getRequest("/edit/edited/media_info/" + encodeURIComponent(id)) }
function deleteEditingItems(params) { return post("/edit/editing/delete", params) }
function deleteEditedItems(params) { return post("/edit/edited/delete", params) }
function editingRename(params) { return post("/edit/editing/rename", params) }
function editedRename(params) { return post("/edit/edited/rename", params) }
function exportMedias(params) { return post("/edit/export", params) }
function merge(params) { return post("/edit/merge", params) }
function pause(params) { return post("/edit/pause", params) }
function restore(params) { return post("/edit/restore", params) }
function cancelExportSignal(params) { return post("/edit/cancel_signal", params) }
function cancelExportAll(params) { return getRequest("/edit/cancel_all", params) }
function cancelMergeAll(params) { return getRequest("/edit/merge/cancel", params) }
function getExportConfig(params) { return getRequest("/edit/get_export_config", params) }
function getProjectList(params) { return getRequest("/edit/project/list", params) }
function deleteProject(params) { return post("/edit/project/delete", params) }
function renameProject(params) { return post("/edit/project/rename", params) }
function getAllConfig(id) { return getRequest("/edit/get_all_config/" + encodeURIComponent(id)) }
function setMultipleConfig(params) { return post("/edit/set_multiple_config", params) }
function setCutOutConfigAll(params) { return post("/edit/set_cut_out_config_all", params) }
function setAudioConfigAll(params) { return post("/edit/set_audio_config_all", params) }
function setSubtitlesConfigAll(params) { return post("/edit/set_subtitles_config_all", params) }
function setSpecialEffectConfigAll(params) { return post("/edit/set_special_effect_config_all", params) }
function setAddWatermarkConfigAll(params) { return post("/edit/set_add_watermark_config_all", params) }
function setSpeedConfigAll(params) { return post("/edit/set_speed_config_all", params) }
function getSubtitlesInfo(params) { return post("/edit/get_subtitles_info", params) }
function exportSubtitles(params) { return post("/edit/export_subtitles", params) }
