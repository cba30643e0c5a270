/*
 * Loads configuration and logger lazily into function-local statics, which C++ initialises once
 * even when threads race.
 */
#include "service/global/global.h"

#include <cstdio>
#include <cstdlib>

#include "service/core/viper.h"

namespace global {

namespace {

struct Loaded {
  conf::Server config;
  YAML::Node tree;
};

const Loaded& loaded() {
  static const Loaded state = [] {
    Loaded fresh;
    // Must not call back into these accessors, since re-entering a static's initialisation is
    // undefined.
    std::string error = core::Viper(fresh.config, fresh.tree);
    if (!error.empty()) {
      // Uses stderr because the logger itself needs this configuration.
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    return fresh;
  }();
  return state;
}

}  // namespace

const conf::Server& NuvexConfig() { return loaded().config; }

const YAML::Node& NuvexVp() { return loaded().tree; }

core::Logger& NuvexZap() {
  static const std::shared_ptr<core::Logger> logger = core::Zap(NuvexConfig().Zap);
  return *logger;
}

}  // namespace global
