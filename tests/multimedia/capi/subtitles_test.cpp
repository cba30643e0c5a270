// The subtitle export seen through the C header, as the daemon calls it.
#include "multimedia/capi/cmediainterface.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The four texts of a request, kept alive for the call; by default into a
// fresh folder.
struct Request {
    // The default folder is evaluated for each construction, so two requests don't share one. A
    // folder passed in is not created here; the test must make it when it has to exist.
    explicit Request(std::string source, std::string folder = lumettest::makeTempDir("subs"))
        : src(std::move(source)), dstDir(std::move(folder))
    {
    }

    std::string src;
    std::string dstDir;
    // The export adds the stream's index and the type to this, so the defaults give track_0.srt,
    // track_1.srt and so on.
    std::string dstName = "track";
    std::string type = "srt";

    // The pointers refer to this request's own strings: call it after the last change to a member,
    // and keep the request alive while the config is in use.
    CExportSubtitlesConfig config()
    {
        return {src.data(), dstDir.data(), dstName.data(), type.data()};
    }
};

// Caller buffers with guard bytes past the announced capacity.
struct Buffers {
    // A capacity of 64 gives a vector of 80 bytes, the last 16 of which the export must not touch.
    static constexpr int kGuard = 16;
    std::vector<char> folder;
    std::vector<char> names;
    CExportSubtitlesResult result{};

    // Both buffers are filled with 'Z' throughout, so any byte written shows, a terminating NUL
    // included.
    Buffers(int folderMax, int namesMax)
        : folder(static_cast<size_t>(folderMax + kGuard), 'Z'), names(static_cast<size_t>(namesMax + kGuard), 'Z')
    {
        // The count starts at -7, which no successful export gives, so a test can tell a count
        // left alone from a count of 0. The pointers refer to this object's own vectors.
        result = {-7, folder.data(), folderMax, names.data(), namesMax};
    }

    // Reads up to the first NUL, and the fill has none: call it only after an export that wrote
    // the text.
    std::string folderText() const { return std::string(folder.data()); }
    std::string namesText() const { return std::string(names.data()); }

    // Covers the whole vectors, guard bytes included, so it doesn't depend on the capacities in
    // the result.
    bool untouched() const
    {
        auto isGuard = [](char c) { return c == 'Z'; };
        return std::all_of(folder.begin(), folder.end(), isGuard) && std::all_of(names.begin(), names.end(), isGuard);
    }

    // Takes the capacities from the result as it stands now. They must not be negative, or the
    // scan would begin before the buffer.
    bool guardsKept() const
    {
        auto kept = [](const std::vector<char>& buffer, int capacity) {
            return std::all_of(buffer.begin() + capacity, buffer.end(), [](char c) { return c == 'Z'; });
        };
        return kept(folder, result.dst_dir_max) && kept(names, result.dst_name_max);
    }
};

// Gives paths relative to the folder, sorted because directory iteration has no fixed order.
// Folders are not listed, so one holding only empty subfolders gives an empty list; a folder that
// doesn't exist throws.
std::vector<std::string> filesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

int exportSubtitles(Request& request, Buffers& buffers)
{
    CExportSubtitlesConfig config = request.config();
    // What the export prints is caught and dropped. The capture has to be ended before the next
    // one begins, as GoogleTest allows only one at a time.
    testing::internal::CaptureStderr();
    int rc = Media_exportSubtitles(&config, &buffers.result);
    testing::internal::GetCapturedStderr();
    return rc;
}

TEST(ExportSubtitles, EachSubtitleStreamBecomesAFileOfItsOwn)
{
    Request request(lumettest::fixture("srt_and_ass_subtitles_2s.mkv"));
    Buffers buffers(4096, 4096);

    ASSERT_EQ(exportSubtitles(request, buffers), 0);
    EXPECT_EQ(buffers.result.count, 2);
    EXPECT_EQ(buffers.folderText(), request.dstDir);
    EXPECT_EQ(buffers.namesText(), R"(["track_0.srt","track_1.srt"])");
    // The full list is compared, so a stray extra file fails the test too.
    EXPECT_EQ(filesUnder(request.dstDir), (std::vector<std::string>{"track_0.srt", "track_1.srt"}));
    EXPECT_NE(lumettest::readFile(request.dstDir + "/track_0.srt").find("Hello from the first track"),
              std::string::npos);
    // The ASS dialogue is written as SubRip.
    std::string second = lumettest::readFile(request.dstDir + "/track_1.srt");
    EXPECT_NE(second.find("Greetings from the second track"), std::string::npos);
    // The comma before the milliseconds is SubRip's form; ASS writes a dot and hundredths.
    EXPECT_NE(second.find("00:00:00,000 --> 00:00:01,500"), std::string::npos);
    EXPECT_TRUE(buffers.guardsKept());
}

TEST(ExportSubtitles, MovTextAndOtherSubtitleFormats)
{
    struct Case {
        const char* fixture;
        const char* type;
        const char* marker;  // what the format writes around the dialogue
    } cases[] = {
        {"mov_text_subtitle_2s.mp4", "srt", "00:00:00,000 --> 00:00:01,500"},
        {"mov_text_subtitle_2s.mp4", "vtt", "WEBVTT"},
        {"srt_and_ass_subtitles_2s.mkv", "ass", "[Events]"},
    };
    for (const Case& c : cases) {
        Request request(lumettest::fixture(c.fixture));
        request.dstName = "clip name";
        request.type = c.type;
        Buffers buffers(4096, 4096);

        ASSERT_EQ(exportSubtitles(request, buffers), 0) << c.fixture << " " << c.type;
        // Only the first stream's file is read, since the Matroska source has two streams and the
        // MP4 one; the count is checked against the names below.
        std::string first = "clip name_0." + std::string(c.type);
        std::string text = lumettest::readFile(request.dstDir + "/" + first);
        EXPECT_NE(text.find("Hello from the first track"), std::string::npos) << c.type;
        EXPECT_NE(text.find(c.marker), std::string::npos) << c.type;
        nlohmann::json names = nlohmann::json::parse(buffers.namesText());
        ASSERT_EQ(names.size(), static_cast<size_t>(buffers.result.count));
        EXPECT_EQ(names[0], first);
    }
}

// The export returns `rc` and `count`, and leaves the caller's buffers and
// the folder as they were.
void expectNothingWritten(Request& request, int rc, int count)
{
    Buffers buffers(64, 64);
    EXPECT_EQ(exportSubtitles(request, buffers), rc);
    // A count of -7 here means the export never set it, while 0 means it found no streams.
    EXPECT_EQ(buffers.result.count, count);
    EXPECT_TRUE(buffers.untouched());
    // The request's folder must exist by now, or the listing throws.
    EXPECT_TRUE(filesUnder(request.dstDir).empty());
}

TEST(ExportSubtitles, FileWithoutSubtitlesWritesNothing)
{
    Request request(lumettest::fixture("h264_aac_2s.mp4"));
    // Having nothing to export is a success: the count is set to 0, but neither text is written.
    expectNothingWritten(request, 0, 0);
}

TEST(ExportSubtitles, SourceThatIsMissingOrNotMediaFails)
{
    std::string folder = lumettest::makeTempDir("subs");
    std::string notMedia = folder + "/notes.mkv";
    // This file lies outside the folder the request exports to, so it doesn't upset the check that
    // nothing was written.
    lumettest::writeFile(notMedia, "not a media file\n");
    struct Case {
        std::string src;
        int rc;
    } cases[] = {
        {folder + "/missing.mkv", -10},
        {notMedia, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.src);
        Request request(c.src);
        expectNothingWritten(request, c.rc, -7);
    }
}

TEST(ExportSubtitles, NamesThatWouldLeaveTheFolderAreRefused)
{
    // The cases cover separators and dot names in either text, empty texts, a type that is no
    // format, one that is a format but not for subtitles, and a name that is not valid UTF-8.
    struct Case {
        const char* name;
        const char* type;
    } cases[] = {
        {"../escape", "srt"}, {"sub/track", "srt"}, {"/tmp/track", "srt"}, {"..", "srt"}, {".", "srt"},
        {"", "srt"},          {"track", "srt/../x"}, {"track", ".."},       {"track", ""},  {"track", "exe"},
        {"track", "wav"},     {"bad\xff", "srt"},
    };
    for (const Case& c : cases) {
        // The destination is one level below the parent, so "../escape" would land in the parent,
        // where the listing below would find it.
        std::string parent = lumettest::makeTempDir("subs");
        Request request(lumettest::fixture("srt_and_ass_subtitles_2s.mkv"), parent + "/out");
        // With "sub" in place, "sub/track" can't fail merely for want of its folder.
        fs::create_directories(request.dstDir + "/sub");
        request.dstName = c.name;
        request.type = c.type;
        Buffers buffers(64, 64);

        EXPECT_EQ(exportSubtitles(request, buffers), -10) << c.name << " " << c.type;
        EXPECT_TRUE(buffers.untouched()) << c.name << " " << c.type;
        EXPECT_TRUE(filesUnder(parent).empty()) << c.name << " " << c.type;
    }
}

TEST(ExportSubtitles, DestinationThatIsTheSourceIsRefused)
{
    // A subtitle file has one subtitle stream; its export would be written
    // over it under another spelling of the same path.
    std::string folder = lumettest::makeTempDir("subs");
    std::string text = "1\n00:00:00,000 --> 00:00:01,000\nOriginal words\n\n";
    lumettest::writeFile(folder + "/track_0.srt", text);
    // The default name and type make the output folder/./track_0.srt, which is the source itself.
    Request request(folder + "/track_0.srt", folder + "/.");
    Buffers buffers(64, 64);

    EXPECT_EQ(exportSubtitles(request, buffers), -10);
    EXPECT_EQ(lumettest::readFile(request.src), text);
    EXPECT_TRUE(buffers.untouched());
}

TEST(ExportSubtitles, SmallResultBuffersTakeTheirCapacityLessOneAndANul)
{
    // A capacity of 10 leaves nine characters and a NUL, so the names read ["track_0; a capacity
    // of 1 leaves just the NUL. Zero or a negative capacity must leave the buffer alone.
    struct Case {
        int folderMax;
        int namesMax;
    } cases[] = {{10, 10}, {1, 1}, {0, 0}, {-3, 5}};
    for (const Case& c : cases) {
        Request request(lumettest::fixture("srt_and_ass_subtitles_2s.mkv"));
        // The vectors are sized from the clamped capacities, and the raw ones, such as -3, are
        // then put in the result for the export to see.
        Buffers buffers(std::max(c.folderMax, 0), std::max(c.namesMax, 0));
        buffers.result.dst_dir_max = c.folderMax;
        buffers.result.dst_name_max = c.namesMax;

        ASSERT_EQ(exportSubtitles(request, buffers), 0) << c.folderMax << "/" << c.namesMax;
        EXPECT_EQ(buffers.result.count, 2);
        std::string names = R"(["track_0.srt","track_1.srt"])";
        if (c.folderMax > 0) {
            EXPECT_EQ(buffers.folderText(), request.dstDir.substr(0, static_cast<size_t>(c.folderMax - 1)));
        } else {
            // With no capacity, the first byte is already a guard byte.
            EXPECT_EQ(buffers.folder[0], 'Z');
        }
        if (c.namesMax > 0) {
            EXPECT_EQ(buffers.namesText(), names.substr(0, static_cast<size_t>(c.namesMax - 1)));
        } else {
            EXPECT_EQ(buffers.names[0], 'Z');
        }
        // The guard check uses these as offsets, so -3 has to become 0 first.
        buffers.result.dst_dir_max = std::max(c.folderMax, 0);
        buffers.result.dst_name_max = std::max(c.namesMax, 0);
        EXPECT_TRUE(buffers.guardsKept());
    }
}

TEST(ExportSubtitles, NullBuffersWithCapacityAreLeftAlone)
{
    Request request(lumettest::fixture("mov_text_subtitle_2s.mp4"));
    CExportSubtitlesConfig config = request.config();
    // Null buffers don't fail the export, and the count is still delivered in place of the -7.
    CExportSubtitlesResult result{-7, nullptr, 100, nullptr, 100};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Media_exportSubtitles(&config, &result), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.count, 1);
}

TEST(ExportSubtitles, NamesLongerThanTheirLimitAreNotGiven)
{
    // Nine names of 246 bytes: a JSON text of more than 2047 bytes.
    Request request(lumettest::fixture("nine_srt_subtitles.mkv"));
    // With "_0.srt" a name has 246 bytes. Nine of them in quotes, with eight commas and two
    // brackets, make 2242 bytes, which the 4096-byte buffer could hold, so the caller's capacity
    // is not what stops them.
    request.dstName = std::string(240, 'n');
    Buffers buffers(4096, 4096);

    EXPECT_EQ(exportSubtitles(request, buffers), -4);
    // Despite the error code, the files, the count and the folder text are all delivered; only the
    // names are held back.
    EXPECT_EQ(buffers.result.count, 9);
    EXPECT_EQ(buffers.folderText(), request.dstDir);
    EXPECT_EQ(buffers.names[0], 'Z');
    EXPECT_EQ(filesUnder(request.dstDir).size(), 9u);
}

TEST(ExportSubtitles, FolderTextOf2048BytesIsRefused)
{
    // The slash and 2047 letters make exactly 2048 bytes.
    Request request(lumettest::fixture("srt_and_ass_subtitles_2s.mkv"), "/" + std::string(2047, 'd'));
    Buffers buffers(64, 64);
    EXPECT_EQ(exportSubtitles(request, buffers), -10);
    EXPECT_TRUE(buffers.untouched());
}

TEST(ExportSubtitles, FolderThatCannotBeWrittenFailsTheRun)
{
    // The subfolder is never created. That fails with -3 when the run tries to write, unlike the
    // -10 given to a request refused for its texts.
    Request request(lumettest::fixture("srt_and_ass_subtitles_2s.mkv"), lumettest::makeTempDir("subs") + "/missing");
    Buffers buffers(64, 64);
    EXPECT_EQ(exportSubtitles(request, buffers), -3);
    EXPECT_EQ(buffers.result.count, -7);
    EXPECT_TRUE(buffers.untouched());
}

TEST(ExportSubtitles, NullRecordsAndStringsGiveMinusOne)
{
    Request request(lumettest::fixture("srt_and_ass_subtitles_2s.mkv"));
    Buffers buffers(64, 64);
    CExportSubtitlesConfig config = request.config();
    // These calls go straight to the export, because the helper always passes two records that are
    // not null.
    EXPECT_EQ(Media_exportSubtitles(nullptr, &buffers.result), -1);
    EXPECT_EQ(Media_exportSubtitles(&config, nullptr), -1);
    for (char* CExportSubtitlesConfig::*member : {&CExportSubtitlesConfig::src, &CExportSubtitlesConfig::dst_dir,
                                                  &CExportSubtitlesConfig::dst_name,
                                                  &CExportSubtitlesConfig::subtitles_type}) {
        // Each pass starts from a full config and clears one text, so each of the four is shown to
        // be required by itself.
        CExportSubtitlesConfig partial = request.config();
        partial.*member = nullptr;
        EXPECT_EQ(Media_exportSubtitles(&partial, &buffers.result), -1);
    }
    // One set of buffers served every call above, so this covers them all.
    EXPECT_TRUE(buffers.untouched());
    EXPECT_TRUE(filesUnder(request.dstDir).empty());
}

}  // namespace
