/*
 * Builds the command-line application with its name, version and signing options, and gives it a
 * default action that answers an unknown command twice: as plain text and as a result record with
 * code -1.
 */
#include "service/initialize/nuvexapp.h"

#include "multimedia/base/linewriter.h"
#include "service/global/result.h"
#include "service/initialize/getversion.h"

namespace initialize {

namespace {
// Full-width colon, as the GUI has always received it.
constexpr const char* kNotFound = "Not Found Command\xef\xbc\x9a";
}  // namespace

std::string notFoundText(const std::string& firstArgument, const std::string& appName) {
  return std::string(kNotFound) + firstArgument + "\nRun Command " + appName + " help ";
}

utils::CliApp makeNuvexApp(const conf::System& system) {
  utils::CliApp app;
  app.name = "lumetcfg";
  app.usage = "NUVEX Setting";
  app.copyright = system.Copyright;
  // GetVersion starts with a space, so a configured "1.0" becomes "1.0 BUILD TIME: ..." without a
  // separator here.
  app.version = system.Version + GetVersion();
  app.authors.push_back({"Nuvex Developers", "developers@nuvex.invalid"});
  app.addOption({"timestamp", {}, "timestamp for app sign check", "", false, true});
  app.addOption({"sign", {}, "sign for app sign check", "", false, true});
  const std::string appName = app.name;
  // The name is captured by value because the action outlives this function and its local
  // variables.
  app.setDefaultAction([appName](const utils::CliContext& context) {
    // Without arguments the name stays empty and the answer has nothing after the colon.
    std::string first = context.arguments.empty() ? std::string() : context.arguments.front();
    multimedia::LineWriter::instance().writeLine(notFoundText(first, appName));
    response::result({-1, std::string(kNotFound) + first + " Run Command " + appName + " help",
                      nlohmann::ordered_json::object()});
  });
  return app;
}

}  // namespace initialize
