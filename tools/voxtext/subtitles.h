#pragma once

#include "voxtext/speechrecognizer.h"

#include <string>
#include <vector>

struct Cue {
    double start = 0.0;   // seconds
    double end = 0.0;
    std::string text;
};

// Words grouped into cues of at most 7 words and 3.5 s, a new cue after a
// pause of more than 0.6 s.
std::vector<Cue> groupIntoCues(const std::vector<RecognizedWord>& words);

std::string toSrt(const std::vector<Cue>& cues);

// One line per cue.
std::string toPlainText(const std::vector<Cue>& cues);
