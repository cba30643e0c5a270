#ifndef LUMET_CMEDIAINTERFACE_H
#define LUMET_CMEDIAINTERFACE_H

/* The C interface of liblumetcore: plain C records in, integer codes out,
 * progress and ends through callbacks that run on engine threads. A record
 * passed to a callback lives on the reporting thread's stack and is valid
 * only during the call, and so are the strings it points to. */

#include <stddef.h>

#define LUMET_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* General rules: `int` is 32 bits, records have natural alignment, strings
 * are NUL-terminated UTF-8. The caller owns every record it passes and the
 * engine copies what it keeps before the call returns. An export given a
 * null record or string returns -1 (a void export does nothing). Job
 * exports return -1 for an id that is not registered, -2 for a job without
 * an engine, otherwise the engine's own result. */

#if defined(__cplusplus)
#define LUMET_LAYOUT_ASSERT(condition, message) static_assert(condition, message)
#else
#define LUMET_LAYOUT_ASSERT(condition, message) _Static_assert(condition, message)
#endif

/* ==== Records ==== */

/* Video settings of a job (codec_type_ is a scene id), or a probe result
 * (codec_type_ is the engine's codec number, external_codec_type_ its scene
 * id or -1). */
typedef struct CVideoConfig {
    int codec_type_;
    int external_codec_type_;
    int width_;
    int height_;
    int bitrate_;
    float frame_rate_;
} CVideoConfig;

/* Audio settings of a job, or a probe result; codec members as in
 * CVideoConfig. */
typedef struct CAudioConfig {
    int codec_type_;
    int external_codec_type_;
    int channels_;
    int sample_rate_;
    int bitrate_;
} CAudioConfig;

/* One compression job. mode_: 0 re-encode, 1 stream copy, 2 re-encode with
 * the hardware video encoder. The watermark members are not read. */
typedef struct CTranscoderConfig {
    char* src_;
    char* dst_;
    int b_has_video_;
    int b_has_audio_;
    int b_clip_;
    int start_time_;   /* ms */
    int end_time_;     /* ms */
    int b_watermark_;
    int watermark_x_;
    int watermark_y_;
    char* watermark_path_;
    int mode_;
    int bitrate_mode_;
    int compress_profile_;
} CTranscoderConfig;

/* Filled by MediaInfo_getInfo. format_: 1 audio file, 2 video file. */
typedef struct CMediaInfoDetail {
    int b_has_video_;
    int b_has_audio_;
    int format_;
    long long file_size_;   /* bytes */
    int duration_;          /* ms, the low 32 bits */
    CVideoConfig video_info_;
    CAudioConfig audio_info_;
} CMediaInfoDetail;

/* b_defaut_size_ and file_type_ are not read. */
typedef struct CSnapshotConfig {
    int time_pos_;   /* ms */
    char* src_;
    char* dst_;
    int b_defaut_size_;
    int width_;
    int height_;
    int file_type_;
} CSnapshotConfig;

/* Not read by the engine. */
typedef struct TextWatermarkInfo {
    int has_text_mark;
    char* pText;
    char* pFontName;
    int font_size_;
    int italic;
    int underline;
    int bold;
    char* pColor;
    int x_;
    int y_;
} TextWatermarkInfo;

/* On only when has_picture_mark equals 1. */
typedef struct PictureWatermarkInfo {
    int has_picture_mark;
    char* pPicFullPath;
    int x_;
    int y_;
} PictureWatermarkInfo;

/* m_inType: 0 a clip of one video file (fps_, begin_, end_), 1 a list of
 * pictures (duration_ seconds each). Sources come through Gif_sourceAdd. */
typedef struct CGifMakerConfig {
    unsigned int m_inType;
    char* pDst;
    int width_;
    int height_;
    float fps_;
    unsigned int begin_;   /* ms */
    unsigned int end_;     /* ms */
    float duration_;
    TextWatermarkInfo text_wm_info_;
    PictureWatermarkInfo pic_wm_info_;
} CGifMakerConfig;

typedef struct CExportSubtitlesConfig {
    char* src;
    char* dst_dir;
    char* dst_name;
    char* subtitles_type;
} CExportSubtitlesConfig;

/* dst_dir and dst_name are the caller's buffers of the given capacities. */
typedef struct CExportSubtitlesResult {
    int count;
    char* dst_dir;
    int dst_dir_max;
    char* dst_name;
    int dst_name_max;
} CExportSubtitlesResult;

/* One report of a conversion or edit job. state: 1 progress, 2 paused,
 * 3 finished, 4 stopped, 10 failed, 99 another error (conversions only),
 * 0 any other engine state. */
typedef struct CallbackEditInfo {
    int state;
    int total;              /* number of sources */
    int index;              /* 1-based source of the report, 0 when none */
    float single_progress;  /* percent of the current source */
    float total_progress;   /* percent of the whole job */
    float reserve;          /* always 0 */
    const char* msg;        /* always null */
    const char* uuid;       /* uuid of source `index`, null when none */
    int sdk_id;             /* the user data registered with the callback */
} CallbackEditInfo;

/* ==== Callbacks: all run on engine threads, never on the caller's ==== */

/* msgType 0 state (value1 state, value2 sub-state), 1 error (value1 the
 * error number, msg its name), 2 progress. handle: the caller's user data
 * (compression) or the job id (GIF). */
typedef void (*CommonMessageCallback)(int msgType, int value1, int value2, float progress,
                                      const char* msg, int handle);
typedef void (*CallbackEditProto)(CallbackEditInfo* info);

typedef void (*MergerStateCallback)(int state, int userData);
typedef void (*MergerNotifyCallback)(int value, int userData);
typedef void (*MergerErrorCallback)(int errorNo, const char* msg, int userData);
typedef void (*MergerProgressCallback)(int index, float progress, int userData);

/* ==== Compression jobs ==== */

LUMET_EXPORT int Transcoder_create(void);
LUMET_EXPORT int Transcoder_destroy(int id);
LUMET_EXPORT int Transcoder_setCommonMessageCallback(int id, CommonMessageCallback callback, int userData);
LUMET_EXPORT int Transcoder_setCallback(void);
LUMET_EXPORT int Transcoder_setCommonCallback(void);
LUMET_EXPORT int Transcoder_start(int id, const CTranscoderConfig* config, const CVideoConfig* video,
                                  const CAudioConfig* audio);
LUMET_EXPORT int Transcoder_stop(int id);
/* Non-zero pauses, 0 resumes. */
LUMET_EXPORT int Transcoder_pause(int id, int pause);

/* ==== Conversion jobs (one or more sources into one file) ==== */

LUMET_EXPORT int Transcoder2_create(void);
/* Stops a running job, waits for its end, then removes it. Always 0. */
LUMET_EXPORT int Transcoder2_destroy(int id);
LUMET_EXPORT int Transcoder2_addSrcConfig(int id, const char* json);
LUMET_EXPORT int Transcoder2_clearSrcConfig(int id);
LUMET_EXPORT int Transcoder2_setDstConfig(int id, const char* json);
LUMET_EXPORT int Transcoder2_setCallback(int id, CallbackEditProto callback, int userData);
LUMET_EXPORT int Transcoder2_start(int id);
/* Returns after the job's last report; from inside a report of the same
 * job it returns at once and the job ends after that report. */
LUMET_EXPORT int Transcoder2_stop(int id);
LUMET_EXPORT int Transcoder2_pause(int id);
LUMET_EXPORT int Transcoder2_resume(int id);

/* ==== Edit jobs ==== */

LUMET_EXPORT int EditTranscoder_create(void);
LUMET_EXPORT int EditTranscoder_destroy(int id);
LUMET_EXPORT int EditTranscoder_addSrcConfig(int id, const char* json);
LUMET_EXPORT int EditTranscoder_clearSrcConfig(int id);
LUMET_EXPORT int EditTranscoder_setDstConfig(int id, const char* json);
LUMET_EXPORT int EditTranscoder_setCallback(int id, CallbackEditProto callback, int userData);
LUMET_EXPORT int EditTranscoder_start(int id);
LUMET_EXPORT int EditTranscoder_stop(int id);
LUMET_EXPORT int EditTranscoder_pause(int id);
LUMET_EXPORT int EditTranscoder_resume(int id);
LUMET_EXPORT void EditTranscoder_test1(void);
LUMET_EXPORT int EditTranscoder_test2(const char* srcJson, const char* dstJson);

/* ==== GIF jobs ==== */

LUMET_EXPORT int Gif_create(void);
LUMET_EXPORT int Gif_destroy(int id);
LUMET_EXPORT int Gif_setCommonMessageCallback(int id, CommonMessageCallback callback, int userData);
LUMET_EXPORT void Gif_sourceAdd(int id, const char* path);
LUMET_EXPORT void Gif_sourceReset(int id);
LUMET_EXPORT int Gif_start(int id, const CGifMakerConfig* config);
LUMET_EXPORT int Gif_stop(int id);

/* ==== Merge jobs ==== */

LUMET_EXPORT int Merger_create(void);
LUMET_EXPORT int Merger_destroy(int id);
LUMET_EXPORT int Merger_setCallback(int id, MergerStateCallback state, MergerNotifyCallback notify,
                                    MergerErrorCallback error, MergerProgressCallback progress, int userData);
LUMET_EXPORT void Merger_sourceAdd(int id, const char* path);
LUMET_EXPORT void Merger_sourceReset(int id);
/* Only dst[0], the destination path, is read. */
LUMET_EXPORT int Merger_start(int id, char** dst);
LUMET_EXPORT int Merger_stop(int id);

/* ==== Single calls ==== */

/* 0 with out filled; -1 when the file cannot be probed (out untouched). */
LUMET_EXPORT int MediaInfo_getInfo(const char* path, CMediaInfoDetail* out);
/* Reads the file's packets to their end: 1 with *data_end_ms set to where
   its data ends when that is well before the length the file declares (a
   file cut short); 0 for a whole file or one without a declared length; -1
   when the file cannot be read (*data_end_ms untouched). */
LUMET_EXPORT int MediaInfo_getShortDataEnd(const char* path, long long* data_end_ms);
LUMET_EXPORT int Snapshot_fast(const CSnapshotConfig* config);
LUMET_EXPORT int Snapshot_accurate(const CSnapshotConfig* config);
/* A static text that lives as long as the process. */
LUMET_EXPORT const char* CMedia_version(void);
LUMET_EXPORT void CMediaWrapper_init(void);
LUMET_EXPORT void CMediaWrapper_cleanup(void);
LUMET_EXPORT void CMediaWrapper_prcessAllEvent(void);
LUMET_EXPORT int Media_exportSubtitles(const CExportSubtitlesConfig* config, CExportSubtitlesResult* result);
LUMET_EXPORT int Media_getInfo(void);

/* ==== AI audio jobs: speech to text, vocal separation, noise removal ==== */

/* One report of an AI audio job. state: 1 progress, 3 finished, 4 stopped,
 * 10 failed, or a state the outside tool reported. */
typedef struct CallbackSpleeterInfo {
    int state;
    float progress;     /* percent */
    float reserve;      /* always 0 */
    const char* msg;    /* always "msg" */
    const char* uuid;   /* the job's uuid from its document */
    int sdk_id;         /* the user data registered with the callback */
} CallbackSpleeterInfo;

typedef void (*CallbackSpleeterProto)(CallbackSpleeterInfo* info);

/* Start results of the three families: 0 started, -1 the document, the
 * model or a program is missing or wrong, -2 no free port for the tool link,
 * -3 a job of that family already runs (it keeps its callback). */

/* Speech to text: the callback serves every later report, also of a job
 * that already runs. Always 0. */
LUMET_EXPORT int Voice2Text_setCallback(CallbackSpleeterProto callback, int userData);
LUMET_EXPORT int Voice2Text_start(const char* json);
/* Asks the running job's tool to stop; the job then ends with state 4.
 * Always 0. */
LUMET_EXPORT int Voice2Text_stop(void);

/* Vocal separation and noise removal share one runner: one job of either
 * kind at a time, and either stop ends it. */
LUMET_EXPORT int Spleeter_start(const char* json, CallbackSpleeterProto callback, int userData);
LUMET_EXPORT int Spleeter_stop(void);
LUMET_EXPORT int VoiceDenoise_start(const char* json, CallbackSpleeterProto callback, int userData);
LUMET_EXPORT int VoiceDenoise_stop(void);

/* ==== end of AI audio jobs ==== */

/* The layouts the daemon's bindings were written against (LP64). */
#if defined(__LP64__)
LUMET_LAYOUT_ASSERT(sizeof(CVideoConfig) == 24, "CVideoConfig layout");
LUMET_LAYOUT_ASSERT(sizeof(CAudioConfig) == 20, "CAudioConfig layout");
LUMET_LAYOUT_ASSERT(sizeof(CTranscoderConfig) == 72, "CTranscoderConfig layout");
LUMET_LAYOUT_ASSERT(offsetof(CTranscoderConfig, watermark_path_) == 48, "CTranscoderConfig layout");
LUMET_LAYOUT_ASSERT(sizeof(CMediaInfoDetail) == 72, "CMediaInfoDetail layout");
LUMET_LAYOUT_ASSERT(offsetof(CMediaInfoDetail, file_size_) == 16, "CMediaInfoDetail layout");
LUMET_LAYOUT_ASSERT(offsetof(CMediaInfoDetail, video_info_) == 28, "CMediaInfoDetail layout");
LUMET_LAYOUT_ASSERT(offsetof(CMediaInfoDetail, audio_info_) == 52, "CMediaInfoDetail layout");
LUMET_LAYOUT_ASSERT(sizeof(CSnapshotConfig) == 40, "CSnapshotConfig layout");
LUMET_LAYOUT_ASSERT(sizeof(TextWatermarkInfo) == 56, "TextWatermarkInfo layout");
LUMET_LAYOUT_ASSERT(sizeof(PictureWatermarkInfo) == 24, "PictureWatermarkInfo layout");
LUMET_LAYOUT_ASSERT(sizeof(CGifMakerConfig) == 120, "CGifMakerConfig layout");
LUMET_LAYOUT_ASSERT(offsetof(CGifMakerConfig, text_wm_info_) == 40, "CGifMakerConfig layout");
LUMET_LAYOUT_ASSERT(sizeof(CExportSubtitlesConfig) == 32, "CExportSubtitlesConfig layout");
LUMET_LAYOUT_ASSERT(sizeof(CExportSubtitlesResult) == 40, "CExportSubtitlesResult layout");
LUMET_LAYOUT_ASSERT(sizeof(CallbackEditInfo) == 48, "CallbackEditInfo layout");
LUMET_LAYOUT_ASSERT(offsetof(CallbackEditInfo, msg) == 24, "CallbackEditInfo layout");
LUMET_LAYOUT_ASSERT(offsetof(CallbackEditInfo, sdk_id) == 40, "CallbackEditInfo layout");
LUMET_LAYOUT_ASSERT(sizeof(CallbackSpleeterInfo) == 40, "CallbackSpleeterInfo layout");
LUMET_LAYOUT_ASSERT(offsetof(CallbackSpleeterInfo, msg) == 16, "CallbackSpleeterInfo layout");
#endif

#ifdef __cplusplus
}
#endif

#endif /* LUMET_CMEDIAINTERFACE_H */
