/*
 * Holds the edit export choices as one JSON table and derives the engine's audio settings from it.
 * EditExportAudioConfig parses the same labels the table offers, so what is shown and what is
 * written cannot drift apart.
 */
#include "service/app/services/editservice/editexportconfig.h"

#include "service/app/encode/encode.h"
#include "service/app/handlemodel/presetvalues.h"

namespace editservice {

nlohmann::json EditExportConfig()
{
    using nlohmann::json;
    json resolutions = json::array();
    // The first entry names std::pair so that the bare braces after it take the same type. AUTO
    // has no width*height, so code that splits a resolution must handle that word first.
    for (const auto& [name, resolution] : {std::pair{"AUTO", "AUTO"},
                                           {"4K", "3840*2160"},
                                           {"1080P", "1920*1080"},
                                           {"720P", "1280*720"},
                                           {"480P", "720*480"}}) {
        resolutions.push_back(json{{"name", name}, {"resolution", resolution}});
    }
    json config = json::object();
    config["resolutions"] = resolutions;
    config["quality"] = json::array({1, 2, 3});
    config["format"] = json::array({"MP4", "MOV"});
    config["video_code"] = json::array({"H264", "HEVC"});
    config["video_frame_rate"] = json::array({"24 fps", "25 fps", "30 fps", "50 fps", "60 fps"});
    config["audio_code"] = "AAC";
    config["audio_channels"] = 2;
    config["audio_sample_rate"] = "44100 Hz";
    config["audio_bitrate"] = "256 kbps";
    return config;
}

ortam_sdk::edit::DstAudioConfig EditExportAudioConfig()
{
    nlohmann::json config = EditExportConfig();
    ortam_sdk::edit::DstAudioConfig audio;
    // at() throws for an unknown key, so a codec name put in the table must also be in
    // encode::audioTable.
    audio.CodecType = encode::audioTable().at(config["audio_code"].get<std::string>());
    // The rate and bitrate rows are text with a unit and go through parsers, while audio_channels
    // is a plain number; get throws if a row changes its JSON type.
    audio.SampleRate = handlemodel::GetSampleRateInt(config["audio_sample_rate"].get<std::string>());
    audio.Channels = config["audio_channels"].get<int64_t>();
    audio.Bitrate = handlemodel::GetBiterateInt(config["audio_bitrate"].get<std::string>());
    return audio;
}

}  // namespace editservice
