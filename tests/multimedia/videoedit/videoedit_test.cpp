/*
 * Checks how a JSON subtitle document becomes a ready subtitle file and a style string, along with
 * the character set, script filter and rectangle helpers beside it. A test writes a small file to
 * a temporary folder, wraps its path in a document, runs the parser through one shared helper and
 * compares the returned switch, path and style with values worked out by hand. Scripts go through
 * a byte copy, a conversion to UTF-8 if needed, and a tag filter, while SRT files stop at the
 * copy. The last test feeds a prepared file and style to the real video filter and measures the
 * burnt-in text.
 */
#include "multimedia/videoedit/videoedit.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/platform.h"
#include "multimedia/filters/videofilter.h"

#include "support/filterframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <iconv.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
namespace ve = multimedia::videoedit;

namespace {

// A subtitle document as the edit jobs send it.
nlohmann::json subtitleDoc(const std::string& path)
{
    // This is a complete, valid document, so a test can spoil or change one field and put the
    // outcome down to that field alone. The two "ignored" values leave no trace in the expected
    // style.
    return {{"enable", 1},
            {"name", "ignored"},
            {"file_path", path},
            {"background_color", "#000000"},
            {"background_transparency", 50},
            {"font_position", 5},
            {"text_attribute",
             {{"bold", 1},
              {"italic", 0},
              {"under_line", 2},
              {"font_name", "Arial"},
              {"font_size", 24},
              {"font_color", "#FFFFFF"},
              {"font_transparency", 100},
              {"font_word", "ignored"}}}};
}

// The starting values are ones the tests do not expect from a successful parse, so an output the
// parser left alone can be told from one it wrote.
struct Prepared {
    int enable = -5;
    std::string file = "untouched";
    std::string style = "untouched";
    std::string err;
};

// Runs the parser with stderr captured, because the parser logs its colours and style there and
// one test reads them back. The capture has to be closed by the matching Get call before another
// can start.
Prepared prepare(const std::string& text)
{
    Prepared p;
    testing::internal::CaptureStderr();
    ve::SubtileJsonParser(text, p.enable, p.file, p.style);
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

Prepared prepare(const nlohmann::json& doc)
{
    return prepare(doc.dump());
}

// The converter returns the number of output bytes left unused, so the text length is the buffer
// size minus that. For "ab" to gb18030 the buffer is 2 * 4 + 16 = 24 bytes, 22 stay free, and the
// string is cut to 2.
std::string toCharset(const std::string& utf8, const char* charset)
{
    std::string out(utf8.size() * 4 + 16, '\0');
    int room = ve::char_code_convert("utf-8", charset, utf8.data(), utf8.size(), out.data(), out.size());
    EXPECT_GE(room, 0);
    out.resize(out.size() - static_cast<size_t>(room));
    return out;
}

// Holds each thing the script filter looks for: PlayRes lines, single size and colour tags, and a
// block with two tags together. The Chinese text gives the character set detector something to
// recognise.
const std::string kScriptUtf8 =
    "[Script Info]\n"
    "Title: 字幕测试\n"
    "PlayResX: 384\n"
    "PlayResY: 288\n"
    "\n"
    "[Events]\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
    "Dialogue: 0,0:00:00.00,0:00:02.00,Default,,0,0,0,,{\\fs30}Hello{\\c&H00FF00&}\n"
    "Dialogue: 0,0:00:02.00,0:00:04.00,Default,,0,0,0,,{\\3c&H000000&}你好，世界。这是字幕。{\\fs24\\c&HFFFFFF&}x\n";

// What the filter should leave of the script above: both PlayRes lines go with their line ends,
// and so do the blocks holding a single tag. The block combining \fs24 and \c stays whole.
const std::string kScriptFiltered =
    "[Script Info]\n"
    "Title: 字幕测试\n"
    "\n"
    "[Events]\n"
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
    "Dialogue: 0,0:00:00.00,0:00:02.00,Default,,0,0,0,,Hello\n"
    "Dialogue: 0,0:00:02.00,0:00:04.00,Default,,0,0,0,,你好，世界。这是字幕。{\\fs24\\c&HFFFFFF&}x\n";

// Two cues of Chinese text, used in gb18030 form to test the detector and the plain copying of SRT
// files.
const std::string kSrtUtf8 =
    "1\n00:00:00,000 --> 00:00:02,000\n你好，世界。这是一个测试字幕文件，用于检查编码。\n\n"
    "2\n00:00:02,000 --> 00:00:04,000\n第二行中文字幕内容在这里显示出来。\n\n";

// Checks that a prepared file sits directly in the private folder, then returns its bare name,
// since the tests tell the kind of preparation from the name's prefix.
std::string privateName(const std::string& prepared)
{
    EXPECT_EQ(fs::path(prepared).parent_path().string(), multimedia::privateTempDir());
    return fs::path(prepared).filename().string();
}

// A document that is switched off, malformed or lacking a needed field must give enable 0 and
// leave the other two outputs as they were, even when the subtitle file itself exists.
TEST(SubtitlePreparation, DisabledOrIncompleteDocumentsDisableTheSubtitle)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string srt = dir + "/a.srt";
    lumettest::writeFile(srt, "1\n00:00:00,000 --> 00:00:01,000\nA\n\n");
    // Erases a top-level key only; fields inside text_attribute need their own edit.
    auto without = [&](const char* key) {
        nlohmann::json doc = subtitleDoc(srt);
        doc.erase(key);
        return doc.dump();
    };
    auto withAttribute = [&](const char* key, nlohmann::json value) {
        nlohmann::json doc = subtitleDoc(srt);
        doc["text_attribute"][key] = value;
        return doc.dump();
    };
    struct Case {
        std::string what;
        std::string json;
    };
    // Wrong types count as much as missing keys: the text "1" for enable and the text "24" for
    // font_size are both refused, not converted. A one-character path and a colour shorter than
    // #RRGGBB are refused too.
    const std::vector<Case> cases = {
        {"disabled", R"({"enable":0,"file_path":5})"},
        {"not json", "{enable"},
        {"not an object", "[1]"},
        {"no enable", without("enable")},
        {"enable as text", [&] { nlohmann::json d = subtitleDoc(srt); d["enable"] = "1"; return d.dump(); }()},
        {"short path", [&] { nlohmann::json d = subtitleDoc(srt); d["file_path"] = "a"; return d.dump(); }()},
        {"no text_attribute", without("text_attribute")},
        {"no background_color", without("background_color")},
        {"no font_position", without("font_position")},
        {"font_size as text", withAttribute("font_size", "24")},
        {"no font_name", [&] { nlohmann::json d = subtitleDoc(srt); d["text_attribute"].erase("font_name"); return d.dump(); }()},
        {"colour too short", withAttribute("font_color", "#FF")},
    };
    // Since enable starts at -5, finding 0 proves that the parser wrote it, while file and style
    // must still hold their starting text.
    for (const Case& c : cases) {
        Prepared p = prepare(c.json);
        EXPECT_EQ(p.enable, 0) << c.what;
        EXPECT_EQ(p.file, "untouched") << c.what;
        EXPECT_EQ(p.style, "untouched") << c.what;
    }
}

TEST(SubtitlePreparation, StyleTextFollowsTheDocument)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string srt = dir + "/a.srt";
    lumettest::writeFile(srt, "1\n00:00:00,000 --> 00:00:01,000\nA\n\n");
    Prepared p = prepare(subtitleDoc(srt));
    EXPECT_EQ(p.enable, 1);
    // Position 5 maps to alignment 10, bold 1 becomes -1, and under_line 2 gives 0, so a non-zero
    // flag is not enough. Background transparency 50 leaves half of 255, cut to 127 or 7f; font
    // transparency 100 leaves alpha 0, written as one digit, hence the seven digits of &H0ffffff.
    EXPECT_EQ(p.style,
              "Alignment=10,Fontsize=24,Bold=-1,Italic=0,Underline=0,FontName=Arial,PrimaryColour=&H0ffffff,"
              "BorderStyle=3,OutlineColour=&H7f000000");
    // The log lines come in the order the colours are built, the background before the font.
    EXPECT_EQ(lumettest::linesStartingWith(p.err, "color:"),
              (std::vector<std::string>{"color:&H7f000000", "color:&H0ffffff"}));
    EXPECT_NE(p.err.find(p.style + "\n"), std::string::npos);

    // Colour rule: alpha of the transparency without leading zero, then bb gg rr.
    const std::vector<std::tuple<std::string, nlohmann::json, std::string>> colours = {
        {"#FF8000", 100, "&H00080ff"}, {"#FF8000", 0, "&Hff0080ff"}, {"#123456", 95, "&Hc563412"},
        {"#abcdef", 50, "&H7fefcdab"}, {"#000000", 150, "&H0000000"}, {"#000000", -20, "&Hff000000"},
        {"#ffffff", 50.9, "&H7fffffff"}, {"#ffffff", true, "&Hfcffffff"},
    };
    // Transparency is cut to a whole number and held within 0 to 100 before use. For #123456 at
    // 95, 5% of 255 is 12.75, cut to 12 or c, and the reversed colour bytes give &Hc563412. 50.9
    // counts as 50, true as 1 (252, or fc), 150 as 100 and -20 as 0.
    for (const auto& [colour, transparency, expected] : colours) {
        nlohmann::json doc = subtitleDoc(srt);
        doc["text_attribute"]["font_color"] = colour;
        doc["text_attribute"]["font_transparency"] = transparency;
        Prepared q = prepare(doc);
        ASSERT_EQ(q.enable, 1);
        // The commas on both sides make the whole value match; without them a longer or shorter
        // colour could pass as a partial match.
        EXPECT_NE(q.style.find(",PrimaryColour=" + expected + ","), std::string::npos) << colour << " " << q.style;
    }

    // Position table, flags and the rest.
    const std::vector<int> alignments = {0, 4, 6, 7, 8, 10, 11, 1, 2, 3};
    // Runs one step past each end of the table: -1 and 10 have no entry and must fall back to
    // alignment 2, the same as position 8.
    for (int position = -1; position <= 10; ++position) {
        nlohmann::json doc = subtitleDoc(srt);
        doc["font_position"] = position;
        doc["text_attribute"]["bold"] = position == 3 ? 1 : 0;
        doc["text_attribute"]["italic"] = position == 4 ? 1 : true;
        Prepared q = prepare(doc);
        int alignment = position >= 0 && position < 10 ? alignments[static_cast<size_t>(position)] : 2;
        // Only the part before Underline is compared, since the rest of the style does not vary in
        // this loop.
        EXPECT_EQ(q.style.substr(0, q.style.find(",Underline")),
                  "Alignment=" + std::to_string(alignment) + ",Fontsize=24,Bold=" + (position == 3 ? "-1" : "0") +
                      ",Italic=-1")
            << position;
    }
}

// A script already in UTF-8 skips the conversion, so the private folder gets the byte copy and the
// filtered result but no middle file.
TEST(SubtitlePreparation, Utf8ScriptIsCopiedAndFiltered)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string script = dir + "/Movie.ASS";
    lumettest::writeFile(script, kScriptUtf8);
    Prepared p = prepare(subtitleDoc(script));
    ASSERT_EQ(p.enable, 1);
    std::string name = privateName(p.file);
    EXPECT_EQ(name.rfind("utf8_dst_subtitle_src_", 0), 0u) << name;
    // The source is named Movie.ASS, so this also shows that the suffix is lowercased and that an
    // uppercase one is still treated as a script.
    EXPECT_EQ(name.substr(name.size() - 4), ".ass");
    EXPECT_EQ(lumettest::readFile(p.file), kScriptFiltered);
    // The byte copy is there, unchanged; no conversion was made.
    std::string source = fs::path(p.file).parent_path() / name.substr(std::string("utf8_dst_").size());
    EXPECT_EQ(lumettest::readFile(source), kScriptUtf8);
    EXPECT_FALSE(fs::exists(fs::path(p.file).parent_path() / ("utf8_middle_" + fs::path(source).filename().string())));
    struct stat info {};
    ASSERT_EQ(stat(multimedia::privateTempDir().c_str(), &info), 0);
    // The mask keeps just the permission bits; the folder must be open to its owner and to nobody
    // else.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// The full chain for a script in another character set: the subtitle_src_ byte copy, the
// utf8_middle_ conversion, then the utf8_dst_ filtered file, which is the one returned. Both
// script suffixes must take it.
TEST(SubtitlePreparation, Gb18030ScriptIsConvertedThenFiltered)
{
    std::string dir = lumettest::makeTempDir("subs");
    for (const char* name : {"gb.ssa", "gb.ass"}) {
        std::string script = dir + "/" + name;
        lumettest::writeFile(script, toCharset(kScriptUtf8, "gb18030"));
        ASSERT_EQ(ve::detectCodePageByFile(script), "gb18030");
        Prepared p = prepare(subtitleDoc(script));
        ASSERT_EQ(p.enable, 1);
        std::string prepared = privateName(p.file);
        EXPECT_EQ(prepared.rfind("utf8_dst_subtitle_src_", 0), 0u) << prepared;
        EXPECT_EQ(lumettest::readFile(p.file), kScriptFiltered) << name;
        // Cutting the 9 characters of "utf8_dst_" leaves the byte copy's name, from which the
        // middle file's name is built. That file must hold the whole script, still unfiltered, so
        // a failure here points at the conversion and not the filter.
        std::string middle = fs::path(p.file).parent_path() / ("utf8_middle_" + prepared.substr(9));
        EXPECT_EQ(lumettest::readFile(middle), kScriptUtf8) << name;
    }
}

// An SRT file is neither converted nor filtered: the returned name has no utf8_dst_ prefix, and
// the gb18030 content must come back byte for byte.
TEST(SubtitlePreparation, SrtIsOnlyCopiedWhateverItsCharacterSet)
{
    std::string dir = lumettest::makeTempDir("subs");
    const std::vector<std::pair<std::string, std::string>> files = {
        {"plain.srt", "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n"},
        {"chinese.srt", toCharset(kSrtUtf8, "gb18030")},
    };
    for (const auto& [name, content] : files) {
        lumettest::writeFile(dir + "/" + name, content);
        Prepared p = prepare(subtitleDoc(dir + "/" + name));
        ASSERT_EQ(p.enable, 1);
        std::string prepared = privateName(p.file);
        EXPECT_EQ(prepared.rfind("subtitle_src_", 0), 0u) << prepared;
        EXPECT_EQ(prepared.substr(prepared.size() - 4), ".srt");
        EXPECT_EQ(lumettest::readFile(p.file), content) << name;
    }
}

// Two files with the same name in different folders must not overwrite each other's copy, while
// preparing one path twice must reuse its name.
TEST(SubtitlePreparation, CopyNamesComeFromTheFullPathAndACleanSuffix)
{
    std::string one = lumettest::makeTempDir("subs");
    std::string two = lumettest::makeTempDir("subs");
    lumettest::writeFile(one + "/sub.srt", "1\n00:00:00,000 --> 00:00:01,000\nONE\n\n");
    lumettest::writeFile(two + "/sub.srt", "1\n00:00:00,000 --> 00:00:01,000\nTWO\n\n");
    fs::create_directories(two + "/odd.s r");
    lumettest::writeFile(two + "/odd.s r/x", "1\n00:00:00,000 --> 00:00:01,000\nODD\n\n");

    Prepared first = prepare(subtitleDoc(one + "/sub.srt"));
    // Both are prepared before either copy is read; reading the first one straight away would hide
    // an overwrite by the second.
    Prepared second = prepare(subtitleDoc(two + "/sub.srt"));
    EXPECT_NE(first.file, second.file);
    EXPECT_NE(lumettest::readFile(first.file).find("ONE"), std::string::npos);
    EXPECT_NE(lumettest::readFile(second.file).find("TWO"), std::string::npos);
    // The same file prepared again gives the same name.
    EXPECT_EQ(prepare(subtitleDoc(one + "/sub.srt")).file, first.file);

    // The suffix after the last '.' may hold a separator and spaces: only
    // its letters and digits name the copy, which stays in the private folder.
    Prepared odd = prepare(subtitleDoc(two + "/odd.s r/x"));
    ASSERT_EQ(odd.enable, 1);
    std::string name = privateName(odd.file);
    // The text after the last dot of the path is "s r/x"; dropping the space and the slash leaves
    // srx.
    EXPECT_EQ(name.substr(name.find('.')), ".srx");
}

// The copy's name depends on the path, so an earlier run leaves a file exactly where the next one
// looks. If the source has gone, that old copy must go too, or outdated subtitles would be burnt
// in unnoticed.
TEST(SubtitlePreparation, MissingFileLeavesNoStaleCopyBehind)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string srt = dir + "/gone.srt";
    lumettest::writeFile(srt, "1\n00:00:00,000 --> 00:00:01,000\nGONE\n\n");
    Prepared before = prepare(subtitleDoc(srt));
    ASSERT_TRUE(fs::exists(before.file));
    fs::remove(srt);
    Prepared after = prepare(subtitleDoc(srt));
    // Still enabled, so that the subtitles filter fails on the missing file.
    EXPECT_EQ(after.enable, 1);
    // The same path is returned although nothing is there any more.
    EXPECT_EQ(after.file, before.file);
    EXPECT_FALSE(fs::exists(after.file));
}

TEST(SubtitlePreparation, FailedConversionKeepsTheUnconvertedCopy)
{
    std::string dir = lumettest::makeTempDir("subs");
    // Plain ASCII for the 1024 bytes the detector reads, then bytes that are
    // no ASCII at all: the conversion fails.
    std::string script = dir + "/late.ass";
    // The opening 16 bytes and the 1100 letters put the first non-ASCII byte at offset 1124, past
    // the 1024 bytes that are examined.
    std::string content = "[Script Info]\n; " + std::string(1100, 'a') + "\n" + "Title: \xb5\xda\xb6\xfe\n";
    lumettest::writeFile(script, content);
    EXPECT_EQ(ve::detectCodePageByFile(script), "ascii");
    // A failed conversion reports -1 and leaves no partial output file, which the next check
    // confirms.
    EXPECT_EQ(ve::file2utf8(script, dir + "/out.ass"), -1);
    EXPECT_FALSE(fs::exists(dir + "/out.ass"));
    Prepared p = prepare(subtitleDoc(script));
    ASSERT_EQ(p.enable, 1);
    // When conversion fails, the parser falls back to the byte copy, so the name lacks utf8_dst_
    // and the content is neither converted nor filtered.
    EXPECT_EQ(privateName(p.file).rfind("subtitle_src_", 0), 0u) << p.file;
    EXPECT_EQ(lumettest::readFile(p.file), content);
}

// Covers the size limits and the paths that cannot be opened. A file of 2 MiB (2097152 bytes) is
// refused and one a single byte shorter is converted in full; an empty file is refused as well.
TEST(SubtitlePreparation, ConversionFailuresAreReported)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string gb = dir + "/gb.ass";
    lumettest::writeFile(gb, toCharset(kScriptUtf8, "gb18030"));
    std::string big = dir + "/big.ass";
    lumettest::writeFile(big, std::string(2 * 1024 * 1024, 'a'));
    std::string almost = dir + "/almost.ass";
    lumettest::writeFile(almost, std::string(2 * 1024 * 1024 - 1, 'a'));
    std::string empty = dir + "/empty.ass";
    lumettest::writeFile(empty, "");

    EXPECT_EQ(ve::file2utf8(gb, dir + "/no/such/folder/out.ass"), -1);
    EXPECT_EQ(ve::file2utf8(big, dir + "/big.out"), -1);
    EXPECT_EQ(ve::file2utf8(almost, dir + "/almost.out"), 0);
    EXPECT_EQ(fs::file_size(dir + "/almost.out"), 2u * 1024 * 1024 - 1);
    EXPECT_EQ(ve::file2utf8(empty, dir + "/empty.out"), -1);
    EXPECT_EQ(ve::file2utf8(dir + "/missing.ass", dir + "/missing.out"), -1);
    EXPECT_EQ(ve::file2utf8(gb, dir + "/gb.out"), 0);
    EXPECT_EQ(lumettest::readFile(dir + "/gb.out"), kScriptUtf8);

    EXPECT_EQ(ve::filterAssFile(dir + "/missing.ass", dir + "/f.out"), -1);
    EXPECT_EQ(ve::filterAssFile(gb, dir + "/no/such/folder/f.out"), -1);
}

// Four threads convert different files at once. Each text has its own filler letter and length
// (2000, 4000, 6000 and 8000), so bytes leaking from another thread's buffer would change the
// result.
TEST(SubtitlePreparation, ConcurrentConversionsDoNotShareBuffers)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) {
        std::string text = kScriptUtf8 + "Comment: " + std::string(static_cast<size_t>(2000 * (i + 1)), static_cast<char>('a' + i)) + "\n";
        lumettest::writeFile(dir + "/in" + std::to_string(i) + ".ass", toCharset(text, "gb18030"));
        expected.push_back(text);
    }
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run; the rest is shared by reference. Each thread writes its own output files and its
        // own failure counter, so no lock is needed, and the counters are read after the joins.
        threads.emplace_back([&, i] {
            for (int round = 0; round < 10; ++round) {
                std::string out = dir + "/out" + std::to_string(i) + "_" + std::to_string(round);
                if (ve::file2utf8(dir + "/in" + std::to_string(i) + ".ass", out) != 0 ||
                    lumettest::readFile(out) != expected[static_cast<size_t>(i)]) {
                    ++failures[static_cast<size_t>(i)];
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures, (std::vector<int>{0, 0, 0, 0}));
}

TEST(SubtitlePreparation, ScriptFilterDropsOnlyTheNamedTags)
{
    std::string dir = lumettest::makeTempDir("subs");
    // Each pair is an input line and its expected output, an empty output meaning that the line
    // vanishes with its newline. PlayRes names match anywhere in a line but only in their exact
    // case. A block goes only if it is a single complete tag: {\fs8} is dropped, while {\fs}
    // without a number and blocks with two tags stay.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"PlayResX: 1920", ""},
        {"; PlayResY here too", ""},
        {"playresx: 5", "playresx: 5\n"},
        {"{\\fs30}Hello{\\c&H00FF00&}", "Hello\n"},
        {"a{\\1c&HFFFFFF&}b{\\3c&H0&}c", "abc\n"},
        {"{\\fs24\\c&HFFFFFF&}both", "{\\fs24\\c&HFFFFFF&}both\n"},
        {"{\\fs}x{\\c&H&}", "{\\fs}x{\\c&H&}\n"},
        {"{\\b1}bold{\\fs8}", "{\\b1}bold\n"},
        {"last line without newline", "last line without newline\n"},
    };
    std::string in;
    std::string expected;
    // Lines are joined without a newline after the last one, yet the output is expected to end
    // with one: the filter completes an unfinished last line.
    for (size_t i = 0; i < lines.size(); ++i) {
        in += lines[i].first + (i + 1 < lines.size() ? "\n" : "");
        expected += lines[i].second;
    }
    lumettest::writeFile(dir + "/in.ass", in);
    EXPECT_EQ(ve::filterAssFile(dir + "/in.ass", dir + "/out.ass"), 0);
    EXPECT_EQ(lumettest::readFile(dir + "/out.ass"), expected);
}

TEST(SubtitlePreparation, CharacterSetHelpers)
{
    std::string gb = toCharset(kSrtUtf8, "gb18030");
    // Given a buffer, the detector answers in capitals, unlike the lowercase name that the file
    // version returns. Empty input gives an empty name.
    EXPECT_EQ(ve::detectCodepage(gb.data(), gb.size()), "GB18030");
    EXPECT_EQ(ve::detectCodepage(kScriptUtf8.data(), kScriptUtf8.size()), "UTF-8");
    EXPECT_EQ(ve::detectCodepage("", 0), "");

    char out[16];
    // Two letters take 4 bytes in UTF-16, so 12 of the 16 are left. The next checks give an
    // explicit length because the result contains zero bytes, and expect the byte after the text
    // to be zero although the array starts uninitialised.
    EXPECT_EQ(ve::char_code_convert("utf-8", "utf-16le", "ab", 2, out, sizeof out), 12);
    EXPECT_EQ(std::string(out, 4), std::string("a\0b\0", 4));
    EXPECT_EQ(out[4], '\0');
    EXPECT_EQ(ve::char_code_convert("no-such-charset", "utf-8", "ab", 2, out, sizeof out), -1);
    EXPECT_EQ(ve::char_code_convert("utf-8", "latin1", "\xff", 1, out, sizeof out), -1);  // invalid input
    EXPECT_EQ(ve::char_code_convert("utf-8", "utf-8", "abcdef", 6, out, 3), -1);           // no room
    EXPECT_EQ(ve::char_code_convert("utf-8", "utf-8", "\xe4\xbd", 2, out, sizeof out), -1);  // incomplete

    std::string dir = lumettest::makeTempDir("subs");
    char buffer[8] = {};
    EXPECT_EQ(ve::saveFile((dir + "/f").c_str(), "hello", 5), 0);
    // Reads only 3 of the 5 bytes. The buffer was zeroed beforehand, so the text is terminated
    // without relying on the reader.
    EXPECT_EQ(ve::readFromFile((dir + "/f").c_str(), buffer, 3), 3);
    EXPECT_EQ(std::string(buffer), "hel");
    // Reading a missing file returns 0, whereas a failed save returns -1; callers cannot test both
    // in the same way.
    EXPECT_EQ(ve::readFromFile((dir + "/missing").c_str(), buffer, 3), 0);
    EXPECT_EQ(ve::saveFile((dir + "/no/f").c_str(), "x", 1), -1);
    EXPECT_EQ(ve::detectCodePageByFile(dir + "/missing"), "");

    // Bytes are widened one by one as signed values, not decoded: 0xe9 is 233, which becomes 233 -
    // 256 = -23. A null pointer gives an empty string.
    EXPECT_EQ(ve::GetWStringByChar("a\xe9"), (std::wstring{L'a', static_cast<wchar_t>(-23)}));
    EXPECT_EQ(ve::GetWStringByChar(nullptr), L"");
    EXPECT_EQ(ve::byteswap_ushort(0x1234), 0x3412);
}

// The largest rectangle of the target's shape is placed in the frame. A 1:1 target in 1920x1080 is
// limited by the height, giving 1080x1080 at x = (1920 - 1080) / 2 = 420. The target's size does
// not matter, only its ratio: 400x300 still grows to 1440x1080. A target width of 0 yields the
// whole frame.
TEST(SubtitlePreparation, SuitableRectFitsTheAspectInTheMiddle)
{
    struct Case {
        int w, h, tw, th;
        ve::Rect rect;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 1080, 1080, {420, 0, 1080, 1080}},
        {1080, 1920, 1920, 1080, {0, 657, 1080, 607}},
        {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
        {1920, 1080, 400, 300, {240, 0, 1440, 1080}},
        {640, 640, 160, 90, {0, 141, 640, 360}},
        {0, 1080, 16, 9, {0, 0, 0, 1080}},
        {1920, 1080, 0, 9, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        ve::Rect r = ve::GetSuitableRect(c.w, c.h, c.tw, c.th);
        EXPECT_EQ(std::vector<int>({r.x, r.y, r.width, r.height}),
                  std::vector<int>({c.rect.x, c.rect.y, c.rect.width, c.rect.height}))
            << c.w << "x" << c.h << " in " << c.tw << ":" << c.th;
    }
}

// Count of luma samples that differ from `y` by more than 40, and the
// topmost row where one does.
std::pair<int, int> changedLuma(const AVFrame* frame, uint8_t y)
{
    int changed = 0;
    // Starting at the height means an unchanged frame returns a row outside the picture. Rows are
    // stepped by linesize, which may be wider than the visible width because of padding.
    int top = frame->height;
    for (int row = 0; row < frame->height; ++row) {
        for (int col = 0; col < frame->width; ++col) {
            if (std::abs(frame->data[0][row * frame->linesize[0] + col] - y) > 40) {
                ++changed;
                top = std::min(top, row);
            }
        }
    }
    return {changed, top};
}

// Runs the prepared file and style through the real filter on plain grey frames, so a sample that
// moves away from 128 comes from the subtitle.
TEST(SubtitlePreparation, PreparedSrtBurnsIntoTheLowerThirdDuringItsCue)
{
    std::string dir = lumettest::makeTempDir("subs");
    std::string srt = dir + "/cue.srt";
    lumettest::writeFile(srt, "1\n00:00:00,000 --> 00:00:02,000\nHELLO WORLD\n\n");
    nlohmann::json doc = subtitleDoc(srt);
    doc["font_position"] = 8;  // bottom centre
    doc["text_attribute"]["font_name"] = "DejaVu Sans";
    Prepared p = prepare(doc);
    ASSERT_EQ(p.enable, 1);

    multimedia::VideoInfo info;
    info.frameRate = AVRational{25, 1};
    // With a time base of 1/25 the pts is simply the frame number at 25 frames a second, so the
    // cue's end at 2 s falls on pts 50.
    info.timeBase = AVRational{1, 25};
    info.pixelFormat = AV_PIX_FMT_YUV420P;
    info.width = 320;
    info.height = 240;
    multimedia::VideoFilter filter(info, {multimedia::VideoFilter::getSubtitlesInfo("subtitles", p.file, p.style, "")});
    ASSERT_TRUE(filter.isValid());
    for (int64_t pts : {0, 25, 49}) {  // 0, 1 and 1.96 s
        std::list<multimedia::FramePtr> out = filter.process2(lumettest::makeYuvFrame(320, 240, 128, 128, 128, pts));
        ASSERT_EQ(out.size(), 1u);
        auto [changed, top] = changedLuma(out.front().get(), 128);
        EXPECT_GT(changed, 200) << pts;
        // In a picture of 240 rows the lower third starts at row 160, so nothing may be drawn
        // above it.
        EXPECT_GE(top, 160) << pts;
    }
    // The first frame is at 51 / 25 = 2.04 s, just after the cue; the exact end, pts 50, is left
    // out. The same filter carries on with rising times, which shows that the text is cleared
    // again.
    for (int64_t pts : {51, 75, 200}) {
        std::list<multimedia::FramePtr> out = filter.process2(lumettest::makeYuvFrame(320, 240, 128, 128, 128, pts));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(changedLuma(out.front().get(), 128).first, 0) << pts;
    }
}

}  // namespace
