#include <gtest/gtest.h>

#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/view/mediatools.h"
#include "multimedia/view/videoplayeritem.h"
#include "multimedia/view/videoplayeritem2.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using lumettest::waitUntil;

// A FIFO under a media file's name. Opening it for reading waits for a
// writer: should the code under test do so, the guard opens it for writing
// once the bound has passed, so that the test fails instead of hanging.
class GuardedFifo {
public:
    explicit GuardedFifo(std::string path) : path_(std::move(path))
    {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        guard_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(lock_);
            if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) return;
            while (!finished_) {
                int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    released_ = true;
                    ::close(fd);
                }
                done_.wait_for(lock, std::chrono::milliseconds(50));
            }
        });
    }
    ~GuardedFifo()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            finished_ = true;
        }
        done_.notify_all();
        guard_.join();
    }
    bool made() const { return made_; }
    // A reader waited there for a writer.
    bool released() const { return released_; }
    QString path() const { return QString::fromStdString(path_); }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> released_{false};
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread guard_;
};

// What every item of the module does with a FIFO named like a video: it is
// refused at once, as a file that cannot be opened is, and nothing waits for
// a writer.
TEST(BlockingInputs, AFifoNamedLikeAVideoIsRefusedAtOnce)
{
    const std::string folder = lumettest::makeTempDir("fifo");
    const struct {
        const char* item;
        std::function<void(const QString&)> use;
    } cases[] = {
        {"MediaTools.getFileInfo",
         [](const QString& path) {
             multimedia::MediaTools tools;
             EXPECT_EQ(tools.getFileInfo(path).toStdString(),
                       R"({"audio":{"bitrate":0,"channels":0,"codecType":0,"samplerate":0},"duration":0,)"
                       R"("fileSize":0,"format":0,"hasAudio":0,"hasVideo":0,"isAudioFile":2,)"
                       R"("video":{"bitrate":0,"codecType":0,"framerate":0.0,"height":0,"width":0}})");
         }},
        {"VideoItem",
         [](const QString& path) {
             VideoPlayerItem item;
             QSignalSpy errors(&item, &PlayerItem::errorNotifySig);
             item.play(path);
             EXPECT_TRUE(waitUntil([&] { return errors.count() == 1; }, 5000));
             item.stop();
             EXPECT_EQ(item.getDuration(), 0);
         }},
        {"VideoItem2",
         [](const QString& path) {
             VideoPlayerItem2 item;
             QSignalSpy errors(&item, &PlayerItem::errorNotifySig);
             item.play(path);
             item.stop();
             item.play(path);
             EXPECT_TRUE(waitUntil([&] { return errors.count() == 1; }, 5000));
         }},
        {"EditVideoItem",
         [](const QString& path) {
             EditVideoPlayerItem item;
             QSignalSpy errors(&item, &EditVideoPlayerItem::errorNotifySig);
             item.play(path);
             EXPECT_TRUE(waitUntil([&] { return errors.count() >= 1; }, 5000));
             EXPECT_EQ(errors.first().at(0).toInt(), 0);
             EXPECT_EQ(item.getDuration(), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        GuardedFifo fifo(folder + "/" + c.item + ".mp4");
        ASSERT_TRUE(fifo.made());
        QElapsedTimer clock;
        clock.start();
        c.use(fifo.path());
        EXPECT_FALSE(fifo.released());
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

// A loopback server that takes connections into its backlog and never
// answers them.
class SilentServer {
public:
    SilentServer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    bool listening() const { return port_ != 0; }
    QString url() const { return QString("http://127.0.0.1:%1/clip.mp4").arg(port_); }
    // A client has connected and waits for its answer.
    bool waitForClient(int timeoutMs) const
    {
        pollfd wanted{fd_, POLLIN, 0};
        return ::poll(&wanted, 1, timeoutMs) == 1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The players open an address on their own workers; a stop while the server
// keeps silent ends the wait instead of sitting out the network timeout.
TEST(BlockingInputs, StopDoesNotWaitForASilentServer)
{
    const struct {
        const char* item;
        std::function<std::unique_ptr<PlayerItem>()> make;
    } cases[] = {
        {"VideoItem", [] { return std::make_unique<VideoPlayerItem>(); }},
        {"VideoItem2", [] { return std::make_unique<VideoPlayerItem2>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        SilentServer server;
        ASSERT_TRUE(server.listening());
        std::unique_ptr<PlayerItem> item = c.make();
        QSignalSpy states(item.get(), &PlayerItem::stateChangedSig);
        item->play(server.url());
        ASSERT_TRUE(server.waitForClient(10000));
        QElapsedTimer clock;
        clock.start();
        item->stop();
        EXPECT_LT(clock.elapsed(), 3000);
        ASSERT_TRUE(waitUntil([&] { return !states.isEmpty() && states.last().at(0).toInt() == 0; }, 5000));
        clock.restart();
        item.reset();
        EXPECT_LT(clock.elapsed(), 3000);
    }
}

}  // namespace
