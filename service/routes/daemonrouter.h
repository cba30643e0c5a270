#pragma once

#include "service/routes/router.h"

namespace routes {

// Registers lumetd's whole route table on the router, group by group in the
// table's order, the three root routes last.
void InitDaemon(Router& router);

// One per route group.
void InitConvertRouter(Router& router);
void InitCompressionRouter(Router& router);
void InitGifRouter(Router& router);
void InitEditRouter(Router& router);
void InitSpleeterRouter(Router& router);
void InitVoiceDenoiseRouter(Router& router);
void InitVoice2TextRouter(Router& router);
void InitTestRouter(Router& router);

}  // namespace routes
