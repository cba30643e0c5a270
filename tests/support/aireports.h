#pragma once

// Records the reports of the AI audio jobs, which arrive through a plain C
// callback on engine threads. Each tag is a recorder of its own, so a test
// can tell two registered callbacks apart.

#include "multimedia/capi/cmediainterface.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace lumettest {

struct AiReport {
    int state = 0;
    float progress = 0.0f;
    float reserve = 0.0f;
    std::string msg;
    std::string uuid;
    int sdkId = 0;
};

inline bool isFinalState(int state)
{
    return state == 3 || state == 4 || state == 10;
}

template <int Tag>
class AiReports {
public:
    static void record(CallbackSpleeterInfo* info)
    {
        std::lock_guard<std::mutex> lock(mutex());
        list().push_back({info->state, info->progress, info->reserve, info->msg ? info->msg : "",
                          info->uuid ? info->uuid : "", info->sdk_id});
        changed().notify_all();
    }

    static void clear()
    {
        std::lock_guard<std::mutex> lock(mutex());
        list().clear();
    }

    static std::vector<AiReport> reports()
    {
        std::lock_guard<std::mutex> lock(mutex());
        return list();
    }

    // True once a report with a final state came; bounded.
    static bool waitForEnd(std::chrono::seconds bound = std::chrono::seconds(180))
    {
        return waitFor([](const AiReport& report) { return isFinalState(report.state); }, bound);
    }

    template <typename Predicate>
    static bool waitFor(Predicate matches, std::chrono::seconds bound = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> lock(mutex());
        return changed().wait_for(lock, bound, [&] {
            for (const AiReport& report : list()) {
                if (matches(report)) {
                    return true;
                }
            }
            return false;
        });
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static std::condition_variable& changed()
    {
        static std::condition_variable instance;
        return instance;
    }
    static std::vector<AiReport>& list()
    {
        static std::vector<AiReport> instance;
        return instance;
    }
};

}  // namespace lumettest
