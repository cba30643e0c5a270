/*
 * Turns the signature verdict into a "sign" event and a yes or no; accepted requests are reported
 * too.
 */
#include "service/app/appmiddleware/appsignmiddleware.h"

#include "service/app/code/code.h"
#include "service/global/consoleresult.h"

namespace appmiddleware {

bool AppSignMiddleWare(const app_secret::SignRequest& request) {
  int verdict = app_secret::VerifySign(request);
  console_response::result({verdict, code::message(verdict), "sign", nlohmann::ordered_json::object()});
  return verdict == code::Success;
}

}  // namespace appmiddleware
