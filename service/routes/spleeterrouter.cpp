#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitSpleeterRouter(Router& router)
{
    router.Post("/spleeter/add_file", Waiting);  // AddFile
    router.Get("/spleeter/cancel_add_file", Waiting);  // CancelAddFile
    router.Post("/spleeter/export", Waiting);  // Export
}

}  // namespace routes
