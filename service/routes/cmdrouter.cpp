#include "service/routes/cmdrouter.h"

namespace routes {

void InitCmdRouter(utils::CliApp& app) { app.sortOptionsAndCommands(); }

}  // namespace routes
