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

struct TlsSocketFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestPki pki = tvltest::MakeTestPki("Firm Root CA");
    Recorder owner;

    void SetUp() override { tvl::net::SetDefaultTlsSettings({dir.write("ca.pem", pki.caCertPem).string()}); }
    void TearDown() override { tvl::net::SetDefaultTlsSettings({}); }

    std::unique_ptr<CDataSocket> ConnectTo(int port) {
        auto s = std::make_unique<CDataSocket>(&owner);
        EXPECT_TRUE(s->Create());
        EXPECT_TRUE(s->Connect("127.0.0.1", port));
        EXPECT_TRUE(PumpUntil([&] { return owner.Count(kMsgConnected) == 1; }));
        return s;
    }
};

}  // namespace

TEST_F(TlsSocketFixture, TrustedServerCarriesFramesBothWays) {
    tvltest::TlsTestPeer peer(pki);
    std::string a = TextFrameOfBodyLen(13, "TLS1", 30), b = TextFrameOfBodyLen(13, "TLS2", 5000);
    peer.SendAfterHandshake(a + b);
    auto sock = ConnectTo(peer.Port());
    ASSERT_TRUE(sock->StartSsl()) << sock->LastSslErrorText();
    EXPECT_TRUE(sock->SslActive());
    ASSERT_TRUE(sock->Send("1=000000~2=0001~", 16));
    ASSERT_TRUE(PumpUntil([&] { return owner.msgs.size() == 2; }));
    EXPECT_EQ(owner.msgs[0]->Object, "TLS1");
    EXPECT_EQ(owner.msgs[1]->Object, "TLS2");
    std::string c = TextFrameOfBodyLen(13, "UP", 100);
    ASSERT_TRUE(sock->Send(c.data(), static_cast<int>(c.size())));
    std::string want = "1=000000~2=0001~" + c;
    ASSERT_TRUE(PumpUntil([&] { return peer.Received().size() >= want.size(); }));
    EXPECT_EQ(peer.Received(), want);
}

TEST_F(TlsSocketFixture, LargeSendsQueueAndArriveWhole) {
    tvltest::TlsTestPeer peer(pki);
    auto sock = ConnectTo(peer.Port());
    ASSERT_TRUE(sock->StartSsl()) << sock->LastSslErrorText();
    std::string want;
    for (int i = 0; i < 40; ++i) {
        std::string f = TextFrameOfBodyLen(13, std::to_string(i), 100000);
        ASSERT_TRUE(sock->Send(f.data(), static_cast<int>(f.size())));
        want += f;
    }
    ASSERT_TRUE(PumpUntil([&] { return peer.Received().size() >= want.size(); }, 20000))
        << peer.Received().size() << " of " << want.size();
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
        tvltest::TlsTestPeer peer(pki, /*silent=*/true);
        auto sock = ConnectTo(peer.Port());
        EXPECT_FALSE(sock->StartSsl(nullptr, 200));
        EXPECT_NE(sock->LastSslErrorText().find("timed out"), std::string::npos) << sock->LastSslErrorText();
    }
}
