#pragma once

#include <string>

namespace database {

// The built-in media-parameter text: categories, format types, presets and
// encode bases as JSON converted from their XML form. Unpacked on first use;
// empty with `error` set when the compiled-in copy cannot be read.
const std::string& XmlStr(std::string& error);

}  // namespace database
