/*
 * Turns the four callbacks of an EditTranscoder2 job into one list of EngineReport values that a
 * test can wait on and search. attach() has to come before the job starts, or its first reports
 * reach no recorder. The engine then calls the static functions, and each passes the user data to
 * record(), which finds the recorder and fills in one report.
 */
#pragma once

// Records the reports of EditTranscoder2 jobs. The engine calls plain C
// function pointers with an integer user data, which here is the slot of
// the recorder.

#include "multimedia/edittranscoder2.h"

#include "support/reportrecorder.h"

#include <string>
#include <vector>

namespace lumettest {

// One struct serves all four kinds, so fields that a kind does not carry keep their defaults: a
// progress report, for example, has value 0.
struct EngineReport {
    enum Kind { kState, kNotify, kError, kProgress };
    Kind kind = kState;
    int value = 0;      // state, notify value or error number
    int subState = 0;
    int index = 0;
    float single = 0;
    float total = 0;    // progress; the error's progress
    int count = 0;
    int userData = 0;
    std::string message;

    // A job ends with an error or with state 0 and a subState of 100 or more; state 0 with a lower
    // subState does not count as the end.
    bool isFinal() const { return kind == kError || (kind == kState && value == 0 && subState >= 100); }
};

class EngineReports : public ReportRecorder<EngineReport> {
public:
    void attach(multimedia::EditTranscoder2& engine) const
    {
        engine.setCallback(&onState, &onNotify, &onError, &onProgress, userData());
    }

    bool waitForProgress() const
    {
        return waitFor([](const EngineReport& report) { return report.kind == EngineReport::kProgress; });
    }

private:
    static void onState(int state, int subState, int userData, int index)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kState;
            report.value = state;
            report.subState = subState;
            report.index = index;
            report.userData = userData;
        });
    }

    static void onNotify(int value, int userData)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kNotify;
            report.value = value;
            report.userData = userData;
        });
    }

    static void onError(int errorNo, char* message, int userData, int index, float progress)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kError;
            report.value = errorNo;
            report.index = index;
            report.total = progress;
            // The text may be null, and a std::string cannot be built from null; it is copied
            // because the report outlives the call.
            report.message = message ? message : "";
            report.userData = userData;
        });
    }

    static void onProgress(int index, float single, float total, int count, int userData)
    {
        record(userData, 0, [&](EngineReport& report) {
            report.kind = EngineReport::kProgress;
            report.index = index;
            report.single = single;
            report.total = total;
            report.count = count;
            report.userData = userData;
        });
    }
};

// Copies the matches in the order they were recorded.
inline std::vector<EngineReport> reportsOf(const std::vector<EngineReport>& reports, EngineReport::Kind kind)
{
    std::vector<EngineReport> chosen;
    for (const EngineReport& report : reports) {
        if (report.kind == kind) {
            chosen.push_back(report);
        }
    }
    return chosen;
}

}  // namespace lumettest
