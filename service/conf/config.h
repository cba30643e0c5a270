#pragma once

#include <string>

// The configuration record of lumetd and lumetcfg, filled once at start from
// the document compiled into the program and read-only afterwards.
//
// Paths: the document's "/Library/Application Support/Tarvio_Nuvex/..." values
// are already mapped to multimedia::applicationSupportDir() when the record is
// filled, so every path read here (Director, FilePath, ModelDirector,
// LocalTempDirector) is absolute and used as it is.
namespace conf {

struct Zap {
  std::string Level;
  std::string Format;
  std::string Prefix;
  std::string Director;
  std::string WindowDirector;
  std::string LinkName;
  bool ShowLine = false;
  std::string EncodeLevel;
  std::string StacktraceKey;
  bool LogInConsole = false;
};

using ZapForDaemon = Zap;

struct Sqlite {
  std::string FilePath;
  std::string WindowFilePath;
};

struct System {
  std::string Version;
  std::string Copyright;
  std::string ProcessName;
  // From the private settings file, never from the document. SignText is the
  // 13-character text that ends every signed tool command line.
  std::string AppKey;
  std::string AppSecret;
  std::string SignText;
  bool Sign = false;
  bool Debug = false;
  bool VerifyDaemon = false;
  bool RandomPort = false;
};

struct UserData {
  std::string ModelDirector;
  std::string WindowModelDirector;
  std::string LocalTempDirector;
  std::string WindowsLocalTempDirector;
};

struct Server {
  ::conf::ZapForDaemon ZapForDaemon;
  ::conf::Zap Zap;
  ::conf::Sqlite Sqlite;
  ::conf::System System;
  ::conf::UserData UserData;
};

}  // namespace conf
