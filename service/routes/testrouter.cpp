#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitTestRouter(Router& router)
{
    router.Post("/test/mediainfo", Waiting);  // TestMediaInfo
}

}  // namespace routes
