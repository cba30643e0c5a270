#pragma once

#include <string>

namespace common {

struct FreePort {
    int port = 0;
    std::string error;  // set when no port could be had
};

// A loopback TCP port that was free a moment ago.
FreePort GetFreePort();

}  // namespace common
