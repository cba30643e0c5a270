// The request parameters the editor screens send for a file's settings:
// lumetd reads a list of records as one JSON text per occurrence, and a
// record as one JSON text.
.pragma library

var PARTS = ["cut", "cut_out", "audio", "subtitles", "special_effect", "add_watermark", "speed"]

function jsonTexts(list) {
    var texts = []
    for (var i = 0; i < (list || []).length; ++i)
        texts.push(JSON.stringify(list[i]))
    return texts
}

// The whole settings of each file: entries [{uuid, changed: {part: true},
// configure}]; only the changed parts are written.
function multipleConfig(entries) {
    var texts = []
    for (var i = 0; i < entries.length; ++i) {
        var entry = entries[i]
        var use = {}
        for (var p = 0; p < PARTS.length; ++p)
            use["use_" + PARTS[p]] = entry.changed[PARTS[p]] === true
        texts.push(JSON.stringify({ uuid: entry.uuid, use_module: use, configure: entry.configure }))
    }
    return { multiple_config: texts }
}

// The route function of EditorServiceApi.js and its parameters that give
// every file in uuids one part's value; null for a part with no such route
// (the cut belongs to one source).
function applyToAll(part, uuids, value) {
    switch (part) {
    case "cut_out":
        return { call: "setCutOutConfigAll", params: { uuids: uuids, cut_out: value } }
    case "audio":
        return { call: "setAudioConfigAll", params: { uuids: uuids, audio: { mixers: value.mixers || [] } } }
    case "subtitles":
        return { call: "setSubtitlesConfigAll",
                 params: { uuids: uuids, subtitle_used: value.subtitle_used || "", subtitles: jsonTexts(value.subtitles) } }
    case "special_effect":
        var effect = { uuids: uuids }
        var keys = ["brightness", "contrast", "saturation", "white_balance", "sharpness", "noise", "inverse_telecine",
                    "video_enhancement", "filter"]
        for (var k = 0; k < keys.length; ++k)
            effect[keys[k]] = Number(value[keys[k]]) || 0
        return { call: "setSpecialEffectConfigAll", params: effect }
    case "add_watermark":
        return { call: "setAddWatermarkConfigAll",
                 params: { uuids: uuids, watermark_type: Number(value.watermark_type) || 0,
                           pictures: jsonTexts(value.pictures), texts: jsonTexts(value.texts) } }
    case "speed":
        return { call: "setSpeedConfigAll", params: { uuids: uuids, speed: Number(value) } }
    }
    return null
}

// The local path a file dialog's URL names, as the routes take it.
function localPath(url) {
    var text = String(url)
    return text.indexOf("file://") === 0 ? decodeURIComponent(text.substring(7)) : text
}
