#pragma once

#include <memory>

namespace multimedia::media {

class RpcClient;

// The engine's client of an AI tool's server on 127.0.0.1, through which a
// job asks the tool to stop. No lock: one call at a time.
class SDKClient {
public:
    // Starts connecting in the background; does not wait.
    explicit SDKClient(int port);
    ~SDKClient();
    SDKClient(const SDKClient&) = delete;
    SDKClient& operator=(const SDKClient&) = delete;

    // Whether the link is up now. When it is not, a fresh client takes the
    // old one's place, so a later call may find the tool's server up.
    bool is_connect();

    // Calls `stop` on the tool: 0 when the tool answered, -1 when not
    // connected or when no answer came within the call timeout.
    int stop();

private:
    std::unique_ptr<RpcClient> client_;
    int port_;
};

}  // namespace multimedia::media
