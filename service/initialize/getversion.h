#pragma once

extern "C" {

// " BUILD TIME: <date> <time>" of this build, in a static buffer owned here;
// callers copy it.
const char* GetVersion(void);
}
