#pragma once

#include "service/global/request.h"

namespace controllers::common {

// The handler of a route whose job service is not there yet: the general
// failure reply, code -1 "Error" with empty data.
void Waiting(routes::Context& context);

}  // namespace controllers::common
