/*
 * Takes progress and state calls from a tool through an RpcServer and passes them to one callback.
 * The RPC handlers run on thread_, while setCallback() may come from another thread, so each
 * report copies the callback under the lock and calls the copy.
 */
#include "multimedia/rpc/sdkserver.h"

#include "multimedia/base/log.h"
#include "multimedia/rpc/rpcserver.h"
#include "multimedia/rpc/rpcsupport.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace multimedia::media {

// A port outside 1..65535 becomes 0, on which the server does not listen; the thread then ends at
// once.
SDKServer::SDKServer(int port) : server_(std::make_unique<RpcServer>(rpcPort(port)))
{
    server_->bind("progress", [this](const msgpack::object& params, RpcServer::Packer& result) {
        float progress = 0.0f;
        if (!readSingleParam(params, progress)) {
            return false;
        }
        onProgress(progress);
        result.pack_nil();
        return true;
    });
    server_->bind("state", [this](const msgpack::object& params, RpcServer::Packer& result) {
        int state = 0;
        if (!readSingleParam(params, state)) {
            return false;
        }
        result.pack(onState(state));
        return true;
    });
    // Started last: both handlers must be bound before run(), and callbackMutex_ and callback_,
    // declared after thread_, must exist before a handler uses them.
    thread_ = std::thread([this] {
        logFormat(LogLevel::Debug, "sdkserver", "start rpc srv!\n");
        server_->run();
    });
}

SDKServer::~SDKServer()
{
    stopServer();
}

bool SDKServer::isListening() const
{
    return server_->isListening();
}

void SDKServer::setCallback(std::function<void(int, float)> callback)
{
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callback_ = std::move(callback);
}

void SDKServer::onProgress(float progress)
{
    logFormat(LogLevel::Debug, "sdkserver", "%s - %d %f\n", "onProgress", __LINE__, progress);
    std::function<void(int, float)> callback;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        callback = callback_;
    }
    if (callback) {
        callback(1, progress);
    }
}

int SDKServer::onState(int state)
{
    logFormat(LogLevel::Debug, "sdkserver", "%s - %d state:%d\n", "onState", __LINE__, state);
    std::function<void(int, float)> callback;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        callback = callback_;
    }
    if (callback) {
        callback(state, 100.0f);
    }
    return 0;
}

int SDKServer::stopServer()
{
    server_->stop();
    // The destructor comes here again after an explicit stop; the thread is no longer joinable
    // then.
    if (thread_.joinable()) {
        thread_.join();
    }
    return 0;
}

}  // namespace multimedia::media
