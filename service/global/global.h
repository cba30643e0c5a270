#pragma once

#include <yaml-cpp/yaml.h>

#include "service/conf/config.h"
#include "service/core/logger.h"

// Process-wide configuration and logger. Each is made on first use (the
// configuration before the logger) and never changes afterwards; a missing or
// broken embedded configuration ends the process with its message.
namespace global {

const conf::Server& NuvexConfig();

// The parsed configuration document.
const YAML::Node& NuvexVp();

core::Logger& NuvexZap();

}  // namespace global
