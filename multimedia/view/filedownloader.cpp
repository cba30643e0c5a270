#include "multimedia/view/filedownloader.h"

#include "multimedia/base/log.h"

#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <iostream>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace multimedia {

namespace {

// A server that sends less than this many bytes a second for that long has
// stalled; the transfer fails instead of keeping the object busy forever.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 30;
constexpr long kConnectSeconds = 30;
// Mirrors and download services send a few hops at most; a loop ends here.
constexpr long kMaxRedirects = 10;

// A transfer delivered the body only when the last answer was a success
// that carries one: a redirect left unfollowed, or any other status, ends
// with a file that is not what was asked for.
bool answeredWithBody(long status) { return status >= 200 && status < 300 && status != 204; }

struct Transfer {
    std::FILE* file = nullptr;
    bool writeFailed = false;
    int writeError = 0;
};

size_t writeToFile(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    size_t written = std::fwrite(data, 1, size * count, transfer->file);
    if (written != size * count) {
        transfer->writeFailed = true;
        transfer->writeError = errno;
    }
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

bool FileDownloader::downloadFile2(const QString& url, const QString& savePath)
{
    return DownloadFile(url.toStdString(), savePath.toStdString());
}

bool FileDownloader::DownloadFile(const std::string& url, const std::string& savePath)
{
    int idle = 0;
    if (!content_->busy.compare_exchange_strong(idle, 1)) return false;
    content_->join();
    content_->transfer = std::thread([this, url, savePath] {
        static std::once_flag curlReady;
        std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_ALL); });
        std::unique_ptr<CURL, CurlEasyDeleter> handle(curl_easy_init());
        Transfer transfer;
        transfer.file = std::fopen(savePath.c_str(), "wb");
        if (!handle || transfer.file == nullptr) {
            int openError = errno;
            if (transfer.file != nullptr) std::fclose(transfer.file);
            content_->busy = 0;
            emit failed(writeFailure(openError), 0);
            emit notify(10);
            return;
        }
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
        // A full disk may only show when the last bytes are flushed.
        bool closed = std::fclose(transfer.file) == 0;
        if (!closed && !transfer.writeFailed) transfer.writeError = errno;
        handle.reset();
        content_->busy = 0;
        if (content_->aborted) return;
        std::string failure;
        if (result != CURLE_OK) {
            failure = curl_easy_strerror(result);
        } else if (!answeredWithBody(status)) {
            failure = "the server answered " + std::to_string(status) + " without the file";
        } else if (transfer.writeFailed || !closed) {
            failure = "cannot write the file";
        }
        if (!failure.empty()) {
            Failure kind = transfer.writeFailed || !closed ? writeFailure(transfer.writeError)
                                                           : transferFailure(status);
            logText(LogLevel::Error, "view", "Failed to download file: " + failure + "\n");
            emit failed(kind, static_cast<int>(status));
            emit notify(10);
            return;
        }
        emit notify(100);
        logText(LogLevel::Info, "view", "download over...\n");
    });
    return true;
}

}  // namespace multimedia
