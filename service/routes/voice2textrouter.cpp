#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitVoice2TextRouter(Router& router)
{
    router.Post("/voicetotext/add_file", Waiting);  // AddFile
    router.Get("/voicetotext/cancel_add_file", Waiting);  // CancelAddFile
    router.Post("/voicetotext/change_lang", Waiting);  // ChangeLang
    router.Post("/voicetotext/export", Waiting);  // Export
    router.Post("/voicetotext/export_cancel", Waiting);  // ExportCancel
}

}  // namespace routes
