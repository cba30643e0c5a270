/*
 * Asks for a free port and then binds a TCP socket to it on loopback, which also shows that the
 * function has let go of the port itself.
 */
#include "service/app/common/freeport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(FreePort, ThePortCanBeBoundOnLoopback)
{
    common::FreePort free = common::GetFreePort();
    ASSERT_EQ(free.error, "");
    ASSERT_GT(free.port, 0);

    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The socket address holds its port in network byte order.
    address.sin_port = htons(static_cast<uint16_t>(free.port));
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

}  // namespace
