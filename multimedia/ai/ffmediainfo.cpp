/*
 * Answers questions about a media file's streams from the JSON text of a probe. proc runs the
 * program and passes its output to setOutput, which keeps only text that parses. The queries go
 * through streamsOf, so output_ is the only state, and before any text is kept they find no
 * streams.
 */
#include "multimedia/ai/ffmediainfo.h"

#include "multimedia/base/log.h"
#include "multimedia/base/platform.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace multimedia {

namespace {

using Json = nlohmann::json;

// The stream entries of a probe output; empty when the text is not JSON or
// its "streams" is not an array.
Json::array_t streamsOf(const std::string& output)
{
    // The false makes parse return a discarded value instead of throwing, which also covers an
    // output_ that is still empty.
    Json document = Json::parse(output, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return {};
    }
    auto streams = document.find("streams");
    if (streams == document.end() || !streams->is_array()) {
        return {};
    }
    return streams->get<Json::array_t>();
}

bool isStreamOfType(const Json& stream, const std::string& type)
{
    // An array entry may be any JSON value; one that is not an object matches no type.
    if (!stream.is_object()) {
        return false;
    }
    auto codecType = stream.find("codec_type");
    return codecType != stream.end() && codecType->is_string() && codecType->get<std::string>() == type;
}

// A decimal number at the start of a text member, as ffprobe writes rates.
bool readLeadingNumber(const Json& stream, const char* key, int& value)
{
    auto member = stream.find(key);
    if (member == stream.end() || !member->is_string()) {
        return false;
    }
    const std::string& text = member->get_ref<const std::string&>();
    char* end = nullptr;
    // strtol stops at the first character that is no digit: "48000/1" gives 48000, while "N/A"
    // leaves end at the start and counts as unreadable.
    long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

int FFMediaInfo::proc(const std::vector<std::string>& argv)
{
    std::string output;
    runProgramOutput(argv, output);
    return setOutput(output);
}

int FFMediaInfo::setOutput(const std::string& output)
{
    // Only the syntax is checked: "[]" is accepted and kept, and the queries then find no streams
    // in it. Empty output is not JSON and gives 4.
    if (!Json::accept(output)) {
        logFormat(LogLevel::Error, "ffmediainfo", "%s - %d error\n", "proc", __LINE__);
        return 4;
    }
    output_ = output;
    printLog(output_ + "\n");
    return 0;
}

bool FFMediaInfo::hasVideo() const
{
    return hasStreamOfType("video");
}

bool FFMediaInfo::hasAudio() const
{
    return hasStreamOfType("audio");
}

bool FFMediaInfo::hasStreamOfType(const std::string& type) const
{
    for (const Json& stream : streamsOf(output_)) {
        if (isStreamOfType(stream, type)) {
            return true;
        }
    }
    return false;
}

FFAudioInfo FFMediaInfo::getAudioInfo() const
{
    FFAudioInfo info;
    for (const Json& stream : streamsOf(output_)) {
        if (!isStreamOfType(stream, "audio")) {
            continue;
        }
        auto codecName = stream.find("codec_name");
        if (codecName == stream.end() || !codecName->is_string()) {
            // Returning from inside the loop makes the first audio stream decide, even when a
            // later one is more complete.
            return info;
        }
        info.codecName = codecName->get<std::string>();
        // The || stops at the first failure: a sample_rate of "48000" without a bit_rate gives
        // 48000, 0 and 0 channels.
        if (!readLeadingNumber(stream, "sample_rate", info.sampleRate) ||
            !readLeadingNumber(stream, "bit_rate", info.bitRate)) {
            return info;
        }
        auto channels = stream.find("channels");
        // Unlike the two rates, the channel count is expected as a JSON number, not as text.
        if (channels != stream.end() && channels->is_number()) {
            info.channels = channels->get<int>();
        }
        return info;
    }
    return info;
}

}  // namespace multimedia
