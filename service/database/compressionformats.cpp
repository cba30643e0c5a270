/*
 * Holds one fixed row per output container, built on first use; each last id is the first id plus
 * one, matching the "Same as source" preset that mediaparamgen numbers for that format.
 */
#include "service/database/compressionformats.h"

namespace database {

const std::vector<model::CompressionFormat>& CompressionFormats()
{
    static const std::vector<model::CompressionFormat> formats = {
        {"0x00100000", "MP4", "0x00000000", "0x00100001"},  {"0x00600000", "AVI", "0x00000000", "0x00600001"},
        {"0x00400000", "MKV", "0x00000000", "0x00400001"},  {"0x00700000", "WMV", "0x00000000", "0x00700001"},
        {"0x00300000", "MOV", "0x00000000", "0x00300001"},  {"0x00800000", "M4V", "0x00000000", "0x00800001"},
        {"0x00E00000", "WEBM", "0x00000000", "0x00E00001"}, {"0x01600000", "FLV", "0x00000000", "0x01600001"},
    };
    return formats;
}

}  // namespace database
