// The names and numbers every screen shares with lumetd: event routes, task
// states, reply codes and small option tables.

var COMPRESS_ROUTE_NAME = {
    SERVICE: "service",
    ADD_FILES: "add_files",
    CANCEL_ADD_FILES: "cancel_add_file",
    COMPRESS: "compression",
    DELETE: "delete",
    MEDIA_INFO: "media_info",
    DETAILS_CONFIG: "details_config",
    CHANGE_GLOBAL_SETTING: "change_global_setting",
    CHANGE_FORMAT: "change_format",
    DETAILS_VIDEO_LIST: "details_video_list",
    SAVE: "save",
    COMPRESSION_FILES: "compression_files",
    COMPLETED_FILES: "completed_files",
    RENAME: "rename",
    PAUSE: "pause",
    CANCEL_SIGNAl: "cancel_signal",
    CANCEL_ALL: "cancel_all",
    RESTORE: "restore",
    PREVIEW: "preview",
    PREVIEW_CANCEL: "preview_cancel"
}

var GIF_MAKER_ROUTE_NAME = {
    GIF_PICTURE: "gif_picture",
    GIF_PICTURE_CANCEL: "picture_cancel",
    GIF_VIDEO: "gif_video",
    GIF_VIDEO_CANCEL: "video_cancel"
}

var VIDEO_EDITOR_ROUTE_NAME = {
    EXPORT_PROCESS: "edit_export_process",
    ADD_FILES: "edit_add_files",
    EDIT_EXPORT: "edit_export",
    MERGE_PROCESS: "edit_merge_process",
    APPLY_TO_ALL: "edit_apply_all"
}

var VOICETOTEXT_ROUTE_NAME = { VOICE2TEXT_PROCESS: "voice2text_process" }
var SPLEETER_ROUTE_NAME = { SPLEETER_PROCESS: "spleeter_process" }
var VOICE_DENOISE_ROUTE_NAME = { VOICE_DENOISE_PROCESS: "voice_denoise_process" }

var SUBTITLE_GENERATOR_ROUTENAME = {
    ADD_FILE_PROCESS: "voice2text_process",
    EXPORT_PROCESS: "voice2text_export_process",
    CHANGE_LANG: "voice2text_change_lang_process"
}

var GLOBAL_COMMAND = { QUIT: "service_quit" }

var COMPRESS_STATUS = { DEFAULT: 0, WAITING: 1, COMPRESSING: 2, PAUSE: 3, FINISHED: 4, FAILD: 5 }
var CONVERT_STATUS = { DEFAULT: 0, WAITTING: 1, CONVERTING: 2, PAUSE: 3, FINISHED: 4, FAILD: 5 }
var CREATE_GIF_STATUS = { DEFAULT: 0, WAITING: 1, CREATING: 2, PAUSE: 3, FINISHED: 4, FAILED: 5 }
var GIF_MAKINF_DIALOG_STATUS = { CREATING: 0, CANCEL_CONFIRM: 1, SUCCESS: 2, FAILED: 3 }

var ERROR_CODE = {
    SUCCESS: 0,
    CRASH_9_STR: "999",
    CRASH_9_NUM: 999,
    PARAMETER_IS_MISSING: 2001,
    INVALID_UUID: 2006,
    FILE_NOT_FOUND: 3001,
    FILE_ADD_ERROR: 3002,
    DIR_NOT_FOUND: 3004,
    File_EXIST: 3005,
    TIMEOUT: -886,
    // A reply that is empty (a refused signature) or not a JSON object.
    INVALID_REPLY: -887
}

var COMPRESS_ERROR_CODE = {
    SUCCESS: 0,
    CRASH_9_STR: "999",
    CRASH_9_NUM: 999,
    FILE_NOT_FOUND: 3001,
    FILE_ADD_ERROR: 3002,
    DIR_NOT_FOUND: 3004,
    File_EXIST: 3005
}

var BITERATE_TYPE = { VBR: 1, CBR: 2 }
var CONFIG_INI_BOOL_TYPE = { Y: "Y", N: "N" }
var CANCEL_TYPE = { ALL: 1, ITEM: 2, MERGE: 3 }
var OPERATE_TYPE = { ALL: 1, ITEM: 2 }
var COMPRESS_QUALITY_TYPE = { LOW: 1, STANDARD: 2, HIGH: 3 }
var PLAYER_STATUS = { LOADING: 1, PLAYING: 2 }
var PLAYER_STOP_TYPE = { NORMAL: 0, COMPRESS_PREVIEW: 1 }

var LOGGER_MODULE_SOURCE = {
    video_converter: "VideoConverter",
    audio_converter: "AudioConverter",
    audio_extractor: "AudioExtractor",
    video_compress: "VideoCompress",
    gif_maker: "GifMaker",
    video_editor: "VideoEditor",
    merge: "NewMerge"
}

var AIModelType = { Vocal: 1, Text: 2 }

var RESIZEABLE_RECTANGLE_CHANGE_DIRECTION = {
    LT: "lefttop", MT: "middletop", RT: "righttop", LM: "leftmiddle",
    RM: "rightmiddle", LB: "leftbottom", MB: "middlebottom", RB: "rightbottom"
}

// Read by the editor screens only.
var EDITOR_TAB_TYPE = {
    TRIM: "trim", CROP: "crop", AUDIO: "audio", SUBTITLE: "subtitle",
    EFFECTS: "effects", WATERMARK: "watermark", SPEED: "speed", ALL: "all"
}
var EDITOR_TAB_TYPE_CAPITAL = {
    TRIM: "TRIM", CROP: "CROP", AUDIO: "AUDIO", SUBTITLE: "SUBTITLE",
    EFFECTS: "EFFECTS", WATERMARK: "WATERMARK", SPEED: "SPEED", ALL: "ALL"
}
var EDITOR_SUITABLE_TYPE = { VIDEO: "video", AUDIO: "audio", ALL: "all" }
var CROP_ROTATION_TYPE = { LEFT90: "left90", RIGHT90: "right90", LRMIRROR: "lrmirror", UDMIRROR: "udmirror" }
var CROP_RESOLUTION_TYPE = { CUSTOM: "custom", R16_9: "16:9", R4_3: "4:3", R1_1: "1:1", R9_16: "9:16" }
var SUBTITLE_FONT_BIU_TYPE = { BOLD: "bold", ITALIC: "italic", UNDER_LINE: "under_line" }
var VIDEO_EDITOR_STATUS = { DEFAULT: 0, WAITING: 1, EXPORTING: 2, PAUSE: 3, FINISHED: 4, FAILD: 5 }
var VIDEO_EDITOR_STOP_CALLBACK = { SWITCH_MEDIA: 0, TRIM_RESET: 1 }
var VIDEO_EDITOR_SAVE_TYPE = { BACK: 0, SAVE_BTN: 1, SWITCH_MEDIA: 2 }
var VIDEO_SPEC_EFFECT_TYPE = {
    BRIGHTNESS: "brightness", CONTRAST: "contrast", SATURATION: "saturation",
    WHITE_BALANCE: "white_balance", SHARPEN: "sharpen", NOISE: "noise"
}
var VIDEO_EDITOR_WATERMARK_TYPE = { NONE: "none", IMAGE: "image", TEXT: "text" }
var VIDEO_EDITOR_TEXT_WATERMARK_NO = { FIRST: 0, SECOND: 1, THIRD: 2 }
var VIDEO_EDITOR_SPEED_TYPE = [0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 3]
// The effect page's filters: projects store the numbers. Shown translated,
// with "Enum" as the list box's textContext.
var VIDEO_EDITOR_EFFECT_FILTERS = (function () {
    var names = ["Arabica",
                 QT_TRANSLATE_NOOP("Enum", "Autumn"),
                 QT_TRANSLATE_NOOP("Enum", "Blossom"),
                 QT_TRANSLATE_NOOP("Enum", "Breeze"),
                 QT_TRANSLATE_NOOP("Enum", "Candle"),
                 QT_TRANSLATE_NOOP("Enum", "Canyon"),
                 QT_TRANSLATE_NOOP("Enum", "Coral"),
                 QT_TRANSLATE_NOOP("Enum", "Dawn"),
                 QT_TRANSLATE_NOOP("Enum", "Dune"),
                 QT_TRANSLATE_NOOP("Enum", "Ember"),
                 QT_TRANSLATE_NOOP("Enum", "Forest"),
                 QT_TRANSLATE_NOOP("Enum", "Frost"),
                 QT_TRANSLATE_NOOP("Enum", "Glacier"),
                 QT_TRANSLATE_NOOP("Enum", "Harbor"),
                 QT_TRANSLATE_NOOP("Enum", "Honey"),
                 QT_TRANSLATE_NOOP("Enum", "Ivory"),
                 QT_TRANSLATE_NOOP("Enum", "Lagoon"),
                 QT_TRANSLATE_NOOP("Enum", "Lavender"),
                 QT_TRANSLATE_NOOP("Enum", "Meadow"),
                 QT_TRANSLATE_NOOP("Enum", "Mist"),
                 QT_TRANSLATE_NOOP("Enum", "Moss"),
                 QT_TRANSLATE_NOOP("Enum", "Night"),
                 QT_TRANSLATE_NOOP("Enum", "Ocean"),
                 QT_TRANSLATE_NOOP("Enum", "Pebble"),
                 QT_TRANSLATE_NOOP("Enum", "Prairie"),
                 QT_TRANSLATE_NOOP("Enum", "Quartz"),
                 QT_TRANSLATE_NOOP("Enum", "Rust"),
                 QT_TRANSLATE_NOOP("Enum", "Sage"),
                 QT_TRANSLATE_NOOP("Enum", "Sepia"),
                 QT_TRANSLATE_NOOP("Enum", "Slate"),
                 QT_TRANSLATE_NOOP("Enum", "Sunset"),
                 QT_TRANSLATE_NOOP("Enum", "Velvet"),
                 QT_TRANSLATE_NOOP("Enum", "Willow"),
                 QT_TRANSLATE_NOOP("Enum", "Winter"),
                 "Zeke"]
    var table = { None: 0 }
    for (var i = 0; i < names.length; ++i)
        table[names[i]] = i + 1
    return table
})()
var VIDEO_EDITOR_PARAM_OBJECT = {
    cut: "cur", cut_out: "setVideoCrop", audio: "setAudioEffect", subtitles: "setSubtitle",
    special_effect: "setVideoEffect", add_watermark: "setWatermark", speed: "setSpeed"
}
var VIDEO_EDITOR_PARAM_OBJECT_ = VIDEO_EDITOR_PARAM_OBJECT
var VIDEO_EDITOR_SUBTITLE_OPERATION = { NO_SUBTITLE: 0, SET_SUBTITLE: 1, DEL_SUBTITLE: 2, ADD_SUBTITLE: 3 }
var VIDEO_EDITOR_CROP_CHANGE_FROM_VIDEO = { X: "x", Y: "y", W: "w", H: "h" }
var CROP_MINIMUM_SIZE_IN_PAGE = { width: 24, height: 24 }
var VIDEO_EDITOR_PLAYER_DISPLAY_STATE = { FULLSCREEN: "fullscreen", STANDARD: "standard", TRIM: "trim" }
var VIDEO_EDITOR_CROP_MODE = {
    KEEP_ORIGINAL: "Keeporiginal", CROP_SIZE: "Cropsize", FULLSCREEN: "Fullscreen",
    R16_9: "16:9", R4_3: "4:3"
}
// Shown translated, with "Enum" as a list box's textContext.
var QUALITY_STRING = {
    "1": QT_TRANSLATE_NOOP("Enum", "Low"),
    "2": QT_TRANSLATE_NOOP("Enum", "Standard"),
    "3": QT_TRANSLATE_NOOP("Enum", "High")
}
