#pragma once

#include <string>

namespace model {

// A user's format preset; an ..Auto field holds "1" when the user chose automatic. Fields map one to one onto the columns of its table.
struct FormatTypeItemCustom {
    std::string CfgId;
    std::string OriginCfgId;
    std::string Name;
    std::string DenpendId;
    std::string SupportLossLess;
    std::string FormatTypeId;
    std::string VideoCode;
    std::string VideoCodeAuto;
    std::string Resolution;
    std::string ResolutionAuto;
    std::string DefVideoBitrate;
    std::string DefVideoBitrateAuto;
    std::string DefFrameRate;
    std::string DefFrameRateAuto;
    std::string AudioCode;
    std::string AudioCodeAuto;
    std::string Channel;
    std::string ChannelAuto;
    std::string DefSampleRate;
    std::string DefSampleRateAuto;
    std::string DefAudioBitrate;
    std::string DefAudioBitrateAuto;
    std::string AudioUsed;

    static const char* TableName() { return "format_type_item_custom"; }
};

}  // namespace model
