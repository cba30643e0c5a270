/*
 * Packs timed words into cues in a single pass and renders the cues as SRT or as plain lines. Cues
 * keep the order of the words.
 */
#include "voxtext/subtitles.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr size_t kMaxWords = 7;
constexpr double kMaxSeconds = 3.5;
constexpr double kMaxPause = 0.6;

std::string srtTime(double seconds)
{
    // Rounded to whole milliseconds before splitting, so that a carry reaches the larger fields:
    // 59.9996 s becomes 00:01:00,000.
    long long millis = std::llround(seconds * 1000.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld,%03lld", millis / 3600000, millis / 60000 % 60,
                  millis / 1000 % 60, millis % 1000);
    return text;
}

}  // namespace

std::vector<Cue> groupIntoCues(const std::vector<RecognizedWord>& words)
{
    std::vector<Cue> cues;
    size_t wordsInCue = 0;
    for (const RecognizedWord& word : words) {
        // The empty test comes first because the others read the last cue. The length test
        // includes the new word: in a cue begun at 10.0 s, a word ending at 13.6 s starts the next
        // cue. A single longer word still gets its own cue.
        bool startsCue = cues.empty() || wordsInCue >= kMaxWords || word.end - cues.back().start > kMaxSeconds ||
                         word.start - cues.back().end > kMaxPause;
        if (startsCue) {
            cues.push_back({word.start, word.end, word.text});
            wordsInCue = 1;
        } else {
            cues.back().end = word.end;
            cues.back().text += " " + word.text;
            ++wordsInCue;
        }
    }
    return cues;
}

std::string toSrt(const std::vector<Cue>& cues)
{
    std::string text;
    for (size_t i = 0; i < cues.size(); ++i) {
        text += std::to_string(i + 1) + "\n" + srtTime(cues[i].start) + " --> " + srtTime(cues[i].end) + "\n" +
                cues[i].text + "\n\n";
    }
    return text;
}

std::string toPlainText(const std::vector<Cue>& cues)
{
    std::string text;
    for (const Cue& cue : cues) {
        text += cue.text + "\n";
    }
    return text;
}
