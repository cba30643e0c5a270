#pragma once

#include <string>

#include "service/conf/config.h"
#include "service/utils/cliapp.h"

namespace initialize {

// The command-line application of lumetcfg (lumetd builds it too but reads
// its own options): name, usage, version, copyright, the hidden "timestamp"
// and "sign" options every GUI command carries, and the answer to a command
// that does not exist. Sub-commands are appended to it by their registration
// functions.
utils::CliApp makeNuvexApp(const conf::System& system);

// The text of the answer to an unknown command (the two plain lines).
std::string notFoundText(const std::string& firstArgument, const std::string& appName);

}  // namespace initialize
