#include "service/routes/daemonrouter.h"

#include "service/app/controllers/common/waiting.h"

namespace routes {

using controllers::common::Waiting;

// Each route answers Waiting until its handler (named beside it) exists.
void InitEditRouter(Router& router)
{
    router.Post("/edit/add_files", Waiting);  // AddFiles
    router.Get("/edit/cancel_add_files", Waiting);  // CancelAddFiles
    router.Get("/edit/project/list", Waiting);  // EditProjectList
    router.Post("/edit/project/delete", Waiting);  // DeleteEditProject
    router.Post("/edit/project/rename", Waiting);  // EditProjectRename
    router.Get("/edit/list/editing/:project_id", Waiting);  // ListEditing
    router.Get("/edit/list/edited", Waiting);  // ListEdited
    router.Post("/edit/editing/rename", Waiting);  // EditingRename
    router.Post("/edit/edited/rename", Waiting);  // EditedRename
    router.Post("/edit/editing/delete", Waiting);  // EditingDelete
    router.Post("/edit/edited/delete", Waiting);  // EditedDelete
    router.Get("/edit/edited/media_info/:id", Waiting);  // EditedMediainfo
    router.Post("/edit/export", Waiting);  // Export
    router.Post("/edit/merge", Waiting);  // Merge
    router.Get("/edit/merge/cancel", Waiting);  // MergeCancel
    router.Post("/edit/pause", Waiting);  // Pause
    router.Post("/edit/restore", Waiting);  // Restore
    router.Post("/edit/cancel_signal", Waiting);  // CancelSignal
    router.Get("/edit/cancel_all", Waiting);  // CancelAll
    router.Get("/edit/get_export_config", Waiting);  // GetExportConfig
    router.Get("/edit/get_cut_config/:uuid", Waiting);  // GetCutConfig
    router.Post("/edit/set_cut_config", Waiting);  // SetCutConfig
    router.Get("/edit/get_cut_out_config/:uuid", Waiting);  // GetCutOutConfig
    router.Post("/edit/set_cut_out_config", Waiting);  // SetCutOutConfig
    router.Post("/edit/set_cut_out_config_all", Waiting);  // SetCutOutConfigAll
    router.Get("/edit/get_audio_config/:uuid", Waiting);  // GetAudioConfig
    router.Post("/edit/set_audio_config", Waiting);  // SetAudioConfig
    router.Post("/edit/set_audio_config_all", Waiting);  // SetAudioConfigAll
    router.Get("/edit/get_subtitles_config/:uuid", Waiting);  // GetSubtitlesConfig
    router.Post("/edit/set_subtitles_config", Waiting);  // SetSubtitlesConfig
    router.Post("/edit/set_subtitles_config_all", Waiting);  // SetSubtitlesConfigAll
    router.Get("/edit/get_special_effect_config/:uuid", Waiting);  // GetSpecialEffectConfig
    router.Post("/edit/set_special_effect_config", Waiting);  // SetSpecialEffectConfig
    router.Post("/edit/set_special_effect_config_all", Waiting);  // SetSpecialEffectConfigAll
    router.Get("/edit/get_add_watermark_config/:uuid", Waiting);  // GetAddWatermarkConfig
    router.Post("/edit/set_add_watermark_config", Waiting);  // SetAddWatermarkConfig
    router.Post("/edit/set_add_watermark_config_all", Waiting);  // SetAddWatermarkConfigAll
    router.Get("/edit/get_speed_config/:uuid", Waiting);  // GetSpeedConfig
    router.Post("/edit/set_speed_config", Waiting);  // SetSpeedConfig
    router.Post("/edit/set_speed_config_all", Waiting);  // SetSpeedConfigAll
    router.Get("/edit/get_all_config/:uuid", Waiting);  // GetAllConfig
    router.Post("/edit/set_all_config", Waiting);  // SetAllConfig
    router.Post("/edit/set_multiple_config", Waiting);  // SetMultipleConfig
    router.Post("/edit/get_subtitles_info", Waiting);  // GetSubtitlesInfo
    router.Post("/edit/export_subtitles", Waiting);  // ExportSubtitles
}

}  // namespace routes
