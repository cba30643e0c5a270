/*
 * Decides whether a newer version is on offer. checkUpdate downloads an INI description, picks the
 * section for the user's language, reads three values from it and compares the version with the
 * installed one. Failures travel as texts, with "" for success, and the caller's data is written
 * only after every check has passed. The remaining functions prepare what goes in and out: the
 * installed version, the argument dashes and the escaped description.
 */
#include "update/updatecheck.h"

#include <cstdio>

#include "update/brindle/utils/inifile.h"
#include "update/brindle/utils/jsonconfig.h"
#include "update/brindle/utils/netcontent.h"
#include "update/brindle/utils/paths.h"
#include "update/brindle/utils/version.h"

namespace update {

namespace {

namespace butils = brindle::utils;

const char* const kFallbackSection = "VERSION";

bool inRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The code point that starts at text[at]; `at` moves past it. A byte that
// starts no valid sequence is U+FFFD and is passed alone.
char32_t nextCodePoint(const std::string& text, size_t& at) {
  auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
  unsigned char lead = byte(at);
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if (inRange(lead, 0xc2, 0xdf)) {
    // Leads 0xc0 and 0xc1 are left out, as they could only begin overlong forms of ASCII.
    length = 2;
  } else if (inRange(lead, 0xe0, 0xef)) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;  // no surrogates
  } else if (inRange(lead, 0xf0, 0xf4)) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;  // nothing above U+10FFFF
  }
  // The length test comes before the read of the second byte, so a sequence cut off at the end of
  // the text is not read past. A length of 0 marks a byte that cannot lead.
  bool valid = length > 0 && at + length <= text.size() && inRange(byte(at + 1), low, high);
  for (size_t i = 2; valid && i < length; ++i) valid = inRange(byte(at + i), 0x80, 0xbf);
  if (!valid) {
    // Moves by one byte only, so the next byte gets its own chance: e2 82 41 gives U+FFFD, U+FFFD
    // and "A".
    ++at;
    return 0xfffd;
  }
  // Keeps the payload bits of the lead, then adds six from each following byte: c3 a9 gives 3,
  // then 3 * 64 + 41 = 233, U+00E9.
  char32_t point = lead & (0xff >> (length + 1));
  for (size_t i = 1; i < length; ++i) point = (point << 6) | (byte(at + i) & 0x3f);
  at += length;
  return point;
}

std::string sectionFor(const std::string& language) {
  nlohmann::json section = butils::FrameConfigValue({"lumetupdate", "languageToIniSession", language});
  // An unreadable file gives an empty object and an unknown language gives null; neither is a
  // string, so both lead to the fallback section.
  return section.is_string() ? section.get<std::string>() : kFallbackSection;
}

std::string withoutOuterQuotes(const std::string& text) {
  size_t begin = text.find_first_not_of('"');
  if (begin == std::string::npos) return std::string();
  // Strips the whole run of quotes at each end and keeps those inside. The second search always
  // finds something, since the first one did.
  return text.substr(begin, text.find_last_not_of('"') - begin + 1);
}

std::string descriptionValue(const butils::IniFile& description, const std::string& section, const std::string& key) {
  std::string value = description.value(section, key);
  // The fallback works key by key, so one result can mix a translated description with the url of
  // the fallback section. It comes before the quotes are stripped: a value of quotes alone does
  // not trigger it.
  if (value.empty() && section != kFallbackSection) value = description.value(kFallbackSection, key);
  return withoutOuterQuotes(value);
}

}  // namespace

nlohmann::ordered_json UpdateCheckData::toJson() const {
  return {{"newVersion", newVersion}, {"versionNum", versionNum}, {"desc", desc}, {"url", url}};
}

std::string installedVersion() {
  // frameConfig.json has to parse although nothing is taken from it here; otherwise the version
  // counts as unknown.
  if (!butils::OpenJSON(butils::LocalPath("frameConfig.json")).error.empty()) return std::string();
  return butils::ParseIniString("VersionNum", "", "Version", butils::LocalPath("installConfig.ini"));
}

std::vector<std::string> withDoubleDashes(const std::vector<std::string>& args) {
  std::vector<std::string> rewritten;
  for (const std::string& argument : args) {
    // "-url" becomes "--url", while "--url" and "url" stay as they are.
    bool singleDash = argument.rfind("-", 0) == 0 && argument.rfind("--", 0) != 0;
    rewritten.push_back(singleDash ? "-" + argument : argument);
  }
  return rewritten;
}

std::string escapeDescription(const std::string& text) {
  std::string escaped;
  // Enough for any input: an ASCII byte becomes six characters, and longer sequences need fewer
  // per byte.
  escaped.reserve(text.size() * 6);
  for (size_t at = 0; at < text.size();) {
    char digits[16];
    std::snprintf(digits, sizeof(digits), "\\u%04x", static_cast<unsigned>(nextCodePoint(text, at)));
    escaped += digits;
  }
  return escaped;
}

std::string checkUpdate(const std::string& url, const std::string& language, const std::string& installed,
                        UpdateCheckData& data) {
  if (url.empty()) return "url is empty";
  butils::NetContent content = butils::GetNetContent(url);
  if (!content.error.empty()) return content.error;
  std::string error;
  // Section and key names must match in case here, unlike in installedVersion.
  butils::IniFile description = butils::IniFile::Load(content.body, false, error);
  if (!error.empty()) return error;

  std::string section = sectionFor(language);
  std::string version = descriptionValue(description, section, "Product Version");
  std::string text = descriptionValue(description, section, "Description");
  std::string downloadUrl = descriptionValue(description, section, "URL");
  if (version.empty() || text.empty() || downloadUrl.empty()) return "update file format is error";

  // Numbers are compared, not text, so "2.10" is newer than "2.9". An empty installed version
  // counts as zeros, so any offered version with a number above 0 is newer.
  data.newVersion = butils::CmpVersion(version, installed) > 0;
  data.versionNum = version;
  data.desc = escapeDescription(text);
  data.url = downloadUrl;
  return std::string();
}

}  // namespace update
