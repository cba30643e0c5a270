/*
 * Translates the engine's numeric messages into the daemon's job states. Each message is traced,
 * then closes the job's journal entry if it ends the job, and only then is matched to a callback
 * by its handle. Messages with no daemon meaning return early; the others reach the single
 * callback call at the end.
 */
#include "service/ortam_sdk/multimedia/commonmessage.h"

#include <sstream>

#include "service/global/global.h"
#include "service/ortam_sdk/multimedia/outputjournal.h"
#include "service/utils/plainline.h"

namespace ortam_sdk {

namespace {

constexpr int kMsgState = 0;
constexpr int kMsgError = 1;
constexpr int kMsgProgress = 2;
constexpr int kMsgMerge = 3;

constexpr int kEngineStopped = 0;
constexpr int kEngineRunning = 1;
constexpr int kEnginePaused = 2;
constexpr int kSubFinished = 100;
constexpr int kSubStopped = 101;
constexpr int kSubFailed = 102;

constexpr int kStateProgress = 1;
constexpr int kStatePaused = 2;
constexpr int kStateFinished = 3;
constexpr int kStateStopped = 4;
constexpr int kStateFailed = 10;

void writeLine(const std::string& text)
{
    utils::PlainLine(text);
}

// The daemon state of a state message; false when it gives no callback.
bool stateOfEngineState(const CommonMessageFamily& family, int value1, int value2, int& state)
{
    if (value1 == kEngineStopped) {
        if (value2 == kSubFinished) {
            state = kStateFinished;
        } else if (value2 == kSubStopped) {
            state = kStateStopped;
        } else if (value2 == kSubFailed && family.failedEndIsFailure) {
            // Only a family whose failed jobs send no error message reports here; for the other
            // one the error message has already given state 10, and a second report would be a
            // duplicate.
            state = kStateFailed;
        } else {
            return false;
        }
        return true;
    }
    if (value1 == kEngineRunning) {
        return false;
    }
    // Engine and daemon both use 2 for paused; an unlisted value such as 7 goes through as state
    // 7.
    state = value1 == kEnginePaused ? kStatePaused : value1;
    return true;
}

}  // namespace

void dispatchCommonMessage(const CommonMessageFamily& family, CommonMessageRegistry& registry, int msgType,
                           int value1, int value2, float progress, const char* msg, int handle)
{
    std::ostringstream trace;
    trace << family.label << " -----> handle =  " << handle << " msgType =  " << msgType << " value1 =  " << value1
          << " value2 =  " << value2 << " progress =  " << progress;
    writeLine(trace.str());
    // A job that stopped, for whatever reason, or failed writes no more.
    if ((msgType == kMsgState && value1 == kEngineStopped) || msgType == kMsgError) {
        // Done before the callback look-up, so that a job without a callback is closed in the
        // journal too. For handle 7 the key is the journal name followed by ":7"; it has to equal
        // the key under which the output was entered, or nothing is removed.
        JournalEnd(std::string(family.journalName) + ":" + std::to_string(handle));
    }

    // This copy also holds the user data, so the record survives the callback even if the entry is
    // removed meanwhile.
    const CommonMessageRegistry::Entry entry = registry.find(handle);
    if (!entry.CbBack) {
        writeLine("not register callback");
        return;
    }
    int state = 0;
    int value = 0;
    switch (msgType) {
    case kMsgState:
        if (!stateOfEngineState(family, value1, value2, state)) {
            return;
        }
        break;
    case kMsgError:
        state = kStateFailed;
        // Only an error carries a value: type 1 with value1 -5 gives state 10 and value -5, while
        // a finished job gives state 3 and value 0.
        value = value1;
        break;
    case kMsgProgress: {
        std::ostringstream line;
        line << "sdk progress =  " << progress << " progressFloat =  " << progress;
        writeLine(line.str());
        state = kStateProgress;
        break;
    }
    case kMsgMerge:
        writeLine("TODO merge");
        return;
    default:
        global::NuvexZap().error("sdk msg type error: type {} message {}", msgType, msg != nullptr ? msg : "");
        return;
    }
    entry.CbBack(state, progress, value, entry.UserData);
}

}  // namespace ortam_sdk
