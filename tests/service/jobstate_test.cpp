// The job model's arithmetic, parsers, registries, holders and enqueue.
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/handlemodel/taskstatus.h"
#include "service/app/handlemodel/totalpercent.h"
#include "service/global/jobstate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string twoDecimals(double value)
{
    // Rounds as printf does, so the table can check the displayed text separately from the exact
    // double.
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return text;
}

TEST(ComputerTotalPercent, Table)
{
    // exact is compared with ==, without tolerance, and printed only after rounding. A change in
    // the order of the floating-point steps can therefore fail the first check and still pass the
    // second.
    struct Case {
        // index counts from 1. With total 4, index 2 and percent 100, each item is worth 25: the
        // one before it gives 25 and the current one adds 25, so the result is 50.
        int64_t total, index;
        float percent;
        double exact;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {4, 2, 100, 50, "50.00"},
        // 33.3333333333333333 + 16.66666666666666665 = 49.99999999999999995.
        {3, 2, 50, 49.99999999999999995, "50.00"},
        {1, 1, 37.5, 37.5, "37.50"},
        {1, 1, 100, 100, "100.00"},
        {3, 1, 0, 0, "0.00"},
        // 0.333f / 100 is the float whose shortest text is 0.00333.
        {1, 1, 0.333f, 0.333, "0.33"},
        // 33.3333333333333333 × 2 + 33.3333333333333333 × 0.999.
        {3, 3, 99.9f, 99.9666666666666665667, "99.97"},
        // 14.2857142857142857 × 3 + 14.2857142857142857 × 0.125.
        {7, 4, 12.5f, 44.6428571428571428125, "44.64"},
        // Index 0: step × (part − 1), at most 0.
        {4, 0, 50, -12.5, "-12.50"},
    };
    for (const Case& c : cases) {
        const double result = handlemodel::ComputerTotalPercent(c.total, c.index, c.percent);
        EXPECT_EQ(result, c.exact) << c.total << " " << c.index << " " << c.percent;
        EXPECT_EQ(twoDecimals(result), c.printed) << c.total << " " << c.index << " " << c.percent;
    }
    EXPECT_EQ(handlemodel::ComputerTotalPercent(1, 1, 100), 100.0);
}

TEST(PresetValues, ResolutionTable)
{
    struct Case {
        std::string text;
        int64_t width, height;
    };
    // Each side of the star is trimmed and read on its own, and a side that is not a whole number
    // becomes 0: 12.5*720 gives 0 and 720. Text without a star gives 0 and 0, a third part is
    // ignored and signs are accepted. A number too large for 64 bits also becomes 0 rather than
    // the largest value.
    const std::vector<Case> cases = {
        {"1280*720", 1280, 720}, {"640 * 480", 640, 480}, {" 1920\t*1080 ", 1920, 1080},
        {"AUTO", 0, 0},          {"", 0, 0},              {"1280*", 1280, 0},
        {"*720", 0, 720},        {"12.5*720", 0, 720},    {"1280*720*3", 1280, 720},
        {"1280x720", 0, 0},      {"-2*+4", -2, 4},        {"99999999999999999999*1", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handlemodel::GetResolutionArr(c.text), std::make_pair(c.width, c.height)) << c.text;
    }
}

TEST(PresetValues, UnitTables)
{
    // The factor is 1024, not 1000: 128 kbps gives 128 × 1024 = 131072. The unit may be shortened
    // or absent, as in "64 kb" and " 32 ", but a fraction gives 0.
    const std::vector<std::pair<std::string, int64_t>> bitrates = {
        {"128 kbps", 131072}, {"8000 kbps", 8192000}, {"AUTO", 0}, {"64kbps", 65536},
        {"64 kb", 65536},     {"", 0},                {"1.5 kbps", 0}, {" 32 ", 32768},
    };
    for (const auto& [text, expected] : bitrates) {
        EXPECT_EQ(handlemodel::GetBiterateInt(text), expected) << text;
    }
    // Unlike the bitrates, fractions are kept here. A number beyond the range of float, such as
    // 1e99, gives 0 and not infinity.
    const std::vector<std::pair<std::string, float>> frameRates = {
        {"23.976 fps", 23.976f}, {"29.97 fps", 29.97f}, {"25fps", 25.0f}, {"AUTO", 0.0f},
        {"", 0.0f},              {"fast", 0.0f},        {"1e99 fps", 0.0f},
    };
    for (const auto& [text, expected] : frameRates) {
        EXPECT_EQ(handlemodel::GetFrameRateFloat32(text), expected) << text;
    }
    // The unit is matched with its case, so 8000 hz gives 0, while 44100Hz is read even without
    // the space.
    const std::vector<std::pair<std::string, int64_t>> sampleRates = {
        {"48000 Hz", 48000}, {"44100Hz", 44100}, {"AUTO", 0}, {"8000 hz", 0}, {"", 0},
    };
    for (const auto& [text, expected] : sampleRates) {
        EXPECT_EQ(handlemodel::GetSampleRateInt(text), expected) << text;
    }
}

TEST(TaskMap, GetSetDelete)
{
    handlemodel::TaskMap<handlemodel::ConvertInfo> map;
    std::string error;
    EXPECT_EQ(map.Get("a", error), nullptr);
    EXPECT_EQ(error, "not found");

    auto first = std::make_shared<handlemodel::ConvertInfo>();
    auto second = std::make_shared<handlemodel::ConvertInfo>();
    map.Set("a", first);
    map.Set("a", second);
    // error still holds the text of the failed lookup, so the empty value checked next shows that
    // a successful Get clears it. The second Set has replaced the first entry under the same key.
    EXPECT_EQ(map.Get("a", error), second);
    EXPECT_EQ(error, "");

    // A change through the returned reference shows at the next Get.
    map.Get("a", error)->Status = handlemodel::TaskRunning;
    EXPECT_EQ(map.Get("a", error)->Status, handlemodel::TaskRunning);

    // Deleting a key that was never set must leave the map as it was and raise nothing.
    map.Delete("absent");
    map.Delete("a");
    EXPECT_EQ(map.Get("a", error), nullptr);
    EXPECT_EQ(error, "not found");
}

TEST(RunningTaskHolder, EmptyTextFreesIt)
{
    handlemodel::RunningTaskHolder holder;
    EXPECT_EQ(holder.GetIsRunningTaskUuid(), "");
    holder.SetIsRunningTaskUuid("u1");
    EXPECT_EQ(holder.GetIsRunningTaskUuid(), "u1");
    holder.SetIsRunningTaskUuid("");
    // Empty text is the free state, the same value a new holder starts with, seen here through the
    // other getter.
    EXPECT_EQ(holder.GetIsRunningTask(), "");
}

TEST(JobState, EnqueueJoinsPercentListAndQueue)
{
    {
        // The job state is shared by the whole process, so entries left by other tests are dropped
        // first. The inner scope ends the lock before SendConvertTask changes the same lists.
        auto state = global::ConvertJobs().lock();
        state->ConvertTaskList.clear();
        state->ConvertPercentTotal.clear();
    }
    for (const std::string uuid : {"u1", "u2", "u3"}) {
        global::SendConvertTask(uuid);
    }
    auto state = global::ConvertJobs().lock();
    EXPECT_EQ(state->ConvertTaskList, (global::TaskQueue{"u1", "u2", "u3"}));
    EXPECT_EQ(state->ConvertPercentTotal, (global::TaskQueue{"u1", "u2", "u3"}));
    // While the second runs at 50 %, the total is 50.00.
    EXPECT_EQ(twoDecimals(handlemodel::ComputerTotalPercent(
                  static_cast<int64_t>(state->ConvertPercentTotal.size()), 2, 50)),
              "50.00");
    // removeKey tells whether it found the key, so a second call for the same key returns false.
    // The remaining entries keep their order.
    EXPECT_TRUE(global::removeKey(state->ConvertTaskList, "u2"));
    EXPECT_FALSE(global::removeKey(state->ConvertTaskList, "u2"));
    EXPECT_EQ(state->ConvertTaskList, (global::TaskQueue{"u1", "u3"}));
    // Leaves the shared lists empty for whichever test uses them next.
    state->ConvertTaskList.clear();
    state->ConvertPercentTotal.clear();
}

TEST(JobState, MergeRecordsStartEmptyAndLanguagesAreComplete)
{
    EXPECT_NE(global::ConvertJobs().lock()->ConvertMergeConfig, nullptr);
    // The edit merge record must exist before any job has run, since it is dereferenced here; only
    // its worker is still null.
    EXPECT_EQ(global::EditJobs().lock()->EditMergeConfig->Worker, nullptr);
    const std::vector<std::string>& languages = global::Voice2TextLang();
    // An ASSERT, because front, the index and back below need a filled list.
    ASSERT_EQ(languages.size(), 100u);
    EXPECT_EQ(languages.front(), "auto");
    EXPECT_EQ(languages[1], "en");
    EXPECT_EQ(languages.back(), "su");
    // The registries, holders and slots of different tasks are distinct.
    EXPECT_NE(&global::CompressionMap(), &global::CompressionPreviewMap());
    EXPECT_NE(&global::ConvertRunningTaskUuid(), &global::EditRunningTaskUuid());
    EXPECT_NE(&global::CompressionWork(), &global::PreviewCompressionWork());
    EXPECT_NE(&global::ConvertPauseChan(), &global::EditPauseChan());
}

}  // namespace
