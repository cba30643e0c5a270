#include "service/app/controllers/system/shutdown.h"

#include <chrono>
#include <csignal>

#include "service/app/code/code.h"
#include "service/global/serverquit.h"

namespace controllers::system {

namespace {

// The main task takes the signal as soon as it waits for it; this bounds the
// moment between the announcement and that wait.
constexpr std::chrono::seconds kHandOverWait(10);

}  // namespace

void Shutdown(routes::Context& context)
{
    // A second request during shutdown finds the channel closed and gets the
    // same answer at once: the daemon is already on its way out.
    global::ServerQuit().send(SIGINT, kHandOverWait);
    context.reply(code::Success);
}

}  // namespace controllers::system
