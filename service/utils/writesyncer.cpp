#include "service/utils/writesyncer.h"

#include <cctype>
#include <chrono>
#include <filesystem>

#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/spdlog.h>

namespace utils {

namespace {
constexpr uint16_t kDaysKept = 7;

// "YYYY-MM-DD.log": the only names this writer makes.
bool isDayFileName(const std::string& name) {
  static const std::string shape = "dddd-dd-dd.log";
  if (name.size() != shape.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    bool fits = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(name[i])) != 0 : name[i] == shape[i];
    if (!fits) return false;
  }
  return true;
}

// The sink itself deletes only when it rotates at midnight, which a short-lived
// tool never reaches; so every opening of a day's file (the first of each
// process included) removes the files last written more than seven days ago.
void removeOldDays(const std::string& folder) {
  namespace fs = std::filesystem;
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::hours(24 * kDaysKept);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!isDayFileName(it->path().filename().string()) || !fs::is_regular_file(it->symlink_status(entryError))) {
      continue;
    }
    auto written = it->last_write_time(entryError);
    if (!entryError && written < cutoff) fs::remove(it->path(), entryError);
  }
}
}  // namespace

std::shared_ptr<spdlog::logger> GetWriteSyncer(const std::string& folder, std::string& error) {
  try {
    spdlog::file_event_handlers handlers;
    handlers.after_open = [folder](const spdlog::filename_t&, std::FILE*) { removeOldDays(folder); };
    auto sink = std::make_shared<spdlog::sinks::daily_file_format_sink_mt>(folder + "/%Y-%m-%d.log", 0, 0, false,
                                                                            kDaysKept, handlers);
    // Lines arrive fully formatted; the sink only adds the line end.
    sink->set_pattern("%v");
    auto logger = std::make_shared<spdlog::logger>("nuvex", sink);
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);
    return logger;
  } catch (const spdlog::spdlog_ex& failure) {
    error = failure.what();
    return nullptr;
  }
}

}  // namespace utils
