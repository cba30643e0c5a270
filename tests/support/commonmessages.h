#pragma once

// Records the messages of a CommonMessageCallback (type, two values, a
// progress, a text and the integer handle). What counts as a job's last
// message differs by family, so each test names it in its own message type,
// built on CommonMessage.

#include "support/reportrecorder.h"

#include <string>

namespace lumettest {

struct CommonMessage {
    int type = 0;
    int value1 = 0;
    int value2 = 0;
    float progress = 0;
    std::string text;
    int handle = 0;

    void fill(int msgType, int first, int second, float percent, const char* message, int userData)
    {
        type = msgType;
        value1 = first;
        value2 = second;
        progress = percent;
        text = message ? message : "";
        handle = userData;
    }
};

// The handle of each job is `UserDataBase` plus the recorder's slot.
template <class Message, int UserDataBase>
class CommonMessages : public ReportRecorder<Message> {
public:
    static constexpr int kUserDataBase = UserDataBase;

    CommonMessages() : ReportRecorder<Message>(UserDataBase) {}

    static void callback(int type, int value1, int value2, float progress, const char* text, int handle)
    {
        ReportRecorder<Message>::record(handle, UserDataBase, [&](Message& message) {
            message.fill(type, value1, value2, progress, text, handle);
        });
    }

    // The same, for engines whose callback takes a writable text.
    static void callback(int type, int value1, int value2, float progress, char* text, int handle)
    {
        callback(type, value1, value2, progress, static_cast<const char*>(text), handle);
    }

    // The progress of every message of type 2, in order.
    std::vector<float> progress() const
    {
        std::vector<float> values;
        for (const Message& message : this->all()) {
            if (message.type == 2) {
                values.push_back(message.progress);
            }
        }
        return values;
    }
};

}  // namespace lumettest
