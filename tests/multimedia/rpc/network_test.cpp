/*
 * Checks the port helpers against real sockets on 127.0.0.1. HeldPort occupies a port by binding
 * it, and freeRange finds a stretch of ports that a test can then occupy in part or in full.
 * Another process may take a port between the search and the bind, so the tests assert bound()
 * before they count on a port being held.
 */
#include "multimedia/rpc/network.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Holds a port of 127.0.0.1 bound for as long as it lives.
class HeldPort {
public:
    explicit HeldPort(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        // Binding is enough to make a second bind fail; the socket never has to listen.
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~HeldPort()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

// The first base in the user range whose next `count` ports are all free now.
int freeRange(int count)
{
    // The step of 997 moves well clear of a busy stretch, and the upper bound keeps each port
    // within 16 bits.
    for (int base = 20000; base + count < 60000; base += 997) {
        bool allFree = true;
        for (int port = base; port < base + count && allFree; ++port) {
            // The temporary closes its socket with this statement, so the port is free again for
            // the caller.
            allFree = HeldPort(port).bound();
        }
        if (allFree) {
            return base;
        }
    }
    return -1;
}

TEST(Network, FindAvailableTCPPortGivesABindablePortNeverZero)
{
    for (int i = 0; i < 20; ++i) {
        int port = multimedia::network::findAvailableTCPPort();
        ASSERT_GT(port, 0);
        ASSERT_LE(port, 65535);
        EXPECT_TRUE(HeldPort(port).bound()) << port;
    }
}

TEST(Network, IsPortAvailableSeesABoundPortAndRefusesNumbersOutOfRange)
{
    int base = freeRange(1);
    ASSERT_NE(base, -1);
    EXPECT_TRUE(multimedia::network::isPortAvailable(base));
    {
        HeldPort held(base);
        ASSERT_TRUE(held.bound());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(multimedia::network::isPortAvailable(base));
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("Port " + std::to_string(base) + " is not available: "), std::string::npos) << errors;
    }
    // Cut to 16 bits, 65536 would become 0 and 70000 would become 4464, and either might bind. The
    // range has to be checked on the full number.
    for (int port : {0, -1, 65536, 70000}) {
        EXPECT_FALSE(multimedia::network::isPortAvailable(port)) << port;
    }
}

TEST(Network, GetAvailablePortSkipsTakenPorts)
{
    int base = freeRange(3);
    ASSERT_NE(base, -1);
    HeldPort first(base);
    HeldPort second(base + 1);
    ASSERT_TRUE(first.bound() && second.bound());
    EXPECT_EQ(multimedia::network::getAvailablePort(base), base + 2);
}

TEST(Network, GetAvailablePortGivesMinusOneWhenAllTwoHundredAreTaken)
{
    int base = freeRange(201);
    ASSERT_NE(base, -1);
    // Held by pointer, since a HeldPort copied when the vector grows would have its descriptor
    // closed by the old element.
    std::vector<std::unique_ptr<HeldPort>> held;
    for (int port = base; port < base + 200; ++port) {
        held.push_back(std::make_unique<HeldPort>(port));
        ASSERT_TRUE(held.back()->bound()) << port;
    }
    // base + 200 is free, but lies outside the range.
    testing::internal::CaptureStderr();
    EXPECT_EQ(multimedia::network::getAvailablePort(base), -1);
    testing::internal::GetCapturedStderr();
    // Frees base + 199, the last port the search may try.
    held.pop_back();
    EXPECT_EQ(multimedia::network::getAvailablePort(base), base + 199);
}

}  // namespace
