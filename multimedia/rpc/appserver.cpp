/*
 * Runs an RPC server on its own thread so that a `stop` request can reach a tool while it works.
 * The handler only raises a flag to be polled through isQuit; ending the server is left to
 * stopServer, which the destructor also calls.
 */
#include "multimedia/rpc/appserver.h"

#include "multimedia/base/log.h"
#include "multimedia/rpc/rpcserver.h"
#include "multimedia/rpc/rpcsupport.h"

#include <cstdio>
#include <memory>

namespace multimedia::media {

namespace {

AppServer* g_appServer = nullptr;

}  // namespace

AppServer::AppServer(int port) : server_(std::make_unique<RpcServer>(rpcPort(port)))
{
    // Bound before the thread starts, so that no request is served without its handler.
    server_->bind("stop", [this](const msgpack::object&, RpcServer::Packer& result) {
        onStop();
        result.pack_nil();
        return true;
    });
    thread_ = std::thread([this] {
        logFormat(LogLevel::Debug, "appserver", "start rpc srv!\n");
        server_->run();
    });
}

AppServer::~AppServer()
{
    stopServer();
}

bool AppServer::isListening() const
{
    return server_->isListening();
}

void AppServer::onStop()
{
    logFormat(LogLevel::Debug, "appserver", "onStop\n");
    quit_ = true;
}

bool AppServer::isQuit() const
{
    return quit_;
}

void AppServer::stopServer()
{
    server_->stop();
    // False on a second call, so the destructor may follow an explicit stopServer.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void setGlobalAppServer(AppServer* server)
{
    g_appServer = server;
}

AppServer* getGlobalAppServer()
{
    return g_appServer;
}

}  // namespace multimedia::media
