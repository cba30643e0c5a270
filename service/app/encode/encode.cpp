/*
 * Holds the constant tables between codec names and numbers, and finds a name by its number. Each
 * table is a local static, built on the first call and then shared by reference, so callers look
 * names up in it directly. The other direction goes through nameOf, which the three functions at
 * the end apply to the tables they serve. The two Sdk tables take the names of the scene tables
 * and lead mostly to the numbers of the real ones.
 */
#include "service/app/encode/encode.h"

namespace encode {

namespace {

// Scans in key order and returns the first name with the number. That is unambiguous for the
// tables passed in here, whose numbers do not repeat. In videoSdkTable many names share 303, and
// the same scan would give "B264" for it. A miss returns an empty name and the error text, which
// makes ok() false.
CodeName nameOf(const std::map<std::string, int>& table, int number, const char* error) {
  for (const auto& [name, value] : table) {
    if (value == number) return {name, std::string()};
  }
  return {std::string(), error};
}

}  // namespace

// Names that differ only in case are separate entries: "HAVC" is 122 and "havc" is 110, so a name
// must not be lowered before the lookup.
const std::map<std::string, int>& videoTable() {
  static const std::map<std::string, int> table = {
      {"BDAV", 100}, {"K264", 101}, {"HEVC", 102}, {"H264", 103}, {"MP4V", 104}, {"B264", 105}, {"Xvid", 106},
      {"DIVX", 107}, {"mp43", 108}, {"MJPG", 109}, {"havc", 110}, {"WMV1", 111}, {"WMV2", 112}, {"WMV3", 113},
      {"DV50", 114}, {"DV60", 115}, {"MP1V", 116}, {"mp2v", 117}, {"VP8", 118},  {"OGV", 119},  {"H263", 120},
      {"HMP2", 121}, {"HAVC", 122}, {"H50", 123},  {"H100", 124}, {"MAVC", 125}, {"PS3H", 126}, {"PAVC", 127},
      {"IPAN", 128}, {"MPAN", 129}, {"IPON", 130}, {"MPON", 131}, {"IAVC", 132}, {"IM4V", 133}, {"flv1", 134},
      {"X264", 135}, {"FAVC", 136},
  };
  return table;
}

const std::map<std::string, int>& audioTable() {
  static const std::map<std::string, int> table = {
      {"AC3", 200},  {"AAC", 201},  {"MAAC", 202}, {"MP3", 203}, {"APCM", 204}, {"PCM", 205},  {"WMA8", 206},
      {"WMA9", 207}, {"OPUS", 208}, {"wma2", 209}, {"wma1", 210}, {"DPCM", 211}, {"MP2A", 212}, {"VBIS", 213},
      {"OGG", 214},  {"AMRN", 215}, {"APE", 216},  {"pcmb", 217}, {"in24", 218}, {"flac", 219}, {"fmp3", 220},
  };
  return table;
}

// Some names also stand in videoTable with another number: "H264" is 303 here and 103 there. The
// two kinds of number must not be mixed.
const std::map<std::string, int>& realVideoTable() {
  static const std::map<std::string, int> table = {
      {"MPEG4", 300}, {"MPEG2", 301}, {"MPEG1", 302}, {"H264", 303}, {"H265", 304},
      {"HEVC", 305},  {"WMV1", 306},  {"FLV", 307},   {"GIF", 308},  {"VP8", 309},
      {"VP9", 310},   {"MJPEG", 311}, {"H263", 312},  {"WMV2", 313}, {"MS_MPEG4", 314},
  };
  return table;
}

// The numbers have a gap: 408 has no name and MP2 is 409.
const std::map<std::string, int>& realAudioTable() {
  static const std::map<std::string, int> table = {
      {"MP3", 400}, {"AAC", 401}, {"AC3", 402}, {"WAV", 403}, {"OGG", 404}, {"WMA", 405}, {"FLAC", 406}, {"VORBIS", 407},
      {"MP2", 409},
  };
  return table;
}

// Many names lead to one codec, as K264, X264 and FAVC all give 303. The values below 300, such as
// 114 for DV50, are scene ids that realVideoTable does not know, so VideoRealCode2Str returns its
// error for them. "MS_MPEG4" is a key here but not in videoTable.
const std::map<std::string, int>& videoSdkTable() {
  static const std::map<std::string, int> table = {
      {"BDAV", 303}, {"K264", 303}, {"HEVC", 305}, {"H264", 303}, {"MP4V", 300}, {"B264", 303},
      {"Xvid", 300}, {"DIVX", 300}, {"mp43", 300}, {"MJPG", 311}, {"havc", 303}, {"WMV1", 306},
      {"WMV2", 313}, {"WMV3", 313}, {"MS_MPEG4", 314}, {"DV50", 114}, {"DV60", 115}, {"MP1V", 302},
      {"mp2v", 301}, {"VP8", 309}, {"OGV", 119}, {"H263", 312}, {"HMP2", 301}, {"HAVC", 303},
      {"H50", 303}, {"H100", 303}, {"MAVC", 303}, {"PS3H", 303}, {"PAVC", 303}, {"IPAN", 303},
      {"MPAN", 300}, {"IPON", 130}, {"MPON", 131}, {"IAVC", 132}, {"IM4V", 133}, {"flv1", 307},
      {"X264", 303}, {"FAVC", 303},
  };
  return table;
}

// OPUS, AMRN, APE and in24 keep their scene ids, so AudioRealCode2Str finds no name for those
// values.
const std::map<std::string, int>& audioSdkTable() {
  static const std::map<std::string, int> table = {
      {"AC3", 402},  {"AAC", 401},  {"MAAC", 401}, {"MP3", 400}, {"APCM", 403}, {"PCM", 403},  {"WMA8", 405},
      {"WMA9", 405}, {"OPUS", 208}, {"wma2", 403}, {"wma1", 405}, {"DPCM", 403}, {"MP2A", 409}, {"VBIS", 407},
      {"OGG", 404},  {"AMRN", 215}, {"APE", 216},  {"pcmb", 403}, {"in24", 218}, {"flac", 406}, {"fmp3", 400},
  };
  return table;
}

// Takes a scene id, not an engine number: 103 gives "H264", while 303 gives the error.
CodeName VideoCode2str(int sceneId) { return nameOf(videoTable(), sceneId, "No video code"); }

CodeName VideoRealCode2Str(int codecNumber) { return nameOf(realVideoTable(), codecNumber, "No video code"); }

// For example, 409 gives "MP2" and 408 gives the error.
CodeName AudioRealCode2Str(int codecNumber) { return nameOf(realAudioTable(), codecNumber, "No audio code"); }

}  // namespace encode
