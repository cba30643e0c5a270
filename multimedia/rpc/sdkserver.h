#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace multimedia::media {

class RpcServer;

// The engine's end of an AI tool's progress link: serves `progress` (one
// float) and `state` (one int) on 127.0.0.1 and hands both to the callback,
// as (1, progress) and (state, 100.0), on the server's own thread.
//
// callbackMutex_ guards callback_; it is not held while the callback runs.
class SDKServer {
public:
    // Listens at once and serves on a thread of its own.
    explicit SDKServer(int port);
    ~SDKServer();
    SDKServer(const SDKServer&) = delete;
    SDKServer& operator=(const SDKServer&) = delete;

    bool isListening() const;
    void setCallback(std::function<void(int, float)> callback);

    void onProgress(float progress);
    int onState(int state);

    // Stops serving and joins the server thread; no callback runs after it.
    int stopServer();

private:
    std::unique_ptr<RpcServer> server_;
    std::thread thread_;
    std::mutex callbackMutex_;
    std::function<void(int, float)> callback_;
};

}  // namespace multimedia::media
