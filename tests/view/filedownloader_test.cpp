/*
 * Drives one FileDownloader after another against an HTTP server that runs in the same process,
 * and checks both the signals and what is left on disk. A test starts a transfer with
 * downloadFile2, then waits for the final notify, where 100 stands for a file saved and 10 for a
 * failure whose kind and status came with failed. Folder listings taken after a transfer show
 * whether a hidden part file was left behind. The server is declared first in each test, so it is
 * destroyed last and outlives the downloader that talks to it. Most waits go through
 * waitForNotify, which runs the event loop for up to 10 s.
 */
#include <gtest/gtest.h>

#include "multimedia/view/filedownloader.h"
#include "support/testsupport.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using multimedia::FileDownloader;

// A loopback server on a free port: /file (a known body of 300 000 bytes),
// /missing (404), /endless (a body that never ends, sent slowly), bodies
// that fall short: /empty (200 without a byte), /partial (206 with the first
// 1 000 bytes of 300 000), /short (300 000 announced, 1 000 sent), /trickle
// (300 000 announced, 5 bytes a second), and redirects: /moved (302 to
// /file), /hop/N (N hops before /file), /loop (to itself), /to-ftp and
// /to-local (to other schemes), /nowhere (302 without a target), /nothing
// (204).
class LoopbackServer {
public:
    // Registers the handlers, fills the body and binds the port before the server thread starts.
    // The handlers can therefore read body_ and port_ without a lock: neither changes once
    // requests come in.
    LoopbackServer()
    {
        // The bytes repeat a to z, so index 0 is 'a', index 26 is 'a' again and the last, 299999,
        // is 'l' (299999 % 26 = 11). Data that is cut short, or shifted by anything but a multiple
        // of 26, no longer compares equal.
        for (int i = 0; i < 300000; ++i) body_ += static_cast<char>('a' + i % 26);
        server_.Get("/file", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body_, "application/octet-stream");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/file", 302);
        });
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The pattern lets only digits through, so stoi has a number to parse. /hop/4 goes to
            // /hop/3, /hop/2, /hop/1, /hop/0 and then /file, which makes five redirects: a start
            // at N costs N + 1.
            int left = std::stoi(request.matches[1]);
            response.set_redirect(left == 0 ? "/file" : "/hop/" + std::to_string(left - 1), 301);
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop", 302);
        });
        server_.Get("/to-ftp", [this](const httplib::Request&, httplib::Response& response) {
            // port_ is still 0 while this handler is being registered. It is read through this
            // when a request arrives, after the bind has set it.
            response.set_redirect("ftp://127.0.0.1:" + std::to_string(port_) + "/file", 302);
        });
        server_.Get("/to-local", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname", 302);
        });
        server_.Get("/nowhere", [](const httplib::Request&, httplib::Response& response) { response.status = 302; });
        server_.Get("/nothing", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        server_.Get("/empty", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("", "application/octet-stream");
        });
        server_.Get("/partial", [this](const httplib::Request&, httplib::Response& response) {
            // As an HTTP message this answer is complete, with all of its 1 000 bytes delivered.
            // Only the status and Content-Range tell a client that the file is longer.
            response.status = 206;
            response.set_header("Content-Range", "bytes 0-999/300000");
            response.set_content(body_.substr(0, 1000), "application/octet-stream");
        });
        server_.Get("/short", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(body_.size(), "application/octet-stream",
                                          [this](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The first call, at offset 0, writes 1 000 bytes.
                                              // The next comes with offset 1000 and returns false,
                                              // which makes the server give up on the answer with
                                              // 299 000 announced bytes unsent.
                                              return offset == 0 && sink.write(body_.data(), 1000);
                                          });
        });
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(body_.size(), "application/octet-stream",
                                          [this](size_t offset, size_t, httplib::DataSink& sink) {
                                              // One byte per 200 ms gives the 5 bytes a second.
                                              // The flag is looked at after each sleep, so a stop
                                              // waits about 200 ms at most for this provider.
                                              std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                              return !stopping_ && sink.write(body_.data() + offset, 1);
                                          });
        });
        server_.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            // A chunked answer carries no Content-Length, so the client cannot learn a total size.
            // At 10 bytes every 20 ms it runs at about 500 bytes a second until the client leaves
            // or stopping_ is set.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](size_t, httplib::DataSink& sink) {
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                      return !stopping_ && sink.write("0123456789", 10);
                                                  });
        });
        // A client that went away must not hold the server's stop.
        server_.set_write_timeout(1, 0);
        // One request per connection: the server closes it after the answer, so no worker sits
        // waiting for a further request when the server is stopped. Each hop of a redirect chain
        // opens a connection of its own.
        server_.set_keep_alive_max_count(1);
        // The port is bound here, on the constructing thread, and not in the new one. url() thus
        // has the real port as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer()
    {
        // The flag goes up before the stop, so that a provider in the middle of /trickle or
        // /endless returns false at its next turn. Without it the join could wait on a body that
        // has no end.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    // The port is filled in first and the path last, so a percent sign in the path is not taken
    // for a place marker.
    QString url(const char* path) const { return QString("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    const std::string& body() const { return body_; }

private:
    httplib::Server server_;
    std::string body_;
    // Set by the test's thread and read by the server's workers, hence atomic.
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

// Takes the oldest notify value off the spy, so the same spy serves several transfers in a row.
// Returns -1 when none arrives within 10 s, a value that matches neither 100 nor 10.
int waitForNotify(QSignalSpy& spy)
{
    // wait() returns true only for an emission that comes after it is called. A notify already
    // recorded has to be looked for first, or the call would run into its timeout.
    if (spy.isEmpty() && !spy.wait(10000)) return -1;
    return spy.takeFirst().at(0).toInt();
}

// Gives the digest as lower-case hex, which is why a test has to call toUpper to try the other
// case.
QString md5Of(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Md5).toHex();
}

// The files in a folder, hidden ones included.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory order is unspecified; sorting lets the callers compare whole lists. Names that
    // begin with a dot sort ahead of those that begin with a letter.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileDownloader, DownloadsWithProgressAndRefusesASecondTransferMeanwhile)
{
    LoopbackServer server;
    std::string folder = lumettest::makeTempDir("download");
    std::string path = folder + "/file.bin";
    lumettest::writeFile(path, "the file downloaded before");
    FileDownloader downloader;
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    QSignalSpy progress(&downloader, &FileDownloader::progress);
    QSignalSpy failed(&downloader, &FileDownloader::failed);
    ASSERT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(path)));
    // Asked for while the first transfer is under way, this one is refused through the return
    // value alone. It must create no file and send no failed signal, which the checks below
    // confirm.
    EXPECT_FALSE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(path + ".2")));
    EXPECT_EQ(waitForNotify(notify), 100);
    EXPECT_EQ(lumettest::readFile(path), server.body());
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    // An assertion that ends the test, since last() may not be called on an empty list.
    ASSERT_FALSE(progress.isEmpty());
    QList<QVariant> last = progress.last();
    EXPECT_EQ(last.at(0).toLongLong(), 300000);
    EXPECT_EQ(last.at(1).toLongLong(), 300000);

    // Once notify has been seen the object takes a new transfer, here over the file that the first
    // one saved.
    EXPECT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(path)));
    EXPECT_EQ(waitForNotify(notify), 100);
    // The exact list rules out a part file as well as the refused ".2".
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"file.bin"});
    EXPECT_EQ(failed.count(), 0);
}

TEST(FileDownloader, RedirectsAreFollowedToTheFile)
{
    LoopbackServer server;
    std::string folder = lumettest::makeTempDir("download");
    FileDownloader downloader;
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    for (const char* path : {"/moved", "/hop/4"}) {
        std::string saved = folder + "/saved.bin";
        ASSERT_TRUE(downloader.downloadFile2(server.url(path), QString::fromStdString(saved))) << path;
        EXPECT_EQ(waitForNotify(notify), 100) << path;
        // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of 300 000
        // bytes.
        EXPECT_TRUE(lumettest::readFile(saved) == server.body()) << path;
    }
}

// Each failure says why (the kind, and the status the server answered),
// then reports 10; a file already at the save path stays as it was, and
// nothing else is left in its folder.
TEST(FileDownloader, FailuresAreReportedAndTheObjectStaysUsable)
{
    LoopbackServer server;
    std::string folder = lumettest::makeTempDir("download");
    // One failing transfer. status is 0 where the expected failure is not about an answer: the
    // save path cannot be written or no server was reached. For a refused redirect it is the
    // status of that redirect.
    struct Case {
        const char* name;
        QString url;
        std::string path;
        FileDownloader::Failure failure;
        int status;
    };
    const Case cases[] = {
        {"an error status", server.url("/missing"), folder + "/missing.bin", FileDownloader::ServerAnswered, 404},
        {"a device at the save path", server.url("/file"), "/dev/full", FileDownloader::CannotWrite, 0},
        {"a folder that does not exist", server.url("/file"), folder + "/no/such/file.bin",
         FileDownloader::CannotWrite, 0},
        {"a name that does not resolve", "http://no-such-host.invalid/file", folder + "/unresolved.bin",
         FileDownloader::Unreachable, 0},
        {"a port where nothing listens", "http://127.0.0.1:9/file", folder + "/refused.bin",
         FileDownloader::Unreachable, 0},
        {"a scheme other than http", QString::fromStdString("file://" + folder + "/missing.bin"), folder + "/f.bin",
         FileDownloader::Unreachable, 0},
        {"a redirect without a target", server.url("/nowhere"), folder + "/nowhere.bin",
         FileDownloader::ServerAnswered, 302},
        {"an answer without content", server.url("/nothing"), folder + "/nothing.bin",
         FileDownloader::ServerAnswered, 204},
        {"a redirect loop", server.url("/loop"), folder + "/loop.bin", FileDownloader::ServerAnswered, 302},
        {"more hops than allowed", server.url("/hop/20"), folder + "/hops.bin", FileDownloader::ServerAnswered, 301},
        {"a redirect to ftp", server.url("/to-ftp"), folder + "/ftp.bin", FileDownloader::ServerAnswered, 302},
        {"a redirect to a local file", server.url("/to-local"), folder + "/local.bin",
         FileDownloader::ServerAnswered, 302},
        {"an empty body", server.url("/empty"), folder + "/empty.bin", FileDownloader::BrokeOff, 200},
        {"part of the file", server.url("/partial"), folder + "/partial.bin", FileDownloader::BrokeOff, 206},
        {"a body shorter than announced", server.url("/short"), folder + "/short.bin", FileDownloader::BrokeOff, 200},
    };
    FileDownloader downloader;
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    QSignalSpy failed(&downloader, &FileDownloader::failed);
    const std::string previous = "the file downloaded before";
    for (const Case& c : cases) {
        // True for paths directly in the folder, where an earlier file can be put. /dev/full fails
        // the prefix check and /no/such/file.bin the second one, as its parent must not exist;
        // /nowhere.bin and /nothing.bin pass, having no slash after "no".
        const bool inFolder = c.path.rfind(folder + "/", 0) == 0 && c.path.find("/no/") == std::string::npos;
        if (inFolder) lumettest::writeFile(c.path, previous);
        // Listed after the earlier file is written, so an equal list afterwards means that nothing
        // was added or removed. For the path under /no/such it also shows that the missing folders
        // were not created.
        const std::vector<std::string> before = filesIn(folder);
        failed.clear();
        ASSERT_TRUE(downloader.downloadFile2(c.url, QString::fromStdString(c.path))) << c.name;
        EXPECT_EQ(waitForNotify(notify), 10) << c.name;
        // failed gets no wait of its own: it has to be delivered by the time notify is, or the
        // count here would be 0.
        ASSERT_EQ(failed.count(), 1) << c.name;
        EXPECT_EQ(failed.first().at(0).toInt(), c.failure) << c.name;
        EXPECT_EQ(failed.first().at(1).toInt(), c.status) << c.name;
        if (inFolder) {
            EXPECT_EQ(lumettest::readFile(c.path), previous) << c.name;
        }
        EXPECT_EQ(filesIn(folder), before) << c.name;
    }
    // The same object has now failed 15 times in a row and must still complete an ordinary
    // transfer.
    failed.clear();
    ASSERT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(folder + "/file.bin")));
    EXPECT_EQ(waitForNotify(notify), 100);
    EXPECT_TRUE(failed.isEmpty());
}

// A body whose digest is not the one expected never takes the save path's
// name: the file there stays as it was and no hidden file is left; the
// right digest, in any case, lets the file in.
TEST(FileDownloader, ABodyWithAnotherDigestIsRefusedAndLeavesNothing)
{
    LoopbackServer server;
    const std::string folder = lumettest::makeTempDir("digest");
    const std::string path = folder + "/model.bin";
    lumettest::writeFile(path, "the model before");
    FileDownloader downloader;
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    QSignalSpy failed(&downloader, &FileDownloader::failed);
    // The server sends its whole body without error, so the digest is the only thing that can make
    // this transfer fail.
    ASSERT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(path),
                                         md5Of("another body")));
    EXPECT_EQ(waitForNotify(notify), 10);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toInt(), FileDownloader::Damaged);
    EXPECT_EQ(lumettest::readFile(path), "the model before");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"model.bin"});

    failed.clear();
    // toHex gives lower case, so the upper-case form checks that the comparison ignores case. This
    // time the earlier model.bin is replaced.
    ASSERT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(path),
                                         md5Of(server.body()).toUpper()));
    EXPECT_EQ(waitForNotify(notify), 100);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(lumettest::readFile(path), server.body());
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"model.bin"});
}

// The hidden files of transfers whose process was killed go, those of a
// transfer still running (its lock held) and other files stay; a new
// transfer to the same save path sweeps them too.
TEST(FileDownloader, TheHiddenFilesOfKilledTransfersAreRemoved)
{
    LoopbackServer server;
    const std::string folder = lumettest::makeTempDir("leftovers");
    const std::string path = folder + "/model.bin";
    // Only the first two names fit the save path with eight hex digits between the dots.
    // "held0000" has the right length but h and l are not hex digits, ".other.bin" belongs to
    // another save path, and ".model.bin.part" has no digits at all.
    for (const char* name : {".model.bin.0badc0de.part", ".model.bin.12345678.part", ".model.bin.held0000.part",
                             ".other.bin.12345678.part", ".model.bin.part", "model.bin"}) {
        lumettest::writeFile(folder + "/" + name, name);
    }
    lumettest::writeFile(folder + "/.model.bin.aaaaaaaa.part", "running");
    // This name fits the pattern too, so the lock alone keeps it from being removed. A flock
    // belongs to the open file description, so it also conflicts with another open of the file in
    // this same process. A read-only descriptor is enough to take it exclusively.
    const int held = ::open((folder + "/.model.bin.aaaaaaaa.part").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    FileDownloader downloader;
    // Two are counted, 0badc0de and 12345678; the locked aaaaaaaa is skipped.
    EXPECT_EQ(downloader.removeLeftovers(QString::fromStdString(path)), 2);
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{".model.bin.aaaaaaaa.part", ".model.bin.held0000.part",
                                                         ".model.bin.part", ".other.bin.12345678.part", "model.bin"}));
    ::close(held);
    // Closing the descriptor has released the lock, so aaaaaaaa now counts as left over. The
    // transfer itself must remove it, as removeLeftovers is not called again.
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    ASSERT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(path)));
    EXPECT_EQ(waitForNotify(notify), 100);
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{".model.bin.held0000.part", ".model.bin.part",
                                                         ".other.bin.12345678.part", "model.bin"}));
}

// A disk that fills up under the transfer: told as a full disk, and no part
// file stays behind on it. The disk is a small one in a mount namespace of
// this test's own.
TEST(FileDownloader, ADiskThatFillsUpIsToldAsFull)
{
    LoopbackServer server;
    const std::string disk = lumettest::makeTempDir("download") + "/disk";
    std::filesystem::create_directory(disk);
    // The order in this condition protects the host: if unshare fails, the second mount call is
    // not made on the shared namespace. Making the tree private then keeps the tmpfs from
    // propagating back out. unshare moves only the calling thread, and threads inherit the
    // namespace of the one that starts them, so this has to come before the transfer begins.
    ASSERT_TRUE(unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
        << "no mount namespace of its own can be made here: this test needs root's mount rights";
    // 64 KiB is 65 536 bytes, so the body of 300 000 cannot fit and writing fails partway through.
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k"), 0);
    FileDownloader downloader;
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    QSignalSpy failed(&downloader, &FileDownloader::failed);
    ASSERT_TRUE(downloader.downloadFile2(server.url("/file"), QString::fromStdString(disk + "/model.bin")));
    EXPECT_EQ(waitForNotify(notify), 10);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toInt(), FileDownloader::DiskFull);
    EXPECT_TRUE(filesIn(disk).empty());
    // Must follow the listing above, which would otherwise show the bare mount point. If an
    // assertion ends the test earlier, the mount lasts as long as its namespace.
    umount(disk.c_str());
}

// A server that sends a few bytes a second has stalled: the transfer ends
// after 30 s below 1 KiB/s, and the file already there stays.
TEST(FileDownloader, ATransferThatTricklesIsCutOff)
{
    LoopbackServer server;
    std::string folder = lumettest::makeTempDir("download");
    const std::string path = folder + "/model.bin";
    lumettest::writeFile(path, "the model downloaded before");
    FileDownloader downloader;
    QSignalSpy notify(&downloader, &FileDownloader::notify);
    QSignalSpy failed(&downloader, &FileDownloader::failed);
    ASSERT_TRUE(downloader.downloadFile2(server.url("/trickle"), QString::fromStdString(path)));
    // waitForNotify would give up after 10 s, before the 30 s limit can act. At 5 bytes a second
    // only about 150 bytes arrive in that time, far below the 1 024 a second that are asked for.
    ASSERT_TRUE(notify.wait(120000));
    EXPECT_EQ(notify.first().at(0).toInt(), 10);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toInt(), FileDownloader::BrokeOff);
    EXPECT_EQ(lumettest::readFile(path), "the model downloaded before");
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"model.bin"});
}

// The body has no end, so the transfer cannot finish by itself and the destructor has to break it
// off.
TEST(FileDownloader, DestroyingItDuringATransferReturnsAtOnce)
{
    LoopbackServer server;
    std::string path = lumettest::makeTempDir("download") + "/endless.bin";
    auto downloader = std::make_unique<FileDownloader>();
    // The reports come from the transfer's thread: a QSignalSpy there is
    // written and read by two threads at once, and its wait can miss them.
    std::atomic<int> reports{0};
    // Starts at -1 so that a reported total of 0 can be told from no report at all.
    std::atomic<qint64> total{-1};
    QObject::connect(
        downloader.get(), &FileDownloader::progress, downloader.get(),
        [&](qint64, qint64 size) {
            // The size is stored before the count goes up, so once the wait below sees five
            // reports, total holds a reported value.
            total = size;
            ++reports;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(downloader->downloadFile2(server.url("/endless"), QString::fromStdString(path)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports >= 5; }, 5000)) << reports;
    // The chunked answer announces no length, and an unknown total is reported as 0.
    EXPECT_EQ(total, 0);
    QElapsedTimer clock;
    clock.start();
    // Destroyed while data is still coming in. The server goes on sending until after this, so a
    // return within a second cannot be due to the body ending.
    downloader.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

}  // namespace
