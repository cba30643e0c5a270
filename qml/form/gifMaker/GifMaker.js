// What the GIF maker's two pages compute: the choices offered, the sizes and
// times typed, the clip range, the picture strip's order and the requests
// sent to lumetd. Plain functions, so that they run without a window.
.pragma library

var MIN_SIDE = 10
var MAX_SIDE = 4096
var MAX_PICTURES = 30
// Where the text of the movable caption starts inside its frame.
var TEXT_INSET_X = 12
var TEXT_INSET_Y = 8
var SAME_AS_SOURCE = "Same as source"

// The frame rates offered for a video of `rate` frames a second: a rate with
// a fraction first (two decimals at most), then each whole rate down to 1.
function frameRateEntries(rate) {
    var entries = []
    var value = Number(rate)
    if (!(value > 0))
        value = 25
    var whole = Math.floor(value)
    if (value !== whole)
        entries.push(String(Number(value.toFixed(2))) + "fps")
    for (var r = Math.max(whole, 1); r >= 1; --r)
        entries.push(r + "fps")
    return entries
}

// The number in front of "fps".
function fpsOf(entry) {
    return parseFloat(String(entry))
}

function isEven(value) {
    return value % 2 === 0
}

// A typed side length: a text that is no number counts as the lower bound;
// an odd value becomes the next even one (`odd` tells the caller to say so);
// the result keeps to the bounds and stays even when a bound is odd.
function evenSize(text, lower, upper) {
    var value = Math.floor(Number(String(text).trim()))
    if (String(text).trim() === "" || isNaN(value))
        value = lower
    var odd = !isEven(value)
    if (odd)
        value += 1
    value = Math.max(lower, Math.min(upper, value))
    if (!isEven(value))
        value = value + 1 <= upper ? value + 1 : value - 1
    return { value: value, odd: odd }
}

// The other side of a ratio-locked size: floor(value x otherBound /
// thisBound), made even, one less when one more would pass the bound.
function ratioPartner(value, thisBound, otherBound) {
    var other = Math.floor(value * otherBound / thisBound)
    if (!isEven(other))
        other = other + 1 > otherBound ? other - 1 : other + 1
    return Math.max(other, 0)
}

// Milliseconds of one frame at `rate`.
function frameMs(rate) {
    return 1000 / (Number(rate) > 0 ? Number(rate) : 25)
}

function twoDigits(n) {
    return n < 10 ? "0" + n : String(n)
}

// A time as hours, minutes, seconds and frames.
function timeParts(ms, rate) {
    var time = Math.max(0, Math.floor(ms))
    var seconds = Math.floor(time / 1000)
    return {
        hour: Math.floor(seconds / 3600),
        minute: Math.floor(seconds % 3600 / 60),
        second: seconds % 60,
        frame: Math.floor(time % 1000 / frameMs(rate))
    }
}

// "mm:ss.ff", with the hours in front for clips of an hour or more.
function timeText(ms, rate, withHours) {
    var p = timeParts(ms, rate)
    var text = twoDigits(p.minute) + ":" + twoDigits(p.second) + "." + twoDigits(p.frame)
    return withHours ? twoDigits(p.hour) + ":" + text : text
}

// A range handle moved to `value`: held within the file and one frame away
// from the other handle, on its own side.
function placeStart(value, end, frame) {
    return Math.max(0, Math.min(Math.floor(value), Math.floor(end - frame)))
}

function placeEnd(value, start, frame, duration) {
    return Math.min(Math.floor(duration), Math.max(Math.floor(value), Math.ceil(start + frame)))
}

// The clip's length as shown: never less than one frame.
function rangeLength(start, end, frame) {
    return Math.max(end - start, frame)
}

// Where the caption lands in the output: its place on the preview plus the
// inset of its text, scaled from the preview's size to the output's.
function markPosition(outputSide, markPos, inset, previewSide) {
    if (!(previewSide > 0))
        return 0
    return Math.max(0, Math.floor(outputSide * (markPos + inset) / previewSide))
}

// The folder of a path, up to and including its last "/".
function folderOf(path) {
    var text = String(path)
    return text.substring(0, text.lastIndexOf("/") + 1)
}

function savePath(location, sourcePath) {
    return location === SAME_AS_SOURCE ? folderOf(sourcePath) : location
}

// The watermark members of a request: `mark` is null or {path, x, y}.
function markMembers(request, mark, alwaysPlace) {
    request.has_picture_mark = mark ? 1 : 0
    request.picture_full_path = mark ? mark.path : ""
    if (mark) {
        request.x = mark.x
        request.y = mark.y
    } else if (alwaysPlace) {
        request.x = 0
        request.y = 0
    }
    return request
}

function videoRequest(source, saveFolder, fps, width, height, begin, end, mark) {
    return markMembers({
        files: [source],
        save_path: saveFolder,
        fps: fps,
        width: width,
        height: height,
        begin: Math.floor(begin),
        end: Math.floor(end)
    }, mark, true)
}

function pictureRequest(files, saveFolder, seconds, width, height, mark) {
    return markMembers({
        files: files,
        save_path: saveFolder,
        duration: seconds,
        width: width,
        height: height
    }, mark, false)
}

// Why a probed video cannot be made into a GIF: "failed" (the add-failed
// dialog), "resolution" (the resolution toast) or "" when it can.
function videoRefusal(info) {
    if (!info || info.format === 0 || info.format === 1 || !info.hasVideo || !(info.duration > 100))
        return "failed"
    var w = info.video ? info.video.width : 0
    var h = info.video ? info.video.height : 0
    if (w * h > 4096 * 2160 || w * h < 128 * 96 || w < 10 || h < 10)
        return "resolution"
    return ""
}

// A picture probes as video alone with a size: a file that only claims to
// be one has no size.
function isPicture(info) {
    return !!info && info.format === 2 && !!info.video && info.video.width > 0 && info.video.height > 0
}

function hasExtension(path, extensions) {
    var text = String(path)
    var dot = text.lastIndexOf(".")
    return dot >= 0 && extensions.indexOf(text.substring(dot).toLowerCase()) >= 0
}

// The hint above the strip.
function tipKind(count, selectCount) {
    if (count < 2)
        return "ADD"
    if (selectCount > 1)
        return "SELECT_MULTIPLE"
    if (selectCount === 1)
        return "SELECT_ONE"
    return "NORMAL"
}

// The selection after a click on picture `index` of `count`: `selected` is
// the list of flags before, `anchor` the last clicked picture or -1.
function clickSelection(selected, index, anchor, ctrl, shift) {
    var result = selected.slice()
    if (shift) {
        if (anchor < 0)
            return result
        var low = Math.min(anchor, index)
        var high = Math.max(anchor, index)
        for (var i = 0; i < result.length; ++i)
            result[i] = i >= low && i <= high
        return result
    }
    if (ctrl) {
        result[index] = !result[index]
        return result
    }
    var onlyThis = result[index] && result.filter(function (s) { return s }).length === 1
    for (var j = 0; j < result.length; ++j)
        result[j] = j === index && !onlyThis
    return result
}

// The strip after a drag: `order` holds the pictures left in the strip with
// the dragged one at its drop place; the selection (`selected`, the dragged
// one among them, in their former order) goes back there as one block.
function putBack(order, dragged, selected) {
    var result = order.slice()
    var at = result.indexOf(dragged)
    if (at < 0)
        at = result.length
    else
        result.splice(at, 1)
    var block = selected.filter(function (id) { return id === dragged || result.indexOf(id) < 0 })
    Array.prototype.splice.apply(result, [at, 0].concat(block))
    return result
}

// A picture moved from `from` to `to` within the strip.
function moved(order, from, to) {
    var result = order.slice()
    var item = result.splice(from, 1)[0]
    result.splice(Math.max(0, Math.min(to, result.length)), 0, item)
    return result
}

// Where the drop line of cell `index` stands (ten cells of 63 pixels a row).
function dropLine(index) {
    var row = Math.floor(index / 10)
    var column = index % 10
    return { x: Math.max(0, column * 63 - 5), y: row * 63 + 8 }
}

// A random text of ten characters: the id of a strip item.
function randomId() {
    var letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    var id = ""
    for (var i = 0; i < 10; ++i)
        id += letters.charAt(Math.floor(Math.random() * letters.length))
    return id
}

// A GIF event's percentage as a number: 0 when missing.
function percentOf(data) {
    var value = data ? Number(data.totalPercent) : 0
    return isNaN(value) ? 0 : value
}
