/*
 * Checks how the cause of a failed job is worked out afterwards from its source and output paths
 * alone. Each test first builds the faulty state on a real file system, then calls
 * DiagnoseJobFailure and compares the reason and, where a source is to blame, the file named. The
 * cause then goes into the event's JSON through AddFailureCause. Faults that need a special disk
 * are made with mounts, which takes root's rights.
 */
#include "service/app/common/failurereason.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "multimedia/capi/cmediainterface.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/sdkmng.h"
#include "support/testsupport.h"

namespace {

using common::FailureReason;

// The two paths a case hands to the diagnosis. Neither has to exist, since a missing one is often
// the point of the case.
struct Files {
    std::string source;
    std::string output;
};

// What the files of a failed job show, on folders made for each case; a
// failure whose files look fine is the media's or the engine's.
TEST(FailureReason, TheFilesTellWhyAJobFailed)
{
    // The real probe is needed here: notes.mp4 and clip.mp4 both exist and can be opened, and what
    // tells them apart is their content.
    CMediaWrapper_init();
    ortam_sdk::UseEngineProbeAndSnapshot();
    struct Case {
        const char* what;
        // A function rather than finished paths, so that each case builds its files in its own new
        // folder when the loop reaches it.
        std::function<Files(const std::string& folder)> make;
        FailureReason expected;
        // When false, the cause must carry an empty file name, as the fault lies with the output
        // or is not known.
        bool namesSource;
    };
    // Gives a case a sound source, so that whatever is wrong must be on the output side.
    auto clip = [](const std::string& folder) {
        const std::string source = folder + "/clip.mp4";
        std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), source);
        return source;
    };
    // A source below a regular file fails with "not a directory" instead of "no such file", yet
    // counts as missing too. The two long names lie on either side of the usual Linux limit of 255
    // bytes: 251 + 4 for ".mp4" is exactly 255 and fits, 300 + 4 is 304 and does not.
    const Case cases[] = {
        {"a source deleted", [](const std::string& f) { return Files{f + "/gone.mp4", f + "/out.mp4"}; },
         FailureReason::SourceMissing, true},
        {"a source under a file", [&](const std::string& f) { return Files{clip(f) + "/in.mp4", f + "/out.mp4"}; },
         FailureReason::SourceMissing, true},
        {"a folder as the source",
         [](const std::string& f) {
             // The path exists, so the source is not missing; it just cannot be read as media.
             std::filesystem::create_directory(f + "/folder.mp4");
             return Files{f + "/folder.mp4", f + "/out.mp4"};
         },
         FailureReason::SourceUnreadable, true},
        {"a source that is no media",
         [](const std::string& f) {
             lumettest::writeFile(f + "/notes.mp4", "not a video, only words\n");
             return Files{f + "/notes.mp4", f + "/out.mp4"};
         },
         FailureReason::SourceUnreadable, true},
        {"an empty source",
         [](const std::string& f) {
             lumettest::writeFile(f + "/empty.mp4", "");
             return Files{f + "/empty.mp4", f + "/out.mp4"};
         },
         FailureReason::SourceUnreadable, true},
        {"the output folder deleted", [&](const std::string& f) { return Files{clip(f), f + "/gone/out.mp4"}; },
         FailureReason::OutputFolderMissing, false},
        {"a file where the output folder was",
         [&](const std::string& f) {
             // Something does exist at the folder's path, but no file can be put below it, so the
             // folder counts as missing.
             lumettest::writeFile(f + "/drive", "x");
             return Files{clip(f), f + "/drive/out.mp4"};
         },
         FailureReason::OutputFolderMissing, false},
        // The kernel's own folders have no free space to measure, and no
        // file can be made in them.
        {"an output folder linked to /proc",
         [&](const std::string& f) {
             // The link keeps the output path inside the test's folder while the real target is
             // /proc. A free space of zero there must not be taken for a full disk, which would
             // give NoSpace.
             std::filesystem::create_directory_symlink("/proc", f + "/proc");
             return Files{clip(f), f + "/proc/out.mp4"};
         },
         FailureReason::OutputFolderReadOnly, false},
        {"an output folder linked to /sys",
         [&](const std::string& f) {
             std::filesystem::create_directory_symlink("/sys", f + "/sys");
             return Files{clip(f), f + "/sys/out.mp4"};
         },
         FailureReason::OutputFolderReadOnly, false},
        // The partial name the output is first written under fits too.
        {"an output name as long as a folder holds",
         [&](const std::string& f) { return Files{clip(f), f + "/" + std::string(251, 'n') + ".mp4"}; },
         FailureReason::Unknown, false},
        {"an output name far too long",
         [&](const std::string& f) { return Files{clip(f), f + "/" + std::string(300, 'n') + ".mp4"}; },
         FailureReason::NameTooLong, false},
        {"files that look fine", [&](const std::string& f) { return Files{clip(f), f + "/out.mp4"}; },
         FailureReason::Unknown, false},
    };
    for (const Case& c : cases) {
        const Files files = c.make(lumettest::makeTempDir("reason"));
        const common::FailureCause cause = common::DiagnoseJobFailure({files.source}, files.output);
        // Expectations rather than assertions, so one wrong case does not hide those after it; the
        // text in what tells which one failed.
        EXPECT_EQ(cause.reason, c.expected) << c.what;
        EXPECT_EQ(cause.file, c.namesSource ? files.source : "") << c.what;
    }
    ortam_sdk::SetMediaInfoEngine(nullptr);
}

// A merge names the first of its sources that is at fault; the event's data
// carries the reason's key and that source, and nothing when none is known.
TEST(FailureReason, AMergeNamesTheSourceAtFaultInItsEvent)
{
    const std::string folder = lumettest::makeTempDir("merge");
    // This file exists, so it is not blamed here although its bytes are no media. Both two.mp4 and
    // three.mp4 are absent, and the earlier one is named.
    lumettest::writeFile(folder + "/one.mp4", std::string(4096, 'x'));
    const common::FailureCause cause = common::DiagnoseJobFailure(
        {folder + "/one.mp4", folder + "/two.mp4", folder + "/three.mp4"}, folder + "/m.mp4");
    EXPECT_EQ(cause.reason, FailureReason::SourceMissing);
    EXPECT_EQ(cause.file, folder + "/two.mp4");

    // The cause is added to an object that already has a key, and that key must survive.
    nlohmann::json data = {{"status", 5}};
    common::AddFailureCause(data, cause);
    EXPECT_EQ(data, (nlohmann::json{
                        {"status", 5}, {"reason", "source_missing"}, {"reason_file", folder + "/two.mp4"}}));
    // Comparing the dumped text shows that an unknown cause adds no key at all, not even an empty
    // one.
    nlohmann::ordered_json unknown = {{"status", 5}};
    common::AddFailureCause(unknown, common::FailureCause{});
    EXPECT_EQ(unknown.dump(), R"({"status":5})");
    // Starts as a JSON null, which turns into an object with the first key. No reason_file
    // appears, because the cause names no file.
    nlohmann::json folderGone;
    common::AddFailureCause(folderGone, {FailureReason::OutputFolderMissing, ""});
    EXPECT_EQ(folderGone, (nlohmann::json{{"reason", "output_folder_missing"}}));
}

// The output folder on a disk of its own: read-only, or full to the last
// byte. Such disks are made in a mount namespace of this test's own.
TEST(FailureReasonOnDisks, AReadOnlyOrFullOutputFolderIsNamed)
{
    const std::string folder = lumettest::makeTempDir("disks");
    const std::string source = folder + "/clip.mp4";
    std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), source);
    const std::string readOnly = folder + "/readonly";
    const std::string full = folder + "/full";
    std::filesystem::create_directory(readOnly);
    std::filesystem::create_directory(full);
    // The order matters: unshare first gives the process its own mount table, then the recursive
    // switch to private keeps the mounts below from spreading back to the system, where "/" is
    // often shared.
    ASSERT_TRUE(unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        << "no mount namespace of its own can be made here: this test needs root's mount rights";
    // Binding the folder onto itself makes it a mount point, which a remount requires.
    ASSERT_EQ(mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr), 0);
    // Linux ignores the read-only flag on the first bind, hence this second call. Plain permission
    // bits would not do, as root may write in spite of them.
    ASSERT_EQ(mount(nullptr, readOnly.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
    ASSERT_EQ(mount("tmpfs", full.c_str(), "tmpfs", 0, "size=4m"), 0);
    std::FILE* filler = std::fopen((full + "/filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, '\0');
    // Writes until the first short count, which means the disk took no more. With 4096-byte blocks
    // a 4 MiB disk is full after at most 1024 of them.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);

    EXPECT_EQ(common::DiagnoseJobFailure({source}, readOnly + "/out.mp4").reason, FailureReason::OutputFolderReadOnly);
    EXPECT_EQ(common::DiagnoseJobFailure({source}, full + "/out.mp4").reason, FailureReason::NoSpace);
    // Only the filler goes, while source and output path stay the same, so the change from NoSpace
    // to Unknown can come from nothing but the freed space.
    std::filesystem::remove(full + "/filler");
    EXPECT_EQ(common::DiagnoseJobFailure({source}, full + "/out.mp4").reason, FailureReason::Unknown);

    // A tmpfs without a size limit counts no blocks, yet takes files.
    const std::string unbounded = folder + "/unbounded";
    std::filesystem::create_directory(unbounded);
    // For tmpfs, size=0 means no limit, and the system then reports zero blocks in total and zero
    // free. Looking at the free count alone would call this disk full.
    ASSERT_EQ(mount("tmpfs", unbounded.c_str(), "tmpfs", 0, "size=0"), 0);
    EXPECT_EQ(common::DiagnoseJobFailure({source}, unbounded + "/out.mp4").reason, FailureReason::Unknown);
    // Whatever the diagnosis tries in the folder to see if it takes files, nothing may be left
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(unbounded));
}

}  // namespace
