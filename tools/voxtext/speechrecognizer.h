#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct cmd_ln_s;
struct ps_decoder_s;

struct RecognizedWord {
    std::string text;
    double start = 0.0;   // seconds
    double end = 0.0;
};

// English speech recognition of 16 kHz mono audio with the recogniser's
// installed model. The audio is cut at its pauses into utterances that are
// decoded one by one, so word times stay exact on long recordings.
class SpeechRecognizer {
public:
    // `modelDir`: the folder holding the recogniser's English model.
    explicit SpeechRecognizer(const std::string& modelDir);
    ~SpeechRecognizer();
    SpeechRecognizer(const SpeechRecognizer&) = delete;
    SpeechRecognizer& operator=(const SpeechRecognizer&) = delete;

    bool isReady() const { return decoder_ != nullptr; }

    // The words spoken, in order. `onProgress` gets the percent done and
    // answers false to stop; then `stopped` is set and the words so far
    // are returned.
    std::vector<RecognizedWord> recognize(const std::vector<int16_t>& samples,
                                          const std::function<bool(float)>& onProgress, bool& stopped);

    static bool isWord(const std::string& token);

private:
    struct Span {
        size_t begin = 0;   // samples
        size_t end = 0;
    };

    static std::vector<Span> findUtterances(const std::vector<int16_t>& samples);
    void collectWords(const Span& span, std::vector<RecognizedWord>& words);

    cmd_ln_s* config_ = nullptr;
    ps_decoder_s* decoder_ = nullptr;
};
