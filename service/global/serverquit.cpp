/*
 * Hands one quit signal from a sending thread to a receiving one, with a single mutex and
 * condition variable for both directions: a sender first waits for a free slot, then for its offer
 * to be taken.
 */
#include "service/global/serverquit.h"

namespace global {

bool QuitChannel::send(int signal, std::chrono::milliseconds timeout)
{
    // One deadline covers both waits, so time spent behind another sender's offer is no longer
    // available to this one.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_until(lock, deadline, [this] { return closed_ || !offered_; }) || closed_) {
        return false;
    }
    offered_ = true;
    value_ = signal;
    unsigned long long mine = ++offers_;
    changed_.notify_all();
    if (changed_.wait_until(lock, deadline, [this] { return closed_; })) {
        return taken_ == mine;
    }
    // Not taken in time: withdraw the offer.
    offered_ = false;
    // Wakes a sender waiting for the slot, which would otherwise sleep on towards its own
    // deadline.
    changed_.notify_all();
    return false;
}

std::optional<int> QuitChannel::receive(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (closed_ || !changed_.wait_for(lock, timeout, [this] { return offered_; })) {
        return std::nullopt;
    }
    taken_ = offers_;
    closed_ = true;
    changed_.notify_all();
    return value_;
}

QuitChannel& ServerQuit()
{
    static QuitChannel channel;
    return channel;
}

std::atomic<bool>& Quitting()
{
    static std::atomic<bool> quitting{false};
    return quitting;
}

}  // namespace global
