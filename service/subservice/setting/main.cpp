/*
 * Ties configuration, logger, command table and argument parsing together, in that order. The hook
 * checks a signature over the raw arguments before a command's action runs.
 */
#include <string>
#include <vector>

#include "service/app/app_secret/appsecret.h"
#include "service/global/global.h"
#include "service/global/result.h"
#include "service/initialize/nuvexapp.h"
#include "service/routes/cmdrouter.h"

int main(int argc, char** argv) {
  // Configuration, then the logger, before anything can print.
  const conf::Server& config = global::NuvexConfig();
  global::NuvexZap();
  utils::CliApp app = initialize::makeNuvexApp(config.System);
  routes::InitCmdRouter(app);
  // A false return makes run() skip the action but still yield status 0, so the printed result
  // carries the failure.
  app.setBeforeCommand([&config](const utils::CliContext& context) {
    if (app_secret::VerifyCommandSign(context.rawArgs, config.System.SignText)) return true;
    response::result({-1, "Sign failed", nlohmann::ordered_json::object()});
    return false;
  });
  return app.run(std::vector<std::string>(argv + 1, argv + argc));
}
