// ICMP echo to the loopback address: answered through the unprivileged socket where the system
// allows it; otherwise the call must say that ICMP is unavailable rather than fail in another way.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/IcmpEcho.h"

using tvl::net::EchoReply;

TEST(IcmpEcho, LoopbackAnswersWhenPermitted) {
    int probe = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    bool permitted = probe >= 0 || ::geteuid() == 0;
    if (probe >= 0) ::close(probe);
    EchoReply r = tvl::net::IcmpEcho("127.0.0.1", 0, 2000);
    if (!permitted) {
        EXPECT_EQ(r.status, EchoReply::Status::Unavailable);
        GTEST_SKIP() << "ICMP sockets not permitted here";
    }
    EXPECT_EQ(r.status, EchoReply::Status::Success);
    EXPECT_EQ(r.from, "127.0.0.1");
    EXPECT_GE(r.rttMs, 0);
}

TEST(IcmpEcho, BadAddressGivesNoReply) {
    EXPECT_EQ(tvl::net::IcmpEcho("not an address", 0, 100).status, EchoReply::Status::NoReply);
}
