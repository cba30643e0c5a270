#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/app/model/compressionformat.h"

namespace services {

// Every compression_format row in table order; empty when there is none or
// the database fails.
std::vector<model::CompressionFormat> GetCompressionFormat();

// The first row whose name is exactly this one (case counts), or none.
std::optional<model::CompressionFormat> GetCompressionFormatSameAsSourceId(const std::string& name);

}  // namespace services
