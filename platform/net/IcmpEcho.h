// One ICMP echo request and its answer, for the round-trip probe and the route trace: through an
// unprivileged ICMP datagram socket, a raw socket when running as root, else no reply.
#pragma once
#include <string>

namespace tvl::net {

struct EchoReply {
    // Unavailable: the station may not send ICMP at all (no datagram permission, not root).
    enum class Status { Success, TtlExpired, NoReply, Unavailable };
    Status status = Status::NoReply;
    std::string from;  // dotted address of the host that answered
    int rttMs = -1;
};

// Sends one echo request without data to a dotted IPv4 address. ttl > 0 sets the IP time-to-live,
// so a router on the way answers "time exceeded". Waits at most timeoutMs.
EchoReply IcmpEcho(const std::string& address, int ttl, int timeoutMs);

}  // namespace tvl::net
