#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "multimedia/base/linewriter.h"
#include "multimedia/base/platform.h"
#include "service/app/common/freeport.h"
#include "service/app/common/instancelock.h"
#include "service/app/controllers/ai/voice2text.h"
#include "service/app/services/compatible.h"
#include "service/app/services/compressionservice/compressionservice.h"
#include "service/app/services/databasecheck.h"
#include "service/app/services/editservice/loadingeditinglist.h"
#include "service/app/services/sqlitedb.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/app/services/verifydaemonstart.h"
#include "service/conf/quitdeadline.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/serverquit.h"
#include "service/ortam_sdk/multimedia/sdkmng.h"
#include "service/initialize/signals.h"
#include "service/routes/daemonrouter.h"
#include "service/utils/datetime.h"

namespace {

constexpr auto kShutdownGrace = std::chrono::milliseconds(200);
constexpr auto kListenerLinger = std::chrono::seconds(2);
constexpr int kFixedPort = 8888;

void say(const std::string& line)
{
    multimedia::LineWriter::instance().writeLine(line);
}

[[noreturn]] void stop(const std::string& error)
{
    std::fprintf(stderr, "%s\n", error.c_str());
    std::fflush(stderr);
    global::NuvexZap().flush();
    std::_Exit(1);
}

std::atomic<bool> g_quitAnnounced{false};

// The process ends here, without the destructors of its shared state: the
// dispatchers, the set-up worker and the engine's threads are detached and
// may still touch that state, and a destructor racing one of them frees
// memory twice ("double free or corruption" at a shutdown after many jobs).
// A sanitizer build looks for leaks first, unless a request still holds the
// listener (its handler may hold what it allocated).
[[noreturn]] void exitNow(bool checkLeaks)
{
    std::fflush(stdout);
    global::NuvexZap().flush();
#if defined(__SANITIZE_ADDRESS__)
    if (checkLeaks) {
        __lsan_do_leak_check();
    }
#else
    (void)checkLeaks;
#endif
    std::_Exit(0);
}

// The closing lines, printed once, by the shutdown or by its deadline.
void announceQuit()
{
    static std::once_flag announced;
    std::call_once(announced, [] {
        g_quitAnnounced = true;
        say("Shutdown server at " + utils::LocalDateTime());
        console_response::v2::result({0, "Success", "service_quit", nlohmann::ordered_json::object()});
        global::NuvexZap().flush();
    });
}

void startQuitDeadline()
{
    std::thread([] {
        std::this_thread::sleep_for(conf::kDaemonQuitDeadline);
        if (!g_quitAnnounced) {
            say("Shutdown server err: the jobs did not stop in time");
        }
        announceQuit();
        std::fflush(stdout);
        std::_Exit(0);
    }).detach();
}

// The running jobs first, then the AI folders they may still write into.
void stopJobs()
{
    taskservice::StopCompressionTask();
    taskservice::StopEditTask();
    taskservice::StopEditMerge();
    taskservice::StopConvertTask();
    taskservice::StopConvertMerge();
    taskservice::StopAiTasks();
    controllers::ai::StopVoice2TextExport();
    taskservice::ClearTempDir();
}

}  // namespace

int main(int argc, char** argv)
{
    // Before any thread exists, so that every thread inherits the mask and
    // only the signal thread reads the signals it handles.
    initialize::blockQuitSignals();
#ifdef __GLIBC__
    // Each job thread otherwise gets an allocator arena of its own that keeps
    // its pages after the job: an idle daemon grew from 51 MB to over 400 MB
    // after a few jobs. Two arenas keep job speed unchanged.
    mallopt(M_ARENA_MAX, 2);
    // Fixed thresholds: the allocator otherwise raises both after each freed
    // picture buffer, up to 32 and 64 MB, and then keeps what a batch freed
    // (an idle daemon stayed 27 MB above its fresh size after six clips).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif

    const conf::Server& config = global::NuvexConfig();
    global::NuvexZap();

    if (config.System.VerifyDaemon && !services::VerifyDaemonStart(std::vector<std::string>(argv + 1, argv + argc))) {
        say("Verify lumetd");
        return 0;
    }
    // One daemon per application-support folder, that is per user. Before the
    // schema step: a second instance must leave the database alone.
    common::InstanceLock instance = common::LockSingleInstance(multimedia::applicationSupportDir());
    if (instance.result == common::InstanceLockResult::HeldElsewhere) {
        console_response::v2::result({999, "service is running", "service", nlohmann::ordered_json::object()});
        return 0;
    }
    if (instance.result == common::InstanceLockResult::Failed) {
        stop(instance.error);
    }

    ortam_sdk::UseEngineProbeAndSnapshot();
    std::string error;
    // A missing or empty file is the application's to replace: made into a
    // database here, it would hide the seeded presets for good.
    services::SetSqliteDbAccess(services::DbAccess::Write);
    if (!services::CheckDatabase(error) || !services::Compatible(error)) {
        stop(error);
    }
    taskservice::RecoverKilledRun();
    editservice::LoadingEdtingList();
    std::thread(ortam_sdk::InitMedia).detach();

    if (!config.System.Debug) {
        say("release mode");
    }
    routes::Router router(config.System.Sign);
    routes::InitDaemon(router);

    common::FreePort freePort = common::GetFreePort();
    if (!freePort.error.empty()) {
        stop(freePort.error);
    }
    compressionservice::Start();
    taskservice::Start();

    int port = config.System.RandomPort ? freePort.port : kFixedPort;
    std::string bindError = router.bind(port);
    if (!bindError.empty()) {
        stop(bindError);
    }

    std::promise<void> served;
    std::future<void> listenerDone = served.get_future();
    std::thread listener([&router, &served, port] {
        console_response::v2::result(
            {0, "Success", "service", {{"url", "http://127.0.0.1:" + std::to_string(port)}}});
        bool ok = router.serve();
        if (!ok) {
            stop("http: server failed while serving on port " + std::to_string(port));
        }
        served.set_value();
    });

    initialize::startSignalThread();
    initialize::startParentWatch();
    std::optional<int> quit;
    while (!(quit = global::ServerQuit().receive(std::chrono::hours(1)))) {
    }

    global::Quitting() = true;
    if (*quit == initialize::kParentGone) {
        taskservice::KeepUndoneJobsForNextStart();
    }
    startQuitDeadline();
    stopJobs();
    auto deadline = std::chrono::steady_clock::now() + kShutdownGrace;
    router.stop();
    if (!router.waitIdle(deadline)) {
        say("Server shutdown err:  context deadline exceeded");
    }
    std::this_thread::sleep_until(deadline);
    announceQuit();
    // The listener's workers end once their connections close; a request
    // still running past the grace period is not waited for.
    const bool listenerEnded = listenerDone.wait_for(kListenerLinger) == std::future_status::ready;
    if (listenerEnded) {
        listener.join();
    }
    exitNow(listenerEnded);
}
