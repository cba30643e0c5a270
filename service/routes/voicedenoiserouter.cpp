/*
 * Ties three handlers to paths without parameters, which are found by look-up, not by pattern.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/ai/separation.h"

namespace routes {

void InitVoiceDenoiseRouter(Router& router)
{
    router.Post("/voice_denoise/add_file", controllers::ai::VoiceDenoiseAddFile);
    // Registered for GET only, so a POST here gets 404.
    router.Get("/voice_denoise/cancel_add_file", controllers::ai::VoiceDenoiseCancelAddFile);
    router.Post("/voice_denoise/export", controllers::ai::VoiceDenoiseExport);
}

}  // namespace routes
