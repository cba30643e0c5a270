#pragma once

#include "multimedia/io/fileinput.h"

#include <cstdint>
#include <optional>
#include <string>

namespace multimedia {

// A source whose reading has ended while its data stops well before the
// length it declares was cut short (a copy or a download that stopped): what
// a job would make up to that length is not the source. Where its data ends
// then, in ms; empty for a whole source or an unknown length. `neededMs`
// bounds the length a job reads (a clip's end): data missing after it does
// not matter. A small shortfall (priming, a last picture without its
// duration, a damaged packet or two) is a whole source.
std::optional<int64_t> shortDataEndMs(const FileInput& input, std::optional<int64_t> neededMs = {});

// Reads the input's packets (nothing is decoded) to its end and tells the
// same.
std::optional<int64_t> readShortDataEndMs(FileInput& input);
// As readShortDataEndMs of the file; empty too when it does not open.
std::optional<int64_t> scanShortDataEndMs(const std::string& path);

// The diagnostic that says where the source's data ends.
std::string shortDataEndText(const std::string& path, int64_t dataEndMs);

}  // namespace multimedia
