#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// Hand-overs between the daemon's tasks. Every wait is bounded, and every
// value is taken by exactly one receiver or withdrawn by its sender.
namespace global {

// The value of a hand-over that carries none.
struct Empty {};

// Rung by every hand-over attached to it, so that one worker can wait on
// several of them and then look at each.
class Doorbell {
public:
    void ring()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++rings_;
        }
        rung_.notify_all();
    }

    // The count of rings so far; wait for one after it.
    uint64_t rings() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return rings_;
    }

    // True when the bell rang after `seen` within the timeout.
    bool waitAfter(uint64_t seen, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return rung_.wait_for(lock, timeout, [&] { return rings_ != seen; });
    }

private:
    mutable std::mutex mutex_;  // guards rings_
    std::condition_variable rung_;
    uint64_t rings_ = 0;
};

// An unbuffered channel: the sender waits until a receiver takes its value.
template <typename T>
class HandOver {
public:
    explicit HandOver(std::shared_ptr<Doorbell> doorbell = nullptr) : doorbell_(std::move(doorbell)) {}

    // True once a receiver took the value; false when none did within the
    // timeout, and then the value is withdrawn and never delivered.
    bool send(T value, std::chrono::milliseconds timeout)
    {
        Offer offer{std::move(value)};
        std::unique_lock<std::mutex> lock(mutex_);
        offers_.push_back(&offer);
        offered_.notify_one();
        if (doorbell_) {
            doorbell_->ring();
        }
        if (changed_.wait_for(lock, timeout, [&] { return offer.taken; })) {
            return true;
        }
        offers_.erase(std::find(offers_.begin(), offers_.end(), &offer));
        return false;
    }

    // The oldest waiting value, if one is offered within the timeout.
    std::optional<T> receive(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!offered_.wait_for(lock, timeout, [&] { return !offers_.empty(); })) {
            return std::nullopt;
        }
        return takeLocked();
    }

    // A waiting value, without waiting.
    std::optional<T> tryReceive()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (offers_.empty()) {
            return std::nullopt;
        }
        return takeLocked();
    }

private:
    struct Offer {
        T value;
        bool taken = false;
    };

    std::optional<T> takeLocked()
    {
        Offer* offer = offers_.front();
        offers_.pop_front();
        std::optional<T> value(std::move(offer->value));
        offer->taken = true;
        changed_.notify_all();
        return value;
    }

    std::mutex mutex_;  // guards offers_ and every Offer in it
    std::condition_variable offered_;
    std::condition_variable changed_;
    std::deque<Offer*> offers_;  // senders' offers, oldest first; each lives on its sender's stack
    const std::shared_ptr<Doorbell> doorbell_;
};

// A report from a thread that must never block (the engine's report thread)
// to the tasks waiting for it. A waiter takes a ticket BEFORE it asks for
// what will be reported, then waits on the ticket; post releases every ticket
// taken so far, each exactly once, and a post that finds no ticket is dropped.
template <typename T>
class Notice {
    struct Slot {
        std::mutex mutex;  // guards value
        std::condition_variable posted;
        std::optional<T> value;
    };

public:
    class Ticket {
    public:
        Ticket(Ticket&& other) noexcept = default;
        Ticket& operator=(Ticket&&) = delete;
        Ticket(const Ticket&) = delete;
        ~Ticket()
        {
            if (slot_) {
                notice_->forget(slot_);
            }
        }

        // The posted value, or empty when nothing was posted within the timeout.
        std::optional<T> wait(std::chrono::milliseconds timeout)
        {
            std::unique_lock<std::mutex> lock(slot_->mutex);
            slot_->posted.wait_for(lock, timeout, [&] { return slot_->value.has_value(); });
            std::optional<T> value = std::move(slot_->value);
            slot_->value.reset();
            return value;
        }

    private:
        friend class Notice;
        Ticket(Notice* notice, std::shared_ptr<Slot> slot) : notice_(notice), slot_(std::move(slot)) {}
        Notice* notice_;
        std::shared_ptr<Slot> slot_;
    };

    Ticket expect()
    {
        auto slot = std::make_shared<Slot>();
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(slot);
        return Ticket(this, slot);
    }

    // Never blocks on a waiter; the number of tickets released.
    size_t post(const T& value)
    {
        std::list<std::shared_ptr<Slot>> released;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released.swap(waiting_);
        }
        for (const std::shared_ptr<Slot>& slot : released) {
            {
                std::lock_guard<std::mutex> lock(slot->mutex);
                slot->value = value;
            }
            slot->posted.notify_all();
        }
        return released.size();
    }

private:
    void forget(const std::shared_ptr<Slot>& slot)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.remove(slot);
    }

    std::mutex mutex_;  // guards waiting_
    std::list<std::shared_ptr<Slot>> waiting_;
};

}  // namespace global
