/*
 * Unpacks the embedded JSON once into a function-local static; later calls return the same string
 * and report the same stored error, without retrying.
 */
#include "service/database/xmlstr.h"

#include "service/utils/bindata.h"

namespace utils {
extern const unsigned char kMediaParamJsonGz[];
extern const std::size_t kMediaParamJsonGzSize;
}  // namespace utils

namespace database {

const std::string& XmlStr(std::string& error)
{
    static const utils::AssetData text =
        utils::bindataRead(utils::kMediaParamJsonGz, utils::kMediaParamJsonGzSize, "mediaparams.json");
    error = text.error;
    return text.bytes;
}

}  // namespace database
