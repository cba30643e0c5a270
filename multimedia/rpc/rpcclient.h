#pragma once

#include <msgpack.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace multimedia::media {

// A msgpack-RPC client of one server on the loopback interface. The
// connection is made in the background from the constructor on; a client
// whose connection failed or broke stays disconnected (make a new one).
// One call at a time; the connection state may be read from any thread.
class RpcClient {
public:
    enum class ConnectionState { initial, connected, disconnected };

    enum CallResult {
        kCallOk = 0,
        kCallNotConnected = -1,
        kCallTimedOut = -2,
        kCallFailed = -3,   // an error answer, or the link broke during the call
    };

    RpcClient(const std::string& address, uint16_t port);
    ~RpcClient();
    RpcClient(const RpcClient&) = delete;
    RpcClient& operator=(const RpcClient&) = delete;

    ConnectionState getConnectionState() const;

    // Sends [0, id, method, params] and waits at most `timeout` for the
    // answer; `params` must hold one packed array (see packParams). On
    // kCallOk the result is in `result` when given.
    int call(const std::string& method, const msgpack::sbuffer& params, std::chrono::milliseconds timeout,
             msgpack::object_handle* result = nullptr);

    template <typename... Args>
    static msgpack::sbuffer packParams(const Args&... args)
    {
        msgpack::sbuffer params;
        msgpack::pack(params, std::make_tuple(args...));
        return params;
    }

private:
    class Content;

    std::unique_ptr<Content> content_;
};

// The check both link clients make before a call: whether `client` is
// connected now. When it is not, a fresh client to 127.0.0.1 and `port`
// takes its place, which is usually still connecting when this answers.
bool isLinkUp(std::unique_ptr<RpcClient>& client, uint16_t port);

}  // namespace multimedia::media
