/*
 * Sets up both directions of a tool's link with the engine: the server hears stop requests and the
 * client sends progress and completion. The constructor publishes both as globals and then waits
 * for the connection, while stopRequested has to be polled by the working code.
 */
#include "common/toollink.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Reports made before the link is up would be skipped; the engine's server
// already listens when a tool starts, so this wait is short.
constexpr std::chrono::seconds kConnectWait{2};
constexpr std::chrono::milliseconds kConnectPoll{20};

}  // namespace

ToolLink::ToolLink(int enginePort, int toolPort, bool printProgress)
    : server_(std::make_unique<multimedia::media::AppServer>(toolPort)),
      client_(std::make_unique<multimedia::media::AppClient>(enginePort)),
      printProgress_(printProgress)
{
    multimedia::media::setGlobalAppServer(server_.get());
    multimedia::media::setGlobalAppClient(client_.get());
    auto deadline = std::chrono::steady_clock::now() + kConnectWait;
    // Running out of time is not an error here: the constructor returns normally even without a
    // connection.
    while (!client_->is_connect() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kConnectPoll);
    }
}

ToolLink::~ToolLink()
{
    // The globals are plain pointers, so they are cleared before the members they point to are
    // destroyed.
    multimedia::media::setGlobalAppServer(nullptr);
    multimedia::media::setGlobalAppClient(nullptr);
}

bool ToolLink::isServing() const
{
    return server_->isListening();
}

bool ToolLink::stopRequested() const
{
    return server_->isQuit();
}

void ToolLink::progress(float percent)
{
    // One pace governs both outputs, so the printed lines match the reports sent.
    if (!pace_.due(percent, ReportPace::Clock::now())) {
        return;
    }
    if (printProgress_) {
        std::fprintf(stderr, "progress: %.1f%%\n", percent);
    }
    client_->progress(percent);
}

void ToolLink::workDone()
{
    client_->state(1);
}
