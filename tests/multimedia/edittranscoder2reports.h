#pragma once

// Records the reports of EditTranscoder2 jobs. The engine calls plain C
// function pointers with an integer user data, which here is the slot of
// the recorder.

#include "multimedia/edittranscoder2.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace lumettest {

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

    bool isFinal() const { return kind == kError || (kind == kState && value == 0 && subState >= 100); }
};

class EngineReports {
public:
    EngineReports()
    {
        std::lock_guard<std::mutex> lock(slotsMutex());
        for (size_t i = 0; i < slots().size(); ++i) {
            if (slots()[i] == nullptr) {
                slots()[i] = this;
                slot_ = static_cast<int>(i);
                return;
            }
        }
    }

    ~EngineReports()
    {
        std::lock_guard<std::mutex> lock(slotsMutex());
        if (slot_ >= 0) {
            slots()[static_cast<size_t>(slot_)] = nullptr;
        }
    }

    EngineReports(const EngineReports&) = delete;
    EngineReports& operator=(const EngineReports&) = delete;

    void attach(multimedia::EditTranscoder2& engine) const
    {
        engine.setCallback(&onState, &onNotify, &onError, &onProgress, slot_);
    }

    int userData() const { return slot_; }

    std::vector<EngineReport> all() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return reports_;
    }

    bool waitFor(const std::function<bool(const EngineReport&)>& condition,
                 std::chrono::milliseconds bound = std::chrono::seconds(120)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, bound, [&] {
            for (const EngineReport& report : reports_) {
                if (condition(report)) {
                    return true;
                }
            }
            return false;
        });
    }

    bool waitForFinal(std::chrono::milliseconds bound = std::chrono::seconds(120)) const
    {
        return waitFor([](const EngineReport& report) { return report.isFinal(); }, bound);
    }

    bool waitForProgress() const
    {
        return waitFor([](const EngineReport& report) { return report.kind == EngineReport::kProgress; });
    }

    // Runs on the report's thread after each report was recorded.
    void onReport(std::function<void(const EngineReport&)> hook)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hook_ = std::move(hook);
    }

private:
    static std::array<EngineReports*, 16>& slots()
    {
        static std::array<EngineReports*, 16> recorders{};
        return recorders;
    }

    static std::mutex& slotsMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static void record(int slot, EngineReport report)
    {
        std::function<void(const EngineReport&)> hook;
        EngineReports* recorder = nullptr;
        {
            std::lock_guard<std::mutex> lock(slotsMutex());
            if (slot < 0 || slot >= static_cast<int>(slots().size())) {
                return;
            }
            recorder = slots()[static_cast<size_t>(slot)];
        }
        if (recorder == nullptr) {
            return;
        }
        report.userData = slot;
        {
            std::lock_guard<std::mutex> lock(recorder->mutex_);
            recorder->reports_.push_back(report);
            hook = recorder->hook_;
        }
        recorder->changed_.notify_all();
        if (hook) {
            hook(report);
        }
    }

    static void onState(int state, int subState, int userData, int index)
    {
        EngineReport report;
        report.kind = EngineReport::kState;
        report.value = state;
        report.subState = subState;
        report.index = index;
        record(userData, report);
    }

    static void onNotify(int value, int userData)
    {
        EngineReport report;
        report.kind = EngineReport::kNotify;
        report.value = value;
        record(userData, report);
    }

    static void onError(int errorNo, char* message, int userData, int index, float progress)
    {
        EngineReport report;
        report.kind = EngineReport::kError;
        report.value = errorNo;
        report.index = index;
        report.total = progress;
        report.message = message ? message : "";
        record(userData, report);
    }

    static void onProgress(int index, float single, float total, int count, int userData)
    {
        EngineReport report;
        report.kind = EngineReport::kProgress;
        report.index = index;
        report.single = single;
        report.total = total;
        report.count = count;
        record(userData, report);
    }

    int slot_ = -1;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<EngineReport> reports_;
    std::function<void(const EngineReport&)> hook_;
};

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
