// Sockets and name resolution: would-block told apart from errors, peer close, refused connects.
#include <gtest/gtest.h>
#include <poll.h>

#include <cerrno>

#include "tests/platform/net/NetTestUtil.h"

using namespace tvl::net;

TEST(Resolve, DottedNamesAndBadInput) {
    auto a = ResolveIpv4("127.0.0.1", 19050);
    ASSERT_TRUE(a);
    EXPECT_EQ(ToEndpoint(*a).address, "127.0.0.1");
    EXPECT_EQ(ToEndpoint(*a).port, 19050);
    auto named = ResolveIpv4("localhost", 80);
    ASSERT_TRUE(named);
    // rfind with position 0 matches only at the start, so whichever 127.x address the system gives
    // localhost passes.
    EXPECT_EQ(ToEndpoint(*named).address.rfind("127.", 0), 0u);
    EXPECT_FALSE(ResolveIpv4("", 80));
    // Ports end at 65535; cut to 16 bits, 70000 would quietly become 4464.
    EXPECT_FALSE(ResolveIpv4("127.0.0.1", 70000));
    EXPECT_FALSE(ResolveIpv4("no-such-host.invalid", 80));
    EXPECT_TRUE(IsDottedIpv4("10.1.2.3"));
    EXPECT_FALSE(IsDottedIpv4("localhost"));
}

TEST(Socket, NonBlockingExchangeAndClose) {
    int port = 0;
    Socket listener = tvltest::ListenLoopback(port);
    Socket client;
    ASSERT_TRUE(client.CreateTcp());
    ASSERT_TRUE(client.SetNonBlocking(true));
    // Both ends live on this one thread, so the connect must not wait: the kernel completes it
    // against the listener's queue and Accept then picks it up.
    ASSERT_TRUE(client.StartConnect(*ResolveIpv4("127.0.0.1", port)));
    Endpoint peer;
    Socket server = Socket::Accept(listener.Fd(), &peer);
    ASSERT_TRUE(server.Valid());
    EXPECT_EQ(peer.address, "127.0.0.1");
    // A socket becomes writable when its connect has ended, well or badly; PendingError tells
    // which.
    pollfd p{client.Fd(), POLLOUT, 0};
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    EXPECT_EQ(client.PendingError(), 0);

    char buf[16];
    // Nothing has been sent yet, so the read gives -1 with wouldBlock, which a caller must keep
    // apart from the 0 of a closed peer below.
    IoResult r = client.Read(buf, sizeof buf);
    EXPECT_EQ(r.n, -1);
    EXPECT_TRUE(r.wouldBlock);

    EXPECT_EQ(server.Write("hello", 5).n, 5);
    pollfd in{client.Fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&in, 1, 2000), 1);
    r = client.Read(buf, sizeof buf);
    EXPECT_EQ(r.n, 5);

    server.Close();
    // The five bytes were already read, so the socket is readable now because of the close, not
    // because of data.
    ASSERT_EQ(::poll(&in, 1, 2000), 1);
    r = client.Read(buf, sizeof buf);
    EXPECT_EQ(r.n, 0);
    EXPECT_FALSE(r.wouldBlock);
}

TEST(Socket, RefusedConnectShowsAsPendingError) {
    int port = 0;
    { Socket gone = tvltest::ListenLoopback(port); }  // the port is free again: nobody listens
    Socket client;
    ASSERT_TRUE(client.CreateTcp());
    client.SetNonBlocking(true);
    // A refusal on loopback may come straight from the connect, with the reason in errno, or later
    // as the socket's pending error. Both are accepted.
    if (!client.StartConnect(*ResolveIpv4("127.0.0.1", port))) {
        EXPECT_EQ(errno, ECONNREFUSED);
        return;
    }
    pollfd p{client.Fd(), POLLOUT, 0};
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    EXPECT_EQ(client.PendingError(), ECONNREFUSED);
}
