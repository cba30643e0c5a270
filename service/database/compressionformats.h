#pragma once

#include <vector>

#include "service/app/model/compressionformat.h"

namespace database {

// The output formats of the compressor, in the order they are inserted.
const std::vector<model::CompressionFormat>& CompressionFormats();

}  // namespace database
