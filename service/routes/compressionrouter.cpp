/*
 * Ties the compression URLs to the functions that serve them. The using directive sits inside the
 * function, which keeps short names such as Delete, Pause and Preview from spreading to the rest
 * of the namespace. Method and path together are what clients depend on, so a handler can be
 * renamed here freely but a path cannot.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/compression/addfiles.h"
#include "service/app/controllers/compression/lists.h"
#include "service/app/controllers/compression/running.h"
#include "service/app/controllers/compression/targetsettings.h"

namespace routes {

void InitCompressionRouter(Router& router)
{
    using namespace controllers::compression;
    router.Post("/compression/add_files", AddFiles);
    // The word cancel does not settle the method: this route and cancel_all are Get, while
    // cancel_signal and preview_cancel are Post.
    router.Get("/compression/cancel_add_file", CancelAddFile);
    router.Post("/compression/compression", StartCompression);
    router.Post("/compression/delete", Delete);
    router.Get("/compression/media_info", MediaInfo);
    router.Get("/compression/details_config", DetailsConfig);
    router.Post("/compression/change_global_setting", ChangeGlobalSetting);
    router.Post("/compression/change_format", ChangeFormat);
    router.Post("/compression/details_video_list", DetailsVideoList);
    router.Post("/compression/save", SaveCompressionSetting);
    router.Get("/compression/compression_files", CompressionFiles);
    router.Get("/compression/completed_files", CompletedFiles);
    router.Post("/compression/rename", Rename);
    router.Post("/compression/pause", Pause);
    router.Post("/compression/cancel_signal", CancelSignal);
    router.Get("/compression/cancel_all", CancelAll);
    router.Post("/compression/restore", Restore);
    router.Post("/compression/preview", Preview);
    router.Post("/compression/preview_cancel", PreviewCancel);
}

}  // namespace routes
