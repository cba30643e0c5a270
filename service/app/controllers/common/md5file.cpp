#include "service/app/controllers/common/md5file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "service/app/code/code.h"
#include "service/utils/fileutil.h"
#include "service/utils/md5.h"

namespace controllers::common {

namespace {

constexpr size_t kReadBytes = 4096;

// The digest of the whole file, or "" with the system's error text.
std::string digestOf(const std::string& path, std::string& error)
{
    // Non-blocking, so that a FIFO cannot hold the request; only regular
    // files are read (a device could be endless).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return "";
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return "";
    }
    utils::Md5 md5;
    char buffer[kReadBytes];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return "";
        }
        if (count == 0) {
            break;
        }
        md5.update(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    return md5.hexDigest();
}

}  // namespace

void Md5File(routes::Context& context)
{
    std::string path = context.postForm("file");
    if (!utils::IsFile(path)) {
        context.reply(code::Error, {{"file", path}});
        return;
    }
    std::string error;
    std::string digest = digestOf(path, error);
    if (digest.empty()) {
        context.reply(code::Error, {{"err", error}});
        return;
    }
    context.reply(code::Success, {{"md5", digest}});
}

}  // namespace controllers::common
