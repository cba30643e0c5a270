#pragma once

// What the C-header tests of the conversion and edit job families share:
// the recorder of their CallbackEditInfo reports, a job made of documents
// through a family's exports, and the length of an output file.

#include "multimedia/capi/cmediainterface.h"

#include "support/reportrecorder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace lumettest {

// One CallbackEditInfo as it arrived; its strings are copied during the call.
// `kFinalStates` are the states that end a job of the family.
template <int... kFinalStates>
struct EditInfoReport {
    int state = 0;
    int total = 0;
    int index = 0;
    float single = 0;
    float totalProgress = 0;
    float reserve = 0;
    bool hasMsg = false;
    bool hasUuid = false;
    std::string uuid;
    int sdkId = 0;

    bool isFinal() const { return ((state == kFinalStates) || ...); }
};

// The reports of one job; its user data is `kUserDataBase` plus the
// recorder's slot.
template <class Report, int kUserDataBase>
class EditInfoReports : public ReportRecorder<Report> {
public:
    EditInfoReports() : ReportRecorder<Report>(kUserDataBase) {}

    bool waitForFinals(size_t count) const
    {
        return this->waitForAll([count](const std::vector<Report>& reports) {
            size_t finals = 0;
            for (const Report& report : reports) {
                finals += report.isFinal() ? 1 : 0;
            }
            return finals >= count;
        });
    }

    bool waitForProgress() const
    {
        return this->waitFor([](const Report& r) { return r.state == 1; });
    }

    static void callback(CallbackEditInfo* info)
    {
        ReportRecorder<Report>::record(info->sdk_id, kUserDataBase, [info](Report& report) {
            report.state = info->state;
            report.total = info->total;
            report.index = info->index;
            report.single = info->single_progress;
            report.totalProgress = info->total_progress;
            report.reserve = info->reserve;
            report.hasMsg = info->msg != nullptr;
            report.hasUuid = info->uuid != nullptr;
            report.uuid = info->uuid ? info->uuid : "";
            report.sdkId = info->sdk_id;
        });
    }
};

// The exports of one job family that make a job.
struct EditJobExports {
    int (*create)();
    int (*destroy)(int id);
    int (*addSrcConfig)(int id, const char* json);
    int (*setDstConfig)(int id, const char* json);
    int (*setCallback)(int id, CallbackEditProto callback, int userData);
};

// A job of the family of `kExports` with its sources, destination and the
// callback of `Reports`, destroyed at the end.
template <class Reports, const EditJobExports& kExports>
class EditJob {
public:
    EditJob(const std::vector<std::string>& sourceDocuments, const std::string& destination, const Reports& reports)
        : id_(kExports.create())
    {
        for (const std::string& document : sourceDocuments) {
            EXPECT_EQ(kExports.addSrcConfig(id_, document.c_str()), 0);
        }
        EXPECT_EQ(kExports.setDstConfig(id_, destination.c_str()), 0);
        EXPECT_EQ(kExports.setCallback(id_, &Reports::callback, reports.userData()), 0);
    }
    ~EditJob() { kExports.destroy(id_); }
    EditJob(const EditJob&) = delete;
    EditJob& operator=(const EditJob&) = delete;

    int id() const { return id_; }

private:
    int id_;
};

}  // namespace lumettest
