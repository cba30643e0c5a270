#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitCompressionRouter(Router& router)
{
    router.Post("/compression/add_files", Waiting);  // AddFiles
    router.Get("/compression/cancel_add_file", Waiting);  // CancelAddFile
    router.Post("/compression/compression", Waiting);  // StartCompression
    router.Post("/compression/delete", Waiting);  // Delete
    router.Get("/compression/media_info", Waiting);  // MediaInfo
    router.Get("/compression/details_config", Waiting);  // DetailsConfig
    router.Post("/compression/change_global_setting", Waiting);  // ChangeGlobalSetting
    router.Post("/compression/change_format", Waiting);  // ChangeFormat
    router.Post("/compression/details_video_list", Waiting);  // DetailsVideoList
    router.Post("/compression/save", Waiting);  // SaveCompressionSetting
    router.Get("/compression/compression_files", Waiting);  // CompressionFiles
    router.Get("/compression/completed_files", Waiting);  // CompletedFiles
    router.Post("/compression/rename", Waiting);  // Rename
    router.Post("/compression/pause", Waiting);  // Pause
    router.Post("/compression/cancel_signal", Waiting);  // CancelSignal
    router.Get("/compression/cancel_all", Waiting);  // CancelAll
    router.Post("/compression/restore", Waiting);  // Restore
    router.Post("/compression/preview", Waiting);  // Preview
    router.Post("/compression/preview_cancel", Waiting);  // PreviewCancel
}

}  // namespace routes
