#pragma once

#include "multimedia/base/frame.h"

#include <memory>

namespace multimedia {

class FrameReader;

// Reads a FrameReader ahead on its own Worker into a buffer of at most 10
// frames, from which the owner takes them. While reading ahead runs, only
// the reading task touches the FrameReader. Neither copied nor moved.
//
// Locking: Content's `lock` guards `buffer` and is held only for list
// operations, never while the reader is called; the flags are atomic.
class ThreadFrameReader {
public:
    ThreadFrameReader();
    // Stops and waits for the reading task; the reader itself is untouched.
    ~ThreadFrameReader();
    ThreadFrameReader(const ThreadFrameReader&) = delete;
    ThreadFrameReader& operator=(const ThreadFrameReader&) = delete;

    // -1 for a null reader; 0 otherwise, changing nothing while running.
    int start(FrameReader* reader);
    // Ends reading ahead without waiting; buffered frames stay available.
    int stop();
    // The oldest buffered frame, or null when none is buffered yet.
    FramePtr getNext();
    // The reader's end was reached and every buffered frame taken, or stop.
    bool isAtEnd();

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
