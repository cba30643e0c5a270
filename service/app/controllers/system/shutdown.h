#pragma once

#include "service/global/request.h"

namespace controllers::system {

// DELETE /shutdown: hands SIGINT to the daemon's main task, waits until it
// has taken it, then answers success while the shutdown begins.
void Shutdown(routes::Context& context);

}  // namespace controllers::system
