#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include <httplib.h>

#include "support/boundedwait.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using lumettest::HttpReply;

struct RouteEntry {
    const char* method;
    const char* path;
};

// lumetd's route table as the GUI knows it.
const RouteEntry kRoutes[] = {
    {"POST", "/convert/add_files"},
    {"GET", "/convert/cancel_add_files"},
    {"POST", "/convert/listing/delete"},
    {"POST", "/convert/listing"},
    {"POST", "/convert/listing/rename"},
    {"POST", "/convert/convert"},
    {"POST", "/convert/listed"},
    {"POST", "/convert/pause"},
    {"POST", "/convert/restore"},
    {"POST", "/convert/cancel_signal"},
    {"GET", "/convert/cancel_all"},
    {"POST", "/convert/converted/delete"},
    {"POST", "/convert/converted/rename"},
    {"POST", "/convert/set_speed_gpu"},
    {"GET", "/convert/converted/media_info/:id"},
    {"GET", "/convert/converting/media_info/:uuid"},
    {"POST", "/convert/change_convert_setting"},
    {"POST", "/convert/merge"},
    {"GET", "/convert/merge/cancel"},
    {"POST", "/compression/add_files"},
    {"GET", "/compression/cancel_add_file"},
    {"POST", "/compression/compression"},
    {"POST", "/compression/delete"},
    {"GET", "/compression/media_info"},
    {"GET", "/compression/details_config"},
    {"POST", "/compression/change_global_setting"},
    {"POST", "/compression/change_format"},
    {"POST", "/compression/details_video_list"},
    {"POST", "/compression/save"},
    {"GET", "/compression/compression_files"},
    {"GET", "/compression/completed_files"},
    {"POST", "/compression/rename"},
    {"POST", "/compression/pause"},
    {"POST", "/compression/cancel_signal"},
    {"GET", "/compression/cancel_all"},
    {"POST", "/compression/restore"},
    {"POST", "/compression/preview"},
    {"POST", "/compression/preview_cancel"},
    {"POST", "/gif/picture"},
    {"POST", "/gif/picture_cancel"},
    {"POST", "/gif/video"},
    {"POST", "/gif/video_cancel"},
    {"POST", "/edit/add_files"},
    {"GET", "/edit/cancel_add_files"},
    {"GET", "/edit/project/list"},
    {"POST", "/edit/project/delete"},
    {"POST", "/edit/project/rename"},
    {"GET", "/edit/list/editing/:project_id"},
    {"GET", "/edit/list/edited"},
    {"POST", "/edit/editing/rename"},
    {"POST", "/edit/edited/rename"},
    {"POST", "/edit/editing/delete"},
    {"POST", "/edit/edited/delete"},
    {"GET", "/edit/edited/media_info/:id"},
    {"POST", "/edit/export"},
    {"POST", "/edit/merge"},
    {"GET", "/edit/merge/cancel"},
    {"POST", "/edit/pause"},
    {"POST", "/edit/restore"},
    {"POST", "/edit/cancel_signal"},
    {"GET", "/edit/cancel_all"},
    {"GET", "/edit/get_export_config"},
    {"GET", "/edit/get_cut_config/:uuid"},
    {"POST", "/edit/set_cut_config"},
    {"GET", "/edit/get_cut_out_config/:uuid"},
    {"POST", "/edit/set_cut_out_config"},
    {"POST", "/edit/set_cut_out_config_all"},
    {"GET", "/edit/get_audio_config/:uuid"},
    {"POST", "/edit/set_audio_config"},
    {"POST", "/edit/set_audio_config_all"},
    {"GET", "/edit/get_subtitles_config/:uuid"},
    {"POST", "/edit/set_subtitles_config"},
    {"POST", "/edit/set_subtitles_config_all"},
    {"GET", "/edit/get_special_effect_config/:uuid"},
    {"POST", "/edit/set_special_effect_config"},
    {"POST", "/edit/set_special_effect_config_all"},
    {"GET", "/edit/get_add_watermark_config/:uuid"},
    {"POST", "/edit/set_add_watermark_config"},
    {"POST", "/edit/set_add_watermark_config_all"},
    {"GET", "/edit/get_speed_config/:uuid"},
    {"POST", "/edit/set_speed_config"},
    {"POST", "/edit/set_speed_config_all"},
    {"GET", "/edit/get_all_config/:uuid"},
    {"POST", "/edit/set_all_config"},
    {"POST", "/edit/set_multiple_config"},
    {"POST", "/edit/get_subtitles_info"},
    {"POST", "/edit/export_subtitles"},
    {"POST", "/spleeter/add_file"},
    {"GET", "/spleeter/cancel_add_file"},
    {"POST", "/spleeter/export"},
    {"POST", "/voice_denoise/add_file"},
    {"GET", "/voice_denoise/cancel_add_file"},
    {"POST", "/voice_denoise/export"},
    {"POST", "/voicetotext/add_file"},
    {"GET", "/voicetotext/cancel_add_file"},
    {"POST", "/voicetotext/change_lang"},
    {"POST", "/voicetotext/export"},
    {"POST", "/voicetotext/export_cancel"},
    {"POST", "/test/mediainfo"},
    {"DELETE", "/shutdown"},
    {"POST", "/md5file"},
    {"GET", "/"},
};

// A path of the table with its ":name" segments filled in.
std::string concrete(const std::string& path)
{
    std::string out;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start + 1);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        out += segment.size() > 1 && segment[1] == ':' ? "/0f4c2b8e-1d3a-4a5b-9c6d-7e8f9a0b1c2d" : segment;
        start = slash == std::string::npos ? path.size() : slash;
    }
    return out;
}

HttpReply call(Daemon& daemon, const RouteEntry& route, const std::multimap<std::string, std::string>& params,
               bool signed_)
{
    std::string method = route.method;
    std::string path = concrete(route.path);
    if (method == "GET") {
        return daemon.get(path, params, signed_);
    }
    if (method == "POST") {
        return daemon.post(path, params, signed_);
    }
    return daemon.del(path, signed_);
}

int signEvents(const Daemon& daemon, int code)
{
    int count = 0;
    for (const nlohmann::json& event : daemon.events()) {
        if (event.value("routeName", "") == "sign" && event.value("code", 1) == code) {
            ++count;
        }
    }
    return count;
}

// The count once it reaches `expected` (lines reach the reader a moment
// after the replies), or whatever it is after a few seconds.
int signEventsReaching(const Daemon& daemon, int code, int expected)
{
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = signEvents(daemon, code);
    while (count < expected && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        count = signEvents(daemon, code);
    }
    return count;
}

class DaemonRoutes : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    }

    DaemonHome home;
    Daemon daemon{home};
};

TEST_F(DaemonRoutes, EveryRouteAnswersAndRefusesAnUnsignedRequest)
{
    ASSERT_EQ(std::size(kRoutes), 102u);
    for (const RouteEntry& route : kRoutes) {
        HttpReply refused = call(daemon, route, {{"uuid", "a"}}, false);
        EXPECT_EQ(refused.status, 200) << route.method << " " << route.path;
        EXPECT_EQ(refused.body, "") << route.method << " " << route.path;
    }
    EXPECT_EQ(signEventsReaching(daemon, -2, 102), 102);
    EXPECT_EQ(signEvents(daemon, 0), 0);

    // A signature over other values, or an upper-case one, is refused too.
    std::map<std::string, std::string> headers = daemon.signHeaders({{"file", "/a"}});
    EXPECT_EQ(daemon.send("POST", "/md5file", headers, "file=%2Fb").body, "");
    for (char& c : headers["sign"]) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(daemon.send("POST", "/md5file", headers, "file=%2Fa").body, "");
    EXPECT_EQ(signEventsReaching(daemon, -2, 104), 104);

    for (const RouteEntry& route : kRoutes) {
        if (std::string(route.path) == "/shutdown") {
            continue;
        }
        HttpReply reply = call(daemon, route, {{"uuid", "a"}}, true);
        EXPECT_EQ(reply.status, 200) << route.method << " " << route.path;
        if (std::string(route.path) == "/") {
            EXPECT_EQ(reply.body, "lumetd");
            EXPECT_EQ(reply.headers["Content-Type"], "text/plain; charset=utf-8");
            continue;
        }
        nlohmann::json body = reply.json();
        ASSERT_TRUE(body.is_object()) << route.method << " " << route.path << ": " << reply.body;
        EXPECT_TRUE(body.contains("code") && body.contains("message") && body.contains("data")) << reply.body;
    }
    EXPECT_EQ(signEventsReaching(daemon, 0, 101), 101);
}

TEST_F(DaemonRoutes, Md5FileAnswersTheDigestOrTheFailure)
{
    const std::string dir = lumettest::makeTempDir("md5");
    lumettest::writeFile(dir + "/hello.txt", "hello");
    lumettest::writeFile(dir + "/empty", "");
    ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
    struct Case {
        std::string file;
        std::string reply;
    };
    const Case cases[] = {
        {dir + "/hello.txt", R"({"code":0,"data":{"md5":"5d41402abc4b2a76b9719d911017c592"},"message":"Success"})"},
        {dir + "/empty", R"({"code":0,"data":{"md5":"d41d8cd98f00b204e9800998ecf8427e"},"message":"Success"})"},
        {dir, R"({"code":-1,"data":{"file":")" + dir + R"("},"message":"Error"})"},
        {dir + "/missing", R"({"code":-1,"data":{"file":")" + dir + R"(/missing"},"message":"Error"})"},
        {"", R"({"code":-1,"data":{"file":""},"message":"Error"})"},
        // A FIFO is not read: no writer would ever end it.
        {dir + "/pipe", R"({"code":-1,"data":{"err":"not a regular file"},"message":"Error"})"},
    };
    for (const Case& c : cases) {
        HttpReply reply = daemon.post("/md5file", {{"file", c.file}});
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, c.reply) << c.file;
    }
    // The fixture clip, against a digest computed here.
    const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
    EXPECT_EQ(daemon.post("/md5file", {{"file", clip}}).json()["data"]["md5"],
              lumettest::md5Hex(lumettest::readFile(clip)));
}

TEST_F(DaemonRoutes, LargeFormReachesItsHandler)
{
    const std::string dir = lumettest::makeTempDir("large");
    lumettest::writeFile(dir + "/hello.txt", "hello");
    std::multimap<std::string, std::string> params = {{"file", dir + "/hello.txt"},
                                                      {"padding", std::string(20000, 'p')}};
    HttpReply reply = daemon.post("/md5file", params);
    EXPECT_EQ(reply.json()["data"]["md5"], "5d41402abc4b2a76b9719d911017c592") << reply.body.substr(0, 200);
}

// A body over the router's 16 MB is refused as too large, whether its
// length is stated or it comes in chunks: read with its values dropped, a
// signed request failed its signature and was answered as a forgery.
TEST_F(DaemonRoutes, ABodyOverTheLimitIsAnswered413)
{
    const std::string dir = lumettest::makeTempDir("huge");
    lumettest::writeFile(dir + "/hello.txt", "hello");
    // A stated length over the limit is refused before the body is sent
    // (HttpFraming): a client that sends it all the same may meet the
    // closed connection. A chunked body states none and is read and dropped.
    const std::multimap<std::string, std::string> params = {{"file", dir + "/hello.txt"},
                                                            {"padding", std::string(17 * 1024 * 1024, 'p')}};
    const std::string body = lumettest::formEncode(params);
    httplib::Client client(daemon.url());
    client.set_read_timeout(std::chrono::seconds(60));
    httplib::Headers headers;
    for (const auto& [name, value] : daemon.signHeaders(params)) {
        headers.emplace(name, value);
    }
    size_t offset = 0;
    httplib::Result chunked = client.Post(
        "/md5file", headers,
        [&](size_t, httplib::DataSink& sink) {
            const size_t length = std::min<size_t>(1 << 20, body.size() - offset);
            sink.write(body.data() + offset, length);
            offset += length;
            if (offset == body.size()) {
                sink.done();
            }
            return true;
        },
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(chunked) << httplib::to_string(chunked.error());
    EXPECT_EQ(chunked->status, 413);
    EXPECT_EQ(chunked->body, "");

    ASSERT_TRUE(daemon.settle());
    EXPECT_EQ(signEvents(daemon, -2), 0);
    HttpReply after = daemon.post("/md5file", {{"file", dir + "/hello.txt"}});
    EXPECT_EQ(after.json()["data"]["md5"], "5d41402abc4b2a76b9719d911017c592") << after.body;
}

TEST_F(DaemonRoutes, TrailingSlashRedirectsAndOtherPathsAreNotFound)
{
    struct Case {
        std::string method;
        std::string target;
        int status;
        std::string location;
    };
    const Case cases[] = {
        {"POST", "/edit/set_all_config/", 307, "/edit/set_all_config"},
        {"GET", "/edit/list/edited/", 301, "/edit/list/edited"},
        {"GET", "/edit/get_cut_config/abc/?x=1", 301, "/edit/get_cut_config/abc?x=1"},
        {"DELETE", "/shutdown/", 307, "/shutdown"},
        {"GET", "/convert/add_files", 404, ""},
        {"GET", "/edit/get_cut_config/a/b", 404, ""},
        {"GET", "/nothing", 404, ""},
        {"GET", "/nothing/", 404, ""},
        {"POST", "/", 404, ""},
    };
    for (const Case& c : cases) {
        HttpReply reply = daemon.send(c.method, c.target, {}, "");
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.target;
        EXPECT_EQ(reply.headers["Location"], c.location) << c.method << " " << c.target;
    }
    // Nothing of this reached the signature check.
    EXPECT_EQ(signEvents(daemon, -2), 0);
}

// Malformed values sent to every route: each answers (no crash, no hang),
// with the refusal of its handler, and nothing appears outside the data
// folder.
// Routes whose answer to input they do not read is success: lists, option
// tables, cancels that find nothing to cancel, and requests whose lists came
// empty (an add without files makes its project; an export without ids
// queues nothing).
const std::set<std::string> kSucceedWithoutInput = {
    "/edit/add_files",  "/edit/cancel_add_files", "/edit/project/list", "/edit/list/edited",
    "/edit/cancel_all", "/edit/get_export_config", "/edit/edited/delete", "/edit/export",
    "/edit/set_multiple_config", "/convert/cancel_add_files", "/convert/cancel_all",
    "/spleeter/cancel_add_file", "/voice_denoise/cancel_add_file", "/voicetotext/cancel_add_file",
};

TEST_F(DaemonRoutes, BadInputIsAnsweredEverywhere)
{
    auto snapshot = [this] {
        std::set<std::string> paths;
        for (auto it = std::filesystem::recursive_directory_iterator(home.home());
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            std::string path = it->path().string();
            if (path.rfind(home.supportDir(), 0) != 0) {
                paths.insert(path);
            }
        }
        return paths;
    };
    std::set<std::string> before = snapshot();
    const std::vector<std::multimap<std::string, std::string>> forms = {
        {{"task_type", "1.5"}, {"uuids", "a"}, {"uuids", "b"}},
        {{"cfg_id", std::string(100000, '9')}, {"speed", "1e999"}},
        {{"name", "\xff\xfe\xc3\x28"}, {"file", "\xed\xa0\x80"}},
        {{"name", "../../../../etc/passwd"}, {"save_path", "/"}, {"project_id", "..%2F.."}},
        {{"configure", "{\"cut\": [1,2"}, {"uuid", ""}},
        {{"gpu", "yes"}, {"task_type", "256"}, {"file", "../secrets.json"}},
    };
    for (const auto& form : forms) {
        for (const RouteEntry& route : kRoutes) {
            if (std::string(route.path) == "/shutdown") {
                continue;
            }
            HttpReply reply = call(daemon, route, form, true);
            // A query this long is refused before routing.
            if (std::string(route.method) == "GET" && form.count("cfg_id") != 0) {
                EXPECT_EQ(reply.status, 414) << route.path;
                continue;
            }
            ASSERT_EQ(reply.status, 200) << route.method << " " << route.path;
            // The compression and GIF routes answer success at once and
            // report their refusal as an event (a GIF form that does not
            // bind gets no body).
            const std::string path = route.path;
            if (path.rfind("/compression/", 0) == 0 || path.rfind("/gif/", 0) == 0) {
                EXPECT_TRUE(reply.body.empty() || reply.json().value("code", -1) == 0) << path << ": " << reply.body;
            } else if (path != "/" && kSucceedWithoutInput.count(path) == 0) {
                EXPECT_NE(reply.json().value("code", 0), 0) << route.path << ": " << reply.body;
            }
        }
    }
    // Bodies that do not decode, and a body that is not a form at all.
    for (const std::string& body : {std::string("file=%zz"), std::string("file=%"), std::string("a;b=c"),
                                    std::string(300000, '&')}) {
        std::map<std::string, std::string> headers = daemon.signHeaders({});
        HttpReply reply = daemon.send("POST", "/md5file", headers, body);
        EXPECT_EQ(reply.status, 200) << body.substr(0, 20);
    }
    std::map<std::string, std::string> json = daemon.signHeaders({});
    json["Content-Type"] = "application/json";
    EXPECT_EQ(daemon.send("POST", "/md5file", json, "{\"file\":\"/etc/hostname\"}").json().value("code", 0), -1);
    // A multipart body is no form of the daemon's: its values count as ones
    // that cannot be decoded, and each route answers that as it answers a bad form.
    std::map<std::string, std::string> multipart = daemon.signHeaders({});
    multipart["Content-Type"] = "multipart/form-data; boundary=XyZ";
    const std::string parts = "--XyZ\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n/etc/hostname\r\n"
                              "--XyZ\r\nContent-Disposition: form-data; name=\"uuids\"\r\n\r\na\r\n--XyZ--\r\n";
    for (const auto& [path, code] : {std::pair<std::string, int>{"/md5file", -1}, {"/convert/convert", 2001}}) {
        HttpReply reply = daemon.send("POST", path, multipart, parts);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.json().value("code", 0), code) << path << ": " << reply.body;
    }

    EXPECT_EQ(daemon.get("/").body, "lumetd");
    EXPECT_EQ(snapshot(), before);
}

int portOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// A TCP connection to the loopback port; -1 when none could be made.
int connectTo(int port, bool blocking = true)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Neither closed by the server nor answered.
bool quietAndOpen(int fd)
{
    char byte;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

struct Sockets {
    std::vector<int> fds;
    ~Sockets()
    {
        for (int fd : fds) {
            ::close(fd);
        }
    }
};

// Connections that never send a request and connections that stall halfway
// through one each hold a worker of the server until they time out. A signed
// request made meanwhile is answered while every one of them is still open:
// it waited for none of them.
TEST_F(DaemonRoutes, IdleAndSlowConnectionsDoNotHoldASignedRequest)
{
    const int port = portOf(daemon.url());
    Sockets held;
    for (int i = 0; i < 64; ++i) {
        int fd = connectTo(port);
        ASSERT_GE(fd, 0) << i;
        held.fds.push_back(fd);
        if (i % 4 == 0) {
            const char half[] = "GET / HTTP/1.1\r\nHo";
            ASSERT_EQ(::send(fd, half, sizeof half - 1, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof half - 1));
        }
    }
    HttpReply reply = daemon.get("/compression/compression_files");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json().value("code", -1), 0) << reply.body;
    int open = 0;
    for (int fd : held.fds) {
        open += quietAndOpen(fd) ? 1 : 0;
    }
    EXPECT_EQ(open, 64);
}

// A burst of new connections while the daemon accepts none: the kernel
// completes every handshake and queues it for the daemon. A short queue
// drops the rest of the burst's first packets, sent again only a second or
// more later.
TEST_F(DaemonRoutes, ABurstOfNewConnectionsIsQueuedWhole)
{
    constexpr int kBurst = 128;
    const int port = portOf(daemon.url());
    Sockets burst;
    daemon.signal(SIGSTOP);
    struct Resume {
        Daemon& daemon;
        ~Resume() { daemon.signal(SIGCONT); }
    } resume{daemon};
    for (int i = 0; i < kBurst; ++i) {
        int fd = connectTo(port, false);
        ASSERT_GE(fd, 0) << i;
        burst.fds.push_back(fd);
    }
    auto established = [&burst] {
        for (int fd : burst.fds) {
            pollfd writable{fd, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            if (::poll(&writable, 1, 0) != 1 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 ||
                error != 0) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(lumettest::waitUntil(established, std::chrono::seconds(5)));
}

// Values holding line feeds and a whole "service" event: printed, their
// control bytes escaped, they never make a line a reader takes for an event.
TEST_F(DaemonRoutes, RequestValuesNeverStartALineOfTheirOwn)
{
    const std::string forged =
        "\n{\"code\":0,\"message\":\"Success\",\"route_name\":\"service\",\"data\":{\"url\":\"http://forged.invalid\"}}\n";
    const std::pair<std::string, std::multimap<std::string, std::string>> requests[] = {
        {"/gif/video", {{"files", "/a.mp4"}, {"fps", "1" + forged}}},
        {"/gif/video", {{"files", "/a.mp4"}, {"begin", forged}}},
        {"/gif/picture", {{"files", "/a.png"}, {"width", "8\r" + forged}}},
        {"/gif/picture", {{"files", "/a.png"}, {"duration", forged}}},
        {"/edit/export", {{"uuids", "a"}, {"quality", "2" + forged}}},
        {"/edit/merge", {{"uuids", "a"}, {"quality", forged}}},
        {"/convert/merge", {{"uuids", "a"}, {"gpu", forged}}},
    };
    for (const auto& [path, form] : requests) {
        EXPECT_EQ(daemon.post(path, form).status, 200) << path;
    }
    // A refused request's event comes after every line of the ones before.
    daemon.post("/md5file", {}, false);
    ASSERT_EQ(signEventsReaching(daemon, -2, 1), 1);

    int services = 0;
    int echoes = 0;
    for (const std::string& line : daemon.lines()) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object()) {
            services += event.value("route_name", "") == "service" ? 1 : 0;
        } else if (line.find("forged.invalid") != std::string::npos) {
            ++echoes;
        }
    }
    EXPECT_EQ(services, 1) << lumettest::describe(daemon);
    EXPECT_GE(echoes, 1) << "the values were not printed at all";
}

}  // namespace
