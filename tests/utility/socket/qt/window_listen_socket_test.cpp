// CWindowListenSocket: a loopback connection reaches the owner window as WM_APP+5 with the listener
// as the first parameter; the owner accepts inside its handler; an error arrives as WM_APP+6.
#include "utility/socket/qt/WindowListenSocket.h"

#include "platform/ui/MessageMap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Runs CWindowListenSocket inside a Qt event loop and checks the messages its owner window gets. A
// QTcpSocket connects, SpinUntil pumps events until the listener's notice reaches the handler set
// on WindowMessageFilter, and that handler accepts into a Target or deletes the listener. Other
// cases have no owner window, or call OnAccept directly with an error.
struct Target : CAcceptTarget {
    int fd = -1;
    long events = 0;
    ~Target() override
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Stores the descriptor first, then reports whether it is valid.
    bool AttachAccepted(int f) override { return (fd = f) >= 0; }
    bool AsyncSelect(long e) override
    {
        events = e;
        return true;
    }
};

// Client and listener live in this thread, so waiting must process events rather than block. After
// five seconds it gives up, and the final done() tells success from timeout.
template <typename Pred>
bool SpinUntil(Pred done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(WindowListenSocket, AcceptNoticeReachesTheOwnerWindow)
{
    QObject window;
    auto* filter = new WindowMessageFilter(&window);
    CWindowListenSocket listener(&window);
    std::vector<std::pair<unsigned, WPARAM>> received;
    Target accepted;
    filter->On(kListenAcceptMessage, [&](WPARAM w, LPARAM) {
        received.push_back({kListenAcceptMessage, w});
        reinterpret_cast<CListenSocket*>(w)->Accept(accepted);
    });
    filter->On(kListenErrorMessage, [&](WPARAM w, LPARAM) { received.push_back({kListenErrorMessage, w}); });

    ASSERT_TRUE(listener.Create(0));
    ASSERT_TRUE(listener.Listen());
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(listener.GetSockName(address, port));

    QTcpSocket client;
    client.connectToHost("127.0.0.1", static_cast<quint16>(port));
    ASSERT_TRUE(SpinUntil([&] { return accepted.fd >= 0; }));
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(0x8005u, received[0].first);
    // The handlers cast the integer straight back to CListenSocket*, so it has to hold that base's
    // address. The static_cast matters because a base may sit at another address than the whole
    // object.
    EXPECT_EQ(reinterpret_cast<WPARAM>(static_cast<CListenSocket*>(&listener)), received[0].second);
    EXPECT_EQ(kAcceptedSocketEvents, accepted.events);

    // A second client is announced again once the first was accepted.
    Target second;
    // Records nothing in received, so only second.fd shows this accept.
    filter->On(kListenAcceptMessage, [&](WPARAM w, LPARAM) { reinterpret_cast<CListenSocket*>(w)->Accept(second); });
    QTcpSocket client2;
    client2.connectToHost("127.0.0.1", static_cast<quint16>(port));
    EXPECT_TRUE(SpinUntil([&] { return second.fd >= 0; }));

    // No events are processed before the check, so the error message has to be delivered inside
    // this call.
    listener.OnAccept(10053);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(0x8006u, received.back().first);
}

TEST(WindowListenSocket, WithoutAnOwnerTheConnectionWaits)
{
    CWindowListenSocket listener(nullptr);
    ASSERT_TRUE(listener.Create(0));
    ASSERT_TRUE(listener.Listen());
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(listener.GetSockName(address, port));
    QTcpSocket client;
    client.connectToHost("127.0.0.1", static_cast<quint16>(port));
    // The system finishes the handshake although nobody has accepted yet.
    SpinUntil([&] { return client.state() == QAbstractSocket::ConnectedState; });
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(listener.IsAcceptArmed()); // announced once, to nobody; no busy loop after that
    Target late;
    // The unanswered notice did not cost the connection: it is still queued and can be accepted
    // later.
    EXPECT_NE(0, listener.Accept(late));
}

TEST(WindowListenSocket, OwnerMayDeleteTheListenerInItsHandler)
{
    QObject window;
    auto* filter = new WindowMessageFilter(&window);
    auto* listener = new CWindowListenSocket(&window);
    bool deleted = false;
    // The listener is gone when this handler returns, so whatever sent the notice must not touch
    // its members afterwards.
    filter->On(kListenAcceptMessage, [&](WPARAM w, LPARAM) {
        delete reinterpret_cast<CListenSocket*>(w); // virtual destructor: the whole listener goes
        deleted = true;
    });
    ASSERT_TRUE(listener->Create(0));
    ASSERT_TRUE(listener->Listen());
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(listener->GetSockName(address, port));
    QTcpSocket client;
    client.connectToHost("127.0.0.1", static_cast<quint16>(port));
    EXPECT_TRUE(SpinUntil([&] { return deleted; }));
}

} // namespace
