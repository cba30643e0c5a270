/*
 * Finds free loopback ports by binding a throwaway TCP socket and closing it again. Either the
 * system picks the port, or candidates are tried upwards from a base. Since the socket is closed
 * before returning, another process can take the port before the caller binds it.
 */
#include "multimedia/rpc/network.h"

#include "multimedia/base/log.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace multimedia::network {

namespace {

sockaddr_in loopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

}  // namespace

int findAvailableTCPPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        std::printf("Failed to create socket.\n");
        return -1;
    }
    // Port 0 asks the system to choose; getsockname then reads back the port it assigned.
    sockaddr_in address = loopbackAddress(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::printf("Failed to bind socket.\n");
        ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::printf("Failed to get socket name.\n");
        ::close(fd);
        return -1;
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

bool isPortAvailable(int port)
{
    // Without this check the cast to 16 bits would wrap, so 65616 would test port 80, and 0 would
    // bind to an arbitrary port.
    if (port <= 0 || port > 65535) {
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        logFormat(LogLevel::Error, "network", "Failed to create socket: %s\n", std::strerror(errno));
        return false;
    }
    sockaddr_in address = loopbackAddress(port);
    bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (!bound) {
        logFormat(LogLevel::Error, "network", "Port %d is not available: %s\n", port, std::strerror(errno));
    }
    ::close(fd);
    return bound;
}

int getAvailablePort(int base)
{
    // Candidates past 65535 are refused one by one: base 65500 tries 36 real ports, then ends in
    // -1.
    for (int port = base; port < base + 200; ++port) {
        if (isPortAvailable(port)) {
            return port;
        }
    }
    return -1;
}

}  // namespace multimedia::network
