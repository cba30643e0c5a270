#pragma once

#include <string>

namespace responsedata {

// One selectable audio parameter set of an encode base; the value fields hold
// several values separated by ";".
struct EncodeBaseAudioParam {
    std::string DefAudioEncode;
    std::string Channel;
    std::string AudioBitrateValue;
    std::string SampleRateValue;
    std::string DenpendId;
    std::string Md5Str;
};

}  // namespace responsedata
