/*
 * Formats percentages for event data and passes complete event lines, with the code's message
 * filled in, to the console output.
 */
#include "service/app/services/compressionservice/eventdata.h"

#include <cstdio>

#include "service/app/code/code.h"
#include "service/global/consoleresult.h"

namespace compressionservice {

std::string percentText(double percent)
{
    // Text past 63 characters would be cut off; 12.5 gives "12.50".
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", percent);
    return text;
}

void printEvent(const std::string& route, int code, const nlohmann::ordered_json& data)
{
    console_response::result(
        {code, code::message(code), route, data.is_null() ? nlohmann::ordered_json::object() : data});
}

}  // namespace compressionservice
