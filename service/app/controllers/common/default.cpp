/*
 * Sends the bare success reply; CompressionDefault gives the same answer by calling Default.
 */
#include "service/app/controllers/common/default.h"

#include "service/app/code/code.h"

namespace controllers::common {

void Default(routes::Context& context)
{
    context.reply(code::Success);
}

void CompressionDefault(routes::Context& context)
{
    Default(context);
}

}  // namespace controllers::common
