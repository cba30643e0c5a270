/*
 * Replies before the work starts on a detached thread, so the outcome cannot reach the HTTP reply.
 * Nothing joins that thread, so the work must own all it uses.
 */
#include "service/app/controllers/compression/request.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/controllers/common/default.h"

namespace controllers::compression {

void answerAndRun(routes::Context& context, std::function<void()> work)
{
    common::CompressionDefault(context);
    std::thread(std::move(work)).detach();
}

int64_t readInt(const std::string& text)
{
    int64_t value = 0;
    // Callers cannot tell an unreadable text from a written "0", so 0 has to be an acceptable
    // default for them.
    return appmiddleware::parseInteger(text, value) ? value : 0;
}

std::vector<std::string> allValues(const routes::Params& params, const std::string& key)
{
    std::vector<std::string> values;
    auto range = params.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
        values.push_back(it->second);
    }
    return values;
}

nlohmann::ordered_json sorted(const nlohmann::json& data)
{
    return nlohmann::ordered_json(data);
}


}  // namespace controllers::compression
