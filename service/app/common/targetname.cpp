/*
 * Picks names for output files and copies files into place without replacing one that is already
 * there. GetRealTargetName looks for a free name but reserves nothing, so the file may appear
 * before the caller writes it. CopyFile settles that case at its last step, where the finished
 * copy asks for its name and is refused if the name is taken.
 */
#include "service/app/common/targetname.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "multimedia/base/wholefile.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace common {

namespace {

// Nothing there, or only a folder.
bool isFree(const std::string& path)
{
    return !utils::IsFile(path);
}

bool writeAll(int fd, const char* data, size_t length)
{
    while (length > 0) {
        // A write may take fewer bytes than asked, so the loop moves on by what was written; an
        // interrupted call is simply repeated.
        ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string GetRealTargetName(const std::string& dir, const std::string& name)
{
    if (!utils::IsOnePathComponent(name)) {
        return "";
    }
    // The umask can strip bits from the mode given to mkdir. The chmod puts them back, and only
    // for a folder made just now, so an existing folder keeps its mode.
    if (!utils::PathExists(dir).exists && ::mkdir(dir.c_str(), 0755) == 0) {
        ::chmod(dir.c_str(), 0755);
    }
    size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    std::string wholeStem = name.substr(0, name.size() - extension.size());
    std::string fitted = utils::FitStem(wholeStem, extension.size()) + extension;
    if (isFree(utils::slashpath::Join({dir, fitted}))) {
        return fitted;
    }
    // Room for the number is set aside once, before the loop, so the stem does not change with n.
    // When "clip.mp4" is taken, "clip(1).mp4" is tried, then "clip(2).mp4".
    std::string stem = utils::FitStem(wholeStem, extension.size() + utils::kNumberRoom);
    for (unsigned long n = 1;; ++n) {
        std::string candidate = stem + "(" + std::to_string(n) + ")" + extension;
        if (isFree(utils::slashpath::Join({dir, candidate}))) {
            return candidate;
        }
    }
}

std::string FileNameFault(const std::string& name)
{
    if (!utils::IsOnePathComponent(name)) {
        return "The new file name must be a single file name";
    }
    if (name.size() > NAME_MAX) {
        return "The new file name is too long";
    }
    return "";
}

std::string CopyFile(const std::string& dst, const std::string& src)
{
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return "open " + src + ": " + std::strerror(errno);
    }
    multimedia::WholeFile out(dst);
    if (!out.isOpen()) {
        ::close(in);
        return "open " + dst + ": " + out.error();
    }
    std::string error;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = "read " + src + ": " + std::strerror(errno);
            break;
        }
        if (count == 0) {
            break;
        }
        if (!writeAll(out.descriptor(), buffer, static_cast<size_t>(count))) {
            error = "write " + dst + ": " + std::strerror(errno);
            break;
        }
    }
    ::close(in);
    if (error.empty()) {
        // Publishing is skipped after a read or write error, so a partial copy does not appear
        // under the target name.
        const std::string refused = out.publish();
        if (!refused.empty()) {
            error = "name " + dst + ": " + refused;
        }
    }
    return error;
}

}  // namespace common
