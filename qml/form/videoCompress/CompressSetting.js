// The compression setting as the compressor keeps it (the global settings
// file, or one item's setting from lumetd): the request parameters made of
// it, the choices of the settings dialog and the sizes it shows.
.import "../../utils/CommonUtils.js" as CommonUtils

var SMART_FIT_VALUE = "AUTO"
var MIB = 1024 * 1024

// The eleven parameters of the add, save, preview and global-setting
// requests.
function settingParams(setting) {
    var configure = setting.configure
    return {
        bitrate_type: Number(configure.bitrate_type),
        compression_quality: Number(setting.compression_quality),
        quality_percentage: Number(configure.quality_percentage),
        same_as_source_id: configure.same_as_source_id,
        format: configure.format,
        video_code: configure.video.code,
        video_resolution: configure.video.resolution,
        video_frame_rate: configure.video.frame_rate,
        audio_code: configure.audio.code,
        audio_sample_rate: configure.audio.sample_rate,
        audio_channel: Number(configure.audio.channel)
    }
}

function itemSettingParams(compressionId, setting) {
    var params = { compression_id: compressionId }
    var values = settingParams(setting)
    for (var key in values)
        params[key] = values[key]
    return params
}

function copySetting(setting) {
    return JSON.parse(JSON.stringify(setting))
}

// The global settings file; its built-in default when the text is not a
// setting.
function parseSetting(text) {
    try {
        var setting = JSON.parse(text)
        if (setting && setting.configure && setting.configure.video && setting.configure.audio)
            return setting
    } catch (e) {
    }
    return null
}

// What a format pick's answer (its "default") changes in the setting.
function mergeFormatDefault(setting, defaults) {
    var merged = copySetting(setting)
    if (!defaults)
        return merged
    var configure = merged.configure
    if (defaults.format !== undefined)
        configure.format = defaults.format
    var parts = ["video", "audio"]
    for (var p = 0; p < parts.length; ++p) {
        var part = defaults[parts[p]]
        for (var key in part)
            configure[parts[p]][key] = part[key]
    }
    return merged
}

// The number a sample-rate text names: lumetd's tables write "44100 Hz",
// the settings file "44100Hz"; both are 44100.
function sampleRateNumber(text) {
    var match = String(text).match(/\d+(\.\d+)?/)
    return match ? Number(match[0]) : NaN
}

// A list of lumetd's texts as the dialog's entries {name, value}: encoders
// under their display names, "AUTO" as "Smart Fit".
function entries(list, isEncoder) {
    return (list || []).map(function (value) {
        var name
        if (value === SMART_FIT_VALUE)
            name = qsTranslate("CompressConfigDialog", "Smart Fit")
        else
            name = isEncoder ? CommonUtils.encodeDisplayName(value) : String(value)
        return { name: name, value: value }
    })
}

// The entry a setting names; -1 when none. Sample rates compare as numbers.
function indexOfValue(entryList, value, bySampleRate) {
    for (var i = 0; i < entryList.length; ++i) {
        if (bySampleRate) {
            var number = sampleRateNumber(value)
            if (!isNaN(number) && sampleRateNumber(entryList[i].value) === number)
                return i
        } else if (String(entryList[i].value) === String(value)) {
            return i
        }
    }
    return -1
}

function formatIndex(formatList, sameAsSourceId, format) {
    for (var i = 0; i < (formatList || []).length; ++i) {
        if (formatList[i].same_as_source_id === sameAsSourceId)
            return i
    }
    for (i = 0; i < (formatList || []).length; ++i) {
        if (String(formatList[i].name).toUpperCase() === String(format).toUpperCase())
            return i
    }
    return -1
}

// Megabytes of the share of a source, with two decimals as the dialog shows
// them.
function sizeMegabytes(sourceSize, percent) {
    return Math.round(Number(sourceSize) * Number(percent) / 100 / MIB * 100) / 100
}

// The percentage a typed size in megabytes asks for: held within the
// slider's range, rounded up, at most 100.
function percentOfSize(megabytes, sourceSize, minPercent, maxPercent) {
    var lowest = sizeMegabytes(sourceSize, minPercent)
    var highest = sizeMegabytes(sourceSize, maxPercent)
    var size = Number(megabytes)
    if (isNaN(size))
        size = lowest
    size = Math.max(lowest, Math.min(highest, size))
    // A size shown with two decimals stands for the percentage it was made of.
    var percent = Math.ceil(size * MIB / Number(sourceSize) * 100 - 1e-6)
    return Math.max(minPercent, Math.min(100, maxPercent, percent))
}

function vbrSizeText(sourceSize, percent) {
    var upper = sizeMegabytes(sourceSize, percent)
    return (upper / 2).toFixed(2) + "MB ~ " + upper.toFixed(2) + "MB"
}

// The constant bitrate a size needs over the duration: kbps, rounded up.
function cbrBitrateText(megabytes, durationMs) {
    var seconds = Number(durationMs) / 1000
    if (!(seconds > 0))
        return ""
    return Math.ceil(Number(megabytes) * 1024 * 8 / seconds) + " kbps"
}
