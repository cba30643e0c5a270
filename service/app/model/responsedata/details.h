#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace responsedata {

// The settings of one format preset as the preset dialogs show them; "AUTO"
// marks a value left to the source.
struct Details {
    std::string AudioUsed;
    std::string Name;
    std::string VideoCode;
    std::string Resolution;
    std::string DefFrameRate;
    std::string DefVideoBitrate;
    std::string AudioCode;
    std::string Channel;
    std::string DefSampleRate;
    std::string DefAudioBitrate;
    std::string Quality;
};

// Keys in field order: audioUsed, name, ..., quality.
inline void to_json(nlohmann::ordered_json& json, const Details& details)
{
    json = nlohmann::ordered_json{{"audioUsed", details.AudioUsed},
                                  {"name", details.Name},
                                  {"videoCode", details.VideoCode},
                                  {"resolution", details.Resolution},
                                  {"defFrameRate", details.DefFrameRate},
                                  {"defVideoBitrate", details.DefVideoBitrate},
                                  {"audioCode", details.AudioCode},
                                  {"channel", details.Channel},
                                  {"defSampleRate", details.DefSampleRate},
                                  {"defAudioBitrate", details.DefAudioBitrate},
                                  {"quality", details.Quality}};
}

}  // namespace responsedata
