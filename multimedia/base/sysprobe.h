#pragma once

namespace multimedia {

// The system probes of the engine: this build runs only as a 64-bit
// program, and the system type is left as the caller set it.
bool isSys32Bit();
void getSysType(int& type, int& arch);

}  // namespace multimedia
