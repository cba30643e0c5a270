// The single calls and the export table of liblumetcore, seen through the C
// header only.
#include "multimedia/capi/cmediainterface.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every name of the C interface, by family.
const std::set<std::string> kExportTable = {
    "Transcoder_create", "Transcoder_destroy", "Transcoder_setCommonMessageCallback",
    "Transcoder_setCallback", "Transcoder_setCommonCallback", "Transcoder_start", "Transcoder_stop",
    "Transcoder_pause",
    "Transcoder2_create", "Transcoder2_destroy", "Transcoder2_addSrcConfig", "Transcoder2_clearSrcConfig",
    "Transcoder2_setDstConfig", "Transcoder2_setCallback", "Transcoder2_start", "Transcoder2_stop",
    "Transcoder2_pause", "Transcoder2_resume",
    "EditTranscoder_create", "EditTranscoder_destroy", "EditTranscoder_addSrcConfig",
    "EditTranscoder_clearSrcConfig", "EditTranscoder_setDstConfig", "EditTranscoder_setCallback",
    "EditTranscoder_start", "EditTranscoder_stop", "EditTranscoder_pause", "EditTranscoder_resume",
    "EditTranscoder_test1", "EditTranscoder_test2",
    "Gif_create", "Gif_destroy", "Gif_setCommonMessageCallback", "Gif_sourceAdd", "Gif_sourceReset",
    "Gif_start", "Gif_stop",
    "Merger_create", "Merger_destroy", "Merger_setCallback", "Merger_sourceAdd", "Merger_sourceReset",
    "Merger_start", "Merger_stop",
    "MediaInfo_getInfo", "MediaInfo_getShortDataEnd", "Snapshot_fast", "Snapshot_accurate", "CMedia_version", "CMediaWrapper_init",
    "CMediaWrapper_cleanup", "CMediaWrapper_prcessAllEvent", "Media_exportSubtitles", "Media_getInfo",
    "Voice2Text_setCallback", "Voice2Text_start", "Voice2Text_stop", "Spleeter_start", "Spleeter_stop",
    "VoiceDenoise_start", "VoiceDenoise_stop",
};

// Asks the dynamic loader which loaded object holds CMedia_version, so the tests inspect the
// library this process really runs against rather than a path fixed in the build. An empty result
// means the lookup failed; the name check in ExportTable then stops that test.
std::string libraryPath()
{
    Dl_info info{};
    // dladdr returns 0 on failure and non-zero on success, the reverse of most C calls.
    if (dladdr(reinterpret_cast<void*>(&CMedia_version), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return info.dli_fname;
}

// Collects the names in the dynamic symbol table through nm. A failing nm is recorded but does not
// stop the caller: it goes on with whatever was parsed, so an empty set shows up as every table
// entry missing.
std::set<std::string> definedDynamicSymbols(const std::string& library)
{
    lumettest::CommandResult result = lumettest::run({"/usr/bin/nm", "-D", "--defined-only", library});
    EXPECT_EQ(result.status, 0);
    std::set<std::string> names;
    std::istringstream lines(result.out);
    std::string line;
    while (std::getline(lines, line)) {
        // "<address> <type> <name>[@version]"
        std::istringstream fields(line);
        std::string address, type, name;
        // A line with fewer than three fields is skipped, so blank or odd output adds no name.
        if (fields >> address >> type >> name) {
            // Cuts a version suffix: "Gif_start@@V1" has its first '@' at 9 and becomes
            // "Gif_start". Without an '@', find gives npos and substr keeps the whole name.
            names.insert(name.substr(0, name.find('@')));
        }
    }
    return names;
}

TEST(ExportTable, LibraryExportsExactlyTheNamesOfTheTable)
{
    std::string library = libraryPath();
    // Had the interface been linked statically, dladdr would name the test program, and the
    // comparison below would run against the wrong symbols.
    ASSERT_NE(library.find("liblumetcore"), std::string::npos) << library;
    std::set<std::string> defined = definedDynamicSymbols(library);
    // The sets are compared in both directions, name by name, so a failure tells which symbol is
    // extra or missing. A new export therefore needs an entry in kExportTable too.
    for (const std::string& name : defined) {
        EXPECT_EQ(kExportTable.count(name), 1u) << "exported but not in the table: " << name;
    }
    for (const std::string& name : kExportTable) {
        EXPECT_EQ(defined.count(name), 1u) << "not exported: " << name;
    }
}

TEST(ExportTable, EngineLinesGoThroughTheOneProcessWideWriter)
{
    // The writer lives in liblumetbase, shared with the daemon; a copy inside
    // liblumetcore would let engine lines split the daemon's event lines.
    std::string library = libraryPath();
    // Without -D, nm lists the full symbol table, so a copy that is linked in but not exported is
    // also found. -C demangles the names, which the search for a qualified C++ name depends on.
    lumettest::CommandResult defined = lumettest::run({"/usr/bin/nm", "-C", "--defined-only", library});
    ASSERT_EQ(defined.status, 0);
    EXPECT_EQ(defined.out.find("multimedia::LineWriter"), std::string::npos);
}

// Fills every byte, padding included, so a field the call leaves alone stands out. With 0x5a, an
// untouched 32-bit field reads 1515870810 and cannot pass for a written 0 or -1.
CMediaInfoDetail filledWith(unsigned char byte)
{
    CMediaInfoDetail detail;
    std::memset(&detail, byte, sizeof detail);
    return detail;
}

TEST(MediaInfoGetInfo, VideoFileFillsBothHalvesWithCodecNumberAndSceneId)
{
    std::string path = lumettest::fixture("h264_aac_2s.mp4");
    CMediaInfoDetail detail = filledWith(0x5a);
    ASSERT_EQ(MediaInfo_getInfo(path.c_str(), &detail), 0);

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(detail.b_has_video_, 1);
    EXPECT_EQ(detail.b_has_audio_, 1);
    EXPECT_EQ(detail.format_, 2);
    EXPECT_EQ(detail.file_size_, static_cast<long long>(status.st_size));
    // The tolerance leaves room for whole audio frames: an AAC frame of 1024 samples at 44100 Hz
    // lasts about 23 ms, so 50 ms covers two.
    EXPECT_NEAR(detail.duration_, 2000, 50);
    EXPECT_EQ(detail.video_info_.codec_type_, 303);  // H.264
    // The record carries two numberings for one codec. This second one is what the job settings
    // take: 100 and 201 are also the values that the compression tests put in CVideoConfig and
    // CAudioConfig.
    EXPECT_EQ(detail.video_info_.external_codec_type_, 100);
    EXPECT_EQ(detail.video_info_.width_, 320);
    EXPECT_EQ(detail.video_info_.height_, 240);
    EXPECT_FLOAT_EQ(detail.video_info_.frame_rate_, 25.0f);
    EXPECT_GT(detail.video_info_.bitrate_, 0);
    EXPECT_EQ(detail.audio_info_.codec_type_, 401);  // AAC
    EXPECT_EQ(detail.audio_info_.external_codec_type_, 201);
    EXPECT_EQ(detail.audio_info_.channels_, 2);
    EXPECT_EQ(detail.audio_info_.sample_rate_, 44100);
    EXPECT_GT(detail.audio_info_.bitrate_, 0);
}

TEST(MediaInfoGetInfo, AudioFileHasNoVideoAndAnAudioFormat)
{
    std::string path = lumettest::fixture("mono_44100_1s.wav");
    CMediaInfoDetail detail = filledWith(0x5a);
    ASSERT_EQ(MediaInfo_getInfo(path.c_str(), &detail), 0);
    EXPECT_EQ(detail.b_has_video_, 0);
    EXPECT_EQ(detail.b_has_audio_, 1);
    EXPECT_EQ(detail.format_, 1);
    EXPECT_NEAR(detail.duration_, 1000, 50);
    // The half without a stream is still written: its fields become 0, and the external codec
    // number becomes -1 instead of keeping the filler.
    EXPECT_EQ(detail.video_info_.codec_type_, 0);
    EXPECT_EQ(detail.video_info_.external_codec_type_, -1);
    EXPECT_EQ(detail.video_info_.width_, 0);
    EXPECT_EQ(detail.audio_info_.codec_type_, 403);  // PCM 16-bit
    EXPECT_EQ(detail.audio_info_.external_codec_type_, 204);
    EXPECT_EQ(detail.audio_info_.channels_, 1);
}

TEST(MediaInfoGetInfo, FailureLeavesTheRecordUntouched)
{
    std::string textFile = lumettest::makeTempDir("info") + "/notes.mp4";
    lumettest::writeFile(textFile, "not a media file\n");
    struct Case {
        const char* name;
        const char* path;
    } cases[] = {
        {"text file", textFile.c_str()},
        {"missing file", "/nonexistent/clip.mp4"},
        {"null path", nullptr},
    };
    for (const Case& c : cases) {
        CMediaInfoDetail detail = filledWith(0x5a);
        CMediaInfoDetail before = detail;
        EXPECT_EQ(MediaInfo_getInfo(c.path, &detail), -1) << c.name;
        // The comparison covers the whole record, so a partial fill before the failure is noticed
        // whichever field it touched.
        EXPECT_EQ(std::memcmp(&detail, &before, sizeof detail), 0) << c.name;
    }
    // Here the file is good and only the record is null, so -1 can only come from the check of the
    // output pointer.
    EXPECT_EQ(MediaInfo_getInfo(lumettest::fixture("h264_aac_2s.mp4").c_str(), nullptr), -1);
}

TEST(SingleCalls, VersionIsOneStaticTextAndTheHooksDoNothing)
{
    const char* first = CMedia_version();
    const char* second = CMedia_version();
    EXPECT_STREQ(first, "v2.0.0");
    // This compares addresses, not text: both calls must return the same storage.
    EXPECT_EQ(first, second);
    CMediaWrapper_init();
    CMediaWrapper_prcessAllEvent();
    CMediaWrapper_cleanup();
    EditTranscoder_test1();
    EXPECT_EQ(Media_getInfo(), 0);
}

}  // namespace
