/*
 * Runs an outside tool as a job, one at a time, and carries the job's reports to a callback. A job
 * goes through claim, openLink, runTool and finish; release is the way out for a claim that led to
 * no job. Both report and finish end in deliver, where finalSent_ cuts off whatever comes after
 * the final report. stopTool may be called from another thread meanwhile and works on its own
 * reference to the client.
 */
#include "multimedia/ai/aijobrunner.h"

#include "multimedia/base/log.h"
#include "multimedia/base/platform.h"
#include "multimedia/rpc/network.h"
#include "multimedia/rpc/sdkclient.h"
#include "multimedia/rpc/sdkserver.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace multimedia {

namespace {

constexpr int kStopTries = 8;
constexpr std::chrono::milliseconds kStopPause{500};
// findAvailableTCPPort does not hold what it found, so the second search
// may hand out the first port again.
constexpr int kPortSearches = 8;

}  // namespace

AiJobRunner::AiJobRunner() = default;

AiJobRunner::~AiJobRunner() = default;

void AiJobRunner::setCallback(AiJobCallback callback, int userData)
{
    std::lock_guard<std::mutex> lock(fieldsMutex_);
    callback_ = std::move(callback);
    userData_ = userData;
}

bool AiJobRunner::claim()
{
    // Test and set are one atomic step, so of two callers racing here only one gets true.
    bool idle = false;
    return running_.compare_exchange_strong(idle, true);
}

void AiJobRunner::release()
{
    // The link is closed while running_ is still true; once it is false, another claim could
    // replace server_ in openLink during the stop.
    closeLink();
    running_ = false;
}

void AiJobRunner::closeLink()
{
    if (server_) {
        server_->stopServer();
    }
    // Only the runner's reference is dropped: a stopTool that has already copied the pointer keeps
    // its client alive.
    std::lock_guard<std::mutex> lock(linkMutex_);
    client_.reset();
}

bool AiJobRunner::isRunning() const
{
    return running_;
}

int AiJobRunner::openLink(const std::string& uuid, std::function<void(int, float)> onReport, int& enginePort,
                          int& toolPort)
{
    enginePort = network::findAvailableTCPPort();
    toolPort = -1;
    // Starting at -1 lets the first round in. With an engine port of 5000, searches that give 5000
    // and then 5001 end after the second round.
    for (int search = 0; enginePort != -1 && search < kPortSearches && (toolPort == -1 || toolPort == enginePort);
         ++search) {
        toolPort = network::findAvailableTCPPort();
    }
    if (enginePort == -1 || toolPort == -1 || toolPort == enginePort) {
        return -2;
    }
    logFormat(LogLevel::Debug, "aijobrunner", "ports:%d %d\n", enginePort, toolPort);

    // Held in a local until it listens, so a failure leaves server_ as it was.
    auto server = std::make_unique<media::SDKServer>(enginePort);
    if (!server->isListening()) {
        return -2;
    }
    {
        // finalSent_ is still true from the previous job, and deliver would drop the new job's
        // reports if it were not cleared before the callback is set.
        std::lock_guard<std::mutex> lock(fieldsMutex_);
        uuid_ = uuid;
        finalSent_ = false;
    }
    server->setCallback(std::move(onReport));
    server_ = std::move(server);
    std::lock_guard<std::mutex> lock(linkMutex_);
    client_ = std::make_shared<media::SDKClient>(toolPort);
    return 0;
}

int AiJobRunner::runTool(const std::vector<std::string>& argv)
{
    int status = runProgram(argv);
    if (server_) {
        server_->stopServer();
    }
    return status;
}

void AiJobRunner::report(int state, float progress)
{
    deliver(state, progress, false);
}

void AiJobRunner::finish(int state, float progress)
{
    // Must come before deliver, which sets running_ to false and so lets a new job replace
    // server_.
    closeLink();
    deliver(state, progress, true);
}

void AiJobRunner::deliver(int state, float progress, bool isFinal)
{
    std::lock_guard<std::recursive_mutex> delivering(deliveryMutex_);
    AiJobCallback callback;
    int userData = 0;
    std::string uuid;
    {
        // The fields are copied so that fieldsMutex_ is free during the callback; a callback that
        // calls setCallback would otherwise lock it twice.
        std::lock_guard<std::mutex> lock(fieldsMutex_);
        if (finalSent_) {
            return;
        }
        // Only finish passes true, so a second finish is dropped as well.
        finalSent_ = isFinal;
        callback = callback_;
        userData = userData_;
        uuid = uuid_;
    }
    if (isFinal) {
        running_ = false;
    }
    if (callback) {
        callback(AiJobReport{state, progress, uuid, userData});
    }
}

int AiJobRunner::stopTool()
{
    if (!running_) {
        return 0;
    }
    std::lock_guard<std::mutex> stopping(stopMutex_);
    // The copy lets linkMutex_ go before the slow calls below; closeLink needs that mutex to end
    // the job.
    std::shared_ptr<media::SDKClient> client;
    {
        std::lock_guard<std::mutex> lock(linkMutex_);
        client = client_;
    }
    if (!client) {
        return 0;
    }
    logFormat(LogLevel::Debug, "aijobrunner", "%s - %d\n", "stop", __LINE__);
    // The pauses add up to at most 8 x 500 ms = 4 s, on top of the calls themselves.
    for (int attempt = 0; attempt < kStopTries && running_; ++attempt) {
        if (client->stop() == 0) {
            return 0;
        }
        logFormat(LogLevel::Debug, "aijobrunner", "%s - %d\n", "stop", __LINE__);
        std::this_thread::sleep_for(kStopPause);
    }
    return 0;
}

bool readJobText(const nlohmann::json& document, const char* key, std::string& value, bool required)
{
    auto member = document.find(key);
    if (member == document.end()) {
        return !required;
    }
    if (!member->is_string()) {
        return false;
    }
    value = member->get<std::string>();
    return true;
}

bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string toolProgramPath(const std::string& folder, const std::string& name)
{
    return folder + "/" + name + (archprobeArchIn(folder) ? "_arm.exe" : "_x86.exe");
}

int toolEndState(int status)
{
    switch (status) {
    case 0:
        return 3;
    case 4:
        return 4;
    default:
        return 10;
    }
}

std::string makeJobFolder()
{
    std::string base = privateTempDir();
    if (base.empty()) {
        return "";
    }
    std::string pattern = base + "/job-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the folder's real name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        printError("[aijob]can not make a job folder in " + base + ".");
        return "";
    }
    return pattern;
}

void removeJobFolder(const std::string& folder)
{
    if (!folder.empty()) {
        // With an error code given, a failed removal is ignored instead of thrown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace multimedia
