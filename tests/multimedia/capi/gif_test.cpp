// GIF jobs driven through the C header only, as the daemon drives them:
// sources added one call at a time, a CGifMakerConfig at start, reports
// through a CommonMessageCallback whose handle is the job id.
#include "multimedia/capi/cmediainterface.h"

#include "support/commonmessages.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A final message has type 0 and value1 0. The opening report also has type 0 but carries value1
// 1, so it is not counted. The outcome is in value2: the tests below expect 100 for a finished
// job, 101 for a stopped one and 102 when the mark picture cannot be read.
struct Message : lumettest::CommonMessage {
    bool isFinal() const { return type == 0 && value1 == 0; }
};

// Every message of every job, by the handle it carried.
class Messages {
public:
    static Messages& instance()
    {
        // A function-local static is built once, even when threads race to the first call, and
        // lives until the program exits. Callbacks therefore have a target however early a test
        // returns.
        static Messages messages;
        return messages;
    }

    // Static, so that its address fits the plain C callback type. With no object passed in, it
    // reaches the shared store through instance() and files each message under its handle.
    static void callback(int type, int value1, int value2, float progress, const char* text, int handle)
    {
        Messages& self = instance();
        {
            std::lock_guard<std::mutex> lock(self.mutex_);
            Message message;
            message.fill(type, value1, value2, progress, text, handle);
            self.byHandle_[handle].push_back(message);
        }
        // Notified after the lock is released, so a woken waiter can take the mutex at once.
        self.changed_.notify_all();
    }

    // Returns a copy, so callers can walk it while further messages arrive. The lookup inserts an
    // empty list for a handle not seen before, which changes the map and so needs the lock even
    // for a read.
    std::vector<Message> of(int handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return byHandle_[handle];
    }

    // Waits until the job has sent `count` final messages (one per run).
    bool waitForFinal(int handle, size_t count = 1)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate recounts the whole history under the lock, so finals that came before the
        // wait began count too. History is not cleared between runs: a second run of the same job
        // has to be awaited with count 2, since 1 is already met. After 120 seconds the result is
        // false.
        return changed_.wait_for(lock, std::chrono::seconds(120), [&] {
            size_t finals = 0;
            for (const Message& message : byHandle_[handle]) {
                finals += message.isFinal() ? 1 : 0;
            }
            return finals >= count;
        });
    }

    bool waitForProgress(int handle)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(120), [&] {
            for (const Message& message : byHandle_[handle]) {
                // A progress report of exactly 0 does not count; the caller wants proof that work
                // has moved on.
                if (message.type == 2 && message.progress > 0) {
                    return true;
                }
            }
            return false;
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, std::vector<Message>> byHandle_;
};

// Works on a snapshot and does not wait. Callers that use back() on the result must first have
// waited for a final message, or the vector may be empty.
std::vector<Message> finalsOf(int id)
{
    std::vector<Message> finals;
    for (const Message& message : Messages::instance().of(id)) {
        if (message.isFinal()) {
            finals.push_back(message);
        }
    }
    return finals;
}

// The record as the daemon fills it; the strings live in the test.
struct GifSettings {
    // The record holds raw pointers into these strings. They must stay in place while the record
    // is in use, and a copied record still points into the strings of the object it came from.
    std::string destination;
    std::string markPath;
    std::string text = "unused";
    // Value-initialised, so fields the constructor leaves out start at zero; has_picture_mark is
    // therefore 0 until setMark is called.
    CGifMakerConfig record{};

    // The tests pass inType 0 for a clip job and 1 for a picture job. The defaults describe a
    // small clip job: the range 0 to 1000 at 10 frames per second comes to about 10 frames.
    GifSettings(unsigned inType, std::string dst) : destination(std::move(dst))
    {
        record.m_inType = inType;
        record.pDst = destination.data();
        record.width_ = 160;
        record.height_ = 120;
        record.fps_ = 10;
        record.begin_ = 0;
        record.end_ = 1000;
        record.duration_ = 0.5f;
        record.text_wm_info_.pText = text.data();
        record.pic_wm_info_.pPicFullPath = markPath.data();
    }

    void setMark(int has, const std::string& path, int x, int y)
    {
        markPath = path;
        record.pic_wm_info_.has_picture_mark = has;
        // Taken again after the assignment, because a longer path can move the string's buffer and
        // leave the old pointer dangling.
        record.pic_wm_info_.pPicFullPath = markPath.data();
        record.pic_wm_info_.x_ = x;
        record.pic_wm_info_.y_ = y;
    }
};

// Uses the packet count of the first stream as the frame count, and gives 0 when no stream was
// found.
size_t gifFrames(const std::string& path)
{
    std::vector<long> counts = lumettest::packetCounts(path);
    return counts.empty() ? 0 : static_cast<size_t>(counts.front());
}

// A job with its callback, destroyed at the end.
class GifJob {
public:
    // The user data 7 differs from the handle rule under test, so a mix-up would show. EXPECT is
    // used because gtest's ASSERT macros return from the function, which a constructor does not
    // allow.
    GifJob() : id_(Gif_create()) { EXPECT_EQ(Gif_setCommonMessageCallback(id_, &Messages::callback, 7), 0); }
    // Runs on early returns from a failed ASSERT as well, so a job does not outlive its test.
    ~GifJob() { Gif_destroy(id_); }
    // A copy would destroy the same id a second time.
    GifJob(const GifJob&) = delete;
    GifJob& operator=(const GifJob&) = delete;

    int id() const { return id_; }

private:
    int id_;
};

// Ids are compared relative to the first one, since other tests in the same process draw from the
// same sequence. If first is 4, second is 5 and third is 6, although 4 was freed in between.
TEST(GifInterface, IdsCountOnAcrossDestroys)
{
    const int first = Gif_create();
    const int second = Gif_create();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Gif_destroy(first), 0);
    const int third = Gif_create();
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(Gif_destroy(second), 0);
    EXPECT_EQ(Gif_destroy(third), 0);
}

TEST(GifInterface, UnknownIdsAndMissingRecordsAreRefused)
{
    // Creating and destroying a job yields an id that is certainly unknown by now. Destroying it
    // again still returns 0, while the callback, start and stop calls return -1.
    const int gone = Gif_create();
    ASSERT_EQ(Gif_destroy(gone), 0);
    GifSettings settings(1, lumettest::makeTempDir("gif") + "/out.gif");

    EXPECT_EQ(Gif_setCommonMessageCallback(gone, &Messages::callback, 0), -1);
    EXPECT_EQ(Gif_start(gone, &settings.record), -1);
    EXPECT_EQ(Gif_stop(gone), -1);
    EXPECT_EQ(Gif_destroy(gone), 0);
    Gif_sourceAdd(gone, lumettest::fixture("picture_blue_160x120.png").c_str());
    Gif_sourceReset(gone);

    GifJob job;
    Gif_sourceAdd(job.id(), nullptr);
    // A valid picture is added so that the two refusals below come from the missing record and the
    // missing destination, not from an empty source list.
    Gif_sourceAdd(job.id(), lumettest::fixture("picture_blue_160x120.png").c_str());
    EXPECT_EQ(Gif_start(job.id(), nullptr), -1);
    settings.record.pDst = nullptr;
    EXPECT_EQ(Gif_start(job.id(), &settings.record), -1);
    // Nothing was started.
    EXPECT_EQ(Gif_stop(job.id()), 0);
    // Leaves time for a stray report to arrive before the history is checked for being empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Messages::instance().of(job.id()).empty());
}

TEST(GifInterface, ClipJobReportsCarryTheJobIdAsHandle)
{
    GifJob job;
    const std::string destination = lumettest::makeTempDir("gif") + "/clip.gif";
    Gif_sourceAdd(job.id(), lumettest::fixture("h264_aac_2s.mp4").c_str());
    GifSettings settings(0, destination);
    ASSERT_EQ(Gif_start(job.id(), &settings.record), 0);
    ASSERT_TRUE(Messages::instance().waitForFinal(job.id()));

    std::vector<Message> all = Messages::instance().of(job.id());
    // At least three messages guarantee that the loop below checks one or more progress reports
    // between the first and the last.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.front().type, 0);
    EXPECT_EQ(all.front().value1, 1);
    EXPECT_EQ(all.front().value2, 1);
    EXPECT_EQ(all.front().text, "Processing\n");
    for (size_t i = 1; i + 1 < all.size(); ++i) {
        EXPECT_EQ(all[i].type, 2);
        EXPECT_EQ(all[i].value1, -1);
        EXPECT_EQ(all[i].value2, -1);
        EXPECT_EQ(all[i].text, "Gif Progress\n");
    }
    const Message& last = all.back();
    EXPECT_TRUE(last.isFinal());
    EXPECT_EQ(last.value2, 100);
    EXPECT_EQ(last.text, "Gif proc complete\n");
    for (const Message& message : all) {
        // Registered with user data 7; the handle is still the job id.
        EXPECT_EQ(message.handle, job.id());
    }
    // The range of 1000 milliseconds at 10 frames per second gives 10 frames; a deviation of up to
    // 2 is accepted.
    EXPECT_NEAR(static_cast<double>(gifFrames(destination)), 10.0, 2.0);
}

TEST(GifInterface, SourcesAddUpUntilResetAndPictureJobsIgnoreClipSettings)
{
    GifJob job;
    const std::string folder = lumettest::makeTempDir("gif");
    const std::string picture = lumettest::fixture("picture_blue_160x120.png");
    Gif_sourceAdd(job.id(), picture.c_str());
    // The same path is added twice on purpose: duplicates are kept, so the GIF has two frames.
    Gif_sourceAdd(job.id(), picture.c_str());
    GifSettings settings(1, folder + "/twice.gif");
    // A clip job would refuse this rate; a picture job does not read it.
    settings.record.fps_ = 0.25f;
    // The range runs backwards, from 9000 to 1, which also has no effect on a picture job.
    settings.record.begin_ = 9000;
    settings.record.end_ = 1;
    ASSERT_EQ(Gif_start(job.id(), &settings.record), 0);
    ASSERT_TRUE(Messages::instance().waitForFinal(job.id()));
    EXPECT_EQ(finalsOf(job.id()).back().value2, 100);
    EXPECT_EQ(gifFrames(settings.destination), 2u);

    // The list stays with the job until it is reset.
    GifSettings again(1, folder + "/again.gif");
    ASSERT_EQ(Gif_start(job.id(), &again.record), 0);
    ASSERT_TRUE(Messages::instance().waitForFinal(job.id(), 2));
    // A surplus final report would arrive in this pause and make the exact count of 2 below fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(finalsOf(job.id()).size(), 2u);
    EXPECT_EQ(gifFrames(again.destination), 2u);

    Gif_sourceReset(job.id());
    GifSettings empty(1, folder + "/empty.gif");
    // The empty list is refused by the start call itself, so no run begins and no file appears.
    EXPECT_EQ(Gif_start(job.id(), &empty.record), -1);
    EXPECT_FALSE(std::filesystem::exists(empty.destination));
}

TEST(GifInterface, OnlyMarkValueOneTurnsThePictureWatermarkOn)
{
    const std::string folder = lumettest::makeTempDir("gif");
    const std::string missing = folder + "/no-such-mark.png";
    // With 2 the missing mark file does not matter and the job ends with 100. With 1 the file is
    // needed and the job ends with 102. The start returns 0 both times, so the failure shows only
    // in the final report.
    for (int has : {2, 1}) {
        GifJob job;
        Gif_sourceAdd(job.id(), lumettest::fixture("picture_blue_160x120.png").c_str());
        GifSettings settings(1, folder + "/mark" + std::to_string(has) + ".gif");
        settings.setMark(has, missing, 10, 10);
        ASSERT_EQ(Gif_start(job.id(), &settings.record), 0);
        ASSERT_TRUE(Messages::instance().waitForFinal(job.id()));
        // A mark that cannot be read leaves no frame to write.
        EXPECT_EQ(finalsOf(job.id()).back().value2, has == 1 ? 102 : 100) << has;
    }
}

TEST(GifInterface, DestinationThatIsASourceIsRefusedAndTheSourceKept)
{
    GifJob job;
    const std::string folder = lumettest::makeTempDir("gif");
    const std::string source = folder + "/clip.mp4";
    // The clip is copied into the temporary folder, so a job that did overwrite its source would
    // not damage the shared fixture.
    lumettest::writeFile(source, lumettest::readFile(lumettest::fixture("h264_aac_2s.mp4")));
    Gif_sourceAdd(job.id(), source.c_str());
    GifSettings settings(0, source);
    EXPECT_EQ(Gif_start(job.id(), &settings.record), -1);
    EXPECT_EQ(lumettest::readFile(source), lumettest::readFile(lumettest::fixture("h264_aac_2s.mp4")));
}

TEST(GifInterface, StopAndDestroyOfRunningJobsEachEndWithOneStoppedReport)
{
    const std::string folder = lumettest::makeTempDir("gif");
    const std::string longClip = lumettest::fixture("h264_aac_640x360_10s.mp4");
    // Kept outside the block, because the job's id is still needed after the GifJob itself is
    // gone.
    int destroyed = -1;
    {
        GifJob stopped;
        Gif_sourceAdd(stopped.id(), longClip.c_str());
        GifSettings settings(0, folder + "/stopped.gif");
        settings.record.width_ = 640;
        settings.record.height_ = 360;
        // 25 frames per second over 10000 milliseconds is about 250 frames at 640x360, enough work
        // for the job to be still running when it is stopped.
        settings.record.fps_ = 25;
        settings.record.end_ = 10000;
        ASSERT_EQ(Gif_start(stopped.id(), &settings.record), 0);
        ASSERT_TRUE(Messages::instance().waitForProgress(stopped.id()));
        EXPECT_EQ(Gif_stop(stopped.id()), 0);
        ASSERT_TRUE(Messages::instance().waitForFinal(stopped.id()));
        EXPECT_EQ(finalsOf(stopped.id()).back().value2, 101);

        GifJob running;
        destroyed = running.id();
        Gif_sourceAdd(running.id(), longClip.c_str());
        GifSettings more(0, folder + "/destroyed.gif");
        more.record = settings.record;
        // The copied record still points at the first job's destination. Without this line both
        // jobs would write to stopped.gif.
        more.record.pDst = more.destination.data();
        ASSERT_EQ(Gif_start(running.id(), &more.record), 0);
        // When the block ends, locals go in reverse order: the strings of `more` first, then the
        // running job. The job therefore must not depend on the record's pointers once Gif_start
        // has returned.
        ASSERT_TRUE(Messages::instance().waitForProgress(running.id()));
    }
    // Destroy stopped the job and returned after its end report.
    std::vector<Message> finals = finalsOf(destroyed);
    // There is no wait here on purpose: the report must already have been recorded when
    // Gif_destroy returned.
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(finals.front().value2, 101);
}

}  // namespace
