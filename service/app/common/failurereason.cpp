#include "service/app/common/failurereason.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "multimedia/base/paths.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/slashpath.h"

namespace common {

namespace {

// Below this a folder holds no output worth the name.
constexpr uint64_t kLowSpaceBytes = 1 << 20;

// A source the engine cannot have read: gone, not a file, not readable, or
// no longer media. Adds its size to `bytes`.
FailureReason sourceState(const std::string& path, uint64_t& bytes)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FailureReason::SourceMissing : FailureReason::SourceUnreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return FailureReason::SourceUnreadable;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return FailureReason::SourceUnreadable;
    }
    char byte = 0;
    const ssize_t read = ::read(file, &byte, 1);
    ::close(file);
    if (read != 1) {
        return FailureReason::SourceUnreadable;
    }
    bytes += static_cast<uint64_t>(status.st_size);
    ortam_sdk::MediaInfomation info;
    if (ortam_sdk::HasMediaInfoEngine() &&
        (ortam_sdk::MediaInfoGetInfo(path, info) < 0 || (info.HasVideo == 0 && info.HasAudio == 0))) {
        return FailureReason::SourceUnreadable;
    }
    return FailureReason::Unknown;
}

// The engine writes under the output's partial name first, then renames it:
// either may be what the folder cannot hold.
bool nameTooLong(const std::string& folder, const std::string& output)
{
    long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) {
        nameMax = NAME_MAX;
    }
    const auto tooLong = [nameMax](const std::string& path) {
        return utils::slashpath::Base(path).size() > static_cast<size_t>(nameMax) || path.size() >= PATH_MAX;
    };
    return tooLong(output) || tooLong(multimedia::partialOutputPath(output));
}

// Root passes the access check everywhere, also where the kernel refuses
// every new file.
bool canMakeFileIn(const std::string& folder)
{
    std::string probe = utils::slashpath::Join({folder, ".lumet-write-probe-XXXXXX"});
    const int file = ::mkstemp(probe.data());
    if (file < 0) {
        return false;
    }
    ::close(file);
    ::unlink(probe.c_str());
    return true;
}

FailureReason outputState(const std::string& output, uint64_t sourceBytes)
{
    const std::string folder = utils::slashpath::Dir(output);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return errno == ENAMETOOLONG ? FailureReason::NameTooLong : FailureReason::OutputFolderMissing;
    }
    if (!S_ISDIR(status.st_mode)) {
        return FailureReason::OutputFolderMissing;
    }
    if (nameTooLong(folder, output)) {
        return FailureReason::NameTooLong;
    }
    struct statvfs disk {};
    const bool measured = ::statvfs(folder.c_str(), &disk) == 0;
    if ((measured && (disk.f_flag & ST_RDONLY) != 0) || ::access(folder.c_str(), W_OK) != 0) {
        return FailureReason::OutputFolderReadOnly;
    }
    // A file system without blocks (/proc, /sys, an unbounded tmpfs) has no
    // free space to tell of: whether a file can be made there says it all.
    const bool sized = measured && disk.f_blocks > 0;
    if (measured && !sized && !canMakeFileIn(folder)) {
        return FailureReason::OutputFolderReadOnly;
    }
    const uint64_t available = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    if (sized && available < std::max(kLowSpaceBytes, sourceBytes)) {
        return FailureReason::NoSpace;
    }
    return FailureReason::Unknown;
}

}  // namespace

FailureCause DiagnoseJobFailure(const std::vector<std::string>& sources, const std::string& output)
{
    uint64_t sourceBytes = 0;
    for (const std::string& source : sources) {
        const FailureReason reason = sourceState(source, sourceBytes);
        if (reason != FailureReason::Unknown) {
            return {reason, source};
        }
    }
    const FailureReason outputReason = output.empty() ? FailureReason::Unknown : outputState(output, sourceBytes);
    if (outputReason != FailureReason::Unknown) {
        return {outputReason, std::string()};
    }
    // Only a job that failed reads its sources again, to their end.
    for (const std::string& source : sources) {
        int64_t dataEndMs = 0;
        if (ortam_sdk::MediaInfoGetShortDataEnd(source, dataEndMs) == 1) {
            return {FailureReason::SourceTruncated, source, dataEndMs};
        }
    }
    return {};
}

std::string FailureReasonKey(FailureReason reason)
{
    switch (reason) {
    case FailureReason::SourceMissing:
        return "source_missing";
    case FailureReason::SourceUnreadable:
        return "source_unreadable";
    case FailureReason::SourceTruncated:
        return "source_truncated";
    case FailureReason::OutputFolderMissing:
        return "output_folder_missing";
    case FailureReason::OutputFolderReadOnly:
        return "output_folder_read_only";
    case FailureReason::NoSpace:
        return "no_space";
    case FailureReason::NameTooLong:
        return "name_too_long";
    case FailureReason::Unknown:
        break;
    }
    return std::string();
}

}  // namespace common
