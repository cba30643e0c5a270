#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace handlemodel {

// A registry of task records by key. The lock guards the map only: Get hands
// out the shared record, whose fields are read and written under the job-state
// lock of its family (see service/global/jobstate.h), never under this lock.
template <typename Record>
class TaskMap {
public:
    // The stored record, or null with `error` "not found".
    std::shared_ptr<Record> Get(const std::string& key, std::string& error) const
    {
        std::shared_lock<std::shared_mutex> lock(mutex_);
        auto found = records_.find(key);
        if (found == records_.end()) {
            error = "not found";
            return nullptr;
        }
        error.clear();
        return found->second;
    }

    void Set(const std::string& key, std::shared_ptr<Record> record)
    {
        std::unique_lock<std::shared_mutex> lock(mutex_);
        records_[key] = std::move(record);
    }

    // An absent key is no error.
    void Delete(const std::string& key)
    {
        std::unique_lock<std::shared_mutex> lock(mutex_);
        records_.erase(key);
    }

private:
    mutable std::shared_mutex mutex_;  // guards records_
    std::unordered_map<std::string, std::shared_ptr<Record>> records_;
};

// The key of the task a queue has handed to its job; empty when none.
class RunningTaskHolder {
public:
    void Set(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        key_ = key;
        if (key_.empty() && emptied_) {
            emptied_();
        }
    }

    // Called (under the holder's lock: it must not come back here) each
    // time the holder is emptied, so that a dispatcher need not wait for
    // its next look to start the next task.
    void OnEmptied(std::function<void()> emptied)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        emptied_ = std::move(emptied);
    }

    std::string Get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return key_;
    }

    // The names the convert and edit holders are called by.
    void SetIsRunningTaskUuid(const std::string& uuid) { Set(uuid); }
    std::string GetIsRunningTaskUuid() const { return Get(); }
    // The names of the compression holder.
    void SetIsRunningTask(const std::string& id) { Set(id); }
    std::string GetIsRunningTask() const { return Get(); }

private:
    mutable std::mutex mutex_;  // guards key_ and emptied_
    std::string key_;
    std::function<void()> emptied_;
};

}  // namespace handlemodel
