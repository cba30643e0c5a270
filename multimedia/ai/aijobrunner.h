#pragma once

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace multimedia::media {
class SDKClient;
class SDKServer;
}  // namespace multimedia::media

namespace multimedia {

// One report of an AI job as its caller gets it: the job's state and
// progress (percent), its uuid and the user data registered with the
// callback.
struct AiJobReport {
    int state = 0;
    float progress = 0.0f;
    std::string uuid;
    int userData = 0;
};
using AiJobCallback = std::function<void(const AiJobReport&)>;

// What the speech-to-text and the separation runners share: one job at a
// time, the RPC link to the job's tool, the stop procedure, and the job's
// reports, which are delivered one at a time and end with exactly one final
// report, after the job's server has stopped.
//
// Locking: fieldsMutex_ guards callback_, userData_, uuid_ and finalSent_;
// deliveryMutex_ is held while a report is delivered (recursive, so that a
// callback may call back into the runner); linkMutex_ guards client_;
// stopMutex_ serialises stop procedures. Order: deliveryMutex_ before
// fieldsMutex_, stopMutex_ before linkMutex_. server_ is replaced only by
// openLink of a claimed job, after the previous job has finished.
class AiJobRunner {
public:
    AiJobRunner();
    ~AiJobRunner();
    AiJobRunner(const AiJobRunner&) = delete;
    AiJobRunner& operator=(const AiJobRunner&) = delete;

    void setCallback(AiJobCallback callback, int userData);

    // Claims the runner for a new job: false when a job runs. A claim that
    // does not lead to a job is given back with release(), which also closes
    // a link that openLink opened.
    bool claim();
    void release();
    bool isRunning() const;

    // For a claimed job: two distinct free ports, the engine's server on the
    // first with its reports going to `onReport`, a client for the tool's
    // server on the second. 0, or -2 when no port was found or the server
    // could not listen.
    int openLink(const std::string& uuid, std::function<void(int, float)> onReport, int& enginePort,
                 int& toolPort);

    // Runs the job's tool and stops the engine's server once it has exited:
    // the exit status, -1 when the tool did not start or was killed.
    int runTool(const std::vector<std::string>& argv);

    // A report of the running job; dropped after its final report.
    void report(int state, float progress);

    // The job's final report; ends the job, so that a new one may start
    // while the caller's callback still runs.
    void finish(int state, float progress);

    // Asks the running job's tool to stop: up to 8 tries, 500 ms apart, each
    // waiting at most the link's call timeout for the answer; ends early once
    // the tool answered or the job ended. Always 0: a tool that never
    // answered keeps running until it exits.
    int stopTool();

private:
    void closeLink();
    void deliver(int state, float progress, bool isFinal);

    std::atomic<bool> running_{false};

    std::mutex fieldsMutex_;
    AiJobCallback callback_;
    int userData_ = 0;
    std::string uuid_;
    bool finalSent_ = false;

    std::recursive_mutex deliveryMutex_;

    std::unique_ptr<media::SDKServer> server_;

    std::mutex linkMutex_;
    std::shared_ptr<media::SDKClient> client_;

    std::mutex stopMutex_;
};

// A string member of a job document: false when it is missing or not a
// string. An optional member that is missing leaves `value` alone and
// answers true.
bool readJobText(const nlohmann::json& document, const char* key, std::string& value, bool required = true);

// Paths that reach a program's command line must be absolute: a path that
// starts with "-" would be read as an option.
bool isAbsolutePath(const std::string& path);

// The outside tool `name` in `folder`: "<name>_arm.exe" where the probe in
// that folder finds arm64, else "<name>_x86.exe".
std::string toolProgramPath(const std::string& folder, const std::string& name);

// The job state of a tool's exit status: 3 finished (0), 4 stopped (4),
// 10 failed (anything else, a killed tool included).
int toolEndState(int status);

// A fresh folder of one job inside the process's private temporary folder;
// empty when it could not be made.
std::string makeJobFolder();
void removeJobFolder(const std::string& folder);

}  // namespace multimedia
