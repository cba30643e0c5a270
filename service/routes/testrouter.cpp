/*
 * Adds one POST route, whose body is read before the handler runs.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/edit/edit.h"

namespace routes {

void InitTestRouter(Router& router)
{
    router.Post("/test/mediainfo", controllers::edit::TestMediaInfo);
}

}  // namespace routes
