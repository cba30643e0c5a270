// The /convert routes of lumetd, on the converter base URL.
.import "DaemonRequestOrder.js" as RequestOrder
Qt.include("httpRequest.js")

function GET(url, params, baseType) {
    return getRequest(baseUrls.converter + url, params, baseType)
}

function POST(url, params, baseType) {
    return post(baseUrls.converter + url, params, baseType)
}

function addFiles(params) { return POST("/convert/add_files", params) }
function cancelAddFiles() { return GET("/convert/cancel_add_files") }
function listConverting(params) { return POST("/convert/listing", params) }
function listConverted(params) { return POST("/convert/listed", params) }
function deleteConverting(params) { return POST("/convert/listing/delete", params) }
function renameConverting(params) { return POST("/convert/listing/rename", params) }
function convert(params) { return POST("/convert/convert", params) }
function merge(params) { return POST("/convert/merge", params) }
function cancelMerge() { return GET("/convert/merge/cancel") }
function pauseJob(params) { return POST("/convert/pause", params) }
function restoreJob(params) { return POST("/convert/restore", params) }
function cancelJob(params) { return POST("/convert/cancel_signal", params) }
function cancelAllJob() { return GET("/convert/cancel_all") }
function setSpeedWithGpu(params) { return POST("/convert/set_speed_gpu", params) }
function setConvert(params) { return POST("/convert/change_convert_setting", params) }
function convertingInfo(uuid) { return GET("/convert/converting/media_info/" + encodeURIComponent(uuid)) }
function convertedInfo(id) { return GET("/convert/converted/media_info/" + encodeURIComponent(id)) }
function renameConverted(params) { return POST("/convert/converted/rename", params) }
function deleteConverted(params) { return POST("/convert/converted/delete", params) }
