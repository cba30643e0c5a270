#pragma once

#include "service/global/request.h"

// Running conversions and merges: queueing, pause, resume, cancel, and the
// one convert merge.
namespace controllers::convert {

void Convert(routes::Context& context);
void Pause(routes::Context& context);
void Restore(routes::Context& context);
void CancelSignal(routes::Context& context);
void CancelAll(routes::Context& context);
void Merge(routes::Context& context);
void MergeCancel(routes::Context& context);

}  // namespace controllers::convert
