#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace multimedia {

// Fetches one URL into a local file at a time, on a thread of its own, with
// progress reports. Only http and https, redirects included (a few hops);
// TLS certificates are verified. A transfer that ends without the whole body
// (an error status, a redirect that leads nowhere, a body shorter than
// announced, part of the file or none of it) is a failure, and so is one
// slower than 1 KiB/s for 30 s. The body is written beside the save path
// under a hidden temporary name and takes the save path's place only once
// whole: a failure leaves a file already there as it was.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    explicit FileDownloader(QObject* parent = nullptr);
    // Cancels a running transfer and waits for its thread.
    ~FileDownloader() override;

public slots:
    // False while another transfer of this object is under way.
    bool downloadFile2(const QString& url, const QString& savePath);

signals:
    // 100 finished, 10 failed; emitted on the transfer thread.
    void notify(int msg);
    // Bytes received and expected (0 until the server announced a size).
    void progress(qint64 nowSize, qint64 totalSize);
    // Why a transfer failed, in words; emitted just before its notify(10).
    void failed(QString reason);

private:
    bool DownloadFile(const std::string& url, const std::string& savePath);
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
