#include "service/utils/writesyncer.h"

#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/spdlog.h>

namespace utils {

namespace {
constexpr uint16_t kDaysKept = 7;
}

std::shared_ptr<spdlog::logger> GetWriteSyncer(const std::string& folder, std::string& error) {
  try {
    auto sink = std::make_shared<spdlog::sinks::daily_file_format_sink_mt>(folder + "/%Y-%m-%d.log", 0, 0, false,
                                                                            kDaysKept);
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
