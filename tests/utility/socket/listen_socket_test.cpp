// CListenSocket without Qt: binding to loopback by default, refusal of a second bind on the same
// port, the accept and error notices, and accepting into a socket object with its events armed.
#include "utility/socket/ListenSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

// Drives CListenSocket over real loopback connections and, with no event loop, calls OnAccept by
// hand. RecordingOwner notes each notice as 'A' or 'E' with the listener that sent it, and
// FakeTarget receives the accepted descriptor and the event mask from Accept. A full round is
// Create, Listen, a client's connect, OnAccept, then Accept, which arms the listener again. The
// tests that connect bind port 0 and ask GetSockName for the port the system chose.
struct RecordingOwner : CListenSocketOwner {
    std::vector<std::pair<char, CListenSocket*>> notices;
    void OnListenAccept(CListenSocket* l) override { notices.push_back({'A', l}); }
    void OnListenError(CListenSocket* l) override { notices.push_back({'E', l}); }
};

struct FakeTarget : CAcceptTarget {
    int fd = -1;
    // Stays -1 unless AsyncSelect is called, which is how the tests see that no events were armed.
    long events = -1;
    bool refuse = false;
    ~FakeTarget() override
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool AttachAccepted(int newFd) override
    {
        // A refusal leaves fd at -1, so the destructor has nothing to close.
        if (refuse)
            return false;
        fd = newFd;
        return true;
    }
    bool AsyncSelect(long mask) override
    {
        events = mask;
        return true;
    }
};

// The system completes the handshake from the listen queue, so connect returns before anyone calls
// Accept and one thread can play both ends. The caller closes the descriptor.
int ConnectTo(unsigned port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(0, ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
    return fd;
}

// False on an error or after five seconds without data; a listening socket counts as readable when
// a connection waits.
bool WaitReadable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 5000) == 1;
}

TEST(ListenSocket, BindsLoopbackOnAChosenPortAndRefusesASecondBind)
{
    CListenSocket first;
    ASSERT_TRUE(first.Create(0));
    ASSERT_TRUE(first.Listen());
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(first.GetSockName(address, port));
    EXPECT_EQ("127.0.0.1", address);
    EXPECT_NE(0u, port);

    CListenSocket second;
    EXPECT_FALSE(second.Create(port));
    EXPECT_EQ(-1, second.GetSocket());
    EXPECT_FALSE(second.Listen());
}

TEST(ListenSocket, BadAddressOrPortIsRefused)
{
    CListenSocket l;
    EXPECT_FALSE(l.Create(0, "not an address"));
    // Ports end at 65535; cut to 16 bits, 70000 would turn into 4464.
    EXPECT_FALSE(l.Create(70000));
    ASSERT_TRUE(l.Create(0, "0.0.0.0")); // a setting may open it wider
    std::string address;
    unsigned port;
    ASSERT_TRUE(l.GetSockName(address, port));
    EXPECT_EQ("0.0.0.0", address);
}

TEST(ListenSocket, AcceptsALoopbackConnectionAndArmsItsEvents)
{
    RecordingOwner owner;
    CListenSocket l(&owner);
    ASSERT_TRUE(l.Create(0));
    ASSERT_TRUE(l.Listen(CListenSocket::kDefaultBacklog));
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(l.GetSockName(address, port));

    int client = ConnectTo(port);
    ASSERT_TRUE(WaitReadable(l.GetSocket()));
    l.OnAccept(l.PendingError());
    ASSERT_EQ(1u, owner.notices.size());
    EXPECT_EQ('A', owner.notices[0].first);
    EXPECT_EQ(&l, owner.notices[0].second);
    EXPECT_FALSE(l.IsAcceptArmed());

    int rearmed = 0;
    l.SetRearmCallback([&] { ++rearmed; });
    FakeTarget target;
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    ASSERT_NE(0, l.Accept(target, reinterpret_cast<sockaddr*>(&peer), &peerLength));
    EXPECT_EQ(kAcceptedSocketEvents, target.events);
    EXPECT_EQ(htonl(INADDR_LOOPBACK), peer.sin_addr.s_addr);
    EXPECT_TRUE(l.IsAcceptArmed());
    EXPECT_EQ(1, rearmed);

    // The byte shows that target.fd is the other end of this client's connection.
    ASSERT_EQ(1, ::write(client, "x", 1));
    char byte = 0;
    ASSERT_TRUE(WaitReadable(target.fd));
    EXPECT_EQ(1, ::read(target.fd, &byte, 1));
    EXPECT_EQ('x', byte);
    ::close(client);
}

TEST(ListenSocket, ErrorNoticeAndFailedAccepts)
{
    RecordingOwner owner;
    CListenSocket l(&owner);
    ASSERT_TRUE(l.Create(0));
    ASSERT_TRUE(l.Listen());
    l.OnAccept(10053);
    ASSERT_EQ(1u, owner.notices.size());
    EXPECT_EQ('E', owner.notices[0].first);

    FakeTarget nothingWaiting;
    // No client has connected yet, so Accept must return 0 rather than wait for one.
    EXPECT_EQ(0, l.Accept(nothingWaiting));
    EXPECT_EQ(-1, nothingWaiting.events);

    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(l.GetSockName(address, port));
    int client = ConnectTo(port);
    ASSERT_TRUE(WaitReadable(l.GetSocket()));
    FakeTarget refusing;
    refusing.refuse = true;
    EXPECT_EQ(0, l.Accept(refusing));
    EXPECT_EQ(-1, refusing.events);
    ::close(client);

    // Without the switch the new socket's events are left to its owner.
    l.m_bSelectOnAccept = false;
    client = ConnectTo(port);
    ASSERT_TRUE(WaitReadable(l.GetSocket()));
    FakeTarget plain;
    EXPECT_NE(0, l.Accept(plain));
    EXPECT_EQ(-1, plain.events);
    ::close(client);
}

TEST(ListenSocket, WithoutAnOwnerNobodyIsTold)
{
    CListenSocket l;
    ASSERT_TRUE(l.Create(0));
    // No owner was given; getting through both calls is the whole test.
    l.OnAccept(0);
    l.OnAccept(10053);
    SUCCEED();
}

} // namespace
