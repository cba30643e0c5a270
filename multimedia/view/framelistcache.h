#pragma once

#include "multimedia/base/frame.h"

#include <list>
#include <mutex>

namespace multimedia {

// Decoded frames of one stream in presentation order, with a cursor on the
// last frame handed out for playback. Frames behind the cursor stay, so a
// seek back into them needs no file seek. With `kTimeBased` positions in ms
// are turned into the frames' time base (setTimeBase); without it they are
// compared with the pts as they stand (frames stamped in ms).
//
// Locking: `lock_` guards every member; each operation holds it for its whole
// run, including the frame copies it hands out.
template <bool kTimeBased>
class BasicFrameListCache {
public:
    BasicFrameListCache() = default;
    BasicFrameListCache(const BasicFrameListCache&) = delete;
    BasicFrameListCache& operator=(const BasicFrameListCache&) = delete;

    // Appends after the newest (back true) or before the oldest; the first
    // frame of an empty cache becomes the cursor. A null frame is ignored.
    void push(FramePtr frame, bool back);
    // Removes the newest (back true) or the oldest frame; a cursor on it
    // moves to the neighbour that stays.
    FramePtr pop(bool back);
    // Moves the cursor one frame newer and returns a copy of that frame.
    FramePtr next();
    FramePtr pre();
    FramePtr current();
    void clear();
    unsigned size();
    // before: 1-based place of the cursor from the oldest (0 when empty).
    void getSize(int& before, int& after);
    // Only where kTimeBased.
    void setTimeBase(AVRational timeBase);
    // -1 with fewer than 3 frames; 0 when ms lies between the oldest and the
    // newest frame (both included); -2 otherwise.
    int isIn(long long ms);
    // Cursor to the oldest frame not before ms; -1 (cursor kept) when none.
    int setPos(long long ms);
    // After a seek to ms: the next frame handed out is the one shown at ms,
    // the newest not after it (the oldest when all are after it); -1 when
    // empty.
    int aimAt(long long ms);
    // Appends after the newest as the next frame to hand out.
    void pushAimed(FramePtr frame);

private:
    struct Entry {
        FramePtr frame;
        int id = 0;
    };
    using Entries = std::list<Entry>;

    int64_t toPts(long long ms) const;
    FramePtr copyOf(typename Entries::iterator entry) const;

    std::mutex lock_;
    Entries list_;
    typename Entries::iterator cursor_ = list_.end();
    // The cursor's frame is still to be handed out (aimAt, pushAimed).
    bool aimed_ = false;
    AVRational timeBase_{1, 1000};
    int nextId_ = 0;
};

// The preview players' cache (pts in the stream's time base).
using FrameListCache = BasicFrameListCache<true>;
// The edit preview's cache (frames stamped in timeline ms).
using FrameListCache2 = BasicFrameListCache<false>;

}  // namespace multimedia
