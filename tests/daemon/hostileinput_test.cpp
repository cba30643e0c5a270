// Input from outside that once took lumetd down or held it: signals, HTTP
// framing, subtitle files, output folders the kernel owns.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/boundedwait.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;
using namespace std::chrono_literals;

std::string routeNameOf(const json& event)
{
    return event.value("route_name", event.value("routeName", ""));
}

void makeLongClip(const std::string& path, int seconds)
{
    const std::string duration = std::to_string(seconds);
    lumettest::CommandResult made = lumettest::run(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "testsrc2=size=320x240:rate=25:duration=" + duration, "-f", "lavfi", "-i",
         "sine=frequency=440:sample_rate=44100:duration=" + duration, "-c:v", "libx264", "-preset", "ultrafast",
         "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
    ASSERT_EQ(made.status, 0) << path;
}

// Adds the file as a conversion to the HD 720P preset and starts it into
// `folder`; its uuid, "" on failure.
std::string startHd720Conversion(Daemon& daemon, const std::string& file, const std::string& folder)
{
    const size_t before = daemon.eventCount();
    EXPECT_EQ(daemon.post("/convert/add_files", {{"files", file}, {"cfg_id", "0x00100006"}, {"task_type", "1"}})
                  .json()
                  .value("code", -1),
              0);
    const json added =
        daemon.waitForEventWhere([](const json& e) { return routeNameOf(e) == "convert_add_files"; }, before, 60s);
    if (!added.is_object() || added.value("code", -1) != 0) {
        ADD_FAILURE() << "not added: " << added.dump();
        return "";
    }
    const std::string id = added["data"].value("uuid", "");
    EXPECT_EQ(daemon.post("/convert/convert", {{"uuids", id}, {"save_path", folder}}).json().value("code", -1), 0);
    return id;
}

// A kilobyte figure of lumetd's /proc status ("VmHWM", "VmRSS"); -1 when
// it cannot be read.
long statusKb(pid_t pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    return -1;
}

}  // namespace

// SIGHUP (a closed terminal) ends lumetd as SIGTERM does: the running job is
// stopped, its partial output removed, the quit event told, status 0.
TEST(DaemonSignals, HangUpMidJobIsAnOrderlyShutdown)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    makeLongClip(sources + "/long.mp4", 30);
    const std::string id = startHd720Conversion(daemon, sources + "/long.mp4", save);
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(lumettest::pollUntil([&] { return lumettest::writesUnnamedFileIn(daemon.pid(), save); }, 60s))
        << lumettest::describe(daemon);

    daemon.signal(SIGHUP);
    EXPECT_FALSE(daemon.waitForEvent("service_quit", 60s).is_null()) << lumettest::describe(daemon);
    EXPECT_EQ(daemon.waitExit(), 0) << lumettest::describe(daemon);
    EXPECT_TRUE(std::filesystem::is_empty(save));
}

// SIGUSR1, SIGUSR2 and SIGALRM are no quit: lumetd goes on serving and
// still ends by its own shutdown, with status 0.
TEST(DaemonSignals, UserAndAlarmSignalsDoNotEndIt)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    for (int signal : {SIGUSR1, SIGUSR2, SIGALRM}) {
        daemon.signal(signal);
        EXPECT_EQ(daemon.get("/").body, "lumetd") << strsignal(signal) << "\n" << lumettest::describe(daemon);
    }
    daemon.signal(SIGTERM);
    EXPECT_FALSE(daemon.waitForEvent("service_quit", 60s).is_null()) << lumettest::describe(daemon);
    EXPECT_EQ(daemon.waitExit(), 0) << lumettest::describe(daemon);
}

namespace {

// One connection to the daemon: writes raw bytes, reads until the daemon
// closes it (or a hang bound passes).
class RawConnection {
public:
    explicit RawConnection(const std::string& url)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval bound{30, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(fd_); }

    bool connected() const { return connected_; }
    bool write(const std::string& bytes)
    {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // Reads until `stop` is in what was read, the peer closes, or the bound
    // passes; `closed` tells whether the peer closed.
    std::string read(const std::string& stop, bool& closed)
    {
        std::string got;
        char buffer[4096];
        closed = false;
        for (;;) {
            const ssize_t count = ::recv(fd_, buffer, sizeof buffer, 0);
            if (count == 0) {
                closed = true;
                return got;
            }
            if (count < 0) {
                return got;
            }
            got.append(buffer, static_cast<size_t>(count));
            if (!stop.empty() && got.find(stop) != std::string::npos) {
                return got;
            }
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace

// A body whose length the daemon cannot know for sure is refused with 400,
// and what follows it on the connection is never read as a request.
TEST(HttpFraming, AnAmbiguousBodyLengthIsRefusedAndTheConnectionCloses)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string smuggled = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    const struct {
        const char* what;
        std::string request;
    } cases[] = {
        {"two lengths",
         "POST /shutdown HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nContent-Length: " +
             std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled},
        {"a length beside chunks",
         "POST /shutdown HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" +
             smuggled},
        {"a length that is no number", "POST /shutdown HTTP/1.1\r\nHost: x\r\nContent-Length: 5x\r\n\r\nhello" + smuggled},
    };
    for (const auto& c : cases) {
        RawConnection connection(daemon.url());
        ASSERT_TRUE(connection.connected()) << c.what;
        ASSERT_TRUE(connection.write(c.request)) << c.what;
        bool closed = false;
        const std::string reply = connection.read("", closed);
        EXPECT_EQ(reply.rfind("HTTP/1.1 400 ", 0), 0u) << c.what << "\n" << reply;
        EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos) << c.what << "\n" << reply;
        EXPECT_EQ(occurrences(reply, "HTTP/1.1 "), 1u) << c.what << "\n" << reply;
        EXPECT_TRUE(closed) << c.what;
    }
    // Still serving, and not shut down by any of them.
    EXPECT_EQ(daemon.get("/").body, "lumetd");
    EXPECT_EQ(daemon.waitExit(0ms), -2);
}

// A stated body over the limit is refused with 413 before any of it is
// sent: a client that asks leave to send gets the refusal in place of the
// leave, and the connection closes.
TEST(HttpFraming, AStatedBodyOverTheLimitIsRefusedBeforeItIsRead)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string tooLarge = std::to_string(64 * 1024 * 1024);
    for (bool askFirst : {true, false}) {
        RawConnection connection(daemon.url());
        ASSERT_TRUE(connection.connected());
        ASSERT_TRUE(connection.write("POST /edit/set_subtitles_config HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                                     tooLarge + (askFirst ? "\r\nExpect: 100-continue" : "") + "\r\n\r\n"));
        bool closed = false;
        const std::string reply = connection.read("", closed);
        EXPECT_EQ(reply.rfind("HTTP/1.1 413 ", 0), 0u) << askFirst << "\n" << reply;
        EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << reply;
        EXPECT_TRUE(closed) << askFirst;
    }
    EXPECT_EQ(daemon.get("/").body, "lumetd");
}

// A body that comes seconds after its request's head is waited for and the
// request served. The application's HTTP thread asks its busy main thread
// for the body; a loaded machine delayed it past five seconds, and lumetd
// answered the request as a forgery ("Sign failed") with the body unread.
TEST(HttpFraming, ABodyThatComesSecondsAfterItsHeadIsWaitedFor)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string file = lumettest::makeTempDir("late_body") + "/abc.txt";
    lumettest::writeFile(file, "abc");
    const std::string body = "file=" + file;
    std::string head = "POST /md5file HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: " +
                       std::to_string(body.size()) + "\r\n";
    for (const auto& [name, value] : daemon.signHeaders({{"file", file}})) {
        head += name + ": " + value + "\r\n";
    }
    RawConnection connection(daemon.url());
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(connection.write(head + "\r\n"));
    std::this_thread::sleep_for(7s);
    ASSERT_TRUE(connection.write(body));
    bool closed = false;
    const std::string reply = connection.read("\"message\":\"Success\"}", closed);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 ", 0), 0u) << reply;
    EXPECT_NE(reply.find("\"md5\":\"900150983cd24fb0d6963f7d28e17f72\""), std::string::npos) << reply;
}

namespace {

// A subtitle file of one cue whose text is one line of `bytes` bytes.
std::string oneLineSubtitle(size_t bytes)
{
    return "1\n00:00:00,000 --> 00:00:02,000\n" + std::string(bytes, 'w') + "\n";
}

}  // namespace

// A subtitle file of one huge line is refused when it is set, with what is
// wrong; one that grows so after it was set fails its export, and lumetd's
// memory stays small either way.
TEST(SubtitleBounds, AOneLineSubtitleIsRefusedAndLumetdStaysSmall)
{
    DaemonHome home;
    std::filesystem::create_directories(home.supportDir() + "/tmp");
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::size_t added = daemon.eventCount();
    ASSERT_EQ(daemon.post("/edit/add_files", {{"files", lumettest::fixture("h264_aac_2s.mp4")}}).json().value("code", -1), 0);
    const json item =
        daemon.waitForEventWhere([](const json& e) { return routeNameOf(e) == "edit_add_files"; }, added, 60s);
    ASSERT_TRUE(item.is_object()) << lumettest::describe(daemon);
    const std::string uuid = item["data"].value("uuid", "");
    const std::string folder = lumettest::makeTempDir("subtitles");
    const std::string subtitle = folder + "/line.srt";
    auto setSubtitle = [&] {
        return daemon
            .post("/edit/set_subtitles_config",
                  {{"uuid", uuid},
                   {"subtitle_used", subtitle},
                   {"subtitles", json{{"name", "line"},
                                       {"file_path", subtitle},
                                       {"background_color", "#102030"},
                                       {"background_transparency", 50},
                                       {"font_position", 2},
                                       {"text_attribute",
                                        {{"bold", 1},
                                         {"italic", 0},
                                         {"under_line", 0},
                                         {"font_color", "#ffffff"},
                                         {"font_transparency", 100},
                                         {"font_size", 24},
                                         {"font_name", "Sans"}}}}
                                      .dump()}})
            .json();
    };
    const long before = statusKb(daemon.pid(), "VmHWM");
    ASSERT_GT(before, 0);

    const struct {
        const char* what;
        std::string text;
        std::string err;
    } refused[] = {
        {"one line of 4 MiB", oneLineSubtitle(4 << 20), "the subtitle file has a line longer than 64 KiB"},
        {"one cue of many lines",
         "1\n00:00:00,000 --> 00:00:02,000\n" + [] {
             std::string lines;
             for (int i = 0; i < 2000; ++i) {
                 lines += std::string(60, 'c') + "\n";
             }
             return lines;
         }(),
         "the subtitle file has a subtitle whose text is longer than 64 KiB"},
        {"a file of 17 MiB", std::string(17 << 20, '\n'), "the subtitle file is larger than 16 MiB"},
    };
    for (const auto& c : refused) {
        lumettest::writeFile(subtitle, c.text);
        const json reply = setSubtitle();
        EXPECT_EQ(reply.value("code", 0), 3006) << c.what << ": " << reply.dump();
        EXPECT_EQ(reply["data"], (json{{"err", c.err}, {"file", subtitle}})) << c.what;
    }
    std::filesystem::remove(subtitle);
    std::filesystem::create_directory(subtitle);
    EXPECT_EQ(setSubtitle().value("code", 0), 3006) << "a folder";
    std::filesystem::remove(subtitle);

    auto exportTo = [&](const std::string& save) {
        const size_t before = daemon.eventCount();
        EXPECT_EQ(daemon
                      .post("/edit/export", {{"uuids", uuid},
                                             {"save_path", save},
                                             {"resolution", "AUTO"},
                                             {"quality", "2"},
                                             {"video_code", "H264"},
                                             {"video_target_format", "MP4"},
                                             {"video_frame_rate", "25 fps"}})
                      .json()
                      .value("code", -1),
                  0);
        const json ended = daemon.waitForEventWhere(
            [&](const json& e) {
                return routeNameOf(e) == "edit_export_process" && e["data"].value("uuid", "") == uuid &&
                       e["data"].value("status", 0) >= 4;
            },
            before, 180s);
        return ended.is_object() ? ended["data"].value("status", 0) : -1;
    };

    // A sound file set and exported: the memory an export takes.
    lumettest::writeFile(subtitle, oneLineSubtitle(100));
    ASSERT_EQ(setSubtitle().value("code", -1), 0);
    ASSERT_EQ(exportTo(lumettest::makeTempDir("sound")), 4) << lumettest::describe(daemon);
    const long sound = statusKb(daemon.pid(), "VmHWM");

    // The same file swollen after it was set: the export fails and says why.
    lumettest::writeFile(subtitle, oneLineSubtitle(4 << 20));
    const std::string save = lumettest::makeTempDir("swollen");
    EXPECT_EQ(exportTo(save), 5) << lumettest::describe(daemon);
    EXPECT_NE(daemon.errorOutput().find(subtitle + ": the subtitle file has a line longer than 64 KiB."),
              std::string::npos)
        << lumettest::describe(daemon);
    EXPECT_FALSE(std::filesystem::exists(save + "/h264_aac_2s.mp4"));
    // Rendering that line grew lumetd by about 430 MB per MB of it.
    const long swollen = statusKb(daemon.pid(), "VmHWM");
    EXPECT_LT(swollen - std::max(before, sound), 256 * 1024) << sound << " kB after the sound export, " << swollen
                                                             << " kB after the swollen one";
}

// An output folder that is a link to the kernel's /proc takes no file: the
// failed job says the folder cannot be written, not that it is full.
TEST(OutputFolderReason, AFolderLinkedToProcIsNamedUnwritable)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("proc");
    std::filesystem::create_directory_symlink("/proc", folder + "/out");
    const std::string source = folder + "/clip.mp4";
    std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), source);
    const std::string id = startHd720Conversion(daemon, source, folder + "/out");
    ASSERT_FALSE(id.empty());
    const json failed = daemon.waitForEventWhere(
        [&](const json& e) {
            return routeNameOf(e) == "convert_process" && e["data"].value("uuid", "") == id &&
                   e["data"].value("status", 0) >= 4;
        },
        0, 120s);
    ASSERT_TRUE(failed.is_object()) << lumettest::describe(daemon);
    EXPECT_EQ(failed["data"].value("status", 0), 5) << failed.dump();
    EXPECT_EQ(failed["data"].value("reason", ""), "output_folder_read_only") << failed.dump();
}
