#pragma once

#include <cstdint>
#include <string>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/global/request.h"

// Request checks shared by the convert routes.
namespace controllers::convert {

// A decimal integer, 0 when the text is not one.
inline int64_t decimalOrZero(const std::string& text)
{
    int64_t value = 0;
    return appmiddleware::parseInteger(text, value) ? value : 0;
}

// False after replying 2001 when the form did not bind (with its error) or
// named no ids.
template <typename List>
bool boundWithIds(routes::Context& context, const appmiddleware::FormBinder& binder, const List& ids)
{
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"error", binder.error()}});
        return false;
    }
    if (ids.empty()) {
        context.reply(code::ParamMissing);
        return false;
    }
    return true;
}

}  // namespace controllers::convert
