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
// whole, and with the expected digest when one is given: a failure leaves a
// file already there as it was and removes the hidden one. The hidden file
// of a transfer whose process was killed goes at the next transfer to the
// same save path, or with removeLeftovers.
class FileDownloader : public QObject {
    Q_OBJECT
public:
    // Why a transfer failed.
    enum Failure {
        Unreachable = 1,     // no answer from the server: name, connection, TLS
        ServerAnswered = 2,  // an answer without the file (an error status)
        BrokeOff = 3,        // the body began but did not arrive whole
        CannotWrite = 4,     // the file at the save path could not be written
        DiskFull = 5,
        Damaged = 6,         // the body came whole, with another digest than the one expected
    };
    Q_ENUM(Failure)

    explicit FileDownloader(QObject* parent = nullptr);
    // Cancels a running transfer and waits for its thread.
    ~FileDownloader() override;

public slots:
    // False while another transfer of this object is under way. `md5`, when
    // not empty, is the lower-case hexadecimal MD5 the body must have.
    bool downloadFile2(const QString& url, const QString& savePath, const QString& md5 = QString());
    // Removes the hidden files that transfers to `savePath` left when their
    // process was killed; those of a running transfer stay. How many went.
    int removeLeftovers(const QString& savePath);

signals:
    // 100 finished, 10 failed; emitted on the transfer thread.
    void notify(int msg);
    // Emitted just before notify(10): a Failure, and the server's HTTP
    // status where it answered one (else 0).
    void failed(int failure, int status);
    // Bytes received and expected (0 until the server announced a size).
    void progress(qint64 nowSize, qint64 totalSize);

private:
    bool DownloadFile(const std::string& url, const std::string& savePath, const std::string& md5);
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
