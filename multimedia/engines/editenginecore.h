#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/base/mediasettings.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/codec/videoencoderconfig.h"
#include "multimedia/engines/editjobdocument.h"
#include "multimedia/engines/enginelifecycle.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/io/fileoutput.h"
#include "multimedia/io/sourcefilewatch.h"
#include "multimedia/readers/framesyncreader.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

namespace multimedia {

// What sets the two edit engines apart in the steps they share.
struct EditEngineTraits {
    const char* logPrefix = "";  // "[EditTranscoder2]"
    bool streamChoice = false;   // "b_has_video" / "b_has_audio" choose the streams written
    // The numbers in the length traces of the set-up on standard error.
    int cutTraceLine = 0;
    int speedTraceLine = 0;
    int totalTraceLine = 0;
    bool traceSourceLength = false;  // the total line also names the source's own length
};

extern const EditEngineTraits kEditTranscoderTraits;
extern const EditEngineTraits kEditTranscoder2Traits;

// The job body the conversion engine (EditTranscoder2, pipelines
// FrameProcess2) and the edit export engine (EditTranscoder, pipelines
// FrameProcess) share: its settings and timeline, the encoded output, the
// per-source pipelines read in step, the main loop, progress, and the end of
// a job. Each engine derives its own job state from it and supplies the steps
// that differ below. `Handle` gives the callback and settings types.
//
// Locking: `callbackMutex_` guards `callbacks_`. Every other member belongs
// to the job: the engine's `start` writes them on the caller's thread once it
// has claimed `lifecycle` and before it posts the first step; from then on
// only the steps on the Worker touch them, one at a time. The deriving
// engine's destructor calls `lifecycle.shutdown()` before anything is
// destroyed.
template <class Process, class Handle>
class EditEngineCore {
public:
    using SrcConfig = EditSourceConfig;
    using EditConfig = typename Handle::EditConfig;

    // One output stream and the pipeline that feeds it.
    struct Channel {
        bool valid = false;
        int32_t out_stream = -1;
        AVRational time_base{0, 1};
        Encoder encoder;
        Process process;
        bool inReader = false;  // its pipeline feeds the current source's reader
    };

    struct AudioChannel : Channel {
        AudioMediaInfo audio_config_;
        AudioInfo encoder_info_;      // also the format every mixed track is brought to
        AudioTranscoder converter;    // the pipeline's frames to `encoder_info_`
        bool converterBuilt = false;  // built from the current source's first frame
    };

    struct Callbacks {
        typename Handle::StateCallback state = nullptr;
        typename Handle::NotifyCallback notify = nullptr;
        typename Handle::ErrorCallback error = nullptr;
        typename Handle::CombineProgressCallback combineProgress = nullptr;
        int32_t userData = -1;
    };

    explicit EditEngineCore(const EditEngineTraits& traits);
    virtual ~EditEngineCore();
    EditEngineCore(const EditEngineCore&) = delete;
    EditEngineCore& operator=(const EditEngineCore&) = delete;

    // --- caller's thread ---

    // The fields every job starts from, with `config` as its settings.
    void beginJob(EditConfig config);
    void setCallbacks(const Callbacks& callbacks);
    // One diagnostic line under the engine's prefix.
    void reportEngineError(const std::string& message) const;

    // --- reports (the Worker) ---

    Callbacks callbacks();
    void cbCombinProgress(int32_t index, float single, float total);
    // The job's end (finished, every source played) is always reported as
    // 100 / 100; otherwise at most one report per interval, which a source's
    // end forces. `sourceLength` is the current source's length in ms.
    void reportProgress(bool finished, int64_t sourceLength);
    void updateProgress(bool finished);

    // --- the job (the Worker) ---

    void editStart();
    // The set-up of a job: `openOutput` (its failure ends the job with
    // "errFileOpen_"), then `loadFirst` ("errLoadNext_"); then the job runs
    // from `firstStep`, unless a stop came first.
    void setUpJob(const std::function<int()>& openOutput, const std::function<int()>& loadFirst,
                  std::function<void()> firstStep);
    // Opens one video and one audio encoder for the first sources that
    // bring them, numbered in that order, and the output with them; adds
    // the sources' lengths up into `total_duration_`. 0; -2 no stream; -3 an
    // encoder did not open; -4 the output did not open.
    int startEncodeAndOutput();
    VideoEncoderSettings encoderSettings() const;
    // 0, or -1 with one line when the encoder does not open.
    int openVideoEncoder(const VideoInfo& info, const VideoEncoderConfig& config, const VideoEncoderSettings& settings,
                         bool hardware);
    int createAudioEncoder();
    // 0; -1 when every source is loaded; -2 when the source opened no
    // pipeline of a stream the job writes.
    int loadNext();
    // A stop ends the job as stopped, a pause holds it and posts `again`;
    // true when the step may go on.
    bool stepMayRun(std::function<void()> again);
    void editProc();
    // The frame, stamped on the output timeline, to its stream's encoder.
    bool encodeFrame(FramePtr frame, int32_t stream);
    bool encodeVideo(FramePtr frame);
    // Encodes the pictures the chain yields, one at a time, until it has
    // none ready. A frame-rate step may fill a long gap in a source's stamps
    // with thousands of pictures: a stop ends the loop at once, and unless
    // `toEnd` the pictures left after a slice of time stay in the chain for
    // the next steps, so that a pause or stop never waits for the whole gap.
    void encodeFiltered(bool toEnd);
    // Encodes the last picture the current source's chain holds back, shown
    // until `endMs` on the output timeline (the source's end) and at least
    // one output frame, then closes the chain.
    void flushVideoFilter(int64_t endMs);
    // At a source's end: its last picture goes out (flushVideoFilter), then
    // the offset moves past the source. The progress told meanwhile is still
    // this source's, not a new one's at nearly 0 %.
    void endSourcePictures();
    void lazyInitDstAudioFilter(const AVFrame& frame);
    void writeAudio(FramePtr frame);
    void writePackets(PacketList packets, int32_t stream);
    // Silence up to `ms` keeps the audio of later sources in step with
    // their pictures.
    void padAudioTo(int64_t ms);
    // The end of the job's sound: what the converter still holds, then
    // silence up to `ms`, the last frame short as the encoder allows.
    void finishAudio(int64_t ms);
    void flushChannel(Channel& channel);
    // Flushes the encoders, closes the output and ends the job as finished
    // (as failed when a packet or the trailer was lost).
    void finishJob();
    int64_t longestPipeline();
    // The output's time in ms, from which progress is told: a far-off stamp
    // of a source does not move it.
    void setCurPts(int64_t pts);
    // At a source's end: when the file lost bytes while it was read, or its
    // data stopped before the length it declares, its reading ended early;
    // the output then ends where the reading did, nothing filled in, and
    // the job fails. True when it did.
    bool endIfSourceCutShort();
    // After a step that a stop may have cut short: ends the job as stopped;
    // true when it did.
    bool endIfStopped();

    // --- the end of a job (the Worker) ---

    bool outputFailed() const;
    bool finishOutput();
    void closeChannels();
    // Ends the job: the notify report, then `reportState`, then the time it
    // took on standard error when `reportOver`.
    void endJobWithState(int32_t subState, bool reportOver, std::function<void()> reportState);

    // --- the steps each engine takes its own way ---

    virtual int createVideoEncoder() = 0;
    // Opens the source's audio pipeline(s) into `reader_`.
    virtual void loadAudio(const SrcConfig& source) = 0;
    // Takes one frame of the reader; false fails the job.
    virtual bool handleFrame(FramePtr frame, int32_t stream) = 0;
    virtual bool lazyInitDstVideoFilter(const AVFrame& frame) = 0;
    virtual void encodeAudio(FramePtr frame) = 0;
    virtual void sourceEnded() = 0;
    // A state report of the running job (sub-state none).
    virtual void reportState(int32_t state) = 0;
    virtual void endWithState(int32_t subState) = 0;
    virtual void endFailed(int32_t errorNo) = 0;

    const EditEngineTraits& traits_;
    EditConfig config_;
    int32_t index_ = 0;
    int32_t count_ = 0;
    int64_t offset_ = 0;
    int64_t total_duration_ = 0;
    int64_t cur_pts_ = 0;
    int64_t audioSamples_ = 0;  // samples handed to the audio encoder
    std::string format_;
    FileOutput output_;
    Channel video_;
    // The current source's picture pipeline as its settings describe it,
    // taken before it is read ahead (its thread then owns the pipeline).
    VideoInfo videoInfo_;
    int64_t videoLength_ = 0;
    VideoMediaInfo video_config_;
    VideoFilter video_filter_;
    FramePtr lastPicture_;  // a reference to the last picture given to `video_filter_`
    int64_t lastVideoPts_ = INT64_MIN;  // of the last picture encoded, in `video_.time_base`
    AudioChannel audio_;
    SourceFileWatch sourceWatch_;  // the current source's file
    FrameSyncReader<Process> reader_;
    ProgressThrottle progressThrottle_;
    std::chrono::steady_clock::time_point start_time_;

    std::mutex callbackMutex_;  // guards callbacks_
    Callbacks callbacks_;

    // Last member of the core: the engine's own members go before it, after
    // the explicit shutdown.
    EngineLifecycle lifecycle;
};

}  // namespace multimedia
