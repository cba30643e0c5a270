#pragma once

#include <memory>
#include <string>

namespace spdlog {
class logger;
}

namespace utils {

// The daily log file writer: "<folder>/%Y-%m-%d.log", a new file each day and
// the files of the last seven days kept. Null, with `error` set, when the
// writer cannot be made.
std::shared_ptr<spdlog::logger> GetWriteSyncer(const std::string& folder, std::string& error);

}  // namespace utils
