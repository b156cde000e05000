// The test client's socket work: a non-blocking socket waited on with poll until a deadline.
#include "tests/testserver/TestClient.h"

#include <arpa/inet.h>
#include <poll.h>

namespace tvltest {

// Connects to a port on the loopback address, writes encoded messages and cuts the received bytes
// back into messages. Received bytes take one path: Fill reads the socket into in_, and Receive
// and WaitClosed take whole frames out of it, with ReceiveType looping over Receive. Connect has
// to come first, as the rest works on its socket. Fill alone sets closed_, and nothing sets it
// back, so a client serves one connection.
bool TestClient::Connect(int port) {
    if (!sock_.CreateTcp())
        return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(sock_.Fd(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return false;
    // Switched only after connect, which therefore blocks until the connection stands instead of
    // returning early with EINPROGRESS.
    return sock_.SetNonBlocking(true);
}

bool TestClient::SendRaw(const std::string& bytes) {
    std::size_t sent = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (sent < bytes.size()) {
        tvl::net::IoResult r = sock_.Write(bytes.data() + sent, bytes.size() - sent);
        if (r.n > 0) {
            sent += static_cast<std::size_t>(r.n);
            continue;
        }
        // The deadline counts only while the socket takes nothing; a long send that keeps moving
        // is not cut off at five seconds.
        if (!r.wouldBlock || std::chrono::steady_clock::now() > deadline)
            return false;
        pollfd p{sock_.Fd(), POLLOUT, 0};
        ::poll(&p, 1, 100);
    }
    return true;
}

bool TestClient::Send(CBaseMsg& msg) {
    std::string text;
    return msg.TvlEncode(text) && SendRaw(text);
}

bool TestClient::Fill(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A rest below one millisecond truncates to 0 and counts as expired, so poll is never
        // given a negative time-out, which would wait without end.
        if (left.count() <= 0 || closed_)
            return false;
        pollfd p{sock_.Fd(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buf[65536];
        tvl::net::IoResult r = sock_.Read(buf, sizeof buf);
        if (r.n > 0) {
            in_.Append(buf, static_cast<std::size_t>(r.n));
            return true;
        }
        if (!r.wouldBlock) {
            closed_ = true;
            return false;
        }
    }
}

std::unique_ptr<CBaseMsg> TestClient::Receive(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string frame;
    for (;;) {
        // Buffered frames go first: one read can bring several, and they are still handed out
        // after the server has closed.
        auto st = in_.Next(frame);
        if (st == tvl::testserver::FrameSplitter::Status::Frame) {
            auto msg = std::make_unique<CBaseMsg>();
            if (!BaseMsgFromFrame(std::move(frame), *msg))
                return nullptr;
            return msg;
        }
        if (st == tvl::testserver::FrameSplitter::Status::Malformed || !Fill(deadline))
            return nullptr;
    }
}

std::unique_ptr<CBaseMsg> TestClient::ReceiveType(MsgTypes type, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return nullptr;
        // Only the time left is passed on, so skipped frames do not restart the time-out. Skipped
        // frames are lost to later calls.
        auto msg = Receive(left);
        if (!msg)
            return nullptr;
        if (msg->MsgType == static_cast<int>(type))
            return msg;
    }
}

bool TestClient::WaitClosed(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!closed_) {
        std::string frame;
        while (in_.Next(frame) == tvl::testserver::FrameSplitter::Status::Frame) {
        }
        // Fill returns false both on time-out and on close; closed_ tells the two apart.
        if (!Fill(deadline) && !closed_)
            return false;
    }
    return true;
}

}  // namespace tvltest
