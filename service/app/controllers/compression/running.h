#pragma once

#include "service/global/request.h"

// Starting, pausing, resuming and cancelling compressions, stopping the
// adding of files, and previews.
namespace controllers::compression {

void StartCompression(routes::Context& context);
void Pause(routes::Context& context);
void Restore(routes::Context& context);
void CancelSignal(routes::Context& context);
void CancelAll(routes::Context& context);
void CancelAddFile(routes::Context& context);
void Preview(routes::Context& context);
void PreviewCancel(routes::Context& context);

}  // namespace controllers::compression
