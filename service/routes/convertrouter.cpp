#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitConvertRouter(Router& router)
{
    router.Post("/convert/add_files", Waiting);  // AddFiles
    router.Get("/convert/cancel_add_files", Waiting);  // CancelAddFiles
    router.Post("/convert/listing/delete", Waiting);  // ListingDelete
    router.Post("/convert/listing", Waiting);  // Listing
    router.Post("/convert/listing/rename", Waiting);  // ListingRename
    router.Post("/convert/convert", Waiting);  // Convert
    router.Post("/convert/listed", Waiting);  // Listed
    router.Post("/convert/pause", Waiting);  // Pause
    router.Post("/convert/restore", Waiting);  // Restore
    router.Post("/convert/cancel_signal", Waiting);  // CancelSignal
    router.Get("/convert/cancel_all", Waiting);  // CancelAll
    router.Post("/convert/converted/delete", Waiting);  // ListedDelete
    router.Post("/convert/converted/rename", Waiting);  // ListedRename
    router.Post("/convert/set_speed_gpu", Waiting);  // SetSpeedAndGpu
    router.Get("/convert/converted/media_info/:id", Waiting);  // ConvertedMediainfo
    router.Get("/convert/converting/media_info/:uuid", Waiting);  // ConvertingMediainfo
    router.Post("/convert/change_convert_setting", Waiting);  // ChangeConvertSetting
    router.Post("/convert/merge", Waiting);  // Merge
    router.Get("/convert/merge/cancel", Waiting);  // MergeCancel
}

}  // namespace routes
