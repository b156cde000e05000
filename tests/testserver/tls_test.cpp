// Tests of the test server's TLS listeners: a login over TLS with the CA the server wrote, a
// client that trusts another CA refused in the handshake, and the bound on handshakes at once.
#include <gtest/gtest.h>

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "msg/control/LoginMsg.h"
#include "platform/net/Tls.h"
#include "testserver/FrameSplitter.h"
#include "testserver/TlsServer.h"
#include "tests/support/TempWorkDir.h"
#include "tests/testserver/ServerFixture.h"

using namespace std::chrono_literals;
using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

class TlsTest : public ServerTest {
protected:
    void SetUp() override {
        // The client's TLS writes may meet a connection the server has closed.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        ServerTest::SetUp();
    }

    void Adjust(tvl::testserver::ServerOptions& o) override {
        o.tlsCaOut = (dir_.path() / "ca.pem").string();
        o.maxHandshakes = 4;
        o.handshakeTimeoutMs = 400;
    }

    // Connects to port over TLS trusting caFile; null when the handshake fails.
    struct TlsLink {
        TestClient tcp;
        std::unique_ptr<tvl::net::TlsConnection> tls;
        tvl::testserver::FrameSplitter in;

        bool Open(int port, const std::string& caFile) {
            std::string error;
            auto ctx = tvl::net::TlsContext::CreateClient({caFile}, &error);
            if (!ctx || !tcp.Connect(port))
                return false;
            tls = std::make_unique<tvl::net::TlsConnection>(ctx, tcp.Fd(), "127.0.0.1");
            return tls->Valid() && tls->Handshake(3000, &error);
        }
        bool Send(CBaseMsg& m) {
            std::string text;
            if (!m.TvlEncode(text))
                return false;
            std::size_t sent = 0;
            while (sent < text.size()) {
                auto io = tls->Write(text.data() + sent, static_cast<int>(text.size() - sent));
                if (io.result > 0)
                    sent += static_cast<std::size_t>(io.result);
                else if (!io.wantsRetry())
                    return false;
            }
            return true;
        }
        std::unique_ptr<CBaseMsg> Receive(std::chrono::milliseconds timeout = 3s) {
            const auto end = std::chrono::steady_clock::now() + timeout;
            std::string frame;
            while (std::chrono::steady_clock::now() < end) {
                if (in.Next(frame) == tvl::testserver::FrameSplitter::Status::Frame) {
                    auto m = std::make_unique<CBaseMsg>();
                    return BaseMsgFromFrame(std::move(frame), *m) ? std::move(m) : nullptr;
                }
                char buf[4096];
                auto io = tls->Read(buf, sizeof buf);
                if (io.result > 0) {
                    in.Append(buf, static_cast<std::size_t>(io.result));
                    continue;
                }
                if (!io.wantsRetry())
                    return nullptr;
                pollfd p{tcp.Fd(), POLLIN, 0};
                ::poll(&p, 1, 20);
            }
            return nullptr;
        }
    };

    tvltest::TempWorkDir dir_;
};

TEST_F(TlsTest, TheWrittenCaIsTrustedAndTheLoginWorksOverTls) {
    const std::string ca = (dir_.path() / "ca.pem").string();
    EXPECT_EQ(dir_.read("ca.pem"), server_->CaPem());
    EXPECT_NE(server_->CaPem().find("BEGIN CERTIFICATE"), std::string::npos);
    for (int port : {ports_.csTls, ports_.directorTls}) {
        TlsLink link;
        ASSERT_TRUE(link.Open(port, ca)) << port;
        CLoginMsg login;
        login.Pid = "trader1";
        login.Password = "correct horse";
        login.SourceThreadId = 4;
        ASSERT_TRUE(link.Send(login));
        auto reply = TestClient::As<CLoginMsg>(link.Receive());
        ASSERT_TRUE(reply) << port;
        EXPECT_FALSE(reply->IsReject()) << reply->Text1;
        EXPECT_EQ(reply->DestThreadId, 4);
    }
}

TEST_F(TlsTest, AClientTrustingAnotherCaIsRefused) {
    std::string error;
    auto other = tvl::testserver::TlsServerContext::Create(&error, "Some Other CA");
    ASSERT_TRUE(other) << error;
    const auto otherCa = dir_.write("other.pem", other->CaPem());
    TlsLink link;
    EXPECT_FALSE(link.Open(ports_.csTls, otherCa.string()));
    // The plain listener does not speak TLS at all.
    TlsLink plain;
    EXPECT_FALSE(plain.Open(ports_.cs, (dir_.path() / "ca.pem").string()));
}

TEST_F(TlsTest, HandshakesAreBoundedInNumberAndTime) {
    // Connections that never start their handshake: beyond the bound they are closed at once,
    // the others once their time is over.
    std::vector<std::unique_ptr<TestClient>> stalled;
    for (int i = 0; i < 6; ++i) {
        stalled.push_back(std::make_unique<TestClient>());
        ASSERT_TRUE(stalled.back()->Connect(ports_.csTls));
    }
    std::this_thread::sleep_for(100ms);
    int early = 0;
    for (auto& c : stalled)
        early += c->WaitClosed(5ms) ? 1 : 0;
    EXPECT_EQ(early, 2);
    for (auto& c : stalled)
        EXPECT_TRUE(c->Closed() || c->WaitClosed(2s));
    // Afterwards a real client gets through.
    TlsLink link;
    EXPECT_TRUE(link.Open(ports_.csTls, (dir_.path() / "ca.pem").string()));
}

TEST_F(TlsTest, SilentHandshakesHoldNeitherTheOtherRoleNorARealClient) {
    const std::string ca = (dir_.path() / "ca.pem").string();
    std::vector<std::unique_ptr<TestClient>> silent;
    for (int i = 0; i < 4; ++i) {
        silent.push_back(std::make_unique<TestClient>());
        ASSERT_TRUE(silent.back()->Connect(ports_.csTls));
    }
    std::this_thread::sleep_for(50ms);
    // The director's handshakes have places of their own ...
    TlsLink director;
    EXPECT_TRUE(director.Open(ports_.directorTls, ca));
    // ... and a real client on the full port takes the place of the oldest silent one.
    TlsLink cs;
    EXPECT_TRUE(cs.Open(ports_.csTls, ca));
    EXPECT_TRUE(silent[0]->Closed() || silent[0]->WaitClosed(200ms));
}

}  // namespace
