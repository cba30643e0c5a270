// The /compression routes, the file checksum, the shutdown and the speech
// routes the AI model manager uses.
.import "DaemonRequestOrder.js" as RequestOrder
Qt.include("httpRequest.js")

function addCompressionFiles(params) { return post("/compression/add_files", params) }
function cancelAddFiles(params) { return getRequest("/compression/cancel_add_file", params) }
function startCompressionItem(params) { return post("/compression/compression", params) }
function deleteCompressionItems(params) { return post("/compression/delete", params) }
function getCompressionMediaInfo(params) { return getRequest("/compression/media_info", params) }
function getCompressionConfigDetail(params) { return getRequest("/compression/details_config", params) }
function changeCompressionGlobalSetting(params) { return post("/compression/change_global_setting", params) }
function changeCompressionFormat(params) { return post("/compression/change_format", params) }
function getCompressionDetailsVideoList(params) { return post("/compression/details_video_list", params) }
function saveCompressionConfig(params) { return post("/compression/save", params) }
function getCompressionList(params) { return getRequest("/compression/compression_files", params) }
function getCompressionFinishedList(params) { return getRequest("/compression/completed_files", params) }
function renameCompressionItem(params) { return post("/compression/rename", params) }
function pauseCompressionItem(params) { return post("/compression/pause", params) }
function cancelCompressionItem(params) { return post("/compression/cancel_signal", params) }
function cancelCompressionList(params) { return getRequest("/compression/cancel_all", params) }
function restoreCompressionItem(params) { return post("/compression/restore", params) }
function previewCompressionFile(params) { return post("/compression/preview", params) }
function cancelPreviewCompressionFile(params) { return post("/compression/preview_cancel", params) }
function md5String(params) { return post("/md5file", params) }
function shutdown() { return deleteRequest("/shutdown") }
function voicetotextAdd(params) { return post("/voicetotext/add_file", params) }
function voicetotextCancelAdd() { return getRequest("/voicetotext/cancel_add_file", {}) }
