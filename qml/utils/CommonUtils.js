// Tables and helpers shared by every screen: module and language names, file
// types, the tool result codes, the error dialogs, sizes and durations, and
// the settings all screens read.
Qt.include("Enum.js")

var LanguageStringType = {
    English: "English",
    Japanese: "Japanese",
    German: "German",
    French: "French",
    Portuguese: "Portuguese",
    Spanish: "Spanish",
    Italian: "Italian",
    ChineseTrad: "ChineseTrad",
    ChineseSimp: "ChineseSimp",
    Korean: "Korean"
}

var MEDIA_TYPE = { VIDEO: "video", AUDIO: "audio", IMAGE: "image" }
var CONVERT_PAGE_TYPE_STRING = { 0: "converting", 1: "converted" }

var MODULE_TYPE = {
    VIDEO_CONVERTER: "video_converter",
    AUDIO_CONVERTER: "audio_converter",
    AUDIO_EXTRACTOR: "audio_extractor",
    VIDEO_COMPRESS: "video_compress",
    GIF_MAKER: "gif_maker",
    VIDEO_EDITOR: "video_editor",
    MERGE: "merge",
    SUBTITLE_GENERATOR: "subtitle_generator",
    VOCAL_REMOVER: "vocal_remover",
    NOISE_REMOVER: "noise_remover",
    VIDEO_DOWNLOADER: "video_downloader",
    VIDEO_EDIT_PROJECT: "video_editor_project"
}

var MODULE_TYPE_NO = { VIDEO_CONVERTER: 1, AUDIO_CONVERTER: 2, AUDIO_EXTRACTOR: 3, VIDEO_COMPRESS: 4, GIF_MAKER: 5, MERGE: 4 }
var CONVERT_CANCEL_TYPE = { SINGAL: 0, ALL: 1 }
var CONVERT_STATUS = { DEFAULT: 0, WAITTING: 1, CONVERTING: 2, PAUSE: 3, FINISHED: 4, FAILD: 5 }
var PLAYER_STATUS = { STOPPED: 0, STARTING: 1, PLAYING: 2, PAUSED: 3, PAUSED_SEEK: 4 }

var CODE = {
    SUCCESS: 0,
    ERROR_PARAM: -100,
    ERROR_DATABASE: -200,
    ERROR_INTERNAL: -200,
    ERROR_PART_FILE_FAILED: -1000,
    ERROR_DAMONE_NOT_START: -2000,
    ERROR_CONVERT_SDK: -3000,
    ERROR_CONVERT_CONVERT: -3001,
    ERROR_CONVERT_MERGE: -3002,
    ERROR_CONVERT_PARAM: -3003,
    ERROR_CONVERT_DATABASE: -3004,
    ERROR_CONVERT_FILE: -3005,
    ERROR_CONVERT_MEDIA: -3006,
    ERROR_CONVERT_INTERNAL: -3007,
    ERROR_SETTING_PARAMS: -1,
    ERROR_SETTING_DELETE: -5000,
    ERROR_IGNOE_RET: 5001,
    ERROR_STOP: 99
}

var ERROR_DIALOG_TYPE = {
    RENAME: "rename",
    NOT_IN_DESIGNATED_AREA: "not_in_designated_area",
    DELETE_IN_USE: "delte_in_use",
    PLAY_ERROR: "play_error",
    AUDIO_PLAYER: "audio_error",
    VIDEO_PLAYER: "video_error",
    FILE_NOT_FOUND: "file_not_found",
    DIR_NOT_FOUND: "dir_not_found"
}

var formatLists = {
    video: [".nvf", ".h264", ".264", ".dat", ".dav", ".wtv", ".ogv", ".mxf", ".vro", ".webm", ".divx", ".avi",
            ".mp4", ".mpg", ".mpeg", ".vob", ".3gp", ".3g2", ".wmv", ".asf", ".rm", ".rmvb", ".dat", ".mov",
            ".flv", ".f4v", ".dvr-ms", ".m4v", ".mkv", ".mod", ".tod", ".mts", ".m2ts", ".m2t", ".tp", ".trp",
            ".ts", ".ap3", ".cue", ".dv", ".nsv", ".h.264", ".aa", ".aax", ".tivo", ".caf", ".qsv", ".kux",
            ".qlv", ".ts4", ".swf"],
    audio: [".mp3", ".wav", ".m4a", ".mka", ".wma", ".aac", ".ac3", ".ape", ".ogg", ".aif", ".amr", ".au",
            ".flac", ".mp2", ".mpa", ".ra", ".ram", ".m4b", ".m4p", ".m4r"],
    gif_v: [".mp4", ".mkv", ".mov", ".avi", ".wmv", ".mpg", ".mpeg", ".3gp", ".3g2", ".asf", ".vob"],
    gif_picture: [".png", ".jpg", ".jpeg", ".bmp"]
}

var mediaFormats = (function () {
    var audio = [
        "All Supported Audio Formats (*.mp3  *.wav  *.m4a *.rm *.mka  *.wma  *.aac  *.ac3  *.ape  *.ogg  *.aif  *.amr  *.au  *.flac  *.mp2  *.mpa  *.ra *.ram  *.m4b  *.m4p  *.m4r)",
        "MPEG Audio Files(*.mp3  *.mp2  *.mpa)",
        "WAV files (*.wav)",
        "WMA files (*.wma)",
        "MKA files (*.mka)",
        "AAC files (*.aac)",
        "AC3 files (*.ac3)",
        "APE files (*.ape)",
        "OGG files (*.ogg)",
        "Audio Interleave File Formats(*.aif)",
        "Adaptive Multi-Rate file(*.amr)",
        "Flac Files(*.flac)",
        "Real Audio Files(*.ra *.ram)",
        "Apple Music files (*.m4a  *.m4b  *.m4p  *.m4r)"
    ]
    var videoRest = [
        "Apple Video files(*.m4v)",
        "Apple Music files (*.m4a  *.m4b  *.m4p  *.m4r)",
        "Audible Audio(*.aa)",
        "Audible Enhanced Format(*.aax)",
        "Adaptive Multi-Rate file(*.amr)",
        "MOD File(*.mod)",
        "TOD File(*.tod)",
        "High-definition files (*.mts  *.ts  *.m2ts  *.m2t *.tp  *.trp)",
        "AVI Video files (*.avi)",
        "MPEG4 files (*.mp4  *.m4v)",
        "MPEG files (*.mpg  *.mpeg)",
        "3GP files (*.3gp  *.3g2)",
        "Windows Media Video (*.wmv  *.asf)",
        "Real Media files (*.rm, *.rmvb)",
        "Video CD files (*.dat)",
        "Quick Time files (*.mov)",
        "Flash Video files (*.flv  *.f4v)",
        "MKV files(*.mkv)",
        "Digital Video Files(*.dv)",
        "Microsoft Digital Video Recorder(*.dvr-ms)",
        "Raw h.264 Video Files(*.h.264)",
        "Nullsoft Stream Video(*.nsv)",
        "Unprotected VOB File(*.vob)",
        "MPEG Audio Files(*.mp3  *.m4a  *.mp2  *.mpa)",
        "Windows Media Audio File(*.wma)",
        "Advanced Audio Coding File(*.aac)",
        "Audio Code 3 File(*.ac3)",
        "Matroska Audio File(*.mka)",
        "OGG Vorbis Audio File(*.ogg)",
        "Audio Interleave File Formats(*.aif)",
        "Real Audio Files(*.ra *.ram)",
        "Tivo File(*.Tivo)",
        "Lossless Audio Files(*.wav  *.ape  *.flac)",
        "WEBM Files(*.webm)",
        "OGV Files(*.ogv)",
        "MXF Files(*.mxf)",
        "VRO Files(*.vro)",
        "WTV Files(*.wtv)",
        "CAF Files(*.caf)",
        "qsv Files(*.qsv)",
        "kux Files(*.kux)",
        "qlv Files(*.qlv)"
    ]
    var allFormats = " (*.nvf *.h264  *.264  *.dat  *.dav  *.wtv  *.ogv  *.mxf  *.vro  *.webm  *.divx  *.avi  *.mp4  *.mpg  *.mka  *.mpeg  *.vob  *.3gp  *.3g2  *.wmv  *.asf  *.rm  *.rmvb  *.dat  *.mov  *.flv  *.f4v  *.dvr-ms  *.mp3  *.wav  *.m4v  *.mkv  *.mod  *.tod  *.m4a  *.m4b  *.m4p  *.m4r  *.wma  *.mts  *.m2ts  *.m2t *.tp  *.trp  *.ts  *.aac  *.ac3  *.ap3  *.ogg  *.aif  *.mpa  *.flac  *.au  *.cue  *.dv  *.nsv  *.ra  *.ram  *.h.264  *.swf  *.aa  *.aax  *.amr  *.tivo  *.mp2  *.ape *.caf *.qsv *.kux *.qlv *.ts4 )"
    var veVideo = ["All Supported Video Formats(*.nvf *.h264  *.264  *.dat  *.dav  *.wtv  *.ogv  *.mxf  *.vro  *.webm  *.divx  *.avi  *.mp4  *.mpg  *.mka  *.mpeg  *.vob  *.3gp  *.3g2  *.wmv  *.asf  *.rm  *.rmvb  *.dat  *.mov  *.flv  *.f4v  *.dvr-ms  *.mp3  *.wav  *.m4v  *.mkv  *.mod  *.tod  *.m4a  *.m4b  *.m4p  *.m4r  *.wma  *.mts  *.m2ts  *.m2t *.tp  *.trp  *.ts  *.aac  *.ac3  *.ap3  *.ogg  *.aif  *.mpa  *.flac  *.au  *.cue  *.dv  *.nsv  *.ra  *.ram  *.h.264  *.swf  *.aa  *.aax  *.amr  *.tivo  *.mp2  *.ape *.caf *.qsv *.kux *.qlv *.ts4 )"].concat(videoRest)
    return {
        only_video: ["All Supported Video Formats(*.nvf *.h264 *.264 *.dat *.dav *.wtv *.ogv *.mxf *.vro *.webm *.divx *.avi *.mp4 *.mpg *.mpeg *.vob *.3gp *.3g2 *.wmv *.asf *.rm *.rmvb *.dat *.mov *.flv *.f4v *.dvr-ms *.m4v *.mkv *.mod *.tod *.mts *.m2ts *.m2t *.tp *.trp *.ts *.ap3 *.cue *.dv *.nsv *.h*.264 *.aa *.aax *.tivo *.caf *.qsv *.kux *.qlv *.ts4 *.swf)"],
        audio: audio,
        video: ["All Supported Formats" + allFormats].concat(videoRest).concat(["All files (*.*)"]),
        ve_video: veVideo,
        ve_video_audio: veVideo.concat(["All Supported Audio Formats(*.mp3  *.wav  *.m4a *.rm *.mka  *.wma  *.aac  *.ac3  *.ape  *.ogg  *.aif  *.amr  *.au  *.flac  *.mp2  *.mpa  *.ra *.ram  *.m4b  *.m4p  *.m4r)"]).concat(audio.slice(1)),
        gif_v: ["All Supported Formats (*.mp4 *.mkv *.mov *.avi *.wmv *.mpg *.mpeg *.3gp *.3g2 *.asf *.vob )"],
        gif_picture: ["All Supported Formats (*.png *.jpg *.jpeg *.bmp)"],
        subtitle: ["All Supported Subtitle Formats(*.srt *.ass)"],
        image_watermark: ["All Supported Image Formats(*.jpeg *.jpg *.png *.bmp)"]
    }
})()

var encodeDisplayText = {
    mpeg4: "MPEG-4", mp4v: "MPEG-4", mpan: "MPEG-4",
    xvid: "Xvid", divx: "DIVX", mp43: "MSMPEGV3",
    h264: "H264/AVC", b264: "H264/AVC", x264: "H264/AVC", k264: "H264/AVC", havc: "H264/AVC",
    favc: "H264/AVC", ipan: "H264/AVC", pavc: "H264/AVC", ps3h: "H264/AVC",
    mavc: "MAVC", h50: "AVCI CLASS 50", h100: "AVCI CLASS 100", bdav: "BDAV",
    h265: "H265/HEVC", hevc: "H265/HEVC",
    wmv1: "WMV1", wmv2: "WMV2", wmv3: "WMV3", flv: "FLV", flv1: "FLV", gif: "GIF",
    vp8: "VP8", vp9: "VP9", mjpeg: "MJPEG", mjpg: "MJPEG", h263: "H263",
    mp3: "MP3", fmp3: "MP3", mp2a: "MPEG-2 audio", aac: "AAC", maac: "AAC", ac3: "AC-3", wav: "WAV",
    wma1: "WMA1", wma2: "WMA2", wma: "WMA", wma8: "WMA8", wma9: "WMA9", pcm: "PCM", ogg: "OGG",
    flac: "FLAC", vorbis: "Vorbis", vbis: "Vorbis"
}

// The names of the file dialogs' filters that are translated; the others
// name file formats.
var filterNames = [
    QT_TRANSLATE_NOOP("CommonUtils", "All Supported Formats"),
    QT_TRANSLATE_NOOP("CommonUtils", "All Supported Video Formats"),
    QT_TRANSLATE_NOOP("CommonUtils", "All Supported Audio Formats"),
    QT_TRANSLATE_NOOP("CommonUtils", "All Supported Subtitle Formats"),
    QT_TRANSLATE_NOOP("CommonUtils", "All Supported Image Formats"),
    QT_TRANSLATE_NOOP("CommonUtils", "All files")
]

// A group of mediaFormats as a file dialog shows it, in the language shown:
// the name of a filter translated, its patterns as they are.
function nameFilters(group) {
    return (mediaFormats[group] || []).map(function (filter) {
        var name = filter.substr(0, filter.indexOf("(")).trim()
        return filterNames.indexOf(name) < 0 ? filter
                                             : qsTranslate("CommonUtils", name) + filter.substr(name.length)
    })
}

// The name a codec tag is shown under; an unknown tag is shown as it is.
function encodeDisplayName(tag) {
    var name = encodeDisplayText[String(tag).toLowerCase()]
    return name === undefined ? tag : name
}

function errorDialogTexts(errorType) {
    switch (errorType) {
    case ERROR_DIALOG_TYPE.RENAME:
        return [qsTranslate("CommonUtils", "Rename File"),
                qsTranslate("CommonUtils", "The name you entered already exists. Please use a different name.")]
    case ERROR_DIALOG_TYPE.NOT_IN_DESIGNATED_AREA:
        return ["亲爱的用户，很抱歉！", "Veloment不在当前地区提供服务，感谢您对我们的支持。"]
    case ERROR_DIALOG_TYPE.DELETE_IN_USE:
        return [qsTranslate("CommonUtils", "Delete File"),
                qsTranslate("CommonUtils", "Unable to delete this file because it is in use.")]
    case ERROR_DIALOG_TYPE.PLAY_ERROR:
    case ERROR_DIALOG_TYPE.AUDIO_PLAYER:
    case ERROR_DIALOG_TYPE.VIDEO_PLAYER:
        return [qsTranslate("CommonUtils", "Playback Error"),
                "Please check if the file exists and play it with another player on your computer"]
    case ERROR_DIALOG_TYPE.FILE_NOT_FOUND:
    case ERROR_DIALOG_TYPE.DIR_NOT_FOUND:
        return [qsTranslate("CommonUtils", "Error"), qsTranslate("CommonUtils", "The file does not exist.")]
    default:
        return [qsTranslate("CommonUtils", "Error Tips"),
                qsTranslate("CommonUtils", "An error occurred. Please try again later.")]
    }
}

// `contentText`, when given, says what went wrong in place of the type's text.
function showErrorDialog(errorType, contentText) {
    // A request lumetd left unanswered has told the user already.
    var noAnswer = _root_window_.noAnswerDialog
    if (noAnswer !== undefined && noAnswer.visible)
        return
    var dialog = _root_window_.errorDialog
    if (dialog.visible)
        dialog.hide()
    var texts = errorDialogTexts(errorType)
    dialog.dialogTitle = texts[0]
    dialog.contentText = contentText ? contentText : texts[1]
    _root_window_.showMainPageDialog(dialog)
}

function validateSyStemError(res) {
    if (!res || res.code !== 0) {
        showErrorDialog()
        return false
    }
    return true
}

function formatTime(time) {
    return time < 10 ? "0" + time : String(time)
}

function getDurationStr(time, frameUnit) {
    if (!time)
        return "00:00:00"
    var totalSeconds = Math.floor(time / 1000)
    var text = formatTime(Math.floor(totalSeconds / 3600)) + ":" + formatTime(Math.floor(totalSeconds % 3600 / 60))
            + ":" + formatTime(totalSeconds % 60)
    if (frameUnit)
        text += "." + formatTime(Math.floor(time % 1000 / frameUnit))
    return text
}

function getMediaSizeStr(size) {
    var kilobytes = Number(size) / 1024
    if (kilobytes < 1024)
        return kilobytes.toFixed(2) + " KB"
    if (kilobytes < 1024 * 1024)
        return (kilobytes / 1024).toFixed(2) + " MB"
    return (kilobytes / 1024 / 1024).toFixed(2) + " GB"
}

function getFloatNum(num) {
    return Number(num).toFixed(2)
}

function getFileNameInfo(filename, key) {
    var dot = String(filename).lastIndexOf(".")
    if (!key || dot < 0)
        return filename
    if (key === "suffix")
        return "." + filename.substring(dot + 1)
    if (key === "name")
        return filename.substring(0, dot)
    return filename
}

function getFilePath(path) {
    return String(path).replace("file://", "")
}

function getAbsoluteFilePath(path) {
    return path ? _root_window_.filePath + path : ""
}

function getValidationFileUrls(paths, formatList) {
    var accepted = []
    for (var i = 0; i < paths.length; ++i) {
        var path = String(paths[i])
        var dot = path.lastIndexOf(".")
        if (dot < 0)
            continue
        if (formatList.indexOf("." + path.substring(dot + 1).toLowerCase()) >= 0)
            accepted.push(paths[i])
    }
    return accepted
}

function getGloablCfgId(type) {
    return configParser.getConfig("cfgId", "", type)
}

function saveGloabelCfgId(cfgId, type) {
    configParser.saveConfig("cfgId", cfgId, type)
}

function getGlobalLanguage() {
    var language = configParser.getTempConfig("language", "", "common")
    return language ? language : qmlUtils.getinstallLange()
}

function saveGlobalLanguage(lang) {
    configParser.saveTempConfig("language", lang, "common")
}

function getPageId() {
    return configParser.getConfig("pageId", "", "other")
}

// The URL-table key: platform, installed version and interface language.
function urlTableKey() {
    return _root_window_.globalProperty.platformStr + "." + _root_window_.globalProperty.installedVersion + "."
            + getGlobalLanguage()
}

function openWebUrl(type) {
    var url = configParser.getUrlsConfig(urlTableKey(), "", type)
    if (url)
        Qt.openUrlExternally(url)
}

// Where the add dialogs open: the desktop, or the home folder where there is
// no desktop folder (sent to a missing folder, a dialog opens in the
// program's working folder).
function dialogFolder() {
    var desktop = qmlUtils.getDesktopPath()
    return "file://" + (desktop !== "" && qmlUtils.isFileExist(desktop) ? desktop : qmlUtils.getHomePath())
}

function openFileLocation(url) {
    var path = getFilePath(url)
    if (qmlUtils.isFileExist(path)) {
        qmlUtils.openPath(path)
        return
    }
    var folder = path.substring(0, path.lastIndexOf("/"))
    if (folder && qmlUtils.isFileExist(folder))
        qmlUtils.openPath(folder)
    else
        qmlUtils.openPath(qmlUtils.getSaveMoviePath())
}

function openFileLocation2(url) {
    openFileLocation(url)
}

function createComponent(url, params, root) {
    var component = Qt.createComponent(url)
    if (component.status !== Component.Ready) {
        qmlLog("create component error======>", url, component.errorString())
        return null
    }
    return component.createObject(root ? root : _root_window_.contentItem, params ? params : {})
}

function setColorAlpha(color, alpha) {
    var c = Qt.lighter(color, 1.0)
    return Qt.hsla(c.hslHue, c.hslSaturation, c.hslLightness, alpha)
}

function resolve() {
    return Promise.resolve(true)
}

function reject() {
    return Promise.reject(false)
}

function isHexDigit(c) {
    return (c >= "0" && c <= "9") || (c >= "a" && c <= "f") || (c >= "A" && c <= "F")
}

// The update checker writes every character of its description as "\u" and
// the code point's hexadecimal digits: four below U+10000, five or six above,
// where JavaScript's own unescaping reads only four. Five or six digits are
// taken only for a code point above U+FFFF; text that is no escape stays.
function unescapeCodePoints(text) {
    text = String(text)
    var out = ""
    var i = 0
    while (i < text.length) {
        if (text.charAt(i) !== "\\" || text.charAt(i + 1) !== "u") {
            out += text.charAt(i++)
            continue
        }
        var run = 0
        while (run < 6 && isHexDigit(text.charAt(i + 2 + run)))
            ++run
        if (run < 4) {
            out += text.charAt(i++)
            continue
        }
        var digits = 4
        for (var n = run; n > 4; --n) {
            var value = parseInt(text.substr(i + 2, n), 16)
            if (value > 0xFFFF && value <= 0x10FFFF) {
                digits = n
                break
            }
        }
        out += String.fromCodePoint(parseInt(text.substr(i + 2, digits), 16))
        i += 2 + digits
    }
    return out
}

// Why a conversion, merge or compression failed, in a short line, by the
// reason lumetd's failure event carries; "" for a reason it does not name.
function jobFailureText(reason) {
    switch (reason) {
    case "source_missing":
        return qsTranslate("CommonUtils", "The source file is missing.")
    case "source_unreadable":
        return qsTranslate("CommonUtils", "The source file cannot be read.")
    case "source_truncated":
        return qsTranslate("CommonUtils", "The source file ends early.")
    case "output_folder_missing":
        return qsTranslate("CommonUtils", "The output folder is missing.")
    case "output_folder_read_only":
        return qsTranslate("CommonUtils", "The output folder is read-only.")
    case "no_space":
        return qsTranslate("CommonUtils", "There is not enough free space in the output folder.")
    case "name_too_long":
        return qsTranslate("CommonUtils", "The output file name is too long.")
    default:
        return ""
    }
}

// The line of a failed row: the reason of the event's data, the file it
// concerns first when asked (a merge fails every row for one file's fault).
function jobFailureTip(data, namingFile) {
    var text = jobFailureText(data ? data.reason : undefined)
    // A source cut short: where its data ends, which is as far as it plays.
    if (text !== "" && data.reason === "source_truncated" && typeof data.reason_data_end_ms === "number"
            && data.reason_data_end_ms >= 0)
        text = qsTranslate("CommonUtils", "The source file ends early, at %1.")
               .arg(getDurationStr(data.reason_data_end_ms))
    if (text !== "" && namingFile && data.reason_file)
        return String(data.reason_file).split("/").pop() + ": " + text
    return text
}

// The line of a failure the event's data gives a reason for, or `otherwise`.
function jobFailureTipOr(data, namingFile, otherwise) {
    var text = jobFailureTip(data, namingFile)
    return text !== "" ? text : otherwise
}

// Why an update check failed, in short, from lumetupdate's result message:
// a failed fetch names the address first ("Get "<url>": <why>"), which the
// user did not choose and need not read; one line, cut when long.
function updateFailureReason(message) {
    var text = String(message === undefined || message === null ? "" : message)
    text = text.replace(/\s+/g, " ").trim().replace(/^Get ".*?": /, "")
    return text.length > 120 ? text.substr(0, 119) + "\u2026" : text
}

// Only web pages are handed to the browser: a download address from the
// update description could name any scheme.
function isWebUrl(url) {
    return /^https?:\/\/[^\s]+$/i.test(String(url))
}
