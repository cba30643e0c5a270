#pragma once

#include <cstdint>
#include <string>

namespace multimedia {

// Holds a source file open from the start of a job, so that the job can tell
// at the end of its reading whether the file lost bytes meanwhile: a file
// cut short while it is read ends its reading early, and whatever the job
// then fills in up to the length it probed is not the source. Only regular
// files are watched; move-only.
class SourceFileWatch {
public:
    SourceFileWatch() = default;
    explicit SourceFileWatch(const std::string& path);
    ~SourceFileWatch();
    SourceFileWatch(SourceFileWatch&& other) noexcept;
    SourceFileWatch& operator=(SourceFileWatch&& other) noexcept;
    SourceFileWatch(const SourceFileWatch&) = delete;
    SourceFileWatch& operator=(const SourceFileWatch&) = delete;

    // True when the file is now shorter than when the watch began.
    bool shrank() const;

private:
    void close();

    int fd_ = -1;
    int64_t size_ = 0;
};

}  // namespace multimedia
