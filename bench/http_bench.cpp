// Latency and memory of lumetd's HTTP front door.
//
//   http_bench [-r RATE] [-n LATENCY_REQUESTS] [-m MEMORY_REQUESTS] [-c CONNECTIONS] [-i IDLE]
//
// Starts the lumetd beside this program on a fresh home (data folder and
// keys of its own), then sends, paced at RATE requests per second over
// CONNECTIONS keep-alive connections: LATENCY_REQUESTS of GET / and as many
// signed POST /md5file of a small file, reporting p50, p99 and the maximum
// (measured from each request's scheduled time, so a stall counts against
// every request it delays); then MEMORY_REQUESTS more of both, reporting the
// daemon's resident memory before and after. The latencies are measured
// again with a new connection per request, alone and with IDLE (default 32)
// connections held open that never send a byte. Targets: p99 under 5 ms at
// 1000 requests per second in every case, no growth of the resident memory.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "service/utils/md5.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kAppKey = "bk";
const std::string kAppSecret = "benchsecret0123456789";

std::string md5Hex(const std::string& text)
{
    return utils::StrToMd5(text);
}

// lumetd on its own home; its output is read (and dropped) on a thread.
struct Daemon {
    pid_t pid = -1;
    std::string url;
    std::thread reader;
    std::mutex mutex;  // guards found and ended
    std::condition_variable announced;
    std::string found;
    bool ended = false;

    ~Daemon()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (reader.joinable()) {
            reader.join();
        }
    }

    bool start(const std::string& program, const std::string& home)
    {
        std::string now = std::to_string(static_cast<long long>(std::time(nullptr)));
        std::string token = md5Hex(now + kAppSecret + std::string(now.rbegin(), now.rend()));
        std::vector<std::string> args = {program, "-daemonsecret", token, "-daemontimestamp", now};
        std::vector<std::string> env = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
                                        "PATH=/usr/bin:/bin"};
        int out[2];
        if (pipe(out) != 0) {
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid = -1;
            return false;
        }
        close(out[1]);
        reader = std::thread([this, fd = out[0]] {
            FILE* stream = fdopen(fd, "r");
            char* line = nullptr;
            size_t capacity = 0;
            bool first = true;
            while (getline(&line, &capacity, stream) > 0) {
                if (!first) {
                    continue;
                }
                auto event = nlohmann::json::parse(line, nullptr, false);
                if (event.is_object() && event.value("route_name", "") == "service") {
                    std::lock_guard<std::mutex> lock(mutex);
                    found = event["data"].value("url", "");
                    first = false;
                    announced.notify_all();
                }
            }
            free(line);
            fclose(stream);
            std::lock_guard<std::mutex> lock(mutex);
            ended = true;
            announced.notify_all();
        });
        std::unique_lock<std::mutex> lock(mutex);
        announced.wait_for(lock, std::chrono::seconds(60), [&] { return !found.empty() || ended; });
        url = found;
        return !url.empty();
    }

    long residentKiB() const
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) {
                return std::stol(line.substr(6));
            }
        }
        return -1;
    }
};

struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::string signedText;  // the parameter text the signature covers
};

// Sends `count` requests paced at `rate` per second over `connections`
// connections; the latency of each from its scheduled time, in ms.
std::vector<double> run(const std::string& url, const Request& request, int count, int rate, int connections,
                        bool keepAlive = true)
{
    std::vector<double> latencies(static_cast<size_t>(count), -1);
    std::atomic<int> failures{0};
    Clock::time_point start = Clock::now() + std::chrono::milliseconds(50);
    std::vector<std::thread> workers;
    for (int c = 0; c < connections; ++c) {
        workers.emplace_back([&, c] {
            httplib::Client client(url);
            client.set_keep_alive(keepAlive);
            client.set_tcp_nodelay(true);
            for (int i = c; i < count; i += connections) {
                Clock::time_point due = start + std::chrono::microseconds(static_cast<long long>(i) * 1000000 / rate);
                std::this_thread::sleep_until(due);
                std::string timestamp = std::to_string(static_cast<long long>(std::time(nullptr)));
                std::string text = request.signedText + "&appKey=" + kAppKey + "&timestamp=" + timestamp;
                httplib::Headers headers = {{"sign", md5Hex(kAppSecret + text + kAppSecret)},
                                            {"timestamp", timestamp}};
                httplib::Result reply = request.method == "GET"
                                            ? client.Get(request.path.c_str(), headers)
                                            : client.Post(request.path.c_str(), headers, request.body,
                                                          "application/x-www-form-urlencoded");
                if (!reply || reply->status != 200 || reply->body.empty()) {
                    ++failures;
                }
                latencies[static_cast<size_t>(i)] =
                    std::chrono::duration<double, std::milli>(Clock::now() - due).count();
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    if (failures > 0) {
        std::fprintf(stderr, "%d of %d requests failed\n", failures.load(), count);
    }
    return latencies;
}

void report(const char* name, std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) { return latencies[static_cast<size_t>(q * (latencies.size() - 1))]; };
    std::printf("%-18s n=%zu p50=%.3f ms p99=%.3f ms max=%.3f ms\n", name, latencies.size(), at(0.5), at(0.99),
                latencies.back());
}

// Connections that are opened and then say nothing, as an idle browser tab
// or a stalled client would hold them.
std::vector<int> holdIdle(const std::string& url, int count)
{
    std::vector<int> sockets;
    size_t colon = url.rfind(':');
    int port = std::atoi(url.c_str() + colon + 1);
    for (int i = 0; i < count; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            std::fprintf(stderr, "idle connection %d failed\n", i);
            if (fd >= 0) close(fd);
            continue;
        }
        sockets.push_back(fd);
    }
    return sockets;
}

}  // namespace

int main(int argc, char** argv)
{
    int rate = 1000;
    int latencyRequests = 10000;
    int memoryRequests = 100000;
    int connections = 4;
    int idle = 32;
    int option;
    while ((option = getopt(argc, argv, "r:n:m:c:i:")) != -1) {
        switch (option) {
        case 'r': rate = std::atoi(optarg); break;
        case 'n': latencyRequests = std::atoi(optarg); break;
        case 'm': memoryRequests = std::atoi(optarg); break;
        case 'c': connections = std::atoi(optarg); break;
        case 'i': idle = std::atoi(optarg); break;
        default: return 2;
        }
    }
    std::string program = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/lumetd";
    char pattern[] = "/tmp/lumet-http-bench-XXXXXX";
    std::string home = mkdtemp(pattern);
    std::string support = home + "/.local/share/Tarvio_Nuvex";
    std::filesystem::create_directories(support + "/data");
    std::filesystem::create_directories(support + "/config");
    std::ofstream(support + "/config/secrets.json")
        << nlohmann::json{{"app_key", kAppKey}, {"app_secret", kAppSecret}, {"sign_text", "benchsigntext"}}.dump();
    std::string file = home + "/small.bin";
    std::ofstream(file) << std::string(4096, 'b');

    int status = 0;
    {
        Daemon daemon;
        if (!daemon.start(program, home)) {
            std::fprintf(stderr, "lumetd did not announce its URL\n");
            return 1;
        }
        std::printf("lumetd at %s, %d requests/s over %d connections\n", daemon.url.c_str(), rate, connections);
        Request root{"GET", "/", "", ""};
        Request md5{"POST", "/md5file", "file=" + httplib::detail::encode_query_param(file), "file=" + file};

        run(daemon.url, root, 1000, rate, connections);  // warm-up
        report("GET /", run(daemon.url, root, latencyRequests, rate, connections));
        report("POST /md5file", run(daemon.url, md5, latencyRequests, rate, connections));

        // A new connection per request: the listener's queue and the accept
        // path are measured, not only a warm keep-alive socket.
        report("GET / new conn", run(daemon.url, root, latencyRequests, rate, connections, false));
        report("md5file new conn", run(daemon.url, md5, latencyRequests, rate, connections, false));
        {
            std::vector<int> held = holdIdle(daemon.url, idle);
            std::printf("%zu idle connections held open\n", held.size());
            report("GET / idle+new", run(daemon.url, root, latencyRequests, rate, connections, false));
            report("md5file idle+new", run(daemon.url, md5, latencyRequests, rate, connections, false));
            report("md5file idle+keep", run(daemon.url, md5, latencyRequests, rate, connections));
            for (int fd : held) close(fd);
        }

        long before = daemon.residentKiB();
        run(daemon.url, root, memoryRequests / 2, rate, connections);
        run(daemon.url, md5, memoryRequests / 2, rate, connections);
        long after = daemon.residentKiB();
        std::printf("resident memory: %ld KiB before, %ld KiB after %d more requests (%+ld KiB)\n", before, after,
                    memoryRequests, after - before);
    }
    std::filesystem::remove_all(home);
    return status;
}
