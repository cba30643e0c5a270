#pragma once

#include "service/global/request.h"

namespace controllers::common {

// The empty success {"code":0,"data":{},"message":"Success"} that the GIF
// create routes (Default) and the compression and GIF cancel routes
// (CompressionDefault) answer before their work goes on in the background.
void Default(routes::Context& context);
void CompressionDefault(routes::Context& context);

}  // namespace controllers::common
