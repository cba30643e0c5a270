// stemsep: two-stem separation for the engine's separation and noise
// removal jobs.
//
//   stemsep -t MODEL -m 2stems WAVE [--overwrite] [-o VOICE] -x VOICE_RAW -y MUSIC_RAW -s ENGINE_PORT -a TOOL_PORT
//
// MODEL is the unpacked model folder the daemon hands over (an archive file
// is taken too); it must exist.
//
// Reads the 44.1 kHz stereo wave and writes the voice to VOICE_RAW and the
// accompaniment to MUSIC_RAW as raw 32-bit float little-endian stereo at the
// same rate, reports progress to the engine's port and stops when the
// engine calls `stop` on the tool port. -o names the voice file the engine
// makes from VOICE_RAW; this tool does not write it. Exit status: 0 done,
// 4 stopped, 1 failed.

#include "common/toolargs.h"
#include "common/toollink.h"
#include "common/wavefile.h"
#include "stemsep/stemseparator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the raw results are written in memory order");

namespace {

struct Options {
    std::string model;
    std::string stems;
    std::string wave;
    std::string voiceRaw;
    std::string musicRaw;
    int enginePort = 0;
    int toolPort = 0;
};

int fail(const std::string& message)
{
    return toolFail("stemsep", message);
}

bool parseOptions(int argc, char** argv, Options& options, std::string& error)
{
    OptionReader reader;
    reader.flag = [](const std::string& option) { return option == "--overwrite"; };
    reader.positional = [&options](const std::string& argument, std::string& error) {
        if (!options.wave.empty()) {
            error = "more than one input: " + argument;
            return false;
        }
        options.wave = argument;
        return true;
    };
    // -o names the voice file that the engine makes from the raw voice.
    reader.texts = {{"-t", &options.model}, {"-m", &options.stems}, {"-o", nullptr},
                    {"-x", &options.voiceRaw}, {"-y", &options.musicRaw}};
    reader.ports = {{"-s", &options.enginePort}, {"-a", &options.toolPort}};
    if (!readOptions(argc, argv, reader, error)) {
        return false;
    }
    if (options.model.empty() || options.stems.empty() || options.wave.empty() || options.voiceRaw.empty() ||
        options.musicRaw.empty() || options.enginePort == 0 || options.toolPort == 0) {
        error = "usage: stemsep -t MODEL -m 2stems WAVE [--overwrite] [-o VOICE] -x VOICE_RAW -y MUSIC_RAW "
                "-s PORT -a PORT";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        return fail(error);
    }
    if (!isFileOrFolder(options.model)) {
        return fail("model not found: " + options.model);
    }
    if (options.stems != "2stems") {
        return fail("only 2stems separation is known, not " + options.stems);
    }

    ToolLink link(options.enginePort, options.toolPort, false);
    if (!link.isServing()) {
        return fail("can not serve stop on port " + std::to_string(options.toolPort));
    }
    WaveFile wave;
    if (!wave.read(options.wave, error)) {
        return fail(error);
    }
    if (wave.sampleRate() != 44100 || wave.channels() != 2) {
        return fail("expected 44.1 kHz stereo audio in " + options.wave);
    }

    std::ofstream voice(options.voiceRaw, std::ios::binary | std::ios::trunc);
    std::ofstream music(options.musicRaw, std::ios::binary | std::ios::trunc);
    if (!voice || !music) {
        return fail("can not write " + (voice ? options.musicRaw : options.voiceRaw));
    }
    auto sink = [&voice, &music](const float* voiceBlock, const float* musicBlock, size_t frames) {
        std::streamsize bytes = static_cast<std::streamsize>(frames * 2 * sizeof(float));
        voice.write(reinterpret_cast<const char*>(voiceBlock), bytes);
        music.write(reinterpret_cast<const char*>(musicBlock), bytes);
        return voice.good() && music.good();
    };
    StemSeparator separator;
    bool separated = separator.separate(
        wave.samples(),
        [&link](float percent) {
            link.progress(percent);
            return !link.stopRequested();
        },
        sink);
    voice.close();
    music.close();
    if (!separated || voice.fail() || music.fail()) {
        ::unlink(options.voiceRaw.c_str());
        ::unlink(options.musicRaw.c_str());
        return link.stopRequested() ? kExitStopped : fail("can not write the separated audio");
    }
    link.workDone();
    return kExitDone;
}
