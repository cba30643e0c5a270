// The /gif routes of lumetd.
// The reply codes first: an include inside an included script is looked up
// from the importing document's folder, so httpRequest.js's own include of
// them finds nothing in the application.
Qt.include("Enum.js")
Qt.include("httpRequest.js")

function crateGifByPicture(params) { return post("/gif/picture", params) }
function createGifByVideo(params) { return post("/gif/video", params) }
function cancelGifCreateByPicture(params) { return post("/gif/picture_cancel", params) }
function cancelGifByVideo(params) { return post("/gif/video_cancel", params) }
