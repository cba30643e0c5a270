#pragma once

#include "service/global/request.h"

// The compressor page's two lists: the items being worked on and the
// finished compressions; renaming, deleting and media information of both.
namespace controllers::compression {

void CompressionFiles(routes::Context& context);
void CompletedFiles(routes::Context& context);
void Rename(routes::Context& context);
void Delete(routes::Context& context);
void MediaInfo(routes::Context& context);

}  // namespace controllers::compression
