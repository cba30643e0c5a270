/*
 * Command-line program that checks for an update and prints one result for its caller. It parses
 * the options, verifies the signature over the arguments, and only then lets checkUpdate contact
 * the url. Success and failure both go out through CodePrint with the same set of data fields.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "service/app/app_secret/appsecret.h"
#include "service/conf/secrets.h"
#include "service/utils/optionset.h"
#include "update/brindle/log/log.h"
#include "update/updatecheck.h"

namespace {

utils::OptionSet updateOptions() {
  utils::OptionSet options;
  options.add({"url", {}, "url of the update description", "", false, false});
  options.add({"language", {}, "language of the user interface", "", false, false});
  options.add({"timestamp", {}, "timestamp for app sign check", "", false, false});
  options.add({"sign", {}, "sign for app sign check", "", false, false});
  options.sortByName();
  return options;
}

// The signing text is the per-install secret that the GUI signs with; a
// line that cannot be checked is refused. Checking writes nothing: the GUI
// made the secrets before it signed.
bool signAccepted(const std::vector<std::string>& received) {
  std::string error;
  conf::Secrets secrets = conf::readSecrets(conf::secretsPath(), error);
  // An error while reading the secrets refuses the line before its sign text is used.
  return error.empty() && app_secret::VerifyCommandSign(received, secrets.signText);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string installed = update::installedVersion();
  // Kept as given: the sign check gets these arguments, while the parser gets a rewritten copy
  // with double dashes.
  const std::vector<std::string> received(argv + 1, argv + argc);

  utils::OptionSet options = updateOptions();
  size_t next = 0;
  std::string error;
  utils::OptionSet::Status status = options.parse(update::withDoubleDashes(received), next, error);
  if (status != utils::OptionSet::Status::Ok) {
    if (status == utils::OptionSet::Status::Error) std::fprintf(stderr, "%s\n", error.c_str());
    std::fprintf(stderr, "Usage of lumetupdate:\n%s", options.usage().c_str());
    // Asking for help exits with 0, a line that cannot be parsed with 2.
    return status == utils::OptionSet::Status::Help ? 0 : 2;
  }

  brindle::log::Log log = brindle::log::newLoger("");
  update::UpdateCheckData data;
  std::string failure = signAccepted(received)
                            ? update::checkUpdate(options.value("url"), options.value("language"), installed, data)
                            : "sign check failed";
  if (failure.empty()) {
    brindle::log::CodePrint(log, std::monostate(), {data.toJson()});
  } else {
    // Prints fresh, empty data, not the variable that was handed to checkUpdate.
    brindle::log::CodePrint(log, brindle::log::PlainError{failure}, {update::UpdateCheckData().toJson()});
  }
  // A failed check also exits with 0, so a caller has to read the printed result to tell.
  return 0;
}
