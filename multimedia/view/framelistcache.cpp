/*
 * Keeps decoded frames in a linked list and walks a cursor over them, handing out deep copies so
 * that the stored frames stay as they were. `push` and `pop` work on the two ends, while `next`,
 * `pre` and `current` read at or beside the cursor. `aimAt` and `pushAimed` set a flag that makes
 * the following `next` return the cursor's own frame instead of stepping first. In an empty list
 * the cursor stands at the end, so the readers test for emptiness before they use it.
 */
#include "multimedia/view/framelistcache.h"

extern "C" {
#include <libavutil/mathematics.h>
}

namespace multimedia {

namespace {
constexpr int kCopyAlignment = 32;
}

template <bool kTimeBased>
void BasicFrameListCache<kTimeBased>::push(FramePtr frame, bool back)
{
    if (!frame) return;
    std::lock_guard<std::mutex> guard(lock_);
    Entry entry{std::move(frame), nextId_++};
    if (list_.empty()) {
        list_.push_back(std::move(entry));
        // This first frame counts as handed out: `next` returns null until a second one arrives,
        // and `current` is the way to get it.
        cursor_ = list_.begin();
        aimed_ = false;
    } else if (back) {
        list_.push_back(std::move(entry));
    } else {
        list_.push_front(std::move(entry));
    }
}

template <bool kTimeBased>
FramePtr BasicFrameListCache<kTimeBased>::pop(bool back)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (list_.empty()) return nullptr;
    auto victim = back ? std::prev(list_.end()) : list_.begin();
    // The cursor has to leave the victim before `erase`, which invalidates iterators to that node
    // and leaves the others valid.
    if (cursor_ == victim) {
        cursor_ = list_.size() == 1 ? list_.end() : (back ? std::prev(victim) : std::next(victim));
        // Stepped back onto a frame handed out already.
        if (back) aimed_ = false;
    }
    FramePtr frame = std::move(victim->frame);
    list_.erase(victim);
    return frame;
}

template <bool kTimeBased>
FramePtr BasicFrameListCache<kTimeBased>::next()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!list_.empty() && aimed_) {
        aimed_ = false;
        return copyOf(cursor_);
    }
    // At the newest frame the cursor stays put, so the walk goes on from there once another frame
    // is pushed.
    if (list_.empty() || std::next(cursor_) == list_.end()) return nullptr;
    ++cursor_;
    return copyOf(cursor_);
}

template <bool kTimeBased>
FramePtr BasicFrameListCache<kTimeBased>::pre()
{
    std::lock_guard<std::mutex> guard(lock_);
    aimed_ = false;
    if (list_.empty() || cursor_ == list_.begin()) return nullptr;
    --cursor_;
    return copyOf(cursor_);
}

template <bool kTimeBased>
FramePtr BasicFrameListCache<kTimeBased>::current()
{
    std::lock_guard<std::mutex> guard(lock_);
    return list_.empty() ? nullptr : copyOf(cursor_);
}

template <bool kTimeBased>
void BasicFrameListCache<kTimeBased>::clear()
{
    std::lock_guard<std::mutex> guard(lock_);
    list_.clear();
    cursor_ = list_.end();
    aimed_ = false;
}

template <bool kTimeBased>
unsigned BasicFrameListCache<kTimeBased>::size()
{
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<unsigned>(list_.size());
}

template <bool kTimeBased>
void BasicFrameListCache<kTimeBased>::getSize(int& before, int& after)
{
    std::lock_guard<std::mutex> guard(lock_);
    // An aimed frame still counts as ahead: with five frames and the cursor on the third, the
    // result is 3 and 2, or 2 and 3 when aimed.
    before = list_.empty() ? 0 : static_cast<int>(std::distance(list_.begin(), cursor_)) + (aimed_ ? 0 : 1);
    after = static_cast<int>(list_.size()) - before;
}

template <bool kTimeBased>
void BasicFrameListCache<kTimeBased>::setTimeBase(AVRational timeBase)
{
    std::lock_guard<std::mutex> guard(lock_);
    timeBase_ = timeBase;
}

template <bool kTimeBased>
int BasicFrameListCache<kTimeBased>::isIn(long long ms)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (list_.size() < 3) return -1;
    int64_t pts = toPts(ms);
    return pts >= list_.front().frame->pts && pts <= list_.back().frame->pts ? 0 : -2;
}

template <bool kTimeBased>
int BasicFrameListCache<kTimeBased>::setPos(long long ms)
{
    std::lock_guard<std::mutex> guard(lock_);
    int64_t pts = toPts(ms);
    for (auto entry = list_.begin(); entry != list_.end(); ++entry) {
        if (entry->frame->pts >= pts) {
            cursor_ = entry;
            return 0;
        }
    }
    return -1;
}

template <bool kTimeBased>
int BasicFrameListCache<kTimeBased>::aimAt(long long ms)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (list_.empty()) return -1;
    int64_t pts = toPts(ms);
    cursor_ = list_.begin();
    // With frames at 0, 40 and 80 and a target of 50 the walk ends on 40, where `setPos` would
    // take 80.
    for (auto entry = std::next(list_.begin()); entry != list_.end() && entry->frame->pts <= pts; ++entry) {
        cursor_ = entry;
    }
    aimed_ = true;
    return 0;
}

template <bool kTimeBased>
void BasicFrameListCache<kTimeBased>::pushAimed(FramePtr frame)
{
    if (!frame) return;
    std::lock_guard<std::mutex> guard(lock_);
    list_.push_back(Entry{std::move(frame), nextId_++});
    cursor_ = std::prev(list_.end());
    aimed_ = true;
}

template <bool kTimeBased>
int64_t BasicFrameListCache<kTimeBased>::toPts(long long ms) const
{
    if constexpr (kTimeBased) {
        // In a time base of 1/90000, 40 ms becomes 3600.
        return av_rescale_q(ms, AVRational{1, 1000}, timeBase_);
    }
    return ms;
}

template <bool kTimeBased>
FramePtr BasicFrameListCache<kTimeBased>::copyOf(typename Entries::iterator entry) const
{
    const AVFrame* source = entry->frame.get();
    FramePtr copy = makeFrame();
    if (!copy) return nullptr;
    // `av_frame_get_buffer` sizes the planes from these fields, so they are set first.
    // `av_frame_copy` brings only the pixels or samples; the pts comes with `av_frame_copy_props`.
    copy->format = source->format;
    copy->width = source->width;
    copy->height = source->height;
    copy->nb_samples = source->nb_samples;
    if (av_channel_layout_copy(&copy->ch_layout, &source->ch_layout) < 0 ||
        av_frame_get_buffer(copy.get(), kCopyAlignment) < 0 || av_frame_copy(copy.get(), source) < 0 ||
        av_frame_copy_props(copy.get(), source) < 0) {
        return nullptr;
    }
    return copy;
}

// The member bodies are in this source file, so other files can link only against the instances
// named here.
template class BasicFrameListCache<true>;
template class BasicFrameListCache<false>;

}  // namespace multimedia
