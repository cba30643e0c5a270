/*
 * Registers the file, language and export handlers, each under one method and one exact path.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/ai/voice2text.h"

namespace routes {

void InitVoice2TextRouter(Router& router)
{
    router.Post("/voicetotext/add_file", controllers::ai::Voice2TextAddFile);
    // The router reads no body for a GET, so parameters sent in one never reach this handler.
    router.Get("/voicetotext/cancel_add_file", controllers::ai::Voice2TextCancelAddFile);
    router.Post("/voicetotext/change_lang", controllers::ai::Voice2TextChangeLang);
    router.Post("/voicetotext/export", controllers::ai::Voice2TextExport);
    router.Post("/voicetotext/export_cancel", controllers::ai::Voice2TextExportCancel);
}

}  // namespace routes
