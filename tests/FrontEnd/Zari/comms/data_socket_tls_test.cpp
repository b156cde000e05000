// The message connection over TLS: a server whose chain comes from the configured CA is accepted and
// carries frames both ways; an untrusted or silent server is refused within the time-out.
#include "tests/FrontEnd/Zari/comms/CommsTestSupport.h"

#include <gtest/gtest.h>

#include "FrontEnd/Zari/comms/DataSocket.h"
#include "tests/platform/net/TlsTestPeer.h"
#include "tests/support/TempWorkDir.h"

using namespace commstest;
using namespace tvl::comms;

namespace {

// Runs a CDataSocket against a TlsTestPeer on the loopback address, starting TLS either with
// StartSsl, which returns the outcome, or with BeginSsl, whose handshake goes on while PumpUntil
// runs. SetUp installs the fixture's own CA as the default, so a peer built from pki is accepted
// and one built from another CA is refused. The owner collects the notifications that the tests
// wait for, and as a fixture member it outlives the sockets, which are locals of each test.
struct TlsSocketFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestPki pki = tvltest::MakeTestPki("Firm Root CA");
    Recorder owner;

    void SetUp() override { tvl::net::SetDefaultTlsSettings({dir.write("ca.pem", pki.caCertPem).string()}); }
    // The defaults outlive the fixture object, so without this reset a later test would inherit
    // this CA path, or the missing file that the last test installs.
    void TearDown() override { tvl::net::SetDefaultTlsSettings({}); }

    std::unique_ptr<CDataSocket> ConnectTo(int port) {
        auto s = std::make_unique<CDataSocket>(&owner);
        EXPECT_TRUE(s->Create());
        EXPECT_TRUE(s->Connect("127.0.0.1", port));
        // A notification left from an earlier connection would satisfy this at once or push the
        // count past 1, so a test that connects again clears owner.posted first.
        EXPECT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
        return s;
    }
};

}  // namespace

TEST_F(TlsSocketFixture, TrustedServerCarriesFramesBothWays) {
    tvltest::TlsTestPeer peer(pki);
    std::string a = TextFrameOfBodyLen(13, "TLS1", 30), b = TextFrameOfBodyLen(13, "TLS2", 5000);
    // Both frames go out as one string, so the receiver has to find the boundary between them from
    // their headers.
    peer.SendAfterHandshake(a + b);
    auto sock = ConnectTo(peer.Port());
    ASSERT_TRUE(sock->StartSsl()) << sock->LastSslErrorText();
    EXPECT_TRUE(sock->SslActive());
    // These 16 characters are a complete frame: a body length of 000000 and type 0001, with
    // nothing after the header.
    ASSERT_TRUE(sock->Send("1=000000~2=0001~", 16));
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 2; }));
    EXPECT_EQ(owner.msgs[0]->Object, "TLS1");
    EXPECT_EQ(owner.msgs[1]->Object, "TLS2");
    std::string c = TextFrameOfBodyLen(13, "UP", 100);
    ASSERT_TRUE(sock->Send(c.data(), static_cast<int>(c.size())));
    std::string want = "1=000000~2=0001~" + c;
    // Waiting for at least the wanted size lets the comparison below also catch surplus bytes that
    // have arrived by then.
    ASSERT_TRUE(PumpUntil([&] { return peer.Received().size() >= want.size(); }));
    EXPECT_EQ(peer.Received(), want);
}

TEST_F(TlsSocketFixture, LargeSendsQueueAndArriveWhole) {
    tvltest::TlsTestPeer peer(pki);
    auto sock = ConnectTo(peer.Port());
    ASSERT_TRUE(sock->StartSsl()) << sock->LastSslErrorText();
    std::string want;
    for (int i = 0; i < 40; ++i) {
        // Forty bodies of 100000 bytes make about 4 MB, and no pumping happens between the sends,
        // so Send has to accept every frame before this thread waits for the peer.
        std::string f = TextFrameOfBodyLen(13, std::to_string(i), 100000);
        ASSERT_TRUE(sock->Send(f.data(), static_cast<int>(f.size())));
        want += f;
    }
    ASSERT_TRUE(PumpUntil([&] { return peer.Received().size() >= want.size(); }, 20000))
        << peer.Received().size() << " of " << want.size();
    // EXPECT_TRUE keeps a mismatch from printing two strings of about 4 MB.
    EXPECT_TRUE(peer.Received() == want);
    EXPECT_EQ(sock->SendQueueCount(), 0u);
}

TEST_F(TlsSocketFixture, UntrustedOrSilentServerIsRefused) {
    {
        tvltest::TestPki stranger = tvltest::MakeTestPki("Stranger CA");
        tvltest::TlsTestPeer peer(stranger);
        auto sock = ConnectTo(peer.Port());
        EXPECT_FALSE(sock->StartSsl());
        EXPECT_NE(sock->LastSslErrorText().find("certificate"), std::string::npos) << sock->LastSslErrorText();
        EXPECT_FALSE(peer.HandshakeDone());
    }
    owner.posted.clear();
    {
        // This peer's chain comes from the trusted CA, so silence is the only reason left for the
        // refusal.
        tvltest::TlsTestPeer peer(pki, /*silent=*/true);
        auto sock = ConnectTo(peer.Port());
        EXPECT_FALSE(sock->StartSsl(nullptr, 200));
        EXPECT_NE(sock->LastSslErrorText().find("timed out"), std::string::npos) << sock->LastSslErrorText();
    }
}

// The handshake stepped from the notifications: what is sent meanwhile waits, queued, and leaves
// encrypted once the server is verified; an untrusted or silent server gets none of it, the reason
// is kept, and the connection reports its error; a CA file that cannot load fails before a byte.
TEST_F(TlsSocketFixture, HandshakeWithoutWaitingQueuesUntilVerified) {
    tvltest::TlsTestPeer peer(pki);
    auto sock = ConnectTo(peer.Port());
    ASSERT_TRUE(sock->BeginSsl()) << sock->LastSslErrorText();
    EXPECT_TRUE(sock->SslHandshaking());
    const std::string login = TextFrameOfBodyLen(13, "LOGIN", 40);
    ASSERT_TRUE(sock->Send(login.data(), static_cast<int>(login.size())));
    ASSERT_TRUE(PumpUntil([&] { return peer.Received().size() >= login.size(); }));
    EXPECT_EQ(peer.Received(), login);
    EXPECT_FALSE(sock->SslHandshaking());
}

TEST_F(TlsSocketFixture, HandshakeWithoutWaitingFailsClosed) {
    struct Case {
        const char* name;
        bool silent;
        bool trusted;
        std::string expect;
    };
    // Each row has a single cause of failure: the untrusted peer answers, and the silent one has a
    // good chain.
    for (const Case& c : {Case{"untrusted", false, false, "certificate"}, Case{"silent", true, true, "timed out"}}) {
        SCOPED_TRACE(c.name);
        owner.posted.clear();
        tvltest::TestPki stranger = tvltest::MakeTestPki("Stranger CA");
        tvltest::TlsTestPeer peer(c.trusted ? pki : stranger, c.silent);
        auto sock = ConnectTo(peer.Port());
        ASSERT_TRUE(sock->BeginSsl(nullptr, 300));
        ASSERT_TRUE(sock->Send("SECRET-LOGIN", 12));
        // The wait of 5000 is well above the handshake limit of 300, so the silent case ends by
        // the socket's own time-out.
        ASSERT_TRUE(PumpUntil([&] { return owner.Count(kMsgError) == 1; }, 5000));
        EXPECT_NE(sock->LastSslErrorText().find(c.expect), std::string::npos) << sock->LastSslErrorText();
        EXPECT_EQ(peer.Received().find("SECRET"), std::string::npos);
        EXPECT_FALSE(sock->Send("AGAIN", 5));
    }
    // A CA file that does not load: TLS never begins, and the connection sends nothing at all.
    owner.posted.clear();
    tvltest::TlsTestPeer peer(pki, true);
    auto sock = ConnectTo(peer.Port());
    // Swapped only after ConnectTo has succeeded, so the failure belongs to starting TLS and not
    // to connecting.
    tvl::net::SetDefaultTlsSettings({(dir.path() / "missing.pem").string()});
    EXPECT_FALSE(sock->BeginSsl());
    EXPECT_NE(sock->LastSslErrorText().find("trust anchors"), std::string::npos) << sock->LastSslErrorText();
    EXPECT_FALSE(sock->Send("SECRET-LOGIN", 12));
    EXPECT_FALSE(sock->StartSsl());
}
