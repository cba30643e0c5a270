/*
 * Runs lumetd processes in temporary homes, collects what they print and sends them signed HTTP
 * requests. A DaemonHome lays down the keys first; a Daemon then starts the program and gives each
 * of its output pipes to a reader thread, which fills the lists guarded by mutex_ and wakes the
 * calls waiting on changed_. Requests go to url_, so waitForUrl has to succeed before get, post,
 * del or settle can reach the daemon. waitExit collects the process once, keeps its status and
 * joins the readers, and the destructor kills what is still running. A StartGate can hold several
 * starts back at a FIFO until it is released.
 */
#include "support/lumetdharness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <httplib.h>

#include "service/utils/md5.h"

#include "support/testsupport.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace lumettest {

std::string md5Hex(const std::string& text)
{
    return utils::StrToMd5(text);
}

namespace {

// Tries both spellings of the key in turn; one that is missing or not a string is passed over, and
// "" means that neither gave a route.
std::string routeOf(const nlohmann::json& event)
{
    for (const char* key : {"route_name", "routeName"}) {
        if (event.contains(key) && event[key].is_string()) {
            return event[key].get<std::string>();
        }
    }
    return "";
}

// In seconds. With the 5 s a token may age, this lead gives the daemon about 9 s from minting to
// reading it.
constexpr long long kTokenLead = 4;

std::string nowText()
{
    return std::to_string(static_cast<long long>(std::time(nullptr)));
}

}  // namespace

// For timestamp "123" and secret "ab" the hashed text is "123ab321".
std::string startToken(const std::string& timestamp, const std::string& appSecret)
{
    std::string reversed(timestamp.rbegin(), timestamp.rend());
    return md5Hex(timestamp + appSecret + reversed);
}

std::string requestSign(const std::multimap<std::string, std::string>& params, const std::string& timestamp,
                        const DaemonKeys& keys)
{
    // The multimap orders names but leaves equal names in insertion order; sorting the pairs
    // orders their values too, so b=2, a=9, a=1 becomes "a=1&a=9&b=2".
    std::vector<std::pair<std::string, std::string>> sorted(params.begin(), params.end());
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (const auto& [name, value] : sorted) {
        text += (text.empty() ? "" : "&") + name + "=" + value;
    }
    // Names and values are hashed raw, not form-encoded. Without parameters the text starts with
    // the '&' of "&appKey=".
    text += "&appKey=" + keys.appKey + "&timestamp=" + timestamp;
    return md5Hex(keys.appSecret + text + keys.appSecret);
}

std::string formEncode(const std::multimap<std::string, std::string>& params)
{
    auto escape = [](const std::string& text) {
        std::string out;
        static const char hex[] = "0123456789ABCDEF";
        // As unsigned char, bytes above 127 are valid input for isalnum, and c >> 4 stays within
        // the 16 digits. A space becomes "%20", not '+'.
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : params) {
        body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    }
    return body;
}

nlohmann::json HttpReply::json() const
{
    // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
    // which is neither an object nor null.
    return nlohmann::json::parse(body, nullptr, false);
}

DaemonHome::DaemonHome(bool withDataFolder, DaemonKeys keys) : home_(makeTempDir("daemon")), keys_(std::move(keys))
{
    std::filesystem::create_directories(supportDir() + "/config");
    if (withDataFolder) {
        std::filesystem::create_directories(supportDir() + "/data");
        // This overload throws when the preset database is missing from the build folder, so such
        // a home is never half made.
        std::filesystem::copy_file(binDir() + "/nuvex.db", databasePath());
    }
    nlohmann::json secrets = {
        {"app_key", keys_.appKey}, {"app_secret", keys_.appSecret}, {"sign_text", keys_.signText}};
    writeFile(supportDir() + "/config/secrets.json", secrets.dump());
    std::filesystem::permissions(supportDir() + "/config/secrets.json", std::filesystem::perms::owner_read |
                                                                            std::filesystem::perms::owner_write);
}

std::string Daemon::uniqueName()
{
    // Seeded once per process, so later calls continue one random sequence.
    static std::mt19937 random(std::random_device{}());
    // Exactly enough: 7 characters of "lumetd-", 8 hex digits and the terminating zero.
    char name[16];
    std::snprintf(name, sizeof name, "lumetd-%08x", static_cast<unsigned>(random()));
    return name;
}

// Gathers all that a start needs in members, so that respawn can start the program again without
// `start`. `home` is kept by reference and must outlive the daemon.
Daemon::Daemon(const DaemonHome& home, DaemonStart start) : home_(home)
{
    std::string name = start.programName.empty() ? uniqueName() : start.programName;
    if (start.gate != nullptr) {
        gate_ = start.gate->path();
    }
    program_ = home.home() + "/" + name;
    std::error_code ignored;
    // Daemons that share a home and a program name share the link too, so an existing one is left
    // alone.
    if (!std::filesystem::exists(program_)) {
        std::filesystem::create_symlink(binDir() + "/lumetd", program_, ignored);
    }
    // Given arguments, even an empty list, are passed as they are at every start; without them
    // spawn mints a new token each time.
    freshToken_ = !start.args;
    applicationParent_ = start.applicationParent;
    if (start.args) {
        args_ = *start.args;
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        // These are dropped from the inherited environment so that no second copy stands before
        // the ones added below, and so that a setting of the test's own shell does not reach a
        // daemon that was not meant to have it.
        if (text.rfind("HOME=", 0) != 0 && text.rfind("XDG_DATA_HOME=", 0) != 0 &&
            text.rfind("LD_LIBRARY_PATH=", 0) != 0 && text.rfind("LUMET_ENGINE_SCRIPT=", 0) != 0 &&
            text.rfind("LUMET_END_WITH_STDIN=", 0) != 0) {
            environment_.push_back(text);
        }
    }
    if (applicationParent_) {
        environment_.push_back("LUMET_END_WITH_STDIN=1");
    }
    environment_.push_back("HOME=" + home.home());
    environment_.push_back("XDG_DATA_HOME=" + home.dataHome());
    if (start.engineScript) {
        std::string script = makeTempDir("script") + "/engine.json";
        writeFile(script, start.engineScript->dump());
        // The dynamic loader searches this folder before the system ones, which is how the double
        // is found.
        environment_.push_back("LD_LIBRARY_PATH=" + std::string(LUMET_ENGINE_DOUBLE_DIR));
        environment_.push_back("LUMET_ENGINE_SCRIPT=" + script);
    }

    spawn();
}

std::vector<std::string> Daemon::freshTokenArgs() const
{
    // Ahead of the clock by a few seconds (the daemon accepts up to 5):
    // a sanitizer build on a busy machine can take more than the 5 s a
    // token may age before the daemon reads it.
    std::string timestamp = std::to_string(static_cast<long long>(std::time(nullptr)) + kTokenLead);
    // The token and the plain argument must carry the same timestamp, since the token is a hash
    // over it.
    return {"-daemonsecret", startToken(timestamp, home_.keys().appSecret), "-daemontimestamp", timestamp};
}

// Starts the process and its two readers. A failed start leaves pid_ at -1 and no reader running,
// so waitExit answers -1 at once.
void Daemon::spawn()
{
    // The token is made here, not in the constructor, so that a respawn gets a current timestamp.
    // `args` must live until the start is done, as argv points into its strings.
    std::vector<std::string> args = freshToken_ ? freshTokenArgs() : args_;
    std::vector<char*> envp;
    for (std::string& entry : environment_) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    int out[2];
    int err[2];
    // Close-on-exec keeps other programs started by this process from inheriting the writing ends,
    // which would hold off the end of output. The duplicates made on descriptors 1 and 2 do not
    // carry the flag.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // Through the gate: a shell reads the gate to its end, then becomes
    // lumetd under the same process id.
    static std::string shell = "/bin/sh";
    static std::string dashC = "-c";
    static std::string waitThenRun = "read -r _ < \"$0\"; exec \"$@\"";
    std::vector<char*> argv;
    if (!gate_.empty()) {
        // The word after the script becomes $0, here the gate's path; the program and its
        // arguments, pushed below, become "$@". `read` fails at the end of the gate, and the ';'
        // lets exec run all the same.
        argv = {shell.data(), dashC.data(), waitThenRun.data(), gate_.data()};
    }
    argv.push_back(program_.data());
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int rc = 0;
    if (applicationParent_) {
        // This way forks by hand and so takes the raw writing ends; the spawn actions above serve
        // the other branch.
        pid_ = spawnUnderParent(argv.data(), envp.data(), out[1], err[1]);
        rc = pid_ > 0 ? 0 : -1;
    } else {
        rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    }
    posix_spawn_file_actions_destroy(&actions);
    // The readers see the end of output only when no writing end is left, so this process gives up
    // its own.
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        close(err[0]);
        return;
    }
    // From here each reader owns its descriptor and closes it at the end.
    outReader_ = std::thread(&Daemon::readLines, this, out[0], true);
    errReader_ = std::thread(&Daemon::readLines, this, err[0], false);
}

// Forks twice, test to application to lumetd, and returns the pid of lumetd, which comes back
// through a pipe, or -1. As a subreaper this process adopts lumetd once the application is gone,
// so waitExit can wait for it. That setting stays on for the rest of the test process.
pid_t Daemon::spawnUnderParent(char* const* argv, char* const* envp, int out, int err)
{
    // lumetd's end is seen here once its parent has gone.
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        return -1;
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return -1;
    }
    // Only async-signal-safe calls after fork: the test runs threads.
    parent_ = fork();
    if (parent_ == 0) {
        // The application: it holds the writing end of lumetd's standard
        // input (close-on-exec, so lumetd holds only the reading end) and
        // lives until it is killed, or ends with lumetd's own status.
        int input[2];
        if (pipe2(input, O_CLOEXEC) != 0) {
            _exit(126);
        }
        pid_t daemon = fork();
        if (daemon == 0) {
            // dup2 clears close-on-exec on the copies, so just these three pass through execve.
            if (dup2(input[0], STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
                _exit(127);
            }
            execve(argv[0], argv, envp);
            // Reached only when execve failed; the application passes this status on as if it were
            // lumetd's.
            _exit(127);
        }
        // A failed fork is reported too, as -1. A write this small to a pipe is not split, so the
        // reader gets a whole pid.
        ssize_t ignored = write(report[1], &daemon, sizeof daemon);
        (void)ignored;
        // input[1] stays open on purpose: when the application dies, the kernel closes it and
        // lumetd reads the end of its standard input. The output ends are closed so that lumetd's
        // own end also ends its output.
        close(input[0]);
        close(out);
        close(err);
        int status = 0;
        while (daemon > 0 && waitpid(daemon, &status, 0) < 0 && errno == EINTR) {
        }
        // 255 stands for a lumetd that was killed by a signal or never forked; waitExit turns it
        // into -1.
        _exit(daemon > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 255);
    }
    // Closed before the read: otherwise an application that died without reporting would leave the
    // read waiting on this process's own writing end.
    close(report[1]);
    pid_t daemon = -1;
    if (parent_ < 0 || read(report[0], &daemon, sizeof daemon) != static_cast<ssize_t>(sizeof daemon)) {
        daemon = -1;
    }
    close(report[0]);
    return daemon;
}

void Daemon::killParent()
{
    if (parent_ > 0) {
        ::kill(parent_, SIGKILL);
        int status = 0;
        while (waitpid(parent_, &status, 0) < 0 && errno == EINTR) {
        }
        // From now on waitExit looks at pid_ alone, since lumetd has become a child of this
        // process.
        parent_ = -1;
    }
}

Daemon::~Daemon()
{
    // A wait of zero only asks: -2 means still running. Killing a process that has already been
    // collected could hit a reused pid.
    if (pid_ > 0 && waitExit(std::chrono::milliseconds(0)) == -2) {
        ::kill(pid_, SIGKILL);
        waitExit(std::chrono::seconds(10));
    }
    // A std::thread that is destroyed while joinable ends the whole program, so both are joined
    // here even when waitExit gave up on them.
    if (outReader_.joinable()) {
        outReader_.join();
    }
    if (errReader_.joinable()) {
        errReader_.join();
    }
}

// Body of both reader threads. Standard error is stored as it comes; standard output is cut into
// lines, each passed to addLine.
void Daemon::readLines(int fd, bool isStdout)
{
    std::string pending;
    char buffer[4096];
    ssize_t count;
    while ((count = read(fd, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        if (count < 0) {
            continue;
        }
        // Taken after the read, so a reader blocked on a quiet daemon does not hold up the calls
        // that look at the lists.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!isStdout) {
            errors_.append(buffer, static_cast<size_t>(count));
            continue;
        }
        pending.append(buffer, static_cast<size_t>(count));
        size_t end;
        // A read can end in the middle of a line: from "ab\ncd" the line "ab" is added and "cd"
        // waits for the next chunk.
        while ((end = pending.find('\n')) != std::string::npos) {
            addLine(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        changed_.notify_all();
    }
    close(fd);
    std::lock_guard<std::mutex> lock(mutex_);
    if (isStdout) {
        // A last line without a newline still counts.
        if (!pending.empty()) {
            addLine(pending);
        }
        outClosed_ = true;
    } else {
        errClosed_ = true;
    }
    // Wakes the waits so they can stop early: no more events will come.
    changed_.notify_all();
}

// The caller holds mutex_. A line that is not a JSON object goes to lines_ alone, so positions in
// lines_ and events_ do not match.
void Daemon::addLine(std::string line)
{
    // Parsed once, as it comes: a test that follows a chatty daemon reads its
    // events many times over.
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object()) {
        events_.push_back(std::move(event));
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> Daemon::lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy made under the lock, so the caller can walk it while the reader goes on adding.
    return lines_;
}

std::vector<nlohmann::json> Daemon::events() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

std::vector<nlohmann::json> Daemon::eventsOf(const std::string& route) const
{
    std::vector<nlohmann::json> found;
    // Works on the copy that events() returns, so mutex_ is not held during the search. Unlike
    // waitForEvent, it looks at the "route_name" spelling alone.
    for (const nlohmann::json& event : events()) {
        if (event.value("route_name", "") == route) {
            found.push_back(event);
        }
    }
    return found;
}

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // `done` is asked again after each sleep before the clock is checked, so a condition that
    // comes true during the last sleep still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Taken before a request and passed to waitForEventWhere as `from`, it makes the wait include
// events that arrive before the wait itself begins.
size_t Daemon::eventCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

std::string Daemon::errorOutput() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errors_;
}

// The search starts at the first event, so one that was printed before the call is found at once.
nlohmann::json Daemon::waitForEvent(const std::string& route, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    size_t seen = 0;
    for (;;) {
        for (; seen < events_.size(); ++seen) {
            if (routeOf(events_[seen]) == route) {
                return events_[seen];
            }
        }
        if (outClosed_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // An event may have come in while the wait was timing out, so null is returned only
            // when everything in the list has been looked at.
            if (seen == events_.size()) {
                return nullptr;
            }
        }
    }
}

// `test` runs with mutex_ held and must not call methods such as events() or lines(), which lock
// it again. `from` must not exceed the current eventCount(): with 5 events and from = 3, positions
// 3 and 4 are tested before the first wait.
nlohmann::json Daemon::waitForEventWhere(const std::function<bool(const nlohmann::json&)>& test, size_t from,
                                         std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    for (size_t seen = from;;) {
        for (; seen < events_.size(); ++seen) {
            if (test(events_[seen])) {
                return events_[seen];
            }
        }
        if (outClosed_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            if (seen == events_.size()) {
                return nullptr;
            }
        }
    }
}

bool Daemon::settle(std::chrono::milliseconds timeout)
{
    // Must be called with mutex_ held; the wait below also runs it under the lock.
    auto signEvents = [this] {
        size_t count = 0;
        for (const std::string& line : lines_) {
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            count += event.is_object() && routeOf(event) == "sign" ? 1 : 0;
        }
        return count;
    };
    size_t before = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted before the request, because its "sign" event can be printed before the reply
        // gets back here.
        before = signEvents();
    }
    // Sent without the lock, since the reader needs it to take in the lines this request causes.
    if (get("/").status != 200) {
        return false;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // A daemon whose output has ended gives false even if the event was read.
    return changed_.wait_for(lock, timeout, [&] { return signEvents() > before || outClosed_; }) && !outClosed_;
}

// True takes two signs: the exact line "Verify lumetd" on standard output and an exit with status
// 0.
bool Daemon::refusedItsToken()
{
    // With given arguments a respawn would only pass the same ones again, so there is nothing to
    // retry.
    if (!freshToken_) {
        return false;
    }
    {
        // A daemon still starting has not refused anything: waiting here for
        // it to end would spend the time its address needed.
        std::lock_guard<std::mutex> lock(mutex_);
        if (std::find(lines_.begin(), lines_.end(), "Verify lumetd") == lines_.end()) {
            return false;
        }
    }
    // A refused daemon ends by itself, but a sanitizer build's leak check at
    // its exit can take several seconds on a loaded machine.
    return waitExit() == 0;
}

// For a process that has already ended. The old readers are joined before the lists are cleared,
// so no late line of the old run lands among those of the new one.
void Daemon::respawn()
{
    if (outReader_.joinable()) {
        outReader_.join();
    }
    if (errReader_.joinable()) {
        errReader_.join();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
        events_.clear();
        errors_.clear();
        outClosed_ = false;
        errClosed_ = false;
    }
    // -3 means that the end has not been collected yet; left at the old status, waitExit would
    // answer for the previous process.
    exitStatus_ = -3;
    pid_ = -1;
    // The gate was released long ago.
    gate_.clear();
    spawn();
}

// Up to five new starts follow a refused token, each with the full timeout, so the call can last
// well beyond `timeout`.
std::string Daemon::waitForUrl(std::chrono::milliseconds timeout)
{
    nlohmann::json event = waitForEvent("service", timeout);
    // A token minted for a test can age out before a sanitizer build on a
    // loaded machine reads it; that start never reached the daemon proper.
    for (int retry = 0; retry < 5 && event.is_null() && url_.empty() && refusedItsToken(); ++retry) {
        respawn();
        event = waitForEvent("service", timeout);
    }
    // A missing code counts as a failure. In that case url_ keeps its earlier value, which is
    // empty if no URL was ever announced.
    if (event.is_object() && event.value("code", -1) == 0 && event.contains("data") &&
        event["data"].contains("url")) {
        url_ = event["data"]["url"].get<std::string>();
    }
    return url_;
}

int Daemon::waitExit(std::chrono::milliseconds timeout)
{
    // A process can be waited for only once, so later calls answer from the kept status.
    if (exitStatus_ != -3) {
        return exitStatus_;
    }
    if (pid_ <= 0) {
        return -1;
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // While an application parent runs, lumetd is not a child of this process and this call
        // fails; the end is then seen through the parent below.
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            joinReaders();
            return exitStatus_;
        }
        // An application parent ends with lumetd's status when lumetd ended
        // first; killed, it leaves lumetd to this process.
        if (parent_ > 0 && waitpid(parent_, &status, WNOHANG) == parent_) {
            parent_ = -1;
            if (WIFEXITED(status)) {
                // 255 is how the application reports a killed lumetd, so an exit status of 255
                // from lumetd itself reads as -1 here too.
                exitStatus_ = WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
                joinReaders();
                return exitStatus_;
            }
        }
        // Checked after the polls, so a timeout of zero still asks once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return -2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Daemon::joinReaders()
{
    // A program the daemon started may hold its output a moment longer; one
    // that holds it for good is a hang, not a reason to wait for ever.
    std::unique_lock<std::mutex> lock(mutex_);
    const bool closed =
        changed_.wait_for(lock, std::chrono::seconds(60), [this] { return outClosed_ && errClosed_; });
    lock.unlock();
    // The threads then stay joinable and are left to the destructor or respawn; the exit status is
    // already kept.
    if (!closed) {
        return;
    }
    if (outReader_.joinable()) {
        outReader_.join();
    }
    if (errReader_.joinable()) {
        errReader_.join();
    }
}

void Daemon::signal(int number)
{
    // Once the status has been collected the pid may belong to another process, so nothing is
    // sent.
    if (pid_ > 0 && exitStatus_ == -3) {
        ::kill(pid_, number);
    }
}

std::map<std::string, std::string> Daemon::signHeaders(const std::multimap<std::string, std::string>& params) const
{
    // Read once and used twice: the hash and the header must agree even when the second changes in
    // between.
    std::string timestamp = nowText();
    return {{"sign", requestSign(params, timestamp, home_.keys())}, {"timestamp", timestamp}};
}

// Every failure to get an answer, a missing URL included, leaves the reply's status at 0.
HttpReply Daemon::send(const std::string& method, const std::string& target,
                       const std::map<std::string, std::string>& headers, const std::string& body)
{
    HttpReply reply;
    if (url_.empty()) {
        return reply;
    }
    httplib::Client client(url_);
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(30));
    httplib::Request request;
    request.method = method;
    request.path = target;
    for (const auto& [name, value] : headers) {
        request.headers.emplace(name, value);
    }
    // A POST carries a content type even with an empty body; one given by the caller is kept.
    if (!body.empty() || method == "POST") {
        request.body = body;
        if (!request.has_header("Content-Type")) {
            request.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
        }
    }
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    if (!client.send(request, response, error)) {
        return reply;
    }
    reply.status = response.status;
    reply.body = response.body;
    for (const auto& [name, value] : response.headers) {
        // The map holds one value per name, so the last of a repeated header wins.
        reply.headers[name] = value;
    }
    return reply;
}

HttpReply Daemon::get(const std::string& path, const std::multimap<std::string, std::string>& params, bool signed_)
{
    std::string query = formEncode(params);
    // The signature covers the plain parameters while the query carries them escaped. decltype
    // only names the map type and does not call signHeaders.
    return send("GET", path + (query.empty() ? "" : "?" + query), signed_ ? signHeaders(params) : decltype(signHeaders(params))(),
                "");
}

HttpReply Daemon::post(const std::string& path, const std::multimap<std::string, std::string>& params, bool signed_)
{
    return send("POST", path, signed_ ? signHeaders(params) : std::map<std::string, std::string>(), formEncode(params));
}

HttpReply Daemon::del(const std::string& path, bool signed_)
{
    // Signs an empty parameter set, so a query written into `path` is not part of the signature.
    return send("DELETE", path, signed_ ? signHeaders({}) : std::map<std::string, std::string>(), "");
}

// Makes the FIFO and holds it open for writing, so that a waiting shell can open it but reads no
// end. Close-on-exec matters here: a daemon that inherited the writing end would keep the gate
// shut. When the FIFO cannot be made, fd_ stays -1 and holds() reports false.
StartGate::StartGate() : path_(makeTempDir("gate") + "/gate")
{
    if (mkfifo(path_.c_str(), 0600) == 0) {
        // Never blocks: this end is a reader too.
        fd_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
    }
}

StartGate::~StartGate()
{
    release();
}

bool StartGate::holds(const std::vector<pid_t>& pids, std::chrono::milliseconds timeout) const
{
    // A shell waiting at the gate has the FIFO open, which shows as a link to path_ under /proc. A
    // process that has gone gives an error and counts as not held.
    auto held = [this](pid_t pid) {
        std::error_code ec;
        std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            std::error_code ignored;
            if (std::filesystem::read_symlink(it->path(), ignored) == path_) {
                return true;
            }
        }
        return false;
    };
    // One deadline serves all the pids together, not each in turn.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (pid_t pid : pids) {
        while (!held(pid)) {
            if (fd_ < 0 || std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return true;
}

// Call it once holds() has returned true: a shell that opens the FIFO only after this finds no
// writer and blocks in the open. A second call, such as the destructor's, does nothing.
void StartGate::release()
{
    // The last writer gone: every reader reads the end at once.
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

namespace {

// A file that cannot be read gives "", which suits /proc entries that vanish or are closed to this
// user.
std::string firstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Where each thread of a daemon that is still running waits: rare hangs on
// a loaded machine are otherwise seen only as a missing line.
std::string threadStates(pid_t pid)
{
    std::string text = "threads:\n";
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        const std::string stat = firstLine(task.path() / "stat");
        // The thread name stands in parentheses and may itself contain spaces or ')', so the last
        // ')' is the one to look for. In "12 (a b) S" it is at 7 and the state letter at 9.
        const size_t state = stat.rfind(')');
        text += "  " + task.path().filename().string() + " " + firstLine(task.path() / "comm") + " state " +
                (state != std::string::npos && state + 2 < stat.size() ? stat.substr(state + 2, 1) : "?") +
                " wchan " + firstLine(task.path() / "wchan") + " syscall " + firstLine(task.path() / "syscall") + "\n";
    }
    return text;
}

}  // namespace

std::string describe(Daemon& daemon)
{
    // Asks without waiting for a running daemon. For one that has ended, waitExit first lets the
    // readers finish, so the text below holds its last lines.
    const int status = daemon.waitExit(std::chrono::milliseconds(0));
    std::string text = "exit status " + std::to_string(status) + "\nstdout:\n";
    for (const std::string& line : daemon.lines()) {
        text += line + "\n";
    }
    text += "stderr:\n" + daemon.errorOutput();
    // Only a process that is still running has threads to show.
    if (status == -2 && daemon.pid() > 0) {
        text += threadStates(daemon.pid());
    }
    return text;
}

}  // namespace lumettest
