/*
 * Talks to an SDKServer over loopback connections and checks what reaches its callback, what the
 * caller gets back and when a connection is dropped. The fixture starts a server on a free port
 * for each test and points its callback at a Recorder. RpcClient sends the well-formed calls,
 * rawConnection the bytes it would not send. The expected lists rest on one rule: progress is
 * recorded as state 1 with its value, and a state as itself with 100.
 */
#include "multimedia/rpc/network.h"
#include "multimedia/base/platform.h"
#include "multimedia/rpc/rpcclient.h"
#include "multimedia/rpc/sdkserver.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Calls = std::vector<std::pair<int, float>>;
using multimedia::media::RpcClient;

// Keeps the callback's arguments in order of arrival. The server calls in from another thread
// while the test reads, so both sides lock, and calls() gives a copy that can be compared without
// the lock. The function it gives out points back at the Recorder, which must outlive whoever
// holds it.
class Recorder {
public:
    std::function<void(int, float)> function()
    {
        return [this](int state, float progress) {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back({state, progress});
        };
    }
    Calls calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    Calls calls_;
};

bool connects(RpcClient& client)
{
    return lumettest::waitUntil(
        [&client] { return client.getConnectionState() == RpcClient::ConnectionState::connected; });
}

// A plain socket to 127.0.0.1:port, for bytes no client would send.
int rawConnection(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // A failed socket() needs no check of its own, since connect fails on -1 as well.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the peer closed the connection within a few seconds.
bool closedByPeer(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, 5000) != 1) {
        return false;
    }
    char byte = 0;
    // A close makes the socket readable with 0 bytes to read. An answer would give 1 and a reset
    // -1, and neither counts as closed.
    return ::recv(fd, &byte, 1, 0) == 0;
}

class SDKServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        port_ = multimedia::network::findAvailableTCPPort();
        ASSERT_GT(port_, 0);
        server_ = std::make_unique<multimedia::media::SDKServer>(port_);
        ASSERT_TRUE(server_->isListening());
        // The server already listens here, but no test connects before SetUp is done, so no call
        // comes in without a callback.
        server_->setCallback(recorder_.function());
    }

    int port_ = -1;
    Recorder recorder_;
    // Declared after the recorder and so destroyed first, which keeps a late callback from
    // reaching a Recorder that is gone.
    std::unique_ptr<multimedia::media::SDKServer> server_;
};

TEST_F(SDKServerTest, ProgressAndStateReachTheCallback)
{
    RpcClient client("127.0.0.1", static_cast<uint16_t>(port_));
    ASSERT_TRUE(connects(client));
    EXPECT_EQ(client.call("progress", RpcClient::packParams(37.5f), std::chrono::seconds(5)), RpcClient::kCallOk);
    // Owns the memory that the unpacked answer points into, so it must live as long as the answer
    // is read.
    msgpack::object_handle answer;
    EXPECT_EQ(client.call("state", RpcClient::packParams(4), std::chrono::seconds(5), &answer), RpcClient::kCallOk);
    EXPECT_EQ(answer.get().as<int>(), 0);
    // Read without waiting: the callback has to have run before the answer is sent.
    EXPECT_EQ(recorder_.calls(), (Calls{{1, 37.5f}, {4, 100.0f}}));
}

TEST_F(SDKServerTest, CallsItCannotTakeGetAnErrorAndReachNobody)
{
    struct Case {
        const char* method;
        msgpack::sbuffer params;
    };
    // Filled one by one because an sbuffer can only be moved, and an initializer list would copy
    // it.
    std::vector<Case> cases;
    // In turn: a wrong type, no argument, one too many, a fraction where a whole number is due,
    // and a method this server doesn't have.
    cases.push_back({"progress", RpcClient::packParams(std::string("half"))});
    cases.push_back({"progress", RpcClient::packParams()});
    cases.push_back({"progress", RpcClient::packParams(1.0f, 2.0f)});
    cases.push_back({"state", RpcClient::packParams(1.5)});
    cases.push_back({"stop", RpcClient::packParams()});
    RpcClient client("127.0.0.1", static_cast<uint16_t>(port_));
    ASSERT_TRUE(connects(client));
    for (const Case& call : cases) {
        // Failed, not timed out: the server has to answer each bad call with an error instead of
        // ignoring it.
        EXPECT_EQ(client.call(call.method, call.params, std::chrono::seconds(5)), RpcClient::kCallFailed)
            << call.method;
    }
    EXPECT_TRUE(recorder_.calls().empty());
    // The connection still serves.
    EXPECT_EQ(client.call("progress", RpcClient::packParams(5.0f), std::chrono::seconds(5)), RpcClient::kCallOk);
    EXPECT_EQ(recorder_.calls(), (Calls{{1, 5.0f}}));
}

TEST_F(SDKServerTest, NotificationsAreServedWithoutAnAnswer)
{
    int fd = rawConnection(port_);
    ASSERT_GE(fd, 0);
    msgpack::sbuffer notification;
    // A msgpack-rpc notification is type 2, the method and its arguments. It has no id, so no
    // answer could be matched to it.
    msgpack::pack(notification, std::make_tuple(2, std::string("progress"), std::make_tuple(12.5f)));
    ASSERT_EQ(::send(fd, notification.data(), notification.size(), 0), static_cast<ssize_t>(notification.size()));
    // With no answer to wait for, the test has to poll for the callback.
    EXPECT_TRUE(lumettest::waitUntil([this] { return recorder_.calls() == Calls{{1, 12.5f}}; }));
    pollfd entry{fd, POLLIN, 0};
    // 0 means that 200 ms passed with neither bytes nor a close, so the connection is still up
    // too.
    EXPECT_EQ(::poll(&entry, 1, 200), 0) << "a notification got an answer";
    ::close(fd);
}

TEST_F(SDKServerTest, AConnectionSendingGarbageIsDroppedAndOthersGoOn)
{
    testing::internal::CaptureStderr();
    // 0xc1 is no msgpack type; the array claims more items than allowed.
    for (std::string garbage : {std::string("\xc1\xc1", 2), std::string("\xdd\xff\xff\xff\xff", 5)}) {
        int connection = rawConnection(port_);
        ASSERT_GE(connection, 0);
        ASSERT_EQ(::send(connection, garbage.data(), garbage.size(), 0), static_cast<ssize_t>(garbage.size()));
        EXPECT_TRUE(closedByPeer(connection));
        ::close(connection);
    }
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("<multimedia>[rpcserver]malformed message"), std::string::npos) << errors;

    // A new connection shows that the garbage cost only the connections it came from.
    RpcClient client("127.0.0.1", static_cast<uint16_t>(port_));
    ASSERT_TRUE(connects(client));
    EXPECT_EQ(client.call("state", RpcClient::packParams(3), std::chrono::seconds(5)), RpcClient::kCallOk);
    EXPECT_EQ(recorder_.calls(), (Calls{{3, 100.0f}}));
}

TEST_F(SDKServerTest, AfterStopServerNothingIsServed)
{
    EXPECT_EQ(server_->stopServer(), 0);
    // A second stop must do no harm and give 0 again; the destructor still follows it.
    EXPECT_EQ(server_->stopServer(), 0);
    RpcClient client("127.0.0.1", static_cast<uint16_t>(port_));
    EXPECT_TRUE(lumettest::waitUntil(
        [&client] { return client.getConnectionState() == RpcClient::ConnectionState::disconnected; }));
    EXPECT_EQ(client.call("progress", RpcClient::packParams(1.0f), std::chrono::seconds(1)),
              RpcClient::kCallNotConnected);
    EXPECT_TRUE(recorder_.calls().empty());
}

TEST_F(SDKServerTest, LinkSocketsDoNotLeakIntoStartedPrograms)
{
    RpcClient client("127.0.0.1", static_cast<uint16_t>(port_));
    ASSERT_TRUE(connects(client));
    // Once this call is answered, the listener and both ends of the link are open in this process,
    // so a started program could inherit any of them.
    ASSERT_EQ(client.call("progress", RpcClient::packParams(1.0f), std::chrono::seconds(5)), RpcClient::kCallOk);
    std::string descriptors;
    ASSERT_EQ(multimedia::runProgramOutput({"/bin/ls", "-l", "/proc/self/fd"}, descriptors), 0);
    // The listing's own output goes through a pipe, so this line must be there. It proves that the
    // descriptors were listed, without which finding no socket would mean nothing.
    EXPECT_NE(descriptors.find("pipe:"), std::string::npos) << descriptors;
    EXPECT_EQ(descriptors.find("socket:"), std::string::npos) << descriptors;
}

TEST(SDKServer, APortNobodyCanReachIsNotListenedOn)
{
    testing::internal::CaptureStderr();
    // Port 0 would make the system pick a port nobody knows of, and 70000 cut to 16 bits would be
    // 4464, so a plain bind could succeed on both.
    for (int port : {0, -5, 70000}) {
        multimedia::media::SDKServer server(port);
        EXPECT_FALSE(server.isListening()) << port;
    }
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("<multimedia>[rpcserver]can not listen on 127.0.0.1:0"), std::string::npos) << errors;
}

}  // namespace
