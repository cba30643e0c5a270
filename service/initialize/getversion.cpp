/*
 * Formats the build time text once, on the first call, and returns the same buffer afterwards.
 */
#include "service/initialize/getversion.h"

#include <cstdio>

extern "C" const char* GetVersion(void) {
  static char buffer[128];
  static const bool filled = [] {
    std::snprintf(buffer, sizeof(buffer), " BUILD TIME: %s %s", __DATE__, __TIME__);
    return true;
  }();
  (void)filled;
  return buffer;
}
