/*
 * Records a regular file's size through a descriptor when the watch is made, and shrank compares
 * it with a fresh fstat of that same descriptor, so another file later put at the path is not the
 * one measured.
 */
#include "multimedia/io/sourcefilewatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace multimedia {

SourceFileWatch::SourceFileWatch(const std::string& path)
{
    // Non-blocking, so that a FIFO given as a source does not hold the job
    // here; it is not watched.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<int64_t>(info.st_size);
}

SourceFileWatch::~SourceFileWatch()
{
    close();
}

// The source is left with -1, so only one of the two objects closes the descriptor.
SourceFileWatch::SourceFileWatch(SourceFileWatch&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_)
{
}

SourceFileWatch& SourceFileWatch::operator=(SourceFileWatch&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

bool SourceFileWatch::shrank() const
{
    struct stat info {};
    // An unwatched file or a failing fstat counts as not shrunk.
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 && static_cast<int64_t>(info.st_size) < size_;
}

void SourceFileWatch::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace multimedia
