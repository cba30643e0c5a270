#pragma once

#include <string>

namespace responsedata {

// One selectable video parameter set of an encode base; the value fields hold
// several values separated by ";".
struct EncodeBaseVideoParam {
    std::string DefVideoEncode;
    std::string Resolution;
    std::string FrameRateValue;
    std::string VideoBitrateValue;
    std::string VideoBitrateLw;
    std::string VideoBitrateMi;
    std::string VideoBitrateHi;
    std::string DenpendId;
    std::string Md5Str;
};

}  // namespace responsedata
