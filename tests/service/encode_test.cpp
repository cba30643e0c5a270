/*
 * Pins the codec tables and the number-to-name look-ups to literal values, so that a moved or
 * dropped row fails here. The tables map a name to its number; the look-up functions go the other
 * way and return a name together with an error text. Since those functions share one signature, a
 * single list of cases drives them all.
 */
#include <gtest/gtest.h>

#include "service/app/encode/encode.h"

namespace {

TEST(CodecNames, TablesHaveTheirRowCounts) {
  EXPECT_EQ(encode::videoTable().size(), 37u);
  EXPECT_EQ(encode::audioTable().size(), 21u);
  EXPECT_EQ(encode::realVideoTable().size(), 15u);
  EXPECT_EQ(encode::realAudioTable().size(), 9u);
  EXPECT_EQ(encode::videoSdkTable().size(), 38u);
  EXPECT_EQ(encode::audioSdkTable().size(), 21u);
}

// Goes round the circle: 103 gives "H264", and the row "H264" must hold 103 again. The assertion
// stops at the first unknown id, because at() throws on a name the table lacks.
TEST(CodecNames, VideoSceneIdsRunFrom100To136WithoutGaps) {
  for (int id = 100; id <= 136; ++id) {
    encode::CodeName name = encode::VideoCode2str(id);
    ASSERT_TRUE(name.ok()) << id;
    EXPECT_EQ(encode::videoTable().at(name.name), id);
  }
}

TEST(CodecNames, ReverseLookUps) {
  struct Case {
    encode::CodeName (*lookUp)(int);
    int number;
    const char* name;
    const char* error;
  };
  // A number means something to its own family of codes alone: 103 is H264 for VideoCode2str and
  // unknown to VideoRealCode2Str. A miss leaves the name empty and fills the error.
  const Case cases[] = {
      {encode::VideoCode2str, 103, "H264", ""},
      {encode::VideoCode2str, 100, "BDAV", ""},
      {encode::VideoCode2str, 136, "FAVC", ""},
      {encode::VideoCode2str, 137, "", "No video code"},
      {encode::VideoCode2str, 99, "", "No video code"},
      {encode::VideoRealCode2Str, 304, "H265", ""},
      {encode::VideoRealCode2Str, 305, "HEVC", ""},
      {encode::VideoRealCode2Str, 314, "MS_MPEG4", ""},
      // The engine's 306 writes FFmpeg's wmv1, its 313 wmv2.
      {encode::VideoRealCode2Str, 306, "WMV1", ""},
      {encode::VideoRealCode2Str, 313, "WMV2", ""},
      {encode::AudioRealCode2Str, 409, "MP2", ""},
      {encode::VideoRealCode2Str, 103, "", "No video code"},
      {encode::AudioRealCode2Str, 403, "WAV", ""},
      {encode::AudioRealCode2Str, 407, "VORBIS", ""},
      {encode::AudioRealCode2Str, 208, "", "No audio code"},
      {encode::AudioRealCode2Str, 408, "", "No audio code"},
  };
  for (const Case& c : cases) {
    encode::CodeName result = c.lookUp(c.number);
    EXPECT_EQ(result.name, c.name) << c.number;
    EXPECT_EQ(result.error, c.error) << c.number;
  }
}

TEST(CodecNames, ForwardLookUpsAreCaseSensitive) {
  // Absent names are tested with count(), which returns 0 where at() would throw.
  EXPECT_EQ(encode::videoTable().count("h264"), 0u);
  EXPECT_EQ(encode::videoTable().at("mp43"), 108);
  EXPECT_EQ(encode::audioTable().at("MAAC"), 202);
  EXPECT_EQ(encode::audioTable().count("maac"), 0u);
  EXPECT_EQ(encode::videoSdkTable().at("MS_MPEG4"), 314);
  EXPECT_EQ(encode::videoSdkTable().at("DV50"), 114);
  EXPECT_EQ(encode::videoSdkTable().at("MPAN"), 300);
  EXPECT_EQ(encode::audioSdkTable().at("OPUS"), 208);
}

}  // namespace
