#pragma once

#include <atomic>
#include <memory>
#include <thread>

namespace multimedia::media {

class RpcServer;

// An AI tool's own server on 127.0.0.1: serves `stop`, which sets the quit
// flag that the tool's work loop reads. The flag never goes back to false.
class AppServer {
public:
    // Listens at once and serves on a thread of its own.
    explicit AppServer(int port);
    ~AppServer();
    AppServer(const AppServer&) = delete;
    AppServer& operator=(const AppServer&) = delete;

    bool isListening() const;
    void onStop();
    bool isQuit() const;
    void stopServer();

private:
    std::unique_ptr<RpcServer> server_;
    std::thread thread_;
    std::atomic<bool> quit_{false};
};

// The process-wide tool server; not owned. Set before the threads that read
// it start.
void setGlobalAppServer(AppServer* server);
AppServer* getGlobalAppServer();

}  // namespace multimedia::media
