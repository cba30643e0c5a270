/*
 * Sends a tool's progress and state reports to the engine as blocking calls, and drops a report
 * when the link is not up. The link check may replace `client_` with a fresh connection, so each
 * report makes that check first.
 */
#include "multimedia/rpc/appclient.h"

#include "multimedia/rpc/rpcclient.h"
#include "multimedia/rpc/rpcsupport.h"

#include <memory>

namespace multimedia::media {

namespace {

AppClient* g_appClient = nullptr;

}  // namespace

AppClient::AppClient(int port) : client_(std::make_unique<RpcClient>("127.0.0.1", rpcPort(port))), port_(port) {}

AppClient::~AppClient() = default;

bool AppClient::is_connect()
{
    return isLinkUp(client_, rpcPort(port_));
}

void AppClient::progress(float value)
{
    if (is_connect()) {
        client_->call("progress", RpcClient::packParams(value), kRpcCallTimeout);
    }
}

int AppClient::state(int value)
{
    if (is_connect()) {
        client_->call("state", RpcClient::packParams(value), kRpcCallTimeout);
    }
    // The same result whether the report was delivered, skipped or failed.
    return 0;
}

void setGlobalAppClient(AppClient* client)
{
    g_appClient = client;
}

AppClient* getGlobalAppClient()
{
    return g_appClient;
}

}  // namespace multimedia::media
