// ICMP echo over Linux sockets. The datagram form needs no privilege (net.ipv4.ping_group_range);
// "time exceeded" answers reach it through the socket's error queue.
#include "platform/net/IcmpEcho.h"

#include <arpa/inet.h>
#include <linux/errqueue.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>

#include "platform/net/Socket.h"

namespace tvl::net {

namespace {

// Sends one echo request per call on a socket opened for that call, then loops until a matching
// answer or the deadline. A datagram ICMP socket is tried first; there an expired time-to-live
// arrives through the error queue, while the raw socket used as root reads both kinds of answer as
// packets with their IP header. The sequence counter is the state that calls share.
std::uint16_t Checksum(const void* data, std::size_t len) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < len; i += 2) sum += (p[i] << 8) | p[i + 1];
    if (len & 1) sum += p[len - 1] << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    // One fold can carry again, hence the loop: 0x2FFFE becomes 0x10000, then 1. A request with id
    // 0x1234 and sequence 1 sums to 0x0800 + 0x1234 + 0x0001 = 0x1A35, whose complement is 0xE5CA;
    // htons is needed because the words were summed big-endian.
    return htons(static_cast<std::uint16_t>(~sum));
}

std::atomic<std::uint16_t> g_sequence{1};

}  // namespace

EchoReply IcmpEcho(const std::string& address, int ttl, int timeoutMs) {
    EchoReply reply;
    sockaddr_in dest{};
    dest.sin_family = AF_INET;
    // Text that is not a dotted address gives the default reply, NoReply with rttMs -1, just as a
    // timeout does.
    if (::inet_pton(AF_INET, address.c_str(), &dest.sin_addr) != 1) return reply;

    bool raw = false;
    Socket s(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (!s.Valid() && ::geteuid() == 0) {
        s = Socket(::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP));
        raw = true;
    }
    if (!s.Valid()) {
        reply.status = EchoReply::Status::Unavailable;
        return reply;
    }
    if (ttl > 0) ::setsockopt(s.Fd(), IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    int on = 1;
    // Without this option the kernel would not queue the router's answer for the MSG_ERRQUEUE read
    // below.
    if (!raw) ::setsockopt(s.Fd(), IPPROTO_IP, IP_RECVERR, &on, sizeof on);

    const std::uint16_t id = static_cast<std::uint16_t>(::getpid());
    // Concurrent calls share the process id, so the sequence tells their requests apart; it wraps
    // from 65535 to 0.
    const std::uint16_t seq = g_sequence++;
    icmphdr req{};
    req.type = ICMP_ECHO;
    req.un.echo.id = htons(id);
    req.un.echo.sequence = htons(seq);
    // The checksum field must still be 0 here and the other fields final, since the sum covers the
    // whole header.
    req.checksum = Checksum(&req, sizeof req);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    if (::sendto(s.Fd(), &req, sizeof req, 0, reinterpret_cast<sockaddr*>(&dest), sizeof dest) < 0) return reply;

    auto elapsedMs = [&] {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The time left is worked out anew on each pass, so unrelated packets cannot stretch the
        // wait.
        if (left <= 0) return reply;
        pollfd p{s.Fd(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;

        if (!raw && (p.revents & POLLERR)) {
            char data[64];
            char control[512];
            sockaddr_in from{};
            iovec iov{data, sizeof data};
            msghdr mh{};
            mh.msg_name = &from;
            mh.msg_namelen = sizeof from;
            mh.msg_iov = &iov;
            mh.msg_iovlen = 1;
            mh.msg_control = control;
            mh.msg_controllen = sizeof control;
            if (::recvmsg(s.Fd(), &mh, MSG_ERRQUEUE | MSG_DONTWAIT) >= 0) {
                for (cmsghdr* c = CMSG_FIRSTHDR(&mh); c; c = CMSG_NXTHDR(&mh, c)) {
                    if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_RECVERR) continue;
                    auto* ee = reinterpret_cast<sock_extended_err*>(CMSG_DATA(c));
                    // No id or sequence check is needed, as this socket sent a single request.
                    // Other queued errors, such as host unreachable, are dropped and the wait goes
                    // on.
                    if (ee->ee_origin == SO_EE_ORIGIN_ICMP && ee->ee_type == ICMP_TIME_EXCEEDED) {
                        // The offender is the router that sent the error; msg_name holds the
                        // address the request went to.
                        const auto* offender = reinterpret_cast<const sockaddr_in*>(SO_EE_OFFENDER(ee));
                        reply.status = EchoReply::Status::TtlExpired;
                        reply.from = ToEndpoint(*offender).address;
                        reply.rttMs = elapsedMs();
                        return reply;
                    }
                }
            }
            continue;
        }
        if (!(p.revents & POLLIN)) continue;

        std::uint8_t buf[1500];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        long n = ::recvfrom(s.Fd(), buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n <= 0) continue;
        const std::uint8_t* icmp = buf;
        long icmpLen = n;
        if (raw) {
            // The low four bits count 32-bit words: 0x45 gives 5 * 4 = 20 bytes of IP header.
            std::size_t ihl = (buf[0] & 0x0F) * 4u;
            if (n < static_cast<long>(ihl + sizeof(icmphdr))) continue;
            icmp = buf + ihl;
            icmpLen = n - static_cast<long>(ihl);
        }
        if (icmpLen < static_cast<long>(sizeof(icmphdr))) continue;
        icmphdr h;
        std::memcpy(&h, icmp, sizeof h);
        if (h.type == ICMP_ECHOREPLY) {
            // The datagram socket rewrites the id to its own port, so only the raw form checks it.
            if (ntohs(h.un.echo.sequence) != seq || (raw && ntohs(h.un.echo.id) != id)) continue;
            reply.status = EchoReply::Status::Success;
        } else if (raw && h.type == ICMP_TIME_EXCEEDED) {
            // The quoted original request follows: its IP header, then our echo header.
            const std::uint8_t* inner = icmp + sizeof(icmphdr);
            long innerLen = icmpLen - static_cast<long>(sizeof(icmphdr));
            if (innerLen < 20) continue;
            std::size_t ihl = (inner[0] & 0x0F) * 4u;
            if (innerLen < static_cast<long>(ihl + sizeof(icmphdr))) continue;
            icmphdr orig;
            std::memcpy(&orig, inner + ihl, sizeof orig);
            // A raw socket also receives ICMP meant for other processes, so the quoted request
            // must be ours.
            if (ntohs(orig.un.echo.id) != id || ntohs(orig.un.echo.sequence) != seq) continue;
            reply.status = EchoReply::Status::TtlExpired;
        } else {
            continue;
        }
        reply.from = ToEndpoint(from).address;
        reply.rttMs = elapsedMs();
        return reply;
    }
}

}  // namespace tvl::net
