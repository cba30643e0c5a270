/*
 * Holds the message texts of the codes and looks them up. Both functions share one table, built on
 * first use, and return references to static objects, so callers may keep them without copying
 * while the program runs.
 */
#include "service/app/code/code.h"

namespace code {

const std::map<int, std::string>& CodeMsg() {
  // A code added to the enum needs a row here too, or its message comes back empty.
  static const std::map<int, std::string> table = {
      {SignFailed, "Sign failed"},
      {Error, "Error"},
      {Success, "Success"},
      {SystemError, "System error"},
      {ParamMissing, "Parameter is missing"},
      {ParamMismatch, "Parameter is mismatch"},
      {InvalidCompressionId, "Invalid compression id"},
      {InvalidId, "Invalid id"},
      {InvalidParam, "Invalid param"},
      {InvalidUuid, "Invalid uuid"},
      {InvalidProjectId, "Invalid project id"},
      {InvalidCfgId, "Invalid cfg id"},
      {ConfigError, "Config error"},
      {FileNotFound, "File not found"},
      {FileAddError, "File add error"},
      {FileNotFoundVideoStream, "File not found video stream"},
      {FileDirNotFound, "File dir not found"},
      {FileAlreadyExists, "The file already exists"},
      {FileLimitExceeded, "File limit exceeded"},
      {UnreachableFormat, "Unreachable format"},
      {ProjectNameExists, "The project name already exists"},
      {FileNotFoundAudioStream, "File not found audio stream"},
      {TaskNotRunning, "Task not running"},
      {TaskNotPaused, "Task not pasue"},
      {TaskIsRunning, "Task is running"},
      {InfoNotExist, "Information does not exist or the task has been processed"},
  };
  return table;
}

const std::string& message(int code) {
  // A reference is returned, so the empty answer for a code without a row, such as 2009, must be a
  // static string and not a temporary.
  static const std::string none;
  const auto& table = CodeMsg();
  auto entry = table.find(code);
  return entry == table.end() ? none : entry->second;
}

}  // namespace code
