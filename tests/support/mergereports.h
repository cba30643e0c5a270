#pragma once

// Records the four reports of a merge (state, notify, error, file progress),
// whether the merger is driven through its class or through the C header.

#include "support/reportrecorder.h"

#include <string>
#include <utility>
#include <vector>

namespace lumettest {

struct MergeReport {
    enum Kind { kState, kNotify, kError, kProgress };
    Kind kind = kState;
    int value = 0;  // state, notify value, error number or file index
    float percent = 0;
    std::string name;  // the error's text
    int userData = 0;

    bool isFinal() const { return kind == kState && value == 0; }
};

// The user data of each merge is `UserDataBase` plus the recorder's slot.
template <int UserDataBase>
class MergeReportsOf : public ReportRecorder<MergeReport> {
public:
    MergeReportsOf() : ReportRecorder(UserDataBase) {}

    // The merge's end: state 0, and the notify or error that goes with it
    // (a notify follows state 0 on the copy path and precedes it on the
    // ".flac" path).
    bool waitForEnd() const
    {
        return waitForAll([](const std::vector<MergeReport>& reports) {
            bool ended = false;
            bool told = false;
            for (const MergeReport& report : reports) {
                ended = ended || report.isFinal();
                told = told || report.kind == MergeReport::kNotify || report.kind == MergeReport::kError;
            }
            return ended && told;
        });
    }

    static void onState(int state, int userData) { file(userData, {MergeReport::kState, state}); }
    static void onNotify(int value, int userData) { file(userData, {MergeReport::kNotify, value}); }
    static void onError(int errorNo, const char* name, int userData)
    {
        file(userData, {MergeReport::kError, errorNo, 0, name ? name : ""});
    }
    // The same, for the class whose callback takes a writable text.
    static void onError(int errorNo, char* name, int userData)
    {
        onError(errorNo, static_cast<const char*>(name), userData);
    }
    static void onProgress(int index, float percent, int userData)
    {
        file(userData, {MergeReport::kProgress, index, percent});
    }

private:
    static void file(int userData, MergeReport made)
    {
        made.userData = userData;
        record(userData, UserDataBase, [&](MergeReport& r) { r = std::move(made); });
    }
};

}  // namespace lumettest
