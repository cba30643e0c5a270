#pragma once

#include "service/utils/cliapp.h"

namespace routes {

// Registers the settings tool's commands on the App, then sorts its options
// and commands by name (the help listing's order; look-up is by name).
void InitCmdRouter(utils::CliApp& app);

}  // namespace routes
