/*
 * Turns a subtitle settings text into the two things a subtitle filter needs: a readable file and
 * a style override string. SubtileJsonParser drives this: it builds the style first, then has the
 * file copied into a private folder and, for ASS and SSA scripts, converted to UTF-8 and stripped
 * of some formatting. Each of these files is written through produce, and a failed conversion or
 * filter step falls back to the result of the step before. The remaining functions are charset,
 * file and geometry helpers, some of which the conversion is built on.
 */
#include "multimedia/videoedit/videoedit.h"

#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/platform.h"
#include "multimedia/base/textfile.h"
#include "multimedia/videoedit/settingsjson.h"

#include <uchardet.h>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace multimedia::videoedit {

namespace {

namespace fs = std::filesystem;

const char* const kLogPrefix = "[subtitle]";

// Scripts are converted whole; this bounds the size of a convertible one.
constexpr int kConvertBufferSize = 2 * 1024 * 1024;
// Charset detection sees only this many leading bytes; characters further on have no influence on
// the result.
constexpr int kDetectBytes = 1024;

// font_position 0..9 to the style's Alignment value.
constexpr std::array<int, 10> kAlignments = {0, 4, 6, 7, 8, 10, 11, 1, 2, 3};
// Bottom centre, for a position the table does not hold.
constexpr int kDefaultAlignment = 2;

std::string toLower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The suffix as a file-name part: letters and digits only.
std::string cleanSuffix(const std::string& path)
{
    std::string suffix = getFileSuffix(path);
    suffix.erase(std::remove_if(suffix.begin(), suffix.end(), [](unsigned char c) { return !std::isalnum(c); }),
                 suffix.end());
    return suffix;
}

// Builds `path` through a temporary sibling renamed over it, so that a
// pipeline reading the file never sees it half written by another one.
bool produce(const std::string& path, const std::function<int(const std::string&)>& write)
{
    // Gives each call in this process its own temporary name, such as "a.ass.part0" and then
    // "a.ass.part1", so two threads building the same path do not write into one file.
    static std::atomic<unsigned> counter{0};
    std::string partial = path + ".part" + std::to_string(counter++);
    // `write` reports success with 0. On failure the temporary is removed and whatever stood at
    // `path` before stays there, so callers that must not see an old file have to delete it
    // themselves.
    bool ok = write(partial) == 0;
    std::error_code ec;
    if (ok) {
        fs::rename(partial, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(partial, ec);
    }
    return ok;
}

// The ASS colour &HAABBGGRR of "#rrggbb" with the alpha of a transparency
// in percent (100: opaque); the alpha has no leading zero.
std::optional<std::string> assColour(std::string colour, int32_t transparency)
{
    colour = toLower(std::move(colour));
    // substr throws when its start lies beyond the end, and the blue part starts at index 5.
    if (colour.size() < 5) {
        return std::nullopt;
    }
    int32_t percent = std::clamp(transparency, 0, 100);
    char alpha[16];
    // Transparency 50 gives 50 * 255 / 100 = 127, written "7f". "#112233" at 100 gives alpha "0"
    // and the result "&H0332211", with blue first and red last.
    std::snprintf(alpha, sizeof alpha, "%x", static_cast<unsigned>((100 - percent) * 255 / 100));
    std::string result = "&H" + std::string(alpha) + colour.substr(5, 2) + colour.substr(3, 2) + colour.substr(1, 2);
    logFormat(LogLevel::Debug, "videoedit", "color:%s\n", result.c_str());
    return result;
}

// All or nothing: one missing or mistyped setting yields no style, and SubtileJsonParser then
// switches the subtitles off. Unknown font positions and transparencies outside 0 to 100 are
// tolerated and replaced by a usable value.
std::optional<std::string> makeForceStyle(const nlohmann::json& doc)
{
    std::optional<std::string> backgroundColour = settingString(doc, "background_color");
    std::optional<int32_t> backgroundTransparency = settingInt(doc, "background_transparency");
    if (!backgroundColour || !backgroundTransparency) {
        return std::nullopt;
    }
    std::optional<std::string> outline = assColour(*backgroundColour, *backgroundTransparency);
    std::optional<int32_t> position = settingInt(doc, "font_position");
    auto attributes = doc.find("text_attribute");
    if (!outline || !position || attributes == doc.end() || !attributes->is_object()) {
        return std::nullopt;
    }
    const nlohmann::json& text = *attributes;
    std::optional<int32_t> bold = settingInt(text, "bold");
    std::optional<std::string> fontColour = settingString(text, "font_color");
    std::optional<std::string> fontName = settingString(text, "font_name");
    std::optional<int32_t> fontSize = settingInt(text, "font_size");
    std::optional<int32_t> fontTransparency = settingInt(text, "font_transparency");
    std::optional<int32_t> italic = settingInt(text, "italic");
    std::optional<int32_t> underline = settingInt(text, "under_line");
    if (!bold || !fontColour || !fontName || !fontSize || !fontTransparency || !italic || !underline) {
        return std::nullopt;
    }
    std::optional<std::string> primary = assColour(*fontColour, *fontTransparency);
    if (!primary) {
        return std::nullopt;
    }
    int alignment = *position >= 0 && *position < static_cast<int32_t>(kAlignments.size())
                        ? kAlignments[static_cast<size_t>(*position)]
                        : kDefaultAlignment;
    // ASS styles write true as -1. Only the value 1 (or JSON true, which settingInt reads as 1)
    // sets a flag; 2 gives 0.
    auto flag = [](int32_t value) { return std::to_string(value == 1 ? -1 : 0); };
    // BorderStyle 3 draws a filled box behind the text in the outline colour, which is why the
    // background colour is passed as OutlineColour.
    return "Alignment=" + std::to_string(alignment) + ",Fontsize=" + std::to_string(*fontSize) +
           ",Bold=" + flag(*bold) + ",Italic=" + flag(*italic) + ",Underline=" + flag(*underline) +
           ",FontName=" + *fontName + ",PrimaryColour=" + *primary + ",BorderStyle=3,OutlineColour=" + *outline;
}

// Copies the subtitle file into the private folder under a name made from
// its full path; scripts are turned into filtered UTF-8. The path the
// filter is to read, or nothing when there is no private folder.
std::optional<std::string> prepareSubtitleFile(const std::string& source)
{
    std::string folder = privateTempDir();
    if (folder.empty()) {
        printError(std::string(kLogPrefix) + "no private temporary folder.");
        return std::nullopt;
    }
    std::string suffix = cleanSuffix(source);
    // The same source path maps to the same name each time, so a later call replaces its earlier
    // copy, while equally named files from different folders are kept apart by the hash.
    std::string name = "subtitle_src_" + std::to_string(std::hash<std::string>{}(source)) + "." + suffix;
    std::string prepared = folder + "/" + name;
    // An unreadable file is not refused here; it goes on to the copy below, whose failure branch
    // deletes any earlier copy.
    const TextFileFault fault = checkTextFile(source, cuesEndAtBlankLines(source));
    if (fault != TextFileFault::None && fault != TextFileFault::Unreadable) {
        // Refused, not dropped: the filter fails on the missing copy, and
        // the export with it, rather than going out without its subtitles.
        printError(std::string(kLogPrefix) + source + ": " + textFileFaultText(fault) + ".");
        std::error_code ec;
        fs::remove(prepared, ec);
        return prepared;
    }
    if (!produce(prepared, [&source](const std::string& to) { return copyFile(source, to); })) {
        // No stale copy of an earlier call may stand in for a missing file:
        // the filter is to fail on it.
        std::error_code ec;
        fs::remove(prepared, ec);
        return prepared;
    }
    if (suffix != "ass" && suffix != "ssa") {
        return prepared;
    }
    // Detection works on the private copy, so it judges the same bytes that are converted next.
    // Without a known charset the plain copy is used, unfiltered.
    std::string charset = detectCodePageByFile(prepared);
    if (charset.empty()) {
        return prepared;
    }
    std::string filtered = folder + "/utf8_dst_" + name;
    // The comparison relies on detectCodePageByFile returning lower-case names. `prepared` moves
    // on to a new file only once that file has been completely written, so an output left by an
    // earlier call is never handed out.
    if (charset != "utf-8") {
        std::string converted = folder + "/utf8_middle_" + name;
        if (!produce(converted, [&prepared](const std::string& to) { return file2utf8(prepared, to); })) {
            return prepared;
        }
        prepared = converted;
    }
    if (produce(filtered, [&prepared](const std::string& to) { return filterAssFile(prepared, to); })) {
        prepared = filtered;
    }
    return prepared;
}

}  // namespace

// `enable` is set on every path, but `file` and `forceStyle` are written only on success and
// otherwise keep the caller's values. Any nonzero "enable" counts as on and is passed through
// unchanged; it drops to 0 when the path, the style or the private folder is not usable.
void SubtileJsonParser(std::string json, int& enable, std::string& file, std::string& forceStyle)
{
    nlohmann::json doc = parseSettings(json);
    std::optional<int32_t> enabled = doc.is_object() ? settingInt(doc, "enable") : std::nullopt;
    enable = enabled.value_or(0);
    if (enable == 0) {
        return;
    }
    std::optional<std::string> path = settingString(doc, "file_path");
    std::optional<std::string> style;
    // The style is built before any file work, so incomplete settings leave nothing on disk.
    if (path && path->size() >= 2) {
        style = makeForceStyle(doc);
    }
    std::optional<std::string> prepared;
    if (style) {
        prepared = prepareSubtitleFile(*path);
    }
    if (!prepared) {
        enable = 0;
        return;
    }
    std::replace(prepared->begin(), prepared->end(), '\\', '/');
    file = *prepared;
    forceStyle = *style;
    logFormat(LogLevel::Debug, "videoedit", "%s\n", forceStyle.c_str());
}

// Copies the script line by line without its PlayRes lines and without groups that hold a single
// size or colour tag, which would override the forced style. "{\fs24}Hello" and
// "{\1c&HFFFFFF&}Hello" both become "Hello", but "{\b1\fs24}" stays, as the braces must enclose
// that one tag alone. Returns 0, or -1 when a file cannot be opened or written.
int filterAssFile(std::string src, std::string dst)
{
    static const std::regex kFontSizeGroup(R"(\{\\fs[0-9]+\})");
    static const std::regex kColourGroup(R"(\{\\[0-9]*c&H[a-zA-Z0-9]+&\})");
    std::ifstream in(src);
    if (!in) {
        return -1;
    }
    std::ofstream out(dst, std::ios::trunc);
    if (!out) {
        return -1;
    }
    for (std::string line; std::getline(in, line);) {
        // The match is anywhere in the line. Without these headers the renderer uses its default
        // script resolution, and the forced font size is measured against that.
        if (line.find("PlayResX") != std::string::npos || line.find("PlayResY") != std::string::npos) {
            continue;
        }
        line = std::regex_replace(line, kFontSizeGroup, "");
        line = std::regex_replace(line, kColourGroup, "");
        out << line << "\n";
    }
    // Pushes buffered text out now, so that a write error shows in the stream state tested next.
    out.flush();
    return out ? 0 : -1;
}

int file2utf8(std::string src, std::string dst)
{
    std::string charset = detectCodePageByFile(src);
    if (charset.empty()) {
        return -1;
    }
    std::vector<char> in(kConvertBufferSize);
    int size = readFromFile(src.c_str(), in.data(), kConvertBufferSize);
    // A completely filled buffer cannot be told from a longer file cut short, so the largest
    // accepted file has 2097151 bytes.
    if (size <= 0 || size >= kConvertBufferSize) {
        return -1;
    }
    std::vector<char> out(kConvertBufferSize);
    int room = char_code_convert(charset.c_str(), "utf-8", in.data(), static_cast<unsigned long>(size), out.data(),
                                 out.size());
    if (room < 0) {
        return -1;
    }
    // char_code_convert returns the unused room, not the length: with 2097052 bytes left over, 100
    // bytes are saved.
    return saveFile(dst.c_str(), out.data(), kConvertBufferSize - room);
}

std::string detectCodePageByFile(std::string path)
{
    std::array<char, kDetectBytes + 1> buffer{};
    int size = readFromFile(path.c_str(), buffer.data(), kDetectBytes);
    if (size <= 0) {
        return "";
    }
    return toLower(detectCodepage(buffer.data(), static_cast<unsigned long>(size)));
}

// Returns the detector's name for the charset, or an empty string when it fails or cannot decide.
// The name belongs to the detector, so it is copied into the result before the unique_ptr frees
// the detector.
std::string detectCodepage(const char* data, unsigned long size)
{
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                       uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), data, size) != 0) {
        return "";
    }
    // Tells the detector that no more data follows; the charset must be asked for after this.
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    return charset ? charset : "";
}

// Returns the number of bytes left unused in `out`, or -1 on failure. Invalid or incomplete input
// and an output buffer that is too small all count as failure, so partly converted text is never
// reported as a success.
int char_code_convert(const char* fromCharset, const char* toCharset, const char* in, unsigned long inSize,
                      char* out, unsigned long outSize)
{
    iconv_t converter = iconv_open(toCharset, fromCharset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return -1;
    }
    std::fill(out, out + outSize, '\0');
    // iconv's input pointer is not const, but it never writes through it.
    char* input = const_cast<char*>(in);
    size_t inputLeft = inSize;
    char* output = out;
    size_t outputLeft = outSize;
    // The second call, without input, makes iconv write out what it still holds, such as a closing
    // shift sequence; it needs room in `out` as well.
    bool ok = iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<size_t>(-1) &&
              inputLeft == 0 &&
              iconv(converter, nullptr, nullptr, &output, &outputLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    if (!ok || outputLeft > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    return static_cast<int>(outputLeft);
}

// A file that cannot be opened and an empty one both give 0. No terminating zero is added, so
// callers must go by the returned count.
int readFromFile(const char* path, char* buffer, int size)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        return 0;
    }
    size_t count = std::fread(buffer, 1, static_cast<size_t>(std::max(size, 0)), file);
    std::fclose(file);
    return static_cast<int>(count);
}

int saveFile(const char* path, const char* buffer, int size)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        return -1;
    }
    size_t wanted = static_cast<size_t>(std::max(size, 0));
    bool ok = std::fwrite(buffer, 1, wanted, file) == wanted;
    // fclose stands first so that it runs even after a short write. Its result matters too,
    // because buffered bytes may reach the disk only then.
    ok = std::fclose(file) == 0 && ok;
    return ok ? 0 : -1;
}

// Widens byte by byte without decoding any charset. The cast through signed char extends the sign
// of bytes from 0x80 up whether or not plain char is signed. Null gives an empty string.
std::wstring GetWStringByChar(const char* text)
{
    std::wstring wide;
    for (const char* p = text; p && *p; ++p) {
        wide.push_back(static_cast<wchar_t>(static_cast<signed char>(*p)));
    }
    return wide;
}

unsigned short byteswap_ushort(unsigned short value)
{
    // The operands are promoted to int, so 0x1234 gives 0x12 | 0x123400, and the cast cuts that to
    // 0x3412.
    return static_cast<unsigned short>((value >> 8) | (value << 8));
}

// The largest area of the target's aspect ratio that fits into width by height, centred along the
// side that is cut. A 1920x1080 picture with target 1080x1920 has ratio 0.5625, so 1080 * 0.5625 =
// 607.5 and the result is x 656, y 0, 607 wide and 1080 high.
Rect GetSuitableRect(int width, int height, int targetWidth, int targetHeight)
{
    // Keeps the divisions below from meeting a zero; the whole source area is returned, with
    // negative sizes raised to 0.
    if (width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0) {
        return Rect{0, 0, std::max(width, 0), std::max(height, 0)};
    }
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float ratio = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
    if (ratio > w / h) {
        float fitted = w / ratio;
        return Rect{0, static_cast<int32_t>((h - fitted) * 0.5f + 1), width, static_cast<int32_t>(fitted)};
    }
    float fitted = h * ratio;
    return Rect{static_cast<int32_t>((w - fitted) * 0.5f), 0, static_cast<int32_t>(fitted), height};
}

}  // namespace multimedia::videoedit
