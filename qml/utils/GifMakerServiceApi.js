// The /gif routes of lumetd.
.import "DaemonRequestOrder.js" as RequestOrder
Qt.include("httpRequest.js")

function crateGifByPicture(params) { return post("/gif/picture", params) }
function createGifByVideo(params) { return post("/gif/video", params) }
function cancelGifCreateByPicture(params) { return post("/gif/picture_cancel", params) }
function cancelGifByVideo(params) { return post("/gif/video_cancel", params) }
