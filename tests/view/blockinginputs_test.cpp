#include <gtest/gtest.h>

#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/view/filedownloader.h"
#include "multimedia/view/framegenerator.h"
#include "multimedia/view/mediatools.h"
#include "multimedia/view/srttool.h"
#include "multimedia/view/videoplayeritem.h"
#include "multimedia/view/videoplayeritem2.h"
#include "support/testsupport.h"
#include "view/playerrecorder.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using lumettest::fixture;
using lumettest::waitUntil;

// What a file that does not open is described as.
constexpr const char* kUnopenedInfo =
    R"({"audio":{"bitrate":0,"channels":0,"codecType":0,"samplerate":0},"duration":0,)"
    R"("fileSize":%1,"format":0,"hasAudio":0,"hasVideo":0,"isAudioFile":2,)"
    R"("video":{"bitrate":0,"codecType":0,"framerate":0.0,"height":0,"width":0}})";

// A FIFO under a media file's name. Opening it waits for the other end:
// should the code under test do so, the guard opens both ends once the bound
// has passed, so that the test fails instead of hanging.
class GuardedFifo {
public:
    explicit GuardedFifo(std::string path) : path_(std::move(path))
    {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        guard_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(lock_);
            if (done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) return;
            while (!finished_) {
                for (int end : {O_WRONLY, O_RDONLY}) {
                    int fd = ::open(path_.c_str(), end | O_NONBLOCK);
                    if (fd >= 0) {
                        released_ = true;
                        ::close(fd);
                    }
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
             EXPECT_EQ(tools.getFileInfo(path), QString(kUnopenedInfo).arg(0));
         }},
        {"SrtTool.readFile", [](const QString& path) { EXPECT_EQ(SrtTool().readFile(path), QString()); }},
        {"SrtTool.save2file", [](const QString& path) { EXPECT_FALSE(SrtTool().save2file("1\n", path)); }},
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

// A loopback server that never answers. Silent: it takes connections into
// its backlog and leaves them there. Full: its backlog is full of the test's
// own connections, so that a client's connect is never taken up.
class SilentServer {
public:
    enum Kind { kSilent, kFull };

    explicit SilentServer(Kind kind = kSilent)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd_, kind == kFull ? 0 : 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        if (kind == kFull && !fill(address)) return;
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        for (int fd : fillers_) ::close(fd);
        for (int fd : accepted_) ::close(fd);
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
    // Every client that connected so far has closed its end: nothing is left
    // waiting on this server.
    bool clientsHungUp(int timeoutMs)
    {
        for (;;) {
            pollfd pending{fd_, POLLIN, 0};
            if (::poll(&pending, 1, 0) != 1) break;
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return false;
            accepted_.push_back(client);
        }
        for (int client : accepted_) {
            // What the client asked before it went is read past.
            char request[4096];
            ssize_t got = 1;
            while (got > 0) {
                pollfd closed{client, POLLIN, 0};
                if (::poll(&closed, 1, timeoutMs) != 1) return false;
                got = ::recv(client, request, sizeof(request), MSG_DONTWAIT);
            }
        }
        return true;
    }

private:
    // Connects until a connection is no longer taken into the backlog.
    bool fill(const sockaddr_in& address)
    {
        for (int i = 0; i < 16; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (fd < 0) return false;
            fillers_.push_back(fd);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) continue;
            if (errno != EINPROGRESS) return false;
            // A connection the backlog takes completes inside the kernel at
            // once; one it drops stays in progress.
            pollfd done{fd, POLLOUT, 0};
            if (::poll(&done, 1, 500) == 0) return true;
        }
        return false;
    }

    int fd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
    std::vector<int> accepted_;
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


// How long a call on the GUI thread may take before it counts as waiting for
// the network; the old code waited 15 s.
constexpr int kCallBoundMs = 3000;

// An item of the module as a screen uses it: calls that would open the
// source, then a stop, then a file that plays.
struct ItemUse {
    const char* name;
    std::function<std::shared_ptr<QObject>()> make;
    std::function<void(QObject&, const QString& url)> ask;
    std::function<void(QObject&)> stop;
    std::function<void(QObject&)> playsAFile;
};

template <class Item>
Item& as(QObject& item)
{
    return static_cast<Item&>(item);
}

template <class Item>
ItemUse playerUse(const char* name)
{
    return {
        name,
        [] { return std::make_shared<Item>(); },
        [](QObject& object, const QString& url) {
            Item& item = as<Item>(object);
            item.setFilename(url);
            EXPECT_EQ(item.getDuration(), 0);
            item.play(url);
            EXPECT_EQ(item.getDuration(), 0);
            item.seekPos(50);
        },
        [](QObject& object) { as<Item>(object).stop(); },
        [](QObject& object) {
            Item& item = as<Item>(object);
            QSignalSpy states(&item, &PlayerItem::stateChangedSig);
            const QString clip = QString::fromStdString(fixture("h264_aac_640x360_10s.mp4"));
            item.play(clip);
            EXPECT_EQ(item.getDuration(), 10000);
            EXPECT_TRUE(waitUntil([&] { return !states.isEmpty() && states.last().at(0).toInt() == 2; }, 10000));
            item.stop();
        },
    };
}

// Each call answers at once from what is known while the address is silent
// (a player's length 0, a preview that has not started); a stop gives the
// open up, so that no thread is left waiting on the server; and a file plays
// afterwards.
TEST(BlockingInputs, NoCallWaitsForASilentAddress)
{
    const ItemUse uses[] = {
        playerUse<VideoPlayerItem>("VideoItem"),
        playerUse<VideoPlayerItem2>("VideoItem2"),
        {
            "EditVideoItem",
            [] { return std::make_shared<EditVideoPlayerItem>(); },
            [](QObject& object, const QString& url) {
                auto& item = as<EditVideoPlayerItem>(object);
                item.play(url, true);
                EXPECT_EQ(item.getDuration(), 0);
                EXPECT_EQ(item.timeRangeGetTotalDuration(), 0);
                EXPECT_EQ(item.setSubtitle("{}"), 0);
                item.seekPosByMS(1000);
                item.pause(false);
            },
            [](QObject& object) { as<EditVideoPlayerItem>(object).stop(); },
            [](QObject& object) {
                auto& item = as<EditVideoPlayerItem>(object);
                QSignalSpy states(&item, &EditVideoPlayerItem::stateChangedSig);
                item.play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), true);
                EXPECT_EQ(item.getDuration(), 10000);
                EXPECT_TRUE(waitUntil([&] { return !states.isEmpty() && states.last().at(0).toInt() == 3; }, 10000));
                item.stop();
            },
        },
        {
            "MediaTools",
            [] { return std::make_shared<multimedia::MediaTools>(); },
            [](QObject& object, const QString& url) {
                EXPECT_EQ(as<multimedia::MediaTools>(object).getFileInfo(url), QString(kUnopenedInfo).arg(-1));
            },
            [](QObject&) {},
            [](QObject& object) {
                const QString info = as<multimedia::MediaTools>(object).getFileInfo(
                    QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")));
                EXPECT_TRUE(info.contains(R"("duration":10000)")) << info.toStdString();
            },
        },
    };
    for (SilentServer::Kind kind : {SilentServer::kSilent, SilentServer::kFull}) {
        for (const ItemUse& use : uses) {
            SCOPED_TRACE(std::string(use.name) + (kind == SilentServer::kSilent ? " silent" : " full"));
            SilentServer server(kind);
            ASSERT_TRUE(server.listening());
            std::shared_ptr<QObject> item = use.make();
            QElapsedTimer clock;
            clock.start();
            use.ask(*item, server.url());
            EXPECT_LT(clock.elapsed(), kCallBoundMs);
            // The open goes on meanwhile, on a thread of the item's own.
            if (kind == SilentServer::kSilent && std::string(use.name) != "MediaTools") {
                EXPECT_TRUE(server.waitForClient(10000));
            }
            clock.restart();
            use.stop(*item);
            EXPECT_LT(clock.elapsed(), kCallBoundMs);
            if (kind == SilentServer::kSilent) EXPECT_TRUE(server.clientsHungUp(10000));
            use.playsAFile(*item);
            clock.restart();
            item.reset();
            EXPECT_LT(clock.elapsed(), kCallBoundMs);
            if (kind == SilentServer::kSilent) EXPECT_TRUE(server.clientsHungUp(10000));
        }
    }
}

// A generator's start waits for its open on the worker it runs on; a stop
// from another thread ends that open instead of waiting for the timeout.
TEST(BlockingInputs, AGeneratorStopsWhileItsSourceOpens)
{
    SilentServer server;
    ASSERT_TRUE(server.listening());
    multimedia::FrameGenerator generator(multimedia::FrameGenerator::kVideo);
    QSignalSpy errors(&generator, &multimedia::FrameGenerator::errorNotifySig);
    std::thread opener([&] { generator.play(server.url(), false, "", 0); });
    ASSERT_TRUE(server.waitForClient(10000));
    QElapsedTimer clock;
    clock.start();
    generator.stop(true);
    EXPECT_LT(clock.elapsed(), kCallBoundMs);
    opener.join();
    EXPECT_EQ(generator.state(), multimedia::FrameGenerator::kStopped);
    EXPECT_TRUE(server.clientsHungUp(10000));
    // A stop is no failure to open.
    EXPECT_EQ(errors.count(), 0);
    generator.play(QString::fromStdString(fixture("h264_aac_640x360_10s.mp4")), true, "", 0);
    EXPECT_NE(generator.state(), multimedia::FrameGenerator::kStopped);
    generator.stop(true);
}

// A loopback web server that holds every answer until released, then serves
// a clip.
class HeldServer {
public:
    explicit HeldServer(const std::string& file) : body_(lumettest::readFile(file))
    {
        server_.Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(lock_);
            released_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
            response.set_content(body_, "video/mp4");
        });
        server_.set_write_timeout(1, 0);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HeldServer()
    {
        release();
        server_.stop();
        thread_.join();
    }
    QString url() const { return QString("http://127.0.0.1:%1/clip.mp4").arg(port_); }
    void release()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            open_ = true;
        }
        released_.notify_all();
    }

private:
    std::string body_;
    httplib::Server server_;
    std::mutex lock_;
    std::condition_variable released_;
    bool open_ = false;
    int port_ = 0;
    std::thread thread_;
};

// A length asked while the source still opens is 0 at once, and the right one
// is announced once the source has answered; a preview started meanwhile
// plays, with the settings given while it opened.
TEST(BlockingInputs, ALengthLearntLaterIsAnnounced)
{
    const std::string clip = fixture("h264_aac_640x360_10s.mp4");
    const int length = static_cast<int>(std::lround(lumettest::durationOf(clip) * 1000));
    {
        HeldServer server(clip);
        VideoPlayerItem2 item;
        QSignalSpy lengths(&item, &PlayerItem::durationChangedSig);
        item.setFilename(server.url());
        EXPECT_EQ(item.getDuration(), 0);
        server.release();
        ASSERT_TRUE(waitUntil([&] { return lengths.count() == 1; }, 30000));
        EXPECT_EQ(lengths.first().at(0).toInt(), length);
        EXPECT_EQ(item.getDuration(), length);
    }
    {
        HeldServer server(clip);
        EditVideoPlayerItem item;
        QSignalSpy lengths(&item, &EditVideoPlayerItem::durationChangedSig);
        QSignalSpy states(&item, &EditVideoPlayerItem::stateChangedSig);
        item.play(server.url(), true);
        EXPECT_EQ(item.getDuration(), 0);
        EXPECT_EQ(item.setCut(R"([{"begin":0,"end":4000}])"), 0);
        server.release();
        ASSERT_TRUE(waitUntil([&] { return lengths.count() == 1; }, 30000));
        EXPECT_EQ(lengths.first().at(0).toLongLong(), length);
        ASSERT_TRUE(waitUntil([&] { return !states.isEmpty() && states.last().at(0).toInt() == 3; }, 30000));
        EXPECT_EQ(item.timeRangeGetTotalDuration(), 4000);
        item.stop();
    }
}

}  // namespace
