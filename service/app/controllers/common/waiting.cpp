/*
 * Answers every request with the error code and does nothing else.
 */
#include "service/app/controllers/common/waiting.h"

#include "service/app/code/code.h"

namespace controllers::common {

void Waiting(routes::Context& context)
{
    context.reply(code::Error);
}

}  // namespace controllers::common
