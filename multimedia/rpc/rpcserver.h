#pragma once

#include <msgpack.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace multimedia::media {

// A msgpack-RPC server on the loopback interface: requests
// [0, id, method, params] are answered with [1, id, error, result];
// notifications [2, method, params] are served without an answer.
//
// Listening starts in the constructor, so a client may connect before run();
// every handler runs on the thread that calls run(), one call at a time.
// bind() is for before run(); stop() may come from any thread.
class RpcServer {
public:
    using Packer = msgpack::packer<msgpack::sbuffer>;
    // Packs the result and answers true, or answers false for parameters it
    // cannot take (the caller then gets an error). Must not throw.
    using Handler = std::function<bool(const msgpack::object& params, Packer& result)>;

    explicit RpcServer(uint16_t port);
    ~RpcServer();
    RpcServer(const RpcServer&) = delete;
    RpcServer& operator=(const RpcServer&) = delete;

    bool isListening() const;
    void bind(const std::string& method, Handler handler);

    // Serves until stop(), then closes the listening socket and every
    // connection; returns at once when not listening or already stopped.
    void run();
    void stop();

private:
    class Content;

    std::unique_ptr<Content> content_;
};

// The one parameter of a call, converted to T; false when params is not an
// array of one value of that kind.
template <typename T>
bool readSingleParam(const msgpack::object& params, T& value)
{
    if (params.type != msgpack::type::ARRAY || params.via.array.size != 1) {
        return false;
    }
    try {
        value = params.via.array.ptr[0].as<T>();
        return true;
    } catch (const msgpack::type_error&) {
        return false;
    }
}

}  // namespace multimedia::media
