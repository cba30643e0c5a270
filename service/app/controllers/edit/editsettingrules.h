#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/app/handlemodel/editconfigure.h"
#include "service/global/jsonfield.h"
#include "service/global/request.h"

// The checks the edit settings routes share. Each gives the first failure's
// reply code and data, or none.
namespace controllers::edit {

// Binds form values that are JSON texts of the edit records (strict: a
// member of the wrong type fails). A key left out keeps the record as is.
class JsonForm {
public:
    explicit JsonForm(const routes::Context& context) : params_(context.all()) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    template <typename R>
    JsonForm& record(const std::string& key, R& out)
    {
        auto found = params_.find(key);
        if (ok() && found != params_.end()) {
            decode(key, found->second, out);
        }
        return *this;
    }

    template <typename R>
    JsonForm& records(const std::string& key, std::vector<R>& out)
    {
        std::vector<R> read;
        auto range = params_.equal_range(key);
        for (auto it = range.first; ok() && it != range.second; ++it) {
            R item;
            decode(key, it->second, item);
            read.push_back(std::move(item));
        }
        if (ok() && !read.empty()) {
            out = std::move(read);
        }
        return *this;
    }

private:
    template <typename R>
    void decode(const std::string& key, const std::string& text, R& out)
    {
        std::string why;
        if (!global::decodeJson(text, out, why)) {
            error_ = key + ": " + why;
        }
    }

    routes::Params params_;
    std::string error_;
};

struct Refusal {
    int code = 0;
    global::Json data;
};

bool pathExists(const std::string& path);
bool isFile(const std::string& path);

// Every clip within the source: 0 <= begin < end <= duration.
std::optional<Refusal> clipRule(const std::vector<handlemodel::Cut>& clips, int64_t durationMs);
std::optional<Refusal> cropRule(const handlemodel::CutOut& cutOut);
// 1 to 4 mixers (else 2001 with countData), each usable, one source track.
std::optional<Refusal> mixerRule(const std::vector<handlemodel::AudioConfig>& mixers, const global::Json& countData);
// The whole-settings forms of the subtitle and watermark checks.
std::optional<Refusal> subtitleRule(const handlemodel::Subtitles& subtitles);
std::optional<Refusal> watermarkRule(const handlemodel::AddWatermark& watermark);
// A speed that durations can be divided by.
std::optional<Refusal> speedRule(float speed);
// All of the above over a whole settings record, in the reply's order.
std::optional<Refusal> valid(const handlemodel::EditConfigure& configure, int64_t durationMs);

// 3001 with every listed subtitle file that does not exist.
std::optional<Refusal> missingSubtitleFiles(const std::vector<handlemodel::Subtitle>& subtitles);
// 3006 with the first listed subtitle file that is past the bounds of a
// subtitle file (size, line, cue), or no regular file, and what is wrong.
std::optional<Refusal> oversizedSubtitleFiles(const std::vector<handlemodel::Subtitle>& subtitles);
// Whether subtitle_used is the file_path of a listed subtitle.
bool subtitleListed(const handlemodel::Subtitles& subtitles);

}  // namespace controllers::edit
