import QtQuick 2.15
import "../../utils/QmlAjaqRequest.js" as Commands
import "../../utils/CommonUtils.js" as CommonUtils
import "../../utils/PresetOptions.js" as PresetOptions

// What the preset editor edits: the settings of one preset as the settings
// tool gives them, the choices it offers for them, and the save. The values
// always name an entry of their list, so that what is shown is what is saved.
QtObject {
    id: settings

    // The preset: a built-in one (a new custom preset is made from it) or a
    // custom one (changed in place).
    property string cfgId
    property string denpendId
    property bool isDefault: true
    property string mediaType: "video"
    readonly property bool isVideo: mediaType === "video"

    // The settings, named as the settings tool names them.
    property int audioUsed: 1
    property string name
    property string namePlaceholder
    property string videoCode
    property string resolution
    property string defFrameRate
    property string defVideoBitrate
    property string audioCode
    property string channel
    property string defSampleRate
    property string defAudioBitrate
    property string quality
    // 0 "High", 1 "Standard", 2 "Low".
    property int qualityLevel: 1

    property var videoEncoderList: []
    property var videoResolutionList: []
    property var videoFrameRateList: []
    property var videoBitRateList: []
    property string videoBitrateHi
    property string videoBitrateMi
    property string videoBitrateLw
    property var audioEncoderList: []
    property var audioChannelList: []
    property var audioSampleRateList: []
    property var audioBitRateList: []

    // True from load() until the first choices are in place.
    property bool loading: false
    property int listRequest: 0

    signal loaded()
    signal failed()
    signal saved(var data)

    readonly property var detailKeys: ["name", "videoCode", "resolution", "defFrameRate", "defVideoBitrate", "audioCode",
                                       "channel", "defSampleRate", "defAudioBitrate", "quality"]
    // Changes that the choices of the other fields do not depend on.
    readonly property var keysWithoutLists: ["defFrameRate", "defVideoBitrate", "defSampleRate", "defAudioBitrate",
                                             "quality", "audioUsed"]

    function clear() {
        ++listRequest
        audioUsed = 1
        for (var i = 0; i < detailKeys.length; ++i)
            settings[detailKeys[i]] = ""
        namePlaceholder = ""
        qualityLevel = 1
        videoEncoderList = []
        videoResolutionList = []
        videoFrameRateList = []
        videoBitRateList = []
        videoBitrateHi = ""
        videoBitrateMi = ""
        videoBitrateLw = ""
        audioEncoderList = []
        audioChannelList = []
        audioSampleRateList = []
        audioBitRateList = []
    }

    function load() {
        clear()
        loading = true
        var request = isDefault ? Commands.getDefaultSettingFormData : Commands.getCustomSettingFormData
        var started = request({ cfg_id: cfgId }, function (result, details) {
            for (var i = 0; i < detailKeys.length; ++i) {
                if (details[detailKeys[i]] !== undefined)
                    settings[detailKeys[i]] = String(details[detailKeys[i]])
            }
            audioUsed = Number(details.audioUsed)
            namePlaceholder = name
            analysisSettingData()
        }, fail)
        if (!started)
            fail()
    }

    function fail() {
        loading = false
        failed()
    }

    // Stores a changed value and, when the choices depend on it, asks for the
    // choices again; without a key, asks for the first choices.
    function analysisSettingData(key, value) {
        if (key !== undefined) {
            if (settings[key] === value)
                return
            settings[key] = value
            if (key === "quality")
                defVideoBitrate = value
            if (keysWithoutLists.indexOf(key) >= 0)
                return
        }
        loadLists(key === undefined ? "" : key, 0)
    }

    function setQualityLevel(level) {
        qualityLevel = level
        analysisSettingData("quality", qualityBitrate())
    }

    function qualityBitrate() {
        return [videoBitrateHi, videoBitrateMi, videoBitrateLw][qualityLevel] || ""
    }

    function listParams() {
        var params = { denpend_id: denpendId, cfg_id: cfgId, audio_code: audioCode, channel: channel }
        if (isVideo) {
            params.video_code = videoCode
            params.resolution = resolution
        }
        return params
    }

    // `changed`: the key whose change asked for the choices, "" for the
    // first ones. A later request makes an earlier answer void.
    function loadLists(changed, round) {
        var request = ++listRequest
        var asked = listParams()
        var command = isVideo ? Commands.getVideoSettingFormLists : Commands.getAudioSettingFormLists
        var started = command(asked, function (result, lists) {
            if (request === listRequest)
                applyLists(lists, changed, asked, round)
        }, function () {
            if (request === listRequest)
                fail()
        })
        if (!started)
            fail()
    }

    function firstOf(list) {
        return list.length > 0 ? list[0] : ""
    }

    function applyLists(lists, changed, asked, round) {
        var first = changed === ""
        // A choice that the answer did not hold was replaced: the choices
        // that follow it are asked for again, for the value now chosen.
        var again = round < 2
        if (isVideo) {
            var encoders = PresetOptions.asArray(lists.videoEncoderList)
            var resolutions = PresetOptions.asArray(lists.videoResolutionList)
            videoFrameRateList = PresetOptions.asArray(lists.videoFrameRateList)
            videoBitRateList = PresetOptions.asArray(lists.videoBitRateList)
            videoBitrateHi = lists.videoBitrateHi || ""
            videoBitrateMi = lists.videoBitrateMi || ""
            videoBitrateLw = lists.videoBitrateLw || ""
            videoCode = PresetOptions.choose(encoders, videoCode)
            videoEncoderList = PresetOptions.distinctByName(encoders, CommonUtils.encodeDisplayName, videoCode)
            resolution = changed === "videoCode" ? firstOf(resolutions) : PresetOptions.choose(resolutions, resolution)
            videoResolutionList = PresetOptions.sortedResolutions(resolutions)
            if (again && (videoCode !== asked.video_code || resolution !== asked.resolution)) {
                loadLists(first ? "" : "resolution", round + 1)
                return
            }
            if (first) {
                defFrameRate = PresetOptions.choose(videoFrameRateList, defFrameRate)
                defVideoBitrate = PresetOptions.choose(videoBitRateList, defVideoBitrate)
            } else if (changed === "videoCode" || changed === "resolution") {
                defFrameRate = firstOf(videoFrameRateList)
                var bitrate = isDefault ? qualityBitrate() : ""
                defVideoBitrate = bitrate !== "" ? bitrate : firstOf(videoBitRateList)
                if (isDefault)
                    quality = defVideoBitrate
            }
        }
        var audioEncoders = PresetOptions.asArray(lists.audioEncoderList)
        audioChannelList = PresetOptions.asArray(lists.audioChannelList)
        audioSampleRateList = PresetOptions.asArray(lists.audioSampleRateList)
        audioBitRateList = PresetOptions.asArray(lists.audioBitRateList)
        audioCode = PresetOptions.choose(audioEncoders, audioCode)
        audioEncoderList = PresetOptions.distinctByName(audioEncoders, CommonUtils.encodeDisplayName, audioCode)
        channel = changed === "audioCode" ? PresetOptions.choose(audioChannelList, "", "2")
                                          : PresetOptions.choose(audioChannelList, channel, "2")
        if (again && (audioCode !== asked.audio_code || channel !== asked.channel)) {
            loadLists(first ? "" : "channel", round + 1)
            return
        }
        if (first) {
            defSampleRate = PresetOptions.choose(audioSampleRateList, defSampleRate)
            defAudioBitrate = PresetOptions.choose(audioBitRateList, defAudioBitrate)
        } else if (changed === "audioCode" || changed === "channel") {
            defSampleRate = firstOf(audioSampleRateList)
            defAudioBitrate = firstOf(audioBitRateList)
        }
        if (loading) {
            loading = false
            loaded()
        }
    }

    // The name a save stores: the typed title of a preset made from a
    // built-in one (its placeholder when left empty), else the preset's own.
    function saveParams(title) {
        var typed = String(title === undefined ? "" : title).trim()
        var params = {
            origin_cfg_id: cfgId,
            name: isDefault ? (typed !== "" ? typed : namePlaceholder) : name,
            audio_code: audioCode,
            audio_used: audioUsed ? "1" : "0",
            channel: channel,
            def_sample_rate: defSampleRate,
            def_audio_bitrate: defAudioBitrate
        }
        if (isVideo) {
            params.video_code = videoCode
            params.resolution = resolution
            params.def_frame_rate = defFrameRate
            params.def_video_bitrate = defVideoBitrate
        }
        return params
    }

    function save(title) {
        var command = isVideo ? Commands.saveVideoOptionsConfig : Commands.saveAudioOptionsConfig
        var started = command(saveParams(title), function (result, answer) { saved(answer) }, fail)
        if (!started)
            fail()
    }
}
