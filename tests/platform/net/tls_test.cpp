// The TLS client against a server made by the test: a chain from the configured CA is accepted,
// a foreign CA, a wrong host and a silent server are refused, and the handshake never waits forever.
#include <gtest/gtest.h>
#include <poll.h>

#include <fstream>
#include <memory>

#include "platform/net/Tls.h"
#include "tests/platform/net/NetTestUtil.h"
#include "tests/platform/net/TlsTestPeer.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::net;

namespace {

// Waits up to 2 seconds for the connect to end and leaves the result unchecked, so a failed
// connect shows up in the caller's handshake. The socket stays non-blocking, which the retry loops
// in the tests count on.
Socket ConnectTo(int port) {
    Socket s;
    s.CreateTcp();
    s.SetNonBlocking(true);
    s.StartConnect(*ResolveIpv4("127.0.0.1", port));
    pollfd p{s.Fd(), POLLOUT, 0};
    ::poll(&p, 1, 2000);
    return s;
}

// Members are initialised in the order declared, and caFile needs both dir and pki, so it must
// stay last.
struct TlsFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestPki pki = tvltest::MakeTestPki("Test Root CA");
    std::string caFile = dir.write("ca.pem", pki.caCertPem).string();
};

}  // namespace

TEST_F(TlsFixture, TrustedChainHandshakeAndData) {
    tvltest::TlsTestPeer peer(pki);
    peer.SendAfterHandshake("1=000000~2=0001~");
    std::string err;
    auto ctx = TlsContext::CreateClient({caFile}, &err);
    ASSERT_TRUE(ctx) << err;
    Socket s = ConnectTo(peer.Port());
    // The connection gets only the descriptor number. Declared after the socket, it is destroyed
    // first, while the descriptor is still open.
    TlsConnection tls(ctx, s.Fd(), "127.0.0.1");
    ASSERT_TRUE(tls.Handshake(5000, &err)) << err;
    ASSERT_EQ(tls.Write("ping", 4).result, 4);
    std::string got;
    // The expected text is 16 bytes long and may arrive in several reads; 200 rounds of up to 20
    // ms limit the wait to about 4 seconds. Reading comes before polling because the TLS library
    // may already hold decrypted bytes that poll cannot see.
    for (int i = 0; i < 200 && got.size() < 16; ++i) {
        char buf[64];
        TlsIo io = tls.Read(buf, sizeof buf);
        if (io.result > 0)
            got.append(buf, static_cast<std::size_t>(io.result));
        else {
            ASSERT_TRUE(io.wantsRetry()) << io.sslError;
            pollfd p{s.Fd(), POLLIN, 0};
            ::poll(&p, 1, 20);
        }
    }
    EXPECT_EQ(got, "1=000000~2=0001~");
    tls.Shutdown();
}

TEST_F(TlsFixture, RefusesForeignCaWrongHostAndSilentPeer) {
    tvltest::TestPki other = tvltest::MakeTestPki("Someone Else CA");
    std::string otherFile = dir.write("other.pem", other.caCertPem).string();
    // Each case changes one thing from the working setup: the CA, the host or the peer. The field
    // why is a piece of text the error must contain, so a refusal for another reason fails the
    // test.
    struct Case {
        const char* name;
        std::string ca;
        std::string host;
        bool silent;
        const char* why;
    } cases[] = {
        {"foreign CA", otherFile, "127.0.0.1", false, "certificate"},
        {"wrong IP", caFile, "127.0.0.2", false, "certificate"},
        {"wrong name", caFile, "quotes.example.invalid", false, "certificate"},
        {"silent server", caFile, "127.0.0.1", true, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A peer accepts a single connection, so each case needs a new one.
        tvltest::TlsTestPeer peer(pki, c.silent);
        auto ctx = TlsContext::CreateClient({c.ca});
        ASSERT_TRUE(ctx);
        Socket s = ConnectTo(peer.Port());
        TlsConnection tls(ctx, s.Fd(), c.host);
        std::string err;
        // The silent case is meant to use up its whole limit, so that is short; 5000 ms is only an
        // upper bound for the others.
        EXPECT_FALSE(tls.Handshake(c.silent ? 300 : 5000, &err));
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_FALSE(tls.HandshakeDone());
    }
}

// Writing on after the peer has gone must come back as an error: were SIGPIPE raised, this test
// program (like the workstation) would end here.
TEST_F(TlsFixture, WriteToAPeerThatHasGoneIsAnErrorNotASignal) {
    auto peer = std::make_unique<tvltest::TlsTestPeer>(pki);
    std::string err;
    auto ctx = TlsContext::CreateClient({caFile}, &err);
    ASSERT_TRUE(ctx) << err;
    Socket s = ConnectTo(peer->Port());
    TlsConnection tls(ctx, s.Fd(), "127.0.0.1");
    ASSERT_TRUE(tls.Handshake(5000, &err)) << err;
    // The destructor joins the peer's thread, which closes the connection, so the peer is gone
    // before the first write.
    peer.reset();
    const std::string chunk(4096, 'x');
    bool failed = false;
    // The first writes may still succeed, since the kernel takes the bytes before it learns that
    // the peer has gone. Up to 500 chunks of 4096 bytes, about 2 MB, are tried.
    for (int i = 0; i < 500 && !failed; ++i) {
        TlsIo io = tls.Write(chunk.data(), static_cast<int>(chunk.size()));
        failed = io.result <= 0 && !io.wantsRetry();
        // A write that only wants a retry is no failure: it waits briefly for room and tries the
        // same chunk again.
        if (!failed && io.result <= 0) {
            pollfd p{s.Fd(), POLLOUT, 0};
            ::poll(&p, 1, 20);
        }
    }
    EXPECT_TRUE(failed);
    tls.Shutdown();
}

TEST(TlsContext, MissingCaFileIsAnError) {
    std::string err;
    EXPECT_FALSE(TlsContext::CreateClient({"/nonexistent/ca.pem"}, &err));
    EXPECT_FALSE(err.empty());
    SetDefaultTlsSettings({"/etc/firm/ca.pem"});
    EXPECT_EQ(DefaultTlsSettings().caFile, "/etc/firm/ca.pem");
    // The defaults outlive this test, so they are emptied again for tests that run later in the
    // same process.
    SetDefaultTlsSettings({});
}
