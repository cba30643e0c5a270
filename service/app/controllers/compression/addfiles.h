#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/app/handlemodel/compressioninfo.h"
#include "service/app/model/compressionformat.h"
#include "service/global/request.h"

// Adding source files to the compressor page's list.
namespace controllers::compression {

void AddFiles(routes::Context& context);

// The upper-case extension of the path without its dot; "" without one.
std::string getFileExt(const std::string& path);

// Whether a compression format carries the extension as its name, and that
// format's "same as source" preset.
std::pair<bool, std::string> fileSuffixCheck(const std::string& ext, const std::vector<model::CompressionFormat>& formats);

// index ÷ total as a percentage with two decimals.
std::string computerTotalPercent(int64_t index, int64_t total);

// An item as its events show it: the list form ("compression_files") has the
// target folder; the "add_files" form adds its progress instead.
nlohmann::json itemData(const handlemodel::CompressionInfo& record, bool withTargetDir);

}  // namespace controllers::compression
