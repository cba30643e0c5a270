#pragma once

#include <string>

#include <yaml-cpp/yaml.h>

#include "service/conf/config.h"

namespace core {

// Reads the embedded "config.yaml" into `config` and `tree`, maps its
// application-support paths to this machine and adds the secrets. Returns the
// error text that stops the process, empty on success.
std::string Viper(conf::Server& config, YAML::Node& tree);

// Binds a parsed document by key names; the error text, empty on success.
std::string bindConfig(const YAML::Node& tree, conf::Server& config);

// A path value of the document as a path on this machine: the
// "/Library/Application Support/Tarvio_Nuvex" prefix becomes the
// application-support folder, any other value is taken below the home folder.
std::string hostPath(const std::string& value);

}  // namespace core
