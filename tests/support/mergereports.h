#pragma once

// Records the four reports of a merge (state, notify, error, file progress),
// whether the merger is driven through its class or through the C header.

#include "support/reportrecorder.h"

#include <string>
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

    static void onState(int state, int userData)
    {
        file(userData, [&](MergeReport& r) {
            r.kind = MergeReport::kState;
            r.value = state;
        });
    }

    static void onNotify(int value, int userData)
    {
        file(userData, [&](MergeReport& r) {
            r.kind = MergeReport::kNotify;
            r.value = value;
        });
    }

    static void onError(int errorNo, const char* name, int userData)
    {
        file(userData, [&](MergeReport& r) {
            r.kind = MergeReport::kError;
            r.value = errorNo;
            r.name = name ? name : "";
        });
    }

    // The same, for the class whose callback takes a writable text.
    static void onError(int errorNo, char* name, int userData)
    {
        onError(errorNo, static_cast<const char*>(name), userData);
    }

    static void onProgress(int index, float percent, int userData)
    {
        file(userData, [&](MergeReport& r) {
            r.kind = MergeReport::kProgress;
            r.value = index;
            r.percent = percent;
        });
    }

private:
    template <class Fill>
    static void file(int userData, Fill&& fill)
    {
        record(userData, UserDataBase, [&](MergeReport& r) {
            fill(r);
            r.userData = userData;
        });
    }
};

}  // namespace lumettest
