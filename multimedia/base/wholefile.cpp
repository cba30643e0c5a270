/*
 * Builds an output file that has no name, or only a partial one, until publish gives it the final
 * path. The constructor pins the target folder with a descriptor and opens the file through it,
 * first with O_TMPFILE, then as a named partial file where that is not supported. From then on an
 * empty part_ marks the anonymous kind, and publish and drop choose their route by it. A failed
 * opening leaves fd_ at -1 and its reason in error_, which publish then returns.
 */
#include "multimedia/base/wholefile.h"

#include "multimedia/base/paths.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace multimedia {

namespace {

// "a.mp4" gives ".", "/a.mp4" gives "/" and "/x/a.mp4" gives "/x".
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string descriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// File systems without anonymous files answer one of these.
bool noAnonymousFiles(int error)
{
    // EISDIR comes from kernels that do not know O_TMPFILE and see only a directory opened for
    // writing.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

void closeDescriptor(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

WholeFile::WholeFile(const std::string& path, unsigned mode) : path_(path)
{
    folder_ = ::open(folderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // Only a lack of support leads on to the named file; other errors, such as a denied
    // permission, end the opening here.
    if (fd_ >= 0 || !noAnonymousFiles(errno)) {
        if (fd_ < 0) {
            error_ = std::strerror(errno);
        }
        return;
    }
    part_ = getFilename(partialOutputPath(path));
    if (part_.empty()) {
        error_ = "no partial name";
        return;
    }
    ::unlinkat(folder_, part_.c_str(), 0);
    // O_EXCL makes the opening fail if the name reappeared after the unlink, so the file is always
    // a new one.
    fd_ = ::openat(folder_, part_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        // Keeps drop from unlinking a name this object did not create.
        part_.clear();
    }
}

WholeFile::~WholeFile()
{
    drop();
    closeDescriptor(folder_);
}

WholeFile::WholeFile(WholeFile&& other) noexcept
    : path_(std::move(other.path_)),
      part_(std::exchange(other.part_, std::string())),
      folder_(std::exchange(other.folder_, -1)),
      fd_(std::exchange(other.fd_, -1)),
      error_(std::move(other.error_))
{
}

WholeFile& WholeFile::operator=(WholeFile&& other) noexcept
{
    if (this != &other) {
        drop();
        closeDescriptor(folder_);
        path_ = std::move(other.path_);
        part_ = std::exchange(other.part_, std::string());
        folder_ = std::exchange(other.folder_, -1);
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool WholeFile::isOpen() const
{
    return fd_ >= 0;
}

int WholeFile::descriptor() const
{
    return fd_;
}

std::string WholeFile::reopenPath() const
{
    return fd_ >= 0 ? descriptorPath(fd_) : "";
}

std::string WholeFile::publish()
{
    if (fd_ < 0) {
        return error_.empty() ? std::strerror(EBADF) : error_;
    }
    // The name as the path leads now: a link re-pointed meanwhile gets the
    // file, or the file goes. Neither route replaces a file found there.
    int linked = 0;
    if (part_.empty()) {
        // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the file
        // behind it.
        linked = ::linkat(AT_FDCWD, descriptorPath(fd_).c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW);
        // ENOENT can also mean that the target folder is gone; only a missing /proc calls for the
        // other form.
        if (linked != 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
            linked = ::linkat(fd_, "", AT_FDCWD, path_.c_str(), AT_EMPTY_PATH);
        }
    } else {
        linked = ::renameat2(folder_, part_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE);
        if (linked != 0 && errno == EINVAL) {
            linked = ::renameat(folder_, part_.c_str(), AT_FDCWD, path_.c_str());
        }
        if (linked == 0) {
            // The partial name is free again, and a later drop must not remove what someone else
            // puts there.
            part_.clear();
        }
    }
    if (linked != 0) {
        // Read before drop, whose system calls may change errno.
        error_ = std::strerror(errno);
        drop();
        return error_;
    }
    closeDescriptor(fd_);
    return "";
}

void WholeFile::drop()
{
    // The name is resolved through folder_, so drop must run before that descriptor is closed, as
    // the destructor and the move assignment do.
    if (!part_.empty() && folder_ >= 0) {
        ::unlinkat(folder_, part_.c_str(), 0);
    }
    part_.clear();
    closeDescriptor(fd_);
}

const std::string& WholeFile::error() const
{
    return error_;
}

}  // namespace multimedia
