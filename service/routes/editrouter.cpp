/*
 * Ties the editor's URLs to the functions of controllers::edit, covering files, projects, export,
 * merging, job control and the settings of single items. The settings routes share a pattern: a
 * Get path ending in :uuid names the item to read, a Post path with set_ is its writing side, and
 * several kinds have a further Post path ending in _all. The handlers are only handed over here
 * and run when a request comes in.
 */
#include "service/routes/daemonrouter.h"

#include "service/app/controllers/edit/edit.h"

namespace routes {

void InitEditRouter(Router& router)
{
    router.Post("/edit/add_files", controllers::edit::AddFiles);
    router.Get("/edit/cancel_add_files", controllers::edit::CancelAddFiles);
    router.Get("/edit/project/list", controllers::edit::EditProjectList);
    router.Post("/edit/project/delete", controllers::edit::DeleteEditProject);
    router.Post("/edit/project/rename", controllers::edit::EditProjectRename);
    // The editing list belongs to one project, named in the path; the edited list on the next
    // route takes no project.
    router.Get("/edit/list/editing/:project_id", controllers::edit::ListEditing);
    router.Get("/edit/list/edited", controllers::edit::ListEdited);
    // The editing and edited routes differ by a few letters in both path and handler, and a mix-up
    // would still compile, so check the pairs when changing them.
    router.Post("/edit/editing/rename", controllers::edit::EditingRename);
    router.Post("/edit/edited/rename", controllers::edit::EditedRename);
    router.Post("/edit/editing/delete", controllers::edit::EditingDelete);
    router.Post("/edit/edited/delete", controllers::edit::EditedDelete);
    router.Get("/edit/edited/media_info/:id", controllers::edit::EditedMediainfo);
    router.Post("/edit/export", controllers::edit::Export);
    router.Post("/edit/merge", controllers::edit::Merge);
    router.Get("/edit/merge/cancel", controllers::edit::MergeCancel);
    router.Post("/edit/pause", controllers::edit::Pause);
    router.Post("/edit/restore", controllers::edit::Restore);
    router.Post("/edit/cancel_signal", controllers::edit::CancelSignal);
    router.Get("/edit/cancel_all", controllers::edit::CancelAll);
    // Takes no uuid, unlike the get_ config routes that follow, so the path ties the request to no
    // single item.
    router.Get("/edit/get_export_config", controllers::edit::GetExportConfig);
    router.Get("/edit/get_cut_config/:uuid", controllers::edit::GetCutConfig);
    // The cut settings have no _all route, while cut_out, audio, subtitles, special effect,
    // watermark and speed each have one.
    router.Post("/edit/set_cut_config", controllers::edit::SetCutConfig);
    router.Get("/edit/get_cut_out_config/:uuid", controllers::edit::GetCutOutConfig);
    router.Post("/edit/set_cut_out_config", controllers::edit::SetCutOutConfig);
    router.Post("/edit/set_cut_out_config_all", controllers::edit::SetCutOutConfigAll);
    router.Get("/edit/get_audio_config/:uuid", controllers::edit::GetAudioConfig);
    router.Post("/edit/set_audio_config", controllers::edit::SetAudioConfig);
    router.Post("/edit/set_audio_config_all", controllers::edit::SetAudioConfigAll);
    router.Get("/edit/get_subtitles_config/:uuid", controllers::edit::GetSubtitlesConfig);
    router.Post("/edit/set_subtitles_config", controllers::edit::SetSubtitlesConfig);
    router.Post("/edit/set_subtitles_config_all", controllers::edit::SetSubtitlesConfigAll);
    router.Get("/edit/get_special_effect_config/:uuid", controllers::edit::GetSpecialEffectConfig);
    router.Post("/edit/set_special_effect_config", controllers::edit::SetSpecialEffectConfig);
    router.Post("/edit/set_special_effect_config_all", controllers::edit::SetSpecialEffectConfigAll);
    router.Get("/edit/get_add_watermark_config/:uuid", controllers::edit::GetAddWatermarkConfig);
    router.Post("/edit/set_add_watermark_config", controllers::edit::SetAddWatermarkConfig);
    router.Post("/edit/set_add_watermark_config_all", controllers::edit::SetAddWatermarkConfigAll);
    router.Get("/edit/get_speed_config/:uuid", controllers::edit::GetSpeedConfig);
    router.Post("/edit/set_speed_config", controllers::edit::SetSpeedConfig);
    router.Post("/edit/set_speed_config_all", controllers::edit::SetSpeedConfigAll);
    // The path still names one uuid, so this is not the reading side of the _all routes above.
    router.Get("/edit/get_all_config/:uuid", controllers::edit::GetAllConfig);
    router.Post("/edit/set_all_config", controllers::edit::SetAllConfig);
    router.Post("/edit/set_multiple_config", controllers::edit::SetMultipleConfig);
    // A Post in spite of its get_ name; the path has no parameter, so any input has to come with
    // the request itself.
    router.Post("/edit/get_subtitles_info", controllers::edit::GetSubtitlesInfo);
    router.Post("/edit/export_subtitles", controllers::edit::ExportSubtitles);
}

}  // namespace routes
