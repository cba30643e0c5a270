/*
 * Pins what an export may use: the option table offered to the user, compared as exact JSON text
 * so that a changed key order or spacing also fails, and the fixed audio settings handed to the
 * encoder.
 */
#include "service/app/services/editservice/editexportconfig.h"

#include <gtest/gtest.h>

namespace {

TEST(EditExportConfig, TheWholeTable)
{
    EXPECT_EQ(editservice::EditExportConfig().dump(),
              R"({"audio_bitrate":"256 kbps","audio_channels":2,"audio_code":"AAC","audio_sample_rate":"44100 Hz",)"
              R"("format":["MP4","MOV"],"quality":[1,2,3],)"
              R"("resolutions":[{"name":"AUTO","resolution":"AUTO"},{"name":"4K","resolution":"3840*2160"},)"
              R"({"name":"1080P","resolution":"1920*1080"},{"name":"720P","resolution":"1280*720"},)"
              R"({"name":"480P","resolution":"720*480"}],)"
              R"("video_code":["H264","HEVC"],"video_frame_rate":["24 fps","25 fps","30 fps","50 fps","60 fps"]})");
}

TEST(EditExportConfig, EveryExportWritesAac44100StereoAt256Kilobits)
{
    ortam_sdk::edit::DstAudioConfig audio = editservice::EditExportAudioConfig();
    EXPECT_EQ(audio.CodecType, 201);
    EXPECT_EQ(audio.SampleRate, 44100);
    EXPECT_EQ(audio.Channels, 2);
    // 256 * 1024 = 262144, so the table's "256 kbps" counts 1024 bits to the kilobit, not 1000.
    EXPECT_EQ(audio.Bitrate, 262144);
}

}  // namespace
