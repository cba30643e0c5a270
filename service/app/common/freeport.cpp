/*
 * Finds a loopback port by letting the kernel assign one to a short-lived socket, whose number is
 * returned after the socket is closed. Nothing reserves the port from then on, so the caller
 * should bind it soon.
 */
#include "service/app/common/freeport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace common {

FreePort GetFreePort()
{
    FreePort result;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        result.error = std::string("socket: ") + std::strerror(errno);
        return result;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // Port 0 makes bind choose; getsockname must follow to put the chosen number into `address`.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 1) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        result.error = std::string("listen tcp 127.0.0.1:0: ") + std::strerror(errno);
    } else {
        result.port = ntohs(address.sin_port);
    }
    ::close(fd);
    return result;
}

}  // namespace common
