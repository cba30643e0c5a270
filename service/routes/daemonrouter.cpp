/*
 * Assembles the daemon's route table by running each group's registration on one router, then
 * adding the root routes itself. A new group has to be called from InitDaemon, as declaring its
 * function registers nothing.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/md5file.h"
#include "service/app/controllers/system/shutdown.h"

namespace routes {

namespace {

void ServiceName(Context& context)
{
    context.text("lumetd");
}

}  // namespace

void InitDaemon(Router& router)
{
    InitConvertRouter(router);
    InitCompressionRouter(router);
    InitGifRouter(router);
    InitEditRouter(router);
    InitSpleeterRouter(router);
    InitVoiceDenoiseRouter(router);
    InitVoice2TextRouter(router);
    InitTestRouter(router);
    router.Delete("/shutdown", controllers::system::Shutdown);
    router.Post("/md5file", controllers::common::Md5File);
    router.Get("/", ServiceName);
}

}  // namespace routes
