#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

namespace lumettest {

// The keys shared by the GUI and lumetd, written into a daemon home before
// the daemon starts.
struct DaemonKeys {
    std::string appKey = "k7";
    std::string appSecret = "s3cr3t0123456789abcde";
    std::string signText = "signtext12345";
};

// Lower-case hexadecimal MD5 of the bytes.
std::string md5Hex(const std::string& bytes);

// The token of lumetd's command line: MD5 of timestamp + secret + timestamp
// reversed, as the GUI computes it.
std::string startToken(const std::string& timestamp, const std::string& appSecret);

// The "sign" header of a request, as the GUI computes it: names sorted, each
// name's values sorted, "name=value" joined by "&", then
// "&appKey=<key>&timestamp=<timestamp>", wrapped in the secret, MD5.
std::string requestSign(const std::multimap<std::string, std::string>& params, const std::string& timestamp,
                        const DaemonKeys& keys);

// Form encoding of the parameters (every byte but unreserved ones escaped).
std::string formEncode(const std::multimap<std::string, std::string>& params);

// A fresh HOME and XDG_DATA_HOME for one or more daemons: the
// application-support folder with its secrets file and, unless told
// otherwise, its data folder holding the shipped preset database, as the
// application copies it there before it starts lumetd (lumetd adds its job
// tables).
class DaemonHome {
public:
    explicit DaemonHome(bool withDataFolder = true, DaemonKeys keys = DaemonKeys());

    const std::string& home() const { return home_; }
    std::string dataHome() const { return home_ + "/.local/share"; }
    std::string supportDir() const { return dataHome() + "/Tarvio_Nuvex"; }
    std::string databasePath() const { return supportDir() + "/data/nuvex.db"; }
    const DaemonKeys& keys() const { return keys_; }

private:
    std::string home_;
    DaemonKeys keys_;
};

class StartGate;

struct DaemonStart {
    // Command-line arguments; empty: a fresh valid token.
    std::optional<std::vector<std::string>> args;
    // Run the engine test double in place of liblumetcore, replaying this
    // script (the JSON the double reads; see enginedouble.h).
    std::optional<nlohmann::json> engineScript;
    // The program's name on this run (a link to the real binary); empty: a
    // name of its own, so that nothing that looks for daemons by name (the
    // application's sweep of stale ones) meets the daemons of the tests.
    std::string programName;
    // When set, the process waits on this gate before it becomes lumetd.
    StartGate* gate = nullptr;
    // Start lumetd as the application does: from a parent process of its
    // own that holds lumetd's standard input and asks it to end with it.
    // This test process then takes in lumetd when that parent ends.
    bool applicationParent = false;
};

// Holds back the daemons started with it until release(), then lets them
// all go at once, so that their start-ups truly meet.
class StartGate {
public:
    StartGate();
    ~StartGate();
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;

    const std::string& path() const { return path_; }
    // Waits until every one of these processes is held at the gate; false
    // on timeout.
    bool holds(const std::vector<pid_t>& pids, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    void release();

private:
    std::string path_;
    int fd_ = -1;  // the gate's only writer: while open, readers wait
};

struct HttpReply {
    int status = 0;  // 0: no reply (connection failed)
    std::string body;
    std::map<std::string, std::string> headers;
    nlohmann::json json() const;
};

// One running lumetd, its output lines collected as they come.
class Daemon {
public:
    Daemon(const DaemonHome& home, DaemonStart start = DaemonStart());
    ~Daemon();
    Daemon(const Daemon&) = delete;
    Daemon& operator=(const Daemon&) = delete;

    // A fresh unique program name ("lumetd-" and 8 hex digits).
    static std::string uniqueName();

    // The URL of the first "service" event with code 0; "" when the daemon
    // ended or said otherwise first, or on timeout. The default bounds a
    // hang: a sanitized daemon at load 30 once took over 30 s to announce.
    std::string waitForUrl(std::chrono::milliseconds timeout = std::chrono::seconds(90));

    // Waits for an event with this route name (either key form) and returns
    // it; null on timeout or when the daemon ended without it.
    nlohmann::json waitForEvent(const std::string& route, std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Returns once every line the daemon printed before this call was read:
    // the "sign" event of a signed request comes after them. False when that
    // event did not come in time.
    bool settle(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Waits for an event that passes `test`, looking only at the events
    // after the first `from` (counted as eventCount() counts them), and returns
    // it; null on timeout or when the daemon ended without it. Wakes as soon
    // as the line is read, so a client can answer an event at once.
    nlohmann::json waitForEventWhere(const std::function<bool(const nlohmann::json&)>& test, size_t from = 0,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Waits for the process to end and for its output to be read to the
    // end; its exit status, -1 when it was killed by a signal, -2 on timeout. The default bounds a hang: a sanitized
    // daemon spends seconds of processor time loading its libraries before
    // main, and on two loaded cores one refused its token after over 30 s.
    int waitExit(std::chrono::milliseconds timeout = std::chrono::seconds(90));

    void signal(int number);
    pid_t pid() const { return pid_; }
    // Kills the application parent (applicationParent) with SIGKILL and
    // waits until it has ended.
    void killParent();

    // Every standard-output line so far, and the lines that parse as JSON
    // objects.
    std::vector<std::string> lines() const;
    std::vector<nlohmann::json> events() const;
    // The events so far whose "route_name" is `route`, in order.
    std::vector<nlohmann::json> eventsOf(const std::string& route) const;
    // How many events so far: where a wait for the next one starts.
    size_t eventCount() const;
    std::string errorOutput() const;

    // Requests to the announced URL, signed with the home's keys unless
    // `signed_` is false. GET and DELETE send `params` in the query, POST as a
    // form body.
    HttpReply get(const std::string& path, const std::multimap<std::string, std::string>& params = {},
                  bool signed_ = true);
    HttpReply post(const std::string& path, const std::multimap<std::string, std::string>& params = {},
                   bool signed_ = true);
    HttpReply del(const std::string& path, bool signed_ = true);
    // A raw request: method, target (path and query), headers, body.
    HttpReply send(const std::string& method, const std::string& target,
                   const std::map<std::string, std::string>& headers, const std::string& body);
    // Headers that sign these parameters now.
    std::map<std::string, std::string> signHeaders(const std::multimap<std::string, std::string>& params) const;

    const std::string& url() const { return url_; }

private:
    void readLines(int fd, bool isStdout);
    // Joins the output readers once both pipes have ended.
    void joinReaders();
    void addLine(std::string line);
    std::vector<std::string> freshTokenArgs() const;
    void spawn();
    pid_t spawnUnderParent(char* const* argv, char* const* envp, int out, int err);
    // The daemon refused a token of ours ("Verify lumetd") and ended.
    bool refusedItsToken();
    void respawn();

    const DaemonHome& home_;
    std::string program_;
    std::string gate_;
    bool freshToken_ = false;
    bool applicationParent_ = false;
    pid_t parent_ = -1;  // the application parent while it runs
    std::vector<std::string> args_;
    std::vector<std::string> environment_;
    pid_t pid_ = -1;
    int exitStatus_ = -3;
    std::string url_;
    mutable std::mutex mutex_;  // guards the members below
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::vector<nlohmann::json> events_;  // the lines that parse as JSON objects
    std::string errors_;
    bool outClosed_ = false;
    bool errClosed_ = false;
    std::thread outReader_;
    std::thread errReader_;
};

// Asks `done` every 20 ms, no more often, since it may ask lumetd, until it
// holds or `limit` passes; false when it never held.
bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// What a daemon printed and how it ended, for a failure message.
std::string describe(Daemon& daemon);

}  // namespace lumettest
