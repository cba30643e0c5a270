// The AI audio bindings: documents, refused starts and report dispatch.
#include "service/ortam_sdk/multimedia/sdk/spleeter/spleeter.h"
#include "service/ortam_sdk/multimedia/sdk/voice2text/voice2text.h"
#include "service/ortam_sdk/multimedia/sdk/voice_denoise/voicedenoise.h"

#include "bindingreports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds the parts of one report that the tests compare, copied out so they can be read after the
// callback has returned. The record field is the text of the user data, or empty if the user data
// was of another type.
struct AiCall {
    int state;
    float progress;
    std::string uuid;
    int jobId;
    std::string record;
};

using Calls = lumettest::BindingCalls<AiCall>;

// The lambda keeps a reference to calls, so that object must outlive the reports that can still
// reach the callback. The two unnamed arguments, a float and a text, are not recorded.
ortam_sdk::sdk::AiCallback recordInto(Calls& calls)
{
    return [&calls](int state, float progress, float, const std::string&, const std::string& uuid, int jobId,
                    const std::any& userData) {
        // any_cast on a pointer gives null on a type mismatch instead of throwing, so an empty
        // std::any is recorded as an empty text. A shared_ptr that does match must not be null,
        // because it is dereferenced on the next line.
        const auto* record = std::any_cast<std::shared_ptr<std::string>>(&userData);
        calls.add({state, progress, uuid, jobId, record != nullptr ? **record : std::string()});
    };
}

TEST(AiBinding, RefusedSeparationStartIsAnErrorAndKeepsTheCallback)
{
    ortam_sdk::spleeter::SdkMng job;
    Calls calls;
    std::string error;
    // Start prints the configuration text during the call, so the capture has to begin before it.
    testing::internal::CaptureStdout();
    // No model folder: the engine's own document check refuses the job.
    const bool started =
        job.Start({"/nonexistent/in.mp3", "/tmp/none/v.wav", "/tmp/none/dv.wav", "", "u-sep", "/nonexistent/model"},
                  recordInto(calls), std::make_shared<std::string>("sep"), error);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(started);
    EXPECT_EQ(error, "spleeter_start error_code: -1");
    // Searching for the text, rather than comparing the whole output, tolerates other lines around
    // it. The empty fourth path still appears as "dst_music":"", so an unset target is written out
    // and not left away.
    EXPECT_NE(out.find(R"(spleeterConfigString =  {"src":"/nonexistent/in.mp3","src_voice":"/tmp/none/v.wav",)"
                       R"("dst_voice":"/tmp/none/dv.wav","dst_music":"","uuid":"u-sep","model":"/nonexistent/model"})"),
              std::string::npos)
        << out;

    // A later report of the family still reaches the last registered callback.
    CallbackSpleeterInfo info{3, 100.0f, 0, "msg", "u-sep", job.TaskChnId()};
    callbackSpleeterMessage(&info);
    // The list is read without waiting, so the callback must have run before
    // callbackSpleeterMessage returned.
    ASSERT_EQ(calls.all().size(), 1u);
    EXPECT_EQ(calls.all()[0].state, 3);
    EXPECT_EQ(calls.all()[0].progress, 100.0f);
    EXPECT_EQ(calls.all()[0].uuid, "u-sep");
    EXPECT_EQ(calls.all()[0].record, "sep");
}

TEST(AiBinding, DenoiseAndSpeechDocumentsInKeyOrder)
{
    // Both starts share this text. The exact comparison after the second one shows that a new
    // error replaces the old one and is not appended to it.
    std::string error;
    testing::internal::CaptureStdout();
    ortam_sdk::voice_denoise::SdkMng denoise;
    Calls denoiseCalls;
    EXPECT_FALSE(denoise.Start({"/n/in.wav", "/n/v.wav", "/n/dv.wav", "/n/out.wav", "u-dn", "/n/model"},
                               recordInto(denoiseCalls), std::any(), error));
    EXPECT_EQ(error, "voiceDenoise_start error_code: -1");
    ortam_sdk::voice2text::SdkMng speech;
    Calls speechCalls;
    // Speech registers its callback in a separate call before Start, while denoise passes it to
    // Start together with the user data.
    EXPECT_EQ(speech.Callback(recordInto(speechCalls), std::make_shared<std::string>("stt")), 0);
    EXPECT_FALSE(speech.Start({"/n/in.mp4", "/n/out.srt", "srt", "u-st", "/n/model.bin", "auto"}, error));
    EXPECT_EQ(error, "Voice2Text_start error_code: -1");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(R"(voiceDenoiseConfigString =  {"src":"/n/in.wav","src_voice":"/n/v.wav","dst_voice":"/n/dv.wav",)"
                       R"("dst":"/n/out.wav","uuid":"u-dn","model":"/n/model"})"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(R"(voice2TextConfigString =  {"src":"/n/in.mp4","dst":"/n/out.srt","format":"srt",)"
                       R"("uuid":"u-st","model":"/n/model.bin","lang":"auto"})"),
              std::string::npos)
        << out;

    // The three families keep separate registries under the same key 0.
    CallbackSpleeterInfo info{1, 12.5f, 0, "msg", "u-st", 0};
    callbackVoice2TextMessage(&info);
    ASSERT_EQ(speechCalls.all().size(), 1u);
    EXPECT_EQ(speechCalls.all()[0].record, "stt");
    EXPECT_TRUE(denoiseCalls.all().empty());
}

TEST(AiBinding, ReportWithoutCallbackIsDumped)
{
    // The first field 10 and the last field 4321 must come back in the dump as State and SdkId.
    // The id 4321 also differs from the key 0 of the test above, so a callback registered there is
    // not found here.
    CallbackSpleeterInfo info{10, 0, 0, "msg", "u-x", 4321};
    testing::internal::CaptureStdout();
    callbackVoiceDenoiseMessage(&info);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("not register callback\n=================== ok start ==================="), std::string::npos)
        << out;
    EXPECT_NE(out.find("State = 10"), std::string::npos) << out;
    EXPECT_NE(out.find("SdkId = 4321"), std::string::npos) << out;
}

}  // namespace
