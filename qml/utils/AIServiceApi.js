// The /spleeter, /voice_denoise and /voicetotext routes of lumetd.
.import "DaemonRequestOrder.js" as RequestOrder
Qt.include("httpRequest.js")

function spleeterAdd(params) { return post("/spleeter/add_file", params) }
function spleeterCancelAdd() { return getRequest("/spleeter/cancel_add_file", {}) }
function spleeterExport(params) { return post("/spleeter/export", params) }
function voiceDenoiseAdd(params) { return post("/voice_denoise/add_file", params) }
function voiceDenoiseCancelAdd() { return getRequest("/voice_denoise/cancel_add_file", {}) }
function voiceDenoiseExport(params) { return post("/voice_denoise/export", params) }
function voiceToTextChangeLang(params) { return post("/voicetotext/change_lang", params) }
function voiceToTextAddFilesCancel(params) { return getRequest("/voicetotext/cancel_add_file", params) }
function voiceToTextExport(params) { return post("/voicetotext/export", params) }
function voiceToTextExportCancel(params) { return post("/voicetotext/export_cancel", params) }
