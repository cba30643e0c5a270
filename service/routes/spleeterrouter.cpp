/*
 * Enters the add, cancel and export handlers in the router's exact-path table.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/ai/separation.h"

namespace routes {

void InitSpleeterRouter(Router& router)
{
    router.Post("/spleeter/add_file", controllers::ai::SpleeterAddFile);
    // As a GET, its values come from the query alone.
    router.Get("/spleeter/cancel_add_file", controllers::ai::SpleeterCancelAddFile);
    router.Post("/spleeter/export", controllers::ai::SpleeterExport);
}

}  // namespace routes
