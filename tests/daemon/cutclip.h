#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/testsupport.h"

namespace lumettest {

// A clip with its index first, as players stream it: cut anywhere, it still
// opens and declares its whole length.
inline void makeFaststartClip(const std::string& path, int seconds)
{
    const std::string duration = std::to_string(seconds);
    CommandResult made = run(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "testsrc2=size=160x120:rate=25:duration=" + duration, "-f", "lavfi", "-i",
         "sine=frequency=440:sample_rate=44100:duration=" + duration, "-c:v", "libx264", "-preset", "ultrafast",
         "-pix_fmt", "yuv420p", "-c:a", "aac", "-movflags", "+faststart", path});
    ASSERT_EQ(made.status, 0) << path;
}

// The file's first `share` of its bytes, as a download that stopped leaves it.
inline void cutTo(const std::string& from, const std::string& to, double share)
{
    std::string bytes = readFile(from);
    bytes.resize(static_cast<size_t>(static_cast<double>(bytes.size()) * share));
    writeFile(to, bytes);
}

}  // namespace lumettest
