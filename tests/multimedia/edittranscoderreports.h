/*
 * Collects what an EditTranscoder job says through its four callbacks, so that a test can wait for
 * progress or for the end and then look at the reports by kind. attach() registers the static
 * functions, which have no object of their own and find their recorder through the user data. Call
 * it before starting the job, or the first reports are lost.
 */
#pragma once

// Records the reports of EditTranscoder jobs. The engine calls plain C
// function pointers with an integer user data, which here is the slot of
// the recorder.

#include "multimedia/edittranscoder.h"

#include "support/reportrecorder.h"

#include <string>
#include <vector>

namespace lumettest {

struct EditReport {
    enum Kind { kState, kNotify, kError, kProgress };
    Kind kind = kState;
    int value = 0;  // state, notify value or error number
    int subState = 0;
    // Filled by progress reports alone: this engine's state and error callbacks pass no index, so
    // 0 there says nothing.
    int index = 0;
    float single = 0;
    float total = 0;
    int count = 0;
    int userData = 0;
    std::string name;

    // An error ends the job, and so does state 0 once subState reaches 100, for example 0 with 101
    // but not 0 with 99.
    bool isFinal() const { return kind == kError || (kind == kState && value == 0 && subState >= 100); }
};

class EditReports : public ReportRecorder<EditReport> {
public:
    void attach(multimedia::EditTranscoder& engine) const
    {
        engine.setCallback(&onState, &onNotify, &onError, &onProgress, userData());
    }

    bool waitForProgress() const
    {
        return waitFor([](const EditReport& report) { return report.kind == EditReport::kProgress; });
    }

    // Picks from the reports recorded up to this call, in their order, so wait for the end first
    // when a full list is needed.
    std::vector<EditReport> of(EditReport::Kind kind) const
    {
        std::vector<EditReport> chosen;
        for (const EditReport& report : all()) {
            if (report.kind == kind) {
                chosen.push_back(report);
            }
        }
        return chosen;
    }

private:
    static void onState(int state, int subState, int userData)
    {
        record(userData, 0, [&](EditReport& report) {
            report.kind = EditReport::kState;
            report.value = state;
            report.subState = subState;
            report.userData = userData;
        });
    }

    static void onNotify(int value, int userData)
    {
        record(userData, 0, [&](EditReport& report) {
            report.kind = EditReport::kNotify;
            report.value = value;
            report.userData = userData;
        });
    }

    static void onError(int errorNo, char* name, int userData)
    {
        record(userData, 0, [&](EditReport& report) {
            report.kind = EditReport::kError;
            report.value = errorNo;
            // A null name becomes "", since a std::string cannot be built from null.
            report.name = name ? name : "";
            report.userData = userData;
        });
    }

    static void onProgress(int index, float single, float total, int count, int userData)
    {
        record(userData, 0, [&](EditReport& report) {
            report.kind = EditReport::kProgress;
            report.index = index;
            report.single = single;
            report.total = total;
            report.count = count;
            report.userData = userData;
        });
    }
};

}  // namespace lumettest
