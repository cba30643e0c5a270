#pragma once

#include <msgpack.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>

#include <fcntl.h>

namespace multimedia::media {

// The longest wait for the answer of one call: a tool or engine that hangs
// must not hang its peer.
constexpr std::chrono::seconds kRpcCallTimeout{5};

// A port number as the link's endpoints take it: outside 1..65535 it maps
// to 0, on which no server listens and no client connects.
inline uint16_t rpcPort(int port)
{
    return (port > 0 && port <= 65535) ? static_cast<uint16_t>(port) : 0;
}

// The link's sockets must not leak into the programs this process starts.
inline void closeOnExec(int fd)
{
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Bytes asked of the socket per read.
constexpr std::size_t kRpcReadSize = 4096;

// An unpacker for the RPC link: the limits keep a peer's size fields from
// making this process allocate without bound.
inline msgpack::unpacker makeUnpacker()
{
    constexpr std::size_t kMaxItems = 1024;
    constexpr std::size_t kMaxBytes = 1 << 20;
    constexpr std::size_t kMaxDepth = 16;
    // Never refer into the read buffer: it is reused by the next read.
    auto copyAlways = [](msgpack::type::object_type, std::size_t, void*) { return false; };
    return msgpack::unpacker(copyAlways, nullptr,
                             MSGPACK_UNPACKER_INIT_BUFFER_SIZE,
                             msgpack::unpack_limit(kMaxItems, kMaxItems, kMaxBytes, kMaxBytes, kMaxBytes, kMaxDepth));
}

}  // namespace multimedia::media
