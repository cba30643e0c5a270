#pragma once

#include <cstdint>
#include <string>

namespace multimedia {

class FileInput;

// The length in ms of a raw AAC (ADTS) file from its frame headers; 0 when
// the file does not start with one.
int64_t getAACDuration(const std::string& path);
// The "DURATION" tag of the best video (kind 0) or audio (kind 1) stream in
// ms, as written "HH:MM:SS.fraction"; 0 without one.
int64_t getMetadataDuration(const std::string& path, int kind);
// The same, of a file already open.
int64_t getMetadataDuration(const FileInput& input, int kind);

}  // namespace multimedia
