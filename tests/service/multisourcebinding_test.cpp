// The convert and edit bindings: the documents they hand the engine, the
// report mapping, and a conversion and an edit export on the real engine.
#include "service/global/jsonfield.h"
#include "service/ortam_sdk/multimedia/sdk/convert/convert.h"
#include "service/ortam_sdk/multimedia/sdk/edit/edit.h"

#include "bindingreports.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds its own copy of one report, because the callback receives the texts by reference and the
// test looks at them after the call.
struct EditCall {
    int state, index, total;
    float sourceProgress, totalProgress;
    std::string uuid;
    int jobId;
    std::string record;
};

using Calls = lumettest::BindingCalls<EditCall>;

ortam_sdk::sdk::MultiSourceCallback recordInto(Calls& calls)
{
    // The lambda keeps a reference to calls, so the list must outlive the registration. The
    // unnamed parameters are not checked by these tests.
    return [&calls](int state, int index, int total, float sourceProgress, float totalProgress, float,
                    const std::string&, const std::string& uuid, int jobId, const std::any& userData) {
        // The pointer form of any_cast gives null instead of throwing when the user data has
        // another type; the record is then stored as empty text.
        const auto* record = std::any_cast<std::shared_ptr<std::string>>(&userData);
        calls.add({state, index, total, sourceProgress, totalProgress, uuid, jobId,
                   record != nullptr ? **record : std::string()});
    };
}

bool isEnd(const EditCall& call)
{
    // Any of these four states ends the wait. The engine tests then require state 3, so a run that
    // stops in one of the others fails on its state instead of waiting on.
    return call.state == 3 || call.state == 4 || call.state == 10 || call.state == 99;
}

// H.264 (scene 100) with AAC (scene 201).
ortam_sdk::sdk::DstVideoConfig video160() { return {100, 160, 120, 25, 200000}; }
ortam_sdk::sdk::DstAudioConfig aacStereo() { return {201, 44100, 2, 64000}; }

TEST(ConvertBinding, SourceDocuments)
{
    struct Case {
        std::string config;
        std::string document;  // empty: refused
    };
    // Without a config the keys stand in record order and config is an empty string. With one, it
    // is embedded as an object, the outer keys come out sorted and the spaces are dropped. Text
    // that is not JSON, blanks alone included, gives an empty document.
    const std::vector<Case> cases = {
        {"", R"({"filename":"/m/a.mp4","uuid":"u1","config":""})"},
        {R"({"speed":2})", R"({"config":{"speed":2},"filename":"/m/a.mp4","uuid":"u1"})"},
        {R"({ "cut" : [ {"begin":0, "end":500} ] })", R"({"config":{"cut":[{"begin":0,"end":500}]},"filename":"/m/a.mp4","uuid":"u1"})"},
        {"{speed:2}", ""},
        {"  ", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string document = ortam_sdk::convert::sourceDocument({"/m/a.mp4", "u1", c.config}, error);
        EXPECT_EQ(document, c.document) << c.config;
        // An error text must be present exactly when the document is empty.
        EXPECT_EQ(error.empty(), !c.document.empty()) << c.config;
    }
}

TEST(ConvertBinding, DestinationDocumentsOfTheTwins)
{
    // The members are filled by position, and the encoded text follows the same order. The frame
    // rate must come out as 29.97 and not as the longer digits of the widened float.
    ortam_sdk::convert::DstConfig convert{"/o/x.mp4", 1, 2, 1, 1, 0, {100, 1920, 1080, 29.97f, 8000000}, aacStereo()};
    std::string error;
    EXPECT_EQ(global::encodeRecord(convert, error),
              R"({"filename":"/o/x.mp4","bitrate_mode":1,"compress_profile":2,"b_has_video":1,"b_has_audio":1,)"
              R"("mode":0,"video_config":{"codec_type":100,"width":1920,"height":1080,"framerate":29.97,)"
              R"("bitrate":8000000},"audio_config":{"codec_type":201,"sample_rate":44100,"channels":2,)"
              R"("bitrate":64000}})");
    // This twin has no b_has_video, b_has_audio or mode, so the video settings directly follow the
    // compress profile.
    ortam_sdk::edit::DstConfig edit{"/o/x.mp4", 1, 2, {100, 1920, 1080, 29.97f, 8000000}, aacStereo()};
    EXPECT_EQ(global::encodeRecord(edit, error),
              R"({"filename":"/o/x.mp4","bitrate_mode":1,"compress_profile":2,"video_config":{"codec_type":100,)"
              R"("width":1920,"height":1080,"framerate":29.97,"bitrate":8000000},"audio_config":{"codec_type":201,)"
              R"("sample_rate":44100,"channels":2,"bitrate":64000}})");

    // Everything except the speed keeps its default, which pins how defaults are written: lists
    // that were never filled become null and not [], float positions become 0.0 and whole numbers
    // stay 0.
    ortam_sdk::edit::SrcConfig source{"/m/a.mp4", "u1", {}};
    source.Config.Speed = 1.5f;
    EXPECT_EQ(global::encodeRecord(source, error),
              R"({"filename":"/m/a.mp4","uuid":"u1","config":{"cut":null,"cut_out":{"crop_src":{"rotate":0,)"
              R"("reversal":0,"width":0,"height":0,"x":0.0,"y":0.0},"crop_dst":{"scaling_mode":0,"bg_w":0,"bg_h":0,)"
              R"("bg_type":0,"bg_color":"","bg_img_path":"","bg_blur":0,"x":0.0,"y":0.0,"width":0,"height":0}},)"
              R"("audio":{"mixers":null},"subtitles":{"subtitle_used":"","subtitles":null},"special_effect":{)"
              R"("brightness":0,"contrast":0,"saturation":0,"white_balance":0,"sharpness":0,"noise":0,)"
              R"("inverse_telecine":0,"video_enhancement":0,"filter":0},"add_watermark":{"watermark_type":0,)"
              R"("pictures":null,"texts":null},"speed":1.5}})");
}

TEST(ConvertBinding, ReportsReachTheCallbackWithIndexBeforeTotal)
{
    std::string error;
    auto job = ortam_sdk::convert::SdkMng::Create(error);
    ASSERT_NE(job, nullptr) << error;
    Calls calls;
    job->Callback(recordInto(calls), std::make_shared<std::string>("item"));
    // The report is passed to the callback function directly, so no job has to run. In this struct
    // the total (3) stands before the index (2), while the registered callback takes the index
    // first; the two values differ so that a swap shows. The last member is the id that leads the
    // report to its job.
    CallbackEditInfo info{1, 3, 2, 40.0f, 46.6f, 0, nullptr, "u2", job->TaskChnId()};
    callbackConvertMessage(&info);
    ASSERT_EQ(calls.all().size(), 1u);
    const EditCall call = calls.all()[0];
    EXPECT_EQ(call.state, 1);
    EXPECT_EQ(call.index, 2);
    EXPECT_EQ(call.total, 3);
    EXPECT_EQ(call.sourceProgress, 40.0f);
    EXPECT_EQ(call.totalProgress, 46.6f);
    EXPECT_EQ(call.uuid, "u2");
    EXPECT_EQ(call.jobId, job->TaskChnId());
    EXPECT_EQ(call.record, "item");

    // Registering again replaces the callback and its user data.
    Calls later;
    job->Callback(recordInto(later), std::make_shared<std::string>("second"));
    callbackConvertMessage(&info);
    EXPECT_EQ(calls.all().size(), 1u);
    ASSERT_EQ(later.all().size(), 1u);
    EXPECT_EQ(later.all()[0].record, "second");

    // The id is read before Destroy so that a late report can be sent under it afterwards.
    const int id = job->TaskChnId();
    job->Destroy();
    EXPECT_EQ(job->Start(), -1);  // the engine's refusal, unchanged
    testing::internal::CaptureStdout();
    // A report whose job is gone must reach no callback. Its details are printed to standard
    // output instead, and the list of the second registration keeps its single entry.
    info.sdk_id = id;
    callbackConvertMessage(&info);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not register callback\n=================== ok start ==================="), std::string::npos)
        << out;
    EXPECT_NE(out.find("Uuid = u2"), std::string::npos) << out;
    EXPECT_NE(out.find("=================== ok end ==================="), std::string::npos) << out;
    EXPECT_EQ(later.all().size(), 1u);
}

TEST(ConvertBinding, RefusedConfigurationSendsNothingMore)
{
    std::string error;
    auto job = ortam_sdk::convert::SdkMng::Create(error);
    ASSERT_NE(job, nullptr);
    testing::internal::CaptureStdout();
    // The sources are handled in order. The first is printed, the config of the second is not JSON
    // and ends the call, and the third must therefore never show up in the output.
    EXPECT_FALSE(job->AddSrcConfig({{"/m/a.mp4", "u1", ""}, {"/m/b.mp4", "u2", "{bad"}, {"/m/c.mp4", "u3", ""}},
                                   error));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(error, "");
    EXPECT_NE(out.find(R"(srcConfigString =  {"filename":"/m/a.mp4")"), std::string::npos) << out;
    EXPECT_EQ(out.find("/m/c.mp4"), std::string::npos) << out;
    job->Destroy();
}

TEST(ConvertBinding, TwoSourcesConvertOnTheEngine)
{
    std::string error;
    auto job = ortam_sdk::convert::SdkMng::Create(error);
    ASSERT_NE(job, nullptr) << error;
    const std::string out = lumettest::makeTempDir("convert") + "/out.mp4";
    job->Clear();
    ASSERT_TRUE(job->AddSrcConfig({{lumettest::fixture("h264_aac_2s.mp4"), "first", ""},
                                   {lumettest::fixture("h264_aac_2s.mp4"), "second", R"({"speed":2})"}},
                                  error))
        << error;
    // The two values of 1 are b_has_video and b_has_audio, in the member order shown by the
    // document test.
    ASSERT_TRUE(job->SetDstConfig({out, 0, 0, 1, 1, 0, video160(), aacStereo()}, error)) << error;
    Calls calls;
    // Registered before Start so that the first reports are not missed.
    job->Callback(recordInto(calls), std::make_shared<std::string>("merge"));
    ASSERT_EQ(job->Start(), 0);
    // The outcome is learnt from the callback and not from Start's return value, so the output
    // file is measured only after an ending state has been reported.
    ASSERT_TRUE(calls.waitFor(isEnd));
    const std::vector<EditCall> all = calls.all();
    EXPECT_EQ(all.back().state, 3);
    EXPECT_EQ(all.back().record, "merge");
    bool sawSecond = false;
    for (const EditCall& call : all) {
        EXPECT_EQ(call.total, 2);
        // The index counts from 1, so the second of the two sources reports index 2 together with
        // its own uuid, while the record belongs to the job as a whole.
        sawSecond = sawSecond || (call.index == 2 && call.uuid == "second");
    }
    EXPECT_TRUE(sawSecond);
    // 2 s, then 2 s at double speed.
    EXPECT_NEAR(lumettest::durationOf(out), 3.0, 0.3);
    // Destroyed while calls still exists, because the registered callback writes into that list by
    // reference.
    EXPECT_EQ(job->Destroy(), 0);
}

TEST(EditBinding, ExportRunsOnTheEngine)
{
    std::string error;
    auto job = ortam_sdk::edit::SdkMng::Create(error);
    ASSERT_NE(job, nullptr) << error;
    const std::string out = lumettest::makeTempDir("edit") + "/out.mp4";
    ortam_sdk::edit::SrcConfig source{lumettest::fixture("h264_aac_2s.mp4"), "clip", {}};
    // Keeps the part from 500 ms to 1500 ms of the 2 s clip, so the export should last about 1.0
    // s; the check below allows 0.2 s either way.
    source.Config.Cut = {{500, 1500}};
    source.Config.Speed = 1;
    ortam_sdk::edit::AudioConfig track;
    track.Volume = 100;
    track.OriginalTrack = 1;
    // A list left unfilled would be sent as null, as the document test shows, so the original
    // track is listed here explicitly.
    source.Config.Audio.Mixers = {track};
    job->Clear();
    ASSERT_TRUE(job->AddSrcConfig({source}, error)) << error;
    ASSERT_TRUE(job->SetDstConfig({out, 0, 0, video160(), aacStereo()}, error)) << error;
    Calls calls;
    job->Callback(recordInto(calls), std::make_shared<std::string>("export"));
    ASSERT_EQ(job->Start(), 0);
    ASSERT_TRUE(calls.waitFor(isEnd));
    EXPECT_EQ(calls.all().back().state, 3);
    // With a single source, the last report carries the uuid given to that source.
    EXPECT_EQ(calls.all().back().uuid, "clip");
    EXPECT_NEAR(lumettest::durationOf(out), 1.0, 0.2);
    EXPECT_EQ(job->Destroy(), 0);
}

}  // namespace
