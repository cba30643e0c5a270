/*
 * Wraps libuuid; the buffer holds 36 characters and the terminating zero.
 */
#include "service/app/common/uuid.h"

#include <uuid/uuid.h>

namespace common {

std::string GenerateUuid()
{
    uuid_t value;
    uuid_generate_random(value);
    char text[37];
    uuid_unparse_lower(value, text);
    return text;
}

}  // namespace common
