#include "multimedia/view/filedownloader.h"

#include "multimedia/base/log.h"

#include <QCryptographicHash>
#include <QFile>

#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace multimedia {

namespace {

// A server that sends less than this many bytes a second for that long has
// stalled (one that trickles a byte a second included); the transfer fails
// instead of keeping the object busy for ever.
constexpr long kLowSpeedBytes = 1024;
constexpr long kLowSpeedSeconds = 30;
constexpr long kConnectSeconds = 30;
// Mirrors and download services send a few hops at most; a loop ends here.
constexpr long kMaxRedirects = 10;
constexpr int kPartNameAttempts = 16;
// Room for the hidden name's dot, suffix and ".part" within a file name.
constexpr size_t kPartNameStem = 200;

// A transfer delivered the body only when the last answer was a success
// that carries one: a redirect left unfollowed, or any other status, ends
// with a file that is not what was asked for.
bool answeredWithBody(long status) { return status >= 200 && status < 300 && status != 204; }

std::string lastSystemError() { return std::strerror(errno); }

struct Transfer {
    std::FILE* file = nullptr;
    bool writeFailed = false;
    int writeError = 0;
    curl_off_t received = 0;
};

size_t writeToFile(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    size_t written = std::fwrite(data, 1, size * count, transfer->file);
    if (written != size * count) {
        transfer->writeFailed = true;
        transfer->writeError = errno;
    }
    transfer->received += static_cast<curl_off_t>(written);
    return written;
}

FileDownloader::Failure writeFailure(int error)
{
    return error == ENOSPC || error == EDQUOT ? FileDownloader::DiskFull : FileDownloader::CannotWrite;
}

// status is the last HTTP answer's, 0 when none came.
FileDownloader::Failure transferFailure(long status)
{
    if (status == 0) return FileDownloader::Unreachable;
    return answeredWithBody(status) ? FileDownloader::BrokeOff : FileDownloader::ServerAnswered;
}

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// The start of the hidden names of the transfers to `savePath`.
std::string partNameStem(const std::string& savePath)
{
    return "." + std::filesystem::path(savePath).filename().string().substr(0, kPartNameStem) + ".";
}

// A hidden name of a transfer to the save path: the stem, 8 hexadecimal
// digits, ".part".
bool isPartName(const std::string& name, const std::string& stem)
{
    const size_t digits = 8;
    if (name.size() != stem.size() + digits + 5 || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - 5, 5, ".part") != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<long>(stem.size()), name.end() - 5,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Removes the hidden files no transfer holds: a running one keeps a lock on
// its own, which goes with its process.
int removeUnheldParts(const std::string& savePath)
{
    const std::filesystem::path folder = std::filesystem::path(savePath).parent_path();
    const std::string stem = partNameStem(savePath);
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return 0;
    DIR* listing = ::fdopendir(folderFd);
    if (listing == nullptr) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (!isPartName(name, stem)) continue;
        const int part = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (part < 0) continue;
        struct stat status {};
        if (::fstat(part, &status) == 0 && S_ISREG(status.st_mode) && ::flock(part, LOCK_EX | LOCK_NB) == 0 &&
            ::unlinkat(folderFd, name.c_str(), 0) == 0) {
            ++removed;
        }
        ::close(part);
    }
    ::closedir(listing);
    return removed;
}

// Lower-case hexadecimal MD5 of the file; empty when it cannot be read.
std::string fileMd5(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "";
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file)) return "";
    return hash.result().toHex().toLower().toStdString();
}

// The lock that tells removeUnheldParts a transfer still owns its file,
// held until the file is renamed or removed.
struct PartLock {
    int fd = -1;
    PartLock() = default;
    PartLock(const PartLock&) = delete;
    PartLock& operator=(const PartLock&) = delete;
    ~PartLock()
    {
        if (fd >= 0) ::close(fd);
    }
};

// A new hidden file in the save path's folder, named after it and locked
// by `lock`; null, with the reason, when none can be made.
std::FILE* openPartFile(const std::string& savePath, std::string& partPath, PartLock& lock, std::string& failure,
                        int& error)
{
    const std::filesystem::path target(savePath);
    const std::string stem = partNameStem(savePath);
    std::random_device random;
    for (int attempt = 0; attempt < kPartNameAttempts; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof(suffix), "%08x", static_cast<unsigned>(random()));
        const std::filesystem::path candidate = target.parent_path() / (stem + suffix + ".part");
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            break;
        }
        lock.fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC);
        if (lock.fd >= 0) ::flock(lock.fd, LOCK_EX | LOCK_NB);
        std::FILE* file = ::fdopen(fd, "wb");
        if (file == nullptr) {
            error = errno;
            failure = "cannot create the file: " + lastSystemError();
            ::close(fd);
            ::unlink(candidate.c_str());
            return nullptr;
        }
        partPath = candidate.string();
        return file;
    }
    error = errno;
    failure = "cannot create the file: " + lastSystemError();
    return nullptr;
}

// Only a regular file (or nothing) is replaced at the save path: a device or
// a folder there is not a file to download into.
bool savePathTakesAFile(const std::string& savePath)
{
    struct stat status {};
    return ::stat(savePath.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

// What was asked for came whole: the answer carried the body, all the bytes
// it announced, and some.
std::string checkBody(long status, curl_off_t announced, curl_off_t received)
{
    if (!answeredWithBody(status)) return "the server answered " + std::to_string(status) + " without the file";
    // No range was asked for: a part is not the file.
    if (status == 206) return "the server sent only part of the file";
    if (announced >= 0 && received < announced) {
        return "the transfer ended after " + std::to_string(received) + " of " + std::to_string(announced) + " bytes";
    }
    if (received == 0) return "the server sent an empty file";
    return "";
}

}  // namespace

struct FileDownloader::Content {
    std::atomic<int> busy{0};
    std::atomic<bool> aborted{false};
    std::thread transfer;

    void join()
    {
        if (transfer.joinable()) transfer.join();
    }
};

FileDownloader::FileDownloader(QObject* parent) : QObject(parent), content_(std::make_unique<Content>()) {}

FileDownloader::~FileDownloader()
{
    content_->aborted = true;
    content_->join();
}

bool FileDownloader::downloadFile2(const QString& url, const QString& savePath, const QString& md5)
{
    return DownloadFile(url.toStdString(), savePath.toStdString(), md5.trimmed().toLower().toStdString());
}

int FileDownloader::removeLeftovers(const QString& savePath)
{
    return removeUnheldParts(savePath.toStdString());
}

bool FileDownloader::DownloadFile(const std::string& url, const std::string& savePath, const std::string& md5)
{
    int idle = 0;
    if (!content_->busy.compare_exchange_strong(idle, 1)) return false;
    content_->join();
    content_->transfer = std::thread([this, url, savePath, md5] {
        auto fail = [this](const std::string& failure, Failure kind, long status) {
            content_->busy = 0;
            if (content_->aborted) return;
            logText(LogLevel::Error, "view", "Failed to download file: " + failure + "\n");
            emit failed(kind, static_cast<int>(status));
            emit notify(10);
        };
        static std::once_flag curlReady;
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_ALL); });
        if (!savePathTakesAFile(savePath)) {
            fail("the save path is not a regular file", CannotWrite, 0);
            return;
        }
        std::unique_ptr<CURL, CurlEasyDeleter> handle(curl_easy_init());
        if (!handle) {
            fail("cannot start the transfer", Unreachable, 0);
            return;
        }
        removeUnheldParts(savePath);
        std::string partPath;
        PartLock partLock;
        std::string failure;
        Transfer transfer;
        int openError = 0;
        transfer.file = openPartFile(savePath, partPath, partLock, failure, openError);
        if (transfer.file == nullptr) {
            fail(failure, writeFailure(openError), 0);
            return;
        }
        char curlError[CURL_ERROR_SIZE] = {};
        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t total, curl_off_t now,
                                                                curl_off_t, curl_off_t) -> int {
            auto* downloader = static_cast<FileDownloader*>(user);
            if (downloader->content_->aborted) return 1;
            std::cout << "Downloaded " << now << " bytes of " << total << " bytes" << std::endl;
            emit downloader->progress(now, total);
            return 0;
        });
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_off_t announced = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // A full disk may only show when the last bytes are flushed.
        const bool stored = std::fflush(transfer.file) == 0 && ::fsync(::fileno(transfer.file)) == 0;
        if (!stored && !transfer.writeFailed) transfer.writeError = errno;
        const bool closed = std::fclose(transfer.file) == 0;
        if (!closed && !transfer.writeFailed && stored) transfer.writeError = errno;
        handle.reset();
        Failure kind = transferFailure(status);
        if (transfer.writeFailed || !stored || !closed) {
            failure = "cannot write the file";
            kind = writeFailure(transfer.writeError);
        } else if (result != CURLE_OK) {
            failure = curlError[0] != '\0' ? curlError : curl_easy_strerror(result);
        } else {
            failure = checkBody(status, announced, transfer.received);
        }
        if (failure.empty() && !md5.empty() && fileMd5(partPath) != md5) {
            failure = "the file's digest is not " + md5;
            kind = Damaged;
        }
        if (failure.empty() && std::rename(partPath.c_str(), savePath.c_str()) != 0) {
            failure = "cannot replace the file: " + lastSystemError();
            kind = CannotWrite;
        }
        if (!failure.empty() || content_->aborted) {
            ::unlink(partPath.c_str());
            fail(failure, kind, status);
            return;
        }
        content_->busy = 0;
        emit notify(100);
        logText(LogLevel::Info, "view", "download over...\n");
    });
    return true;
}

}  // namespace multimedia
