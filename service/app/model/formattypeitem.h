#pragma once

#include <string>

namespace model {

// A built-in format preset. Fields map one to one onto the columns of its table.
struct FormatTypeItem {
    std::string CfgId;
    std::string Name;
    std::string DenpendId;
    std::string SupportLossLess;
    std::string FormatTypeId;
    std::string VideoCode;
    std::string Resolution;
    std::string DefVideoBitrate;
    std::string DefFrameRate;
    std::string AudioCode;
    std::string Channel;
    std::string DefSampleRate;
    std::string DefAudioBitrate;

    static const char* TableName() { return "format_type_item"; }
};

}  // namespace model
