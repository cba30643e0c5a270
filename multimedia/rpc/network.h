#pragma once

// Port finders for the AI tool link; all on 127.0.0.1, IPv4, TCP.
namespace multimedia::network {

// A port the system reports free at this moment, or -1. The port is not
// held: a caller that needs two must check that they differ.
int findAvailableTCPPort();

// Whether the port can be bound now (no address reuse); false outside
// 1..65535.
bool isPortAvailable(int port);

// The first available port of base, base+1, ..., base+199, or -1.
int getAvailablePort(int base);

}  // namespace multimedia::network
