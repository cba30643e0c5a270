#pragma once

#include <map>
#include <string>

// Codec names of the preset tables and the GUI against the engine's scene ids
// and codec numbers. Names are case-sensitive.
namespace encode {

// Video codec name → video scene id (100..136).
const std::map<std::string, int>& videoTable();
// Audio codec name → audio scene id (200..220).
const std::map<std::string, int>& audioTable();
// Engine video codec name → engine video codec number (300..314).
const std::map<std::string, int>& realVideoTable();
// Engine audio codec name → engine audio codec number (400..407).
const std::map<std::string, int>& realAudioTable();
// Video codec name → the engine codec number it is encoded with (a few names
// keep their scene id).
const std::map<std::string, int>& videoSdkTable();
// Audio codec name → engine audio codec number.
const std::map<std::string, int>& audioSdkTable();

// A name found by number, or the error text when no name has it.
struct CodeName {
  std::string name;
  std::string error;
  bool ok() const { return error.empty(); }
};

CodeName VideoCode2str(int sceneId);
CodeName VideoRealCode2Str(int codecNumber);
CodeName AudioRealCode2Str(int codecNumber);

}  // namespace encode
