/*
 * Turns 16 kHz mono samples into words with start and end times. The audio is first cut into spans
 * by loudness alone, before the decoder sees any of it; each span is then decoded as one
 * utterance, and its segments are read back and shifted by the span's place in the recording. All
 * utterances share one decoder, so an utterance has to be ended before its words are collected,
 * and collected before the next one starts. Recognition needs a loaded decoder, which callers
 * check with isReady().
 */
#include "voxtext/speechrecognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kSampleRate = 16000;
constexpr size_t kFrame = 160;                 // 10 ms, the recogniser's frame
constexpr double kFramesPerSecond = 100.0;
constexpr size_t kChunk = 1600;                // fed per call: 0.1 s
constexpr size_t kMinPauseFrames = 30;         // a shorter gap does not end an utterance
constexpr size_t kMinSpeechFrames = 10;        // a shorter burst is a click
constexpr size_t kPadFrames = 20;              // kept around each utterance
constexpr size_t kMaxUtteranceFrames = 2500;   // 25 s
constexpr size_t kSplitWindowFrames = 1000;    // a long utterance is cut in its last 10 s
constexpr double kSilenceDb = -100.0;

// Mean power of one frame in dB relative to full scale. A constant sample value of 16384 is 0.5,
// its power 0.25, which gives about -6 dB. The last frame may be short, so the mean divides by the
// samples it really has; zero energy has no logarithm and gets the lowest level instead.
double frameLevelDb(const std::vector<int16_t>& samples, size_t frame)
{
    size_t begin = frame * kFrame;
    size_t end = std::min(samples.size(), begin + kFrame);
    double energy = 0.0;
    for (size_t i = begin; i < end; ++i) {
        double value = samples[i] / 32768.0;
        energy += value * value;
    }
    energy /= static_cast<double>(std::max<size_t>(1, end - begin));
    return energy > 0.0 ? std::max(kSilenceDb, 10.0 * std::log10(energy)) : kSilenceDb;
}

}  // namespace

SpeechRecognizer::SpeechRecognizer(const std::string& modelDir)
{
    std::string hmm = modelDir + "/en-us/en-us";
    std::string lm = modelDir + "/en-us/en-us.lm.bin";
    std::string dict = modelDir + "/en-us/cmudict-en-us.dict";
    // Silence removal stays off: collectWords turns frame counts straight into seconds, which
    // needs the fed frames to be counted without gaps.
    config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(), "-dict", dict.c_str(),
                          "-logfn", "/dev/null", "-remove_silence", "no", nullptr);
    if (config_ != nullptr) {
        decoder_ = ps_init(config_);
    }
}

SpeechRecognizer::~SpeechRecognizer()
{
    if (decoder_ != nullptr) {
        ps_free(decoder_);
    }
    if (config_ != nullptr) {
        cmd_ln_free_r(config_);
    }
}

bool SpeechRecognizer::isWord(const std::string& token)
{
    return !token.empty() && token[0] != '<' && token[0] != '[' && token.compare(0, 2, "++") != 0;
}

std::vector<SpeechRecognizer::Span> SpeechRecognizer::findUtterances(const std::vector<int16_t>& samples)
{
    // Rounds up so that a partial last frame counts too: 1601 samples make 11 frames.
    size_t frames = (samples.size() + kFrame - 1) / kFrame;
    std::vector<double> levels(frames);
    for (size_t frame = 0; frame < frames; ++frame) {
        levels[frame] = frameLevelDb(samples, frame);
    }
    if (frames == 0) {
        return {};
    }
    // Speech stands well above the recording's floor and within reach of
    // its loudest part.
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    double floor = sorted[sorted.size() / 10];
    // With a floor of -60 dB and a peak of -10 dB the threshold is max(-48, -55) = -48; with a
    // floor of -90 it is max(-78, -55) = -55. Digital silence gives -88, which none of its frames
    // exceeds, so it yields no spans.
    double threshold = std::max(floor + 12.0, sorted.back() - 45.0);

    std::vector<std::pair<size_t, size_t>> runs;   // speech frames [first, last)
    for (size_t frame = 0; frame < frames; ++frame) {
        if (levels[frame] <= threshold) {
            continue;
        }
        // `second` is one past the last speech frame, so the difference is the number of quiet
        // frames between. After a run ending at 100, speech at frame 129 extends it and speech at
        // 130 opens a new one.
        if (!runs.empty() && frame - runs.back().second < kMinPauseFrames) {
            runs.back().second = frame + 1;
        } else {
            runs.push_back({frame, frame + 1});
        }
    }

    std::vector<Span> spans;
    for (const auto& run : runs) {
        if (run.second - run.first < kMinSpeechFrames) {
            continue;
        }
        // Compared before subtracting, since an unsigned difference below zero would wrap to a
        // huge frame number.
        size_t first = run.first > kPadFrames ? run.first - kPadFrames : 0;
        size_t last = std::min(frames, run.second + kPadFrames);
        if (!spans.empty()) {
            // Two pads of 20 frames can overlap in a pause of 30. With runs ending at 100 and
            // starting at 130, the second span would begin at 110; it is moved to 120, where the
            // first ends, so no audio is decoded twice.
            first = std::max(first, spans.back().end / kFrame);
        }
        while (last - first > kMaxUtteranceFrames) {
            size_t from = first + kMaxUtteranceFrames - kSplitWindowFrames;
            size_t to = first + kMaxUtteranceFrames;
            // Cuts at the quietest frame, to avoid splitting a word. For a span of frames 0 to
            // 4000 the cut lies in 1500 to 2499, so both parts are non-empty and the loop always
            // advances.
            size_t cut = static_cast<size_t>(std::min_element(levels.begin() + from, levels.begin() + to) -
                                             levels.begin());
            spans.push_back({first * kFrame, cut * kFrame});
            first = cut;
        }
        spans.push_back({first * kFrame, std::min(samples.size(), last * kFrame)});
    }
    return spans;
}

void SpeechRecognizer::collectWords(const Span& span, std::vector<RecognizedWord>& words)
{
    double offset = static_cast<double>(span.begin) / kSampleRate;
    double spanEnd = static_cast<double>(span.end) / kSampleRate;
    // The recogniser numbers its frames on from one utterance to the next,
    // and not by the audio left out between them: an utterance's first
    // segment marks its own frame 0.
    std::optional<int> utteranceFrame;
    // ps_seg_next frees the iterator when it returns null at the end; leaving this loop early
    // would need a ps_seg_free.
    for (ps_seg_t* segment = ps_seg_iter(decoder_); segment != nullptr; segment = ps_seg_next(segment)) {
        int firstFrame = 0;
        int lastFrame = 0;
        ps_seg_frames(segment, &firstFrame, &lastFrame);
        if (!utteranceFrame) {
            // Taken before the isWord test, because the first segment is often a silence or
            // sentence marker that is skipped as a word but still marks where the utterance
            // begins.
            utteranceFrame = firstFrame;
        }
        std::string token = ps_seg_word(segment);
        if (!isWord(token)) {
            continue;
        }
        // Alternative pronunciations come as "word(2)".
        size_t variant = token.find('(');
        if (variant != std::string::npos) {
            token.erase(variant);
        }
        double start = offset + (firstFrame - *utteranceFrame) / kFramesPerSecond;
        // lastFrame is inclusive, hence the + 1. With an offset of 2.0 s and an utterance starting
        // at frame 500, a word on frames 550 to 579 runs from 2.5 s to 2.8 s.
        double end = offset + (lastFrame + 1 - *utteranceFrame) / kFramesPerSecond;
        words.push_back({token, std::min(start, spanEnd), std::min(end, spanEnd)});
    }
}

std::vector<RecognizedWord> SpeechRecognizer::recognize(const std::vector<int16_t>& samples,
                                                        const std::function<bool(float)>& onProgress, bool& stopped)
{
    stopped = false;
    std::vector<RecognizedWord> words;
    double total = static_cast<double>(std::max<size_t>(1, samples.size()));
    for (const Span& span : findUtterances(samples)) {
        ps_start_utt(decoder_);
        for (size_t position = span.begin; position < span.end; position += kChunk) {
            size_t count = std::min(kChunk, span.end - position);
            ps_process_raw(decoder_, samples.data() + position, count, FALSE, FALSE);
            // Progress is the position in the whole recording, so it jumps over the pauses between
            // spans. A stop request is noticed after each chunk.
            if (!onProgress(static_cast<float>(100.0 * (position + count) / total))) {
                // Ends the open utterance before leaving, so the decoder is ready for another
                // start. The words of this unfinished utterance are not collected.
                ps_end_utt(decoder_);
                stopped = true;
                return words;
            }
        }
        ps_end_utt(decoder_);
        collectWords(span, words);
    }
    // The last span may end before the recording does, or there may be none, so the end is
    // reported separately. The answer is ignored: the work is already done.
    onProgress(100.0f);
    return words;
}
