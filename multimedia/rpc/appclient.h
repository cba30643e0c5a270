#pragma once

#include <memory>

namespace multimedia::media {

class RpcClient;

// An AI tool's client of the engine's server on 127.0.0.1, through which it
// reports. A report made while the link is down is skipped. No lock: one
// call at a time.
class AppClient {
public:
    // Starts connecting in the background; does not wait.
    explicit AppClient(int port);
    ~AppClient();
    AppClient(const AppClient&) = delete;
    AppClient& operator=(const AppClient&) = delete;

    // As SDKClient::is_connect.
    bool is_connect();
    void progress(float value);
    int state(int value);

private:
    std::unique_ptr<RpcClient> client_;
    int port_;
};

// The process-wide tool client; not owned. Set before the threads that read
// it start.
void setGlobalAppClient(AppClient* client);
AppClient* getGlobalAppClient();

}  // namespace multimedia::media
