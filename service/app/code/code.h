#pragma once

#include <map>
#include <string>

// Error codes of lumetd's replies and events and their messages.
namespace code {

enum : int {
  SignFailed = -2,
  Error = -1,
  Success = 0,
  SystemError = 999,
  ParamMissing = 2001,
  ParamMismatch = 2002,
  InvalidCompressionId = 2003,
  InvalidId = 2004,
  InvalidParam = 2005,
  InvalidUuid = 2006,
  InvalidProjectId = 2007,
  InvalidCfgId = 2008,
  ConfigError = 2010,
  FileNotFound = 3001,
  FileAddError = 3002,
  FileNotFoundVideoStream = 3003,
  FileDirNotFound = 3004,
  FileAlreadyExists = 3005,
  FileLimitExceeded = 3006,
  UnreachableFormat = 3007,
  ProjectNameExists = 3008,
  FileNotFoundAudioStream = 3009,
  TaskNotRunning = 4001,
  TaskNotPaused = 4002,
  TaskIsRunning = 4003,
  InfoNotExist = 5001,
};

// The whole table, made once and never changed.
const std::map<int, std::string>& CodeMsg();

// The message of a code; empty for a code that is not in the table.
const std::string& message(int code);

}  // namespace code
