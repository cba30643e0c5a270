/*
 * Checks the lookups of CodecTable between three kinds of number: scene ids, the table's own
 * numbers and FFmpeg codec ids. Several scenes can lead to one own number, and two own numbers can
 * share a codec, so the reverse lookups have to choose: the smallest scene, or the first row. The
 * tests go through the known scenes, the gaps between them and the values just outside the ranges.
 * They all use the one shared table, so a lookup must not change it.
 */
#include "multimedia/codec/codectable.h"

#include <gtest/gtest.h>

#include <iterator>

using multimedia::CodecTable;

namespace {

struct SceneRow {
    int id1;
    AVCodecID codec;
    int smallestScene;
};

// Every own number a scene can select, with its codec and its smallest scene id.
const SceneRow kSceneRows[] = {
    {300, AV_CODEC_ID_MPEG4, 104},      {301, AV_CODEC_ID_MPEG2VIDEO, 117},
    {302, AV_CODEC_ID_MPEG1VIDEO, 116}, {303, AV_CODEC_ID_H264, 100},
    {305, AV_CODEC_ID_HEVC, 102},       {306, AV_CODEC_ID_WMV1, 111},
    {307, AV_CODEC_ID_FLV1, 134},       {309, AV_CODEC_ID_VP8, 118},
    {310, AV_CODEC_ID_VP9, 137},        {311, AV_CODEC_ID_MJPEG, 109},
    {312, AV_CODEC_ID_H263, 120},       {313, AV_CODEC_ID_WMV2, 112},
    {314, AV_CODEC_ID_MSMPEG4V3, 138},  {400, AV_CODEC_ID_MP3, 203},
    {401, AV_CODEC_ID_AAC, 201},        {402, AV_CODEC_ID_AC3, 200},
    {403, AV_CODEC_ID_PCM_S16LE, 204},  {404, AV_CODEC_ID_VORBIS, 214},
    {405, AV_CODEC_ID_WMAV2, 206},      {406, AV_CODEC_ID_FLAC, 219},
    {407, AV_CODEC_ID_VORBIS, 213},     {408, AV_CODEC_ID_OPUS, 208},
    {409, AV_CODEC_ID_MP2, 212},
};

}  // namespace

// Scenes 117 and 121 both select 301, so the way back from 301 must give 117. That scene must then
// lead to 301 again, which ties the two directions together.
TEST(CodecTable, EachOwnNumberMapsToItsCodecAndSmallestScene)
{
    const CodecTable& table = CodecTable::getInstance();
    // Guards the list itself, since a row lost from it would otherwise just go unchecked.
    ASSERT_EQ(std::size(kSceneRows), 23u);
    for (const SceneRow& row : kSceneRows) {
        SCOPED_TRACE(row.id1);
        EXPECT_EQ(table.findId2(row.id1), row.codec);
        EXPECT_EQ(table.findSceneIdById1(row.id1), row.smallestScene);
        EXPECT_EQ(table.findId1ByScene(row.smallestScene), row.id1);
    }
}

// Covers the many-to-one direction in full, including the scenes that the smallest-scene test
// cannot reach, such as 202 and 215, which share 401 with 201.
TEST(CodecTable, EveryKnownSceneSelectsItsOwnNumber)
{
    struct Case {
        int sceneId;
        int id1;
    };
    const Case cases[] = {
        {100, 303}, {101, 303}, {102, 305}, {103, 303}, {104, 300}, {105, 303}, {106, 300},
        {107, 300}, {108, 300}, {109, 311}, {110, 303}, {111, 306}, {112, 313}, {113, 313},
        {116, 302}, {117, 301}, {118, 309}, {120, 312}, {121, 301}, {122, 303}, {123, 303},
        {124, 303}, {125, 303}, {126, 303}, {127, 303}, {128, 303}, {129, 300}, {134, 307},
        {135, 303}, {136, 303}, {137, 310}, {138, 314}, {200, 402}, {201, 401}, {202, 401},
        {203, 400}, {204, 403}, {205, 403}, {206, 405}, {207, 405}, {208, 408}, {209, 403},
        {210, 403}, {211, 403}, {212, 409}, {213, 407}, {214, 404}, {215, 401}, {219, 406},
        {220, 400},
    };
    const CodecTable& table = CodecTable::getInstance();
    for (const Case& c : cases) {
        EXPECT_EQ(table.findId1ByScene(c.sceneId), c.id1) << "scene " << c.sceneId;
    }
}

TEST(CodecTable, UnknownScenesGiveZeroAndNeverEnterTheTable)
{
    const CodecTable& table = CodecTable::getInstance();
    // The first ten are gaps inside 100 to 138 and 200 to 220; the others lie outside those
    // ranges, some directly at their ends, such as 99 and 139.
    for (int sceneId : {114, 115, 119, 130, 131, 132, 133, 216, 217, 218, 99, 139, 199, 221, -1}) {
        EXPECT_EQ(table.findId1ByScene(sceneId), 0) << "scene " << sceneId;
    }
    // A lookup that kept the unknown scene with number 0 would answer it here.
    EXPECT_EQ(table.findSceneIdById1(0), -1);
}

// A miss looks different in each direction: findId1 gives 0, findId2 gives AV_CODEC_ID_NONE and
// findSceneIdById1 gives -1. Callers must test for the value that belongs to their lookup.
TEST(CodecTable, CodecLookupsTakeTheFirstRow)
{
    const CodecTable& table = CodecTable::getInstance();
    // Vorbis stands under both 404 and 407, and the codec alone cannot tell them apart, so the
    // earlier row wins.
    EXPECT_EQ(table.findId1(AV_CODEC_ID_VORBIS), 404);
    EXPECT_EQ(table.findId1(AV_CODEC_ID_GIF), 308);
    EXPECT_EQ(table.findId1(AV_CODEC_ID_FLAC), 406);
    EXPECT_EQ(table.findId1(AV_CODEC_ID_PRORES), 0);
    EXPECT_EQ(table.findId1(AV_CODEC_ID_NONE), 0);
    EXPECT_EQ(table.findId2(table.findId1ByScene(102)), AV_CODEC_ID_HEVC);
    // Scene 213 selects the second Vorbis row, still the same FFmpeg codec.
    EXPECT_EQ(table.findId2(table.findId1ByScene(213)), AV_CODEC_ID_VORBIS);
    // 304 is a hole in the video numbers; 299, 315, 399 and 410 sit directly beside the ranges 300
    // to 314 and 400 to 409.
    for (int id1 : {0, 304, 299, 315, 399, 410}) {
        EXPECT_EQ(table.findId2(id1), AV_CODEC_ID_NONE) << id1;
        EXPECT_EQ(table.findSceneIdById1(id1), -1) << id1;
    }
    // GIF has a codec row but no scene selects it.
    EXPECT_EQ(table.findSceneIdById1(308), -1);
}
