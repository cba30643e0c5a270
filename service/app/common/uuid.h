#pragma once

#include <string>

namespace common {

// A random version-4 UUID, 36 lower-case characters with hyphens.
std::string GenerateUuid();

}  // namespace common
