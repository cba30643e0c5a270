#pragma once

#include "multimedia/base/boundedqueue.h"
#include "multimedia/base/frame.h"

#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace multimedia {

// Reads a pipeline's frames ahead on a thread of its own, so that its
// decoding and editing overlap the reader's encoding of the frames before.
// T offers `FramePtr getNext()` (may be empty before the end) and
// `bool isAtEnd()`. Between `start` and `stop` only that thread touches the
// source; the source stays the caller's. What the source throws is thrown
// again to the caller by the `getNext` that reaches it, as if read there.
template <typename T>
class FrameReadAhead {
public:
    // Decoded pictures are large: a few are enough to keep both sides busy.
    static constexpr size_t kPlaces = 3;

    FrameReadAhead() = default;
    ~FrameReadAhead() { stop(); }
    FrameReadAhead(const FrameReadAhead&) = delete;
    FrameReadAhead& operator=(const FrameReadAhead&) = delete;

    // False when no thread could start: the caller then reads the source
    // itself.
    bool start(T* source)
    {
        if (thread_.joinable()) {
            return true;
        }
        source_ = source;
        try {
            thread_ = std::thread([this] { readAll(); });
        } catch (const std::system_error&) {
            source_ = nullptr;
            return false;
        }
        return true;
    }

    // The thread ends (within the frame it is reading) and the frames read
    // ahead are dropped. A reader starts once.
    void stop()
    {
        if (!thread_.joinable()) {
            return;
        }
        queue_.abandon();
        thread_.join();
        source_ = nullptr;
    }

    // Waits for the next frame; empty only at the source's end.
    FramePtr getNext()
    {
        std::optional<FramePtr> frame = queue_.pop();
        if (frame) {
            return std::move(*frame);
        }
        if (failure_) {
            std::rethrow_exception(std::exchange(failure_, nullptr));
        }
        return FramePtr();
    }

    // A failed read is not an end: the next `getNext` throws it.
    bool isAtEnd() const { return queue_.drained() && !failure_; }

private:
    void readAll()
    {
        try {
            while (!queue_.abandoned() && !source_->isAtEnd()) {
                FramePtr frame = source_->getNext();
                if (frame && !queue_.push(std::move(frame))) {
                    break;
                }
            }
        } catch (...) {
            failure_ = std::current_exception();
        }
        // The taker sees `failure_` only after this close.
        queue_.close();
    }

    T* source_ = nullptr;
    std::exception_ptr failure_;
    BoundedQueue<FramePtr> queue_{kPlaces};
    std::thread thread_;
};

}  // namespace multimedia
