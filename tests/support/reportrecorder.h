#pragma once

// Records the reports an engine delivers through plain C callbacks that carry
// only an integer user data: each recorder takes a slot, and the user data is
// the slot plus a base the test chooses. Reports may arrive on any thread.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace lumettest {

template <class Report>
class ReportRecorder {
public:
    explicit ReportRecorder(int userDataBase = 0) : base_(userDataBase)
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

    // Waits for a report still being delivered here: the engine's thread
    // may be inside notify_all, or the hook, when the waiter returns.
    ~ReportRecorder()
    {
        std::unique_lock<std::mutex> lock(slotsMutex());
        if (slot_ >= 0) {
            slots()[static_cast<size_t>(slot_)] = nullptr;
        }
        deliveryDone().wait(lock, [this] { return delivering_ == 0; });
    }

    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    int userData() const { return base_ + slot_; }

    std::vector<Report> all() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return reports_;
    }

    // The recorded reports that satisfy `condition`, in order.
    std::vector<Report> where(const std::function<bool(const Report&)>& condition) const
    {
        std::vector<Report> chosen;
        for (const Report& report : all()) {
            if (condition(report)) {
                chosen.push_back(report);
            }
        }
        return chosen;
    }

    // The recorded reports of one kind, for reports that carry a `kind`.
    template <class Kind>
    std::vector<Report> of(Kind kind) const
    {
        return where([kind](const Report& report) { return report.kind == kind; });
    }

    std::vector<Report> finalReports() const
    {
        return where([](const Report& report) { return report.isFinal(); });
    }

    size_t finalCount() const { return finalReports().size(); }

    bool waitFor(const std::function<bool(const Report&)>& condition,
                 std::chrono::milliseconds bound = std::chrono::seconds(120)) const
    {
        return waitForAll(
            [&](const std::vector<Report>& reports) {
                for (const Report& report : reports) {
                    if (condition(report)) {
                        return true;
                    }
                }
                return false;
            },
            bound);
    }

    bool waitForAll(const std::function<bool(const std::vector<Report>&)>& condition,
                    std::chrono::milliseconds bound = std::chrono::seconds(120)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return condition(reports_); });
    }

    bool waitForFinal(std::chrono::milliseconds bound = std::chrono::seconds(120)) const
    {
        return waitFor([](const Report& report) { return report.isFinal(); }, bound);
    }

    // Waits until `count` final reports have come (jobs run one after another).
    bool waitForFinals(size_t count, std::chrono::milliseconds bound = std::chrono::seconds(120)) const
    {
        return waitForAll(
            [count](const std::vector<Report>& reports) {
                size_t finals = 0;
                for (const Report& report : reports) {
                    finals += report.isFinal() ? 1 : 0;
                }
                return finals >= count;
            },
            bound);
    }

    // Runs on the report's thread after each report was recorded.
    void onReport(std::function<void(const Report&)> hook)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hook_ = std::move(hook);
    }

protected:
    // Files a report with the recorder that owns this user data; reports for
    // a recorder already gone are dropped.
    template <class Fill>
    static void record(int userData, int userDataBase, Fill&& fill)
    {
        ReportRecorder* recorder = nullptr;
        {
            std::lock_guard<std::mutex> lock(slotsMutex());
            const int slot = userData - userDataBase;
            if (slot < 0 || slot >= static_cast<int>(slots().size())) {
                return;
            }
            recorder = slots()[static_cast<size_t>(slot)];
            if (recorder == nullptr) {
                return;
            }
            ++recorder->delivering_;
        }
        Report report;
        fill(report);
        std::function<void(const Report&)> hook;
        {
            std::lock_guard<std::mutex> lock(recorder->mutex_);
            recorder->reports_.push_back(report);
            hook = recorder->hook_;
        }
        recorder->changed_.notify_all();
        if (hook) {
            hook(report);
        }
        {
            std::lock_guard<std::mutex> lock(slotsMutex());
            --recorder->delivering_;
        }
        deliveryDone().notify_all();
    }

private:
    static std::array<ReportRecorder*, 16>& slots()
    {
        static std::array<ReportRecorder*, 16> recorders{};
        return recorders;
    }

    static std::mutex& slotsMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static std::condition_variable& deliveryDone()
    {
        static std::condition_variable done;
        return done;
    }

    int base_ = 0;
    int slot_ = -1;
    int delivering_ = 0;  // reports inside `record`; guarded by slotsMutex
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Report> reports_;
    std::function<void(const Report&)> hook_;
};

}  // namespace lumettest
