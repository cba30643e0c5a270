#pragma once

#include "service/app/app_secret/appsecret.h"

namespace appmiddleware {

// The request filter in front of every route when signatures are on: checks
// the request, prints the "sign" event and says whether the route's handler
// may run. A refused request gets no reply body.
bool AppSignMiddleWare(const app_secret::SignRequest& request);

}  // namespace appmiddleware
