#pragma once

extern "C" {
#include <libavutil/dict.h>
}

#include <string>
#include <unordered_map>

namespace multimedia {

// The option map of a handle as the FFmpeg dictionary its open call takes;
// frees whatever FFmpeg leaves in it (options it did not use are dropped).
class OptionDictionary {
public:
    OptionDictionary() = default;
    ~OptionDictionary() { av_dict_free(&dictionary_); }
    OptionDictionary(const OptionDictionary&) = delete;
    OptionDictionary& operator=(const OptionDictionary&) = delete;

    // 0, or the FFmpeg error of the first entry that could not be stored.
    int fill(const std::unordered_map<std::string, std::string>& options)
    {
        for (const auto& [key, value] : options) {
            int rc = av_dict_set(&dictionary_, key.c_str(), value.c_str(), 0);
            if (rc < 0) {
                return rc;
            }
        }
        return 0;
    }

    AVDictionary** get() { return &dictionary_; }

private:
    AVDictionary* dictionary_ = nullptr;
};

}  // namespace multimedia
