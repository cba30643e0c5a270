#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitVoiceDenoiseRouter(Router& router)
{
    router.Post("/voice_denoise/add_file", Waiting);  // AddFile
    router.Get("/voice_denoise/cancel_add_file", Waiting);  // CancelAddFile
    router.Post("/voice_denoise/export", Waiting);  // Export
}

}  // namespace routes
