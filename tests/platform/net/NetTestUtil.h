// Small helpers of the network tests: a listening socket on 127.0.0.1 and a connected pair.
#pragma once
#include <arpa/inet.h>
#include <sys/socket.h>

#include "platform/net/Resolve.h"
#include "platform/net/Socket.h"

namespace tvltest {

// A listening socket on 127.0.0.1 with a system-chosen port.
inline tvl::net::Socket ListenLoopback(int& port) {
    tvl::net::Socket s;
    s.CreateTcp();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s.Fd(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(s.Fd(), 8);
    tvl::net::Endpoint e;
    s.LocalEndpoint(e);
    port = e.port;
    return s;
}

}  // namespace tvltest
