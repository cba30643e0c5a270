/*
 * Asks a tool's server to stop over an RpcClient link; stop() first goes through is_connect(),
 * which replaces a link that is down, so client_ may change between calls.
 */
#include "multimedia/rpc/sdkclient.h"

#include "multimedia/rpc/rpcclient.h"
#include "multimedia/rpc/rpcsupport.h"

#include <memory>

namespace multimedia::media {

SDKClient::SDKClient(int port) : client_(std::make_unique<RpcClient>("127.0.0.1", rpcPort(port))), port_(port) {}

SDKClient::~SDKClient() = default;

bool SDKClient::is_connect()
{
    return isLinkUp(client_, rpcPort(port_));
}

int SDKClient::stop()
{
    if (!is_connect()) {
        return -1;
    }
    return client_->call("stop", RpcClient::packParams(), kRpcCallTimeout) == RpcClient::kCallOk ? 0 : -1;
}

}  // namespace multimedia::media
