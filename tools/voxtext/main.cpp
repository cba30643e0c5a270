// voxtext: speech to text for the engine's speech-to-text job.
//
//   voxtext -m MODEL -f WAVE -l LANG -of BASE (-osrt|-otxt) [-pp] -sp ENGINE_PORT -ap TOOL_PORT
//
// Reads the 16 kHz mono wave, writes BASE.srt or BASE.txt, reports progress
// to the engine's port and stops when the engine calls `stop` on the tool
// port. Exit status: 0 done, 4 stopped, 1 failed.
//
// The model file must exist, but recognition uses the recogniser's installed
// English model: the only language this tool knows.

#include "common/toolargs.h"
#include "common/toollink.h"
#include "common/wavefile.h"
#include "voxtext/speechrecognizer.h"
#include "voxtext/subtitles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>

namespace {

struct Options {
    std::string model;
    std::string wave;
    std::string language;
    std::string base;
    std::string format;
    bool printProgress = false;
    int enginePort = 0;
    int toolPort = 0;
};

int fail(const std::string& message)
{
    return toolFail("voxtext", message);
}

bool parseOptions(int argc, char** argv, Options& options, std::string& error)
{
    OptionReader reader;
    reader.flag = [&options](const std::string& option) {
        if (option == "-osrt" || option == "-otxt") {
            options.format = option.substr(2);
        } else if (option == "-pp") {
            options.printProgress = true;
        } else {
            return false;
        }
        return true;
    };
    reader.texts = {{"-m", &options.model}, {"-f", &options.wave}, {"-l", &options.language},
                    {"-of", &options.base}};
    reader.ports = {{"-sp", &options.enginePort}, {"-ap", &options.toolPort}};
    if (!readOptions(argc, argv, reader, error)) {
        return false;
    }
    if (options.model.empty() || options.wave.empty() || options.language.empty() || options.base.empty() ||
        options.format.empty() || options.enginePort == 0 || options.toolPort == 0) {
        error = "usage: voxtext -m MODEL -f WAVE -l LANG -of BASE (-osrt|-otxt) [-pp] -sp PORT -ap PORT";
        return false;
    }
    return true;
}

bool hasEnglishModel(const std::string& language)
{
    static const std::set<std::string> english{"auto", "en", "en-us", "en_us", "english"};
    return english.count(language) != 0;
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        return fail(error);
    }
    if (!isFile(options.model)) {
        return fail("model file not found: " + options.model);
    }
    if (!hasEnglishModel(options.language)) {
        return fail("no recognition model for language \"" + options.language + "\"; only English is installed");
    }

    ToolLink link(options.enginePort, options.toolPort, options.printProgress);
    if (!link.isServing()) {
        return fail("can not serve stop on port " + std::to_string(options.toolPort));
    }
    WaveFile wave;
    if (!wave.read(options.wave, error)) {
        return fail(error);
    }
    if (wave.sampleRate() != 16000 || wave.channels() != 1) {
        return fail("expected 16 kHz mono audio in " + options.wave);
    }
    SpeechRecognizer recognizer(LUMET_POCKETSPHINX_MODELDIR);
    if (!recognizer.isReady()) {
        return fail("the recogniser could not load its English model");
    }

    bool stopped = false;
    std::vector<RecognizedWord> words = recognizer.recognize(
        wave.samples(),
        [&link](float percent) {
            link.progress(percent);
            return !link.stopRequested();
        },
        stopped);
    if (stopped) {
        return kExitStopped;
    }
    link.workDone();

    std::vector<Cue> cues = groupIntoCues(words);
    std::string output = options.base + "." + options.format;
    if (!writeFile(output, options.format == "srt" ? toSrt(cues) : toPlainText(cues))) {
        return fail("can not write " + output);
    }
    return kExitDone;
}
