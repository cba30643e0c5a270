/*
 * Declares the functions that answer the edit requests, grouped by what they work on. A handler
 * gets the request's context, reads its form or path values from it and sends its own reply
 * through it, so nothing is returned to the caller. Handlers that touch items or jobs share the
 * state behind global::EditJobs() and take its lock themselves.
 */
#pragma once

#include <string>

#include "service/global/request.h"

// The handlers of the /edit routes (and /test/mediainfo).
namespace controllers::edit {

// Items and projects.
void AddFiles(routes::Context& context);
// Raises a flag that the background import looks at after an accepted file; files accepted before
// that stay in the project.
void CancelAddFiles(routes::Context& context);
void EditProjectList(routes::Context& context);
void DeleteEditProject(routes::Context& context);
void EditProjectRename(routes::Context& context);
void ListEditing(routes::Context& context);
void ListEdited(routes::Context& context);
void EditingRename(routes::Context& context);
void EditingDelete(routes::Context& context);
void EditedRename(routes::Context& context);
void EditedDelete(routes::Context& context);
void EditedMediainfo(routes::Context& context);
void TestMediaInfo(routes::Context& context);

// Settings.
void GetCutConfig(routes::Context& context);
void SetCutConfig(routes::Context& context);
void GetCutOutConfig(routes::Context& context);
void SetCutOutConfig(routes::Context& context);
void SetCutOutConfigAll(routes::Context& context);
void GetSpeedConfig(routes::Context& context);
void SetSpeedConfig(routes::Context& context);
void SetSpeedConfigAll(routes::Context& context);
void GetAudioConfig(routes::Context& context);
void SetAudioConfig(routes::Context& context);
void SetAudioConfigAll(routes::Context& context);
void GetSubtitlesConfig(routes::Context& context);
void SetSubtitlesConfig(routes::Context& context);
void SetSubtitlesConfigAll(routes::Context& context);
void GetSpecialEffectConfig(routes::Context& context);
void SetSpecialEffectConfig(routes::Context& context);
void SetSpecialEffectConfigAll(routes::Context& context);
void GetAddWatermarkConfig(routes::Context& context);
void SetAddWatermarkConfig(routes::Context& context);
void SetAddWatermarkConfigAll(routes::Context& context);
void GetAllConfig(routes::Context& context);
void SetAllConfig(routes::Context& context);
void SetMultipleConfig(routes::Context& context);

// Export, merge and run control.
void GetExportConfig(routes::Context& context);
// Queues one task per item, whereas Merge below turns all the items into a single job.
void Export(routes::Context& context);
void Merge(routes::Context& context);
void MergeCancel(routes::Context& context);
void Pause(routes::Context& context);
void Restore(routes::Context& context);
void CancelSignal(routes::Context& context);
// Empties the export queue and stops the running export; the merge list is left to MergeCancel.
void CancelAll(routes::Context& context);

// Subtitle streams of a source.
void GetSubtitlesInfo(routes::Context& context);
void ExportSubtitles(routes::Context& context);

}  // namespace controllers::edit
