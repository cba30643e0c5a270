/*
 * Fills two tables once from literal rows and answers each conversion by searching them. One pairs
 * the engine's numbers with FFmpeg codecs, the other maps scene ids to the engine's numbers, so
 * going from a scene id to FFmpeg takes two calls, findId1ByScene and then findId2: scene 103
 * gives 303, and 303 gives AV_CODEC_ID_H264. A failed search is told by its return value alone;
 * nothing is logged.
 */
#include "multimedia/codec/codectable.h"

#include <initializer_list>

namespace multimedia {

CodecTable& CodecTable::getInstance()
{
    // The first caller builds the table while any other thread waits here, so init runs once.
    static CodecTable table;
    return table;
}

CodecTable::CodecTable()
{
    init();
}

void CodecTable::init()
{
    // Vorbis has two own numbers; a probe reports the first of them.
    codecs_ = {
        {314, AV_CODEC_ID_MSMPEG4V3}, {300, AV_CODEC_ID_MPEG4},      {301, AV_CODEC_ID_MPEG2VIDEO},
        {302, AV_CODEC_ID_MPEG1VIDEO}, {303, AV_CODEC_ID_H264},      {305, AV_CODEC_ID_HEVC},
        {306, AV_CODEC_ID_WMV1},       {307, AV_CODEC_ID_FLV1},      {308, AV_CODEC_ID_GIF},
        {309, AV_CODEC_ID_VP8},        {310, AV_CODEC_ID_VP9},       {311, AV_CODEC_ID_MJPEG},
        {312, AV_CODEC_ID_H263},       {313, AV_CODEC_ID_WMV2},      {400, AV_CODEC_ID_MP3},
        {401, AV_CODEC_ID_AAC},        {402, AV_CODEC_ID_AC3},       {403, AV_CODEC_ID_PCM_S16LE},
        {404, AV_CODEC_ID_VORBIS},     {405, AV_CODEC_ID_WMAV2},     {406, AV_CODEC_ID_FLAC},
        {407, AV_CODEC_ID_VORBIS},     {408, AV_CODEC_ID_OPUS},      {409, AV_CODEC_ID_MP2},
    };

    // sceneIds is only a view of an array that lives as long as groups, so it must not be kept
    // beyond this function.
    struct SceneGroup {
        int id1;
        std::initializer_list<int> sceneIds;
    };
    const SceneGroup groups[] = {
        {300, {104, 106, 107, 108, 129}},
        {301, {117, 121}},
        {302, {116}},
        {303, {100, 101, 103, 105, 110, 122, 123, 124, 125, 126, 127, 128, 135, 136}},
        {305, {102}},
        // "WMV1" writes Windows Media Video 7 (FFmpeg's wmv1), "WMV2" and
        // "WMV3" Windows Media Video 8 (wmv2): there is no encoder of 9.
        {306, {111}},
        {307, {134}},
        {309, {118}},
        {310, {137}},
        {311, {109}},
        {312, {120}},
        {313, {112, 113}},
        {314, {138}},
        {400, {203, 220}},
        {401, {201, 202, 215}},
        {402, {200}},
        {403, {204, 205, 209, 210, 211}},
        {404, {214}},
        {405, {206, 207}},
        {406, {219}},
        {407, {213}},
        {408, {208}},
        // "MP2A" is MPEG audio layer II, not III.
        {409, {212}},
    };
    for (const SceneGroup& group : groups) {
        for (int sceneId : group.sceneIds) {
            scenes_[sceneId] = group.id1;
        }
    }
}

int CodecTable::findId1(AVCodecID codecId) const
{
    // Row order decides for a codec listed twice. Scene 213 selects 407, which is Vorbis, but
    // Vorbis comes back from here as 404, so that round trip does not end where it began.
    for (const auto& [id1, codec] : codecs_) {
        if (codec == codecId) {
            return id1;
        }
    }
    return 0;
}

AVCodecID CodecTable::findId2(int id1) const
{
    for (const auto& [own, codec] : codecs_) {
        if (own == id1) {
            return codec;
        }
    }
    return AV_CODEC_ID_NONE;
}

int CodecTable::findId1ByScene(int sceneId) const
{
    auto it = scenes_.find(sceneId);
    return it == scenes_.end() ? 0 : it->second;
}

int CodecTable::findSceneIdById1(int id1) const
{
    // The map is walked in ascending key order, which makes the first match the smallest scene id:
    // 303 gives 100. Number 308 has no scene group and gives -1.
    for (const auto& [sceneId, own] : scenes_) {
        if (own == id1) {
            return sceneId;
        }
    }
    return -1;
}

}  // namespace multimedia
