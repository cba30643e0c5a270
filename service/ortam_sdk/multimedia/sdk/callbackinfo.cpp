/*
 * Turns an engine report, whose texts are C string pointers, into a record that owns its strings,
 * and prints such a record when no callback takes it. The dispatchers copy first and then look up
 * the callback by the copied SdkId, so the callback and the printed block both work from the copy.
 * The two report kinds use overloads of the same names and share the helpers for text and numbers.
 */
#include "service/ortam_sdk/multimedia/sdk/callbackinfo.h"

#include <sstream>
#include <string>
#include <vector>

#include "service/utils/plainline.h"

namespace ortam_sdk::sdk {

namespace {

// A null pointer becomes an empty string, since building a std::string from null is undefined
// behaviour.
std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

// As a stream prints it ("0.5", "12.3457").
std::string number(float value)
{
    // A stream keeps six significant digits and drops trailing zeros, where std::to_string would
    // give 0.500000 for 0.5.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Takes the list by value because it adds the frame lines to it: six fields go out as nine lines
// in one PlainLines call.
void printBlock(std::vector<std::string> fields)
{
    fields.insert(fields.begin(), {"not register callback", "=================== ok start ==================="});
    fields.push_back("=================== ok end ===================");
    utils::PlainLines(fields);
}

}  // namespace

CallbackInfo copyCallbackInfo(const CallbackEditInfo& info)
{
    CallbackInfo copy;
    copy.State = info.state;
    copy.Total = info.total;
    copy.Index = info.index;
    copy.SignalProcess = info.single_progress;
    copy.TotalProcess = info.total_progress;
    copy.Reserve = info.reserve;
    copy.Msg = textOrEmpty(info.msg);
    copy.Uuid = textOrEmpty(info.uuid);
    copy.SdkId = info.sdk_id;
    return copy;
}

CallbackInfoVersion2 copyCallbackInfo(const CallbackSpleeterInfo& info)
{
    CallbackInfoVersion2 copy;
    copy.State = info.state;
    copy.Process = info.progress;
    copy.Reserve = info.reserve;
    copy.Msg = textOrEmpty(info.msg);
    copy.Uuid = textOrEmpty(info.uuid);
    copy.SdkId = info.sdk_id;
    return copy;
}

void printUnregistered(const CallbackInfo& info)
{
    printBlock({"State = " + std::to_string(info.State), "Total = " + std::to_string(info.Total),
                "Index = " + std::to_string(info.Index), "SignalProcess = " + number(info.SignalProcess),
                "TotalProcess = " + number(info.TotalProcess), "Reserve = " + number(info.Reserve),
                "Msg = " + info.Msg, "Uuid = " + info.Uuid, "SdkId = " + std::to_string(info.SdkId)});
}

void printUnregistered(const CallbackInfoVersion2& info)
{
    printBlock({"State = " + std::to_string(info.State), "Process = " + number(info.Process),
                "Reserve = " + number(info.Reserve), "Msg = " + info.Msg, "Uuid = " + info.Uuid,
                "SdkId = " + std::to_string(info.SdkId)});
}

}  // namespace ortam_sdk::sdk
