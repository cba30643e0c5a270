#include "service/ortam_sdk/multimedia/sdk/callbackinfo.h"

#include <sstream>

#include "multimedia/base/linewriter.h"

namespace ortam_sdk::sdk {

namespace {

std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

void printBlock(const std::string& fields)
{
    // One write, so no event line of another thread lands inside the dump.
    multimedia::LineWriter::instance().writeLine("not register callback\n=================== ok start ===================\n" +
                                                 fields + "\n=================== ok end ===================");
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
    std::ostringstream fields;
    fields << "State = " << info.State << "\nTotal = " << info.Total << "\nIndex = " << info.Index
           << "\nSignalProcess = " << info.SignalProcess << "\nTotalProcess = " << info.TotalProcess
           << "\nReserve = " << info.Reserve << "\nMsg = " << info.Msg << "\nUuid = " << info.Uuid
           << "\nSdkId = " << info.SdkId;
    printBlock(fields.str());
}

void printUnregistered(const CallbackInfoVersion2& info)
{
    std::ostringstream fields;
    fields << "State = " << info.State << "\nProcess = " << info.Process << "\nReserve = " << info.Reserve
           << "\nMsg = " << info.Msg << "\nUuid = " << info.Uuid << "\nSdkId = " << info.SdkId;
    printBlock(fields.str());
}

}  // namespace ortam_sdk::sdk
