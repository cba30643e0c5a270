/*
 * Sets an RpcClient against a server that stays silent, hangs up, answers with an error or isn't
 * there, and checks the result of the call and the state of the link afterwards. RawPeer plays the
 * server on a loopback port, running the test's function on its own thread for the one connection
 * it accepts. Tests with a peer wait in connects before they call, because a call without a link
 * fails for that reason alone.
 */
#include "multimedia/rpc/network.h"
#include "multimedia/rpc/rpcclient.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using multimedia::media::RpcClient;
using namespace std::chrono_literals;

// A peer that accepts one connection and then does what `onConnection` says
// with it: the cases of a tool whose server misbehaves.
class RawPeer {
public:
    explicit RawPeer(std::function<void(int)> onConnection)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, so the system picks a free one; getsockname then reads back which.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the listener and port_ are set. A client may connect before accept
        // runs, as the backlog holds it.
        thread_ = std::thread([this, onConnection] {
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                onConnection(connection);
                ::close(connection);
            }
        });
    }
    ~RawPeer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        // The shutdown makes a waiting accept fail, so the thread ends even if nobody connected.
        // The listener is closed only after the join, so accept never works on a closed
        // descriptor.
        thread_.join();
        ::close(listener_);
    }
    uint16_t port() const { return port_; }

private:
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
};

bool connects(RpcClient& client)
{
    return lumettest::waitUntil(
        [&client] { return client.getConnectionState() == RpcClient::ConnectionState::connected; });
}

TEST(RpcClient, ACallNobodyAnswersTimesOut)
{
    // The connection closes as soon as the peer's function returns, so the gate holds it there for
    // the length of the call. It is declared before the peer because the peer's thread uses it.
    lumettest::Gate done;
    RawPeer peer([&done](int) { done.pass(); });
    RpcClient client("127.0.0.1", peer.port());
    ASSERT_TRUE(connects(client));
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(client.call("stop", RpcClient::packParams(), 300ms), RpcClient::kCallTimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - before, 300ms);
    done.open();
}

TEST(RpcClient, ALinkThatBreaksDuringACallFailsIt)
{
    // Returning after the first bytes closes the connection once the request is on its way, so the
    // link breaks during the call and not before it.
    RawPeer peer([](int connection) {
        char buffer[64];
        ::recv(connection, buffer, sizeof buffer, 0);
    });
    RpcClient client("127.0.0.1", peer.port());
    ASSERT_TRUE(connects(client));
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(client.call("stop", RpcClient::packParams(), 20s), RpcClient::kCallFailed);
    // Well under the 20 s timeout, so it was the break that ended the call.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
    EXPECT_EQ(client.getConnectionState(), RpcClient::ConnectionState::disconnected);
}

TEST(RpcClient, AnErrorAnswerFailsTheCall)
{
    RawPeer peer([](int connection) {
        char buffer[64];
        ::recv(connection, buffer, sizeof buffer, 0);
        msgpack::sbuffer answer;
        // A msgpack-rpc answer is type 1, the call's id, the error and the result. The id is 0 for
        // the client's first call.
        msgpack::pack(answer, std::make_tuple(1, 0u, std::string("no such method"), msgpack::type::nil_t()));
        ::send(connection, answer.data(), answer.size(), 0);
        ::recv(connection, buffer, sizeof buffer, 0);
    });
    // Destroyed before the peer: its hanging up ends the peer's second recv, which the peer's join
    // waits for.
    RpcClient client("127.0.0.1", peer.port());
    ASSERT_TRUE(connects(client));
    EXPECT_EQ(client.call("stop", RpcClient::packParams(), 5s), RpcClient::kCallFailed);
    // The link stays up: only that call failed.
    EXPECT_EQ(client.getConnectionState(), RpcClient::ConnectionState::connected);
}

TEST(RpcClient, NothingListeningLeavesItDisconnected)
{
    int port = multimedia::network::findAvailableTCPPort();
    ASSERT_GT(port, 0);
    RpcClient client("127.0.0.1", static_cast<uint16_t>(port));
    EXPECT_TRUE(lumettest::waitUntil(
        [&client] { return client.getConnectionState() == RpcClient::ConnectionState::disconnected; }));
    EXPECT_EQ(client.call("stop", RpcClient::packParams(), 5s), RpcClient::kCallNotConnected);
}

}  // namespace
