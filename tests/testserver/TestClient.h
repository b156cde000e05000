// A blocking protocol client for the test server's tests: connects to 127.0.0.1, sends encoded
// messages or raw bytes, and waits (with a time-out) for whole frames or for the server to close.
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "msg/base/BaseMsg.h"
#include "platform/net/Socket.h"
#include "testserver/FrameSplitter.h"

namespace tvltest {

class TestClient {
public:
    bool Connect(int port);
    bool Send(CBaseMsg& msg);
    bool SendRaw(const std::string& bytes);
    // The next frame received within the time-out, as a bare message; null on time-out or close.
    std::unique_ptr<CBaseMsg> Receive(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The next frame of the given type, skipping others (quotes, pings); null when none came.
    std::unique_ptr<CBaseMsg> ReceiveType(MsgTypes type, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True when the server closes the connection within the time-out (frames before it are skipped).
    bool WaitClosed(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool Closed() const { return closed_; }
    int Fd() const { return sock_.Fd(); }

    // Decodes a received frame into its class; null when the decoder refuses it.
    template <class T>
    static std::unique_ptr<T> As(std::unique_ptr<CBaseMsg> base) {
        if (!base)
            return nullptr;
        auto msg = std::make_unique<T>(base.get());
        if (!msg->TvlDecode(nullptr))
            return nullptr;
        return msg;
    }

private:
    bool Fill(std::chrono::steady_clock::time_point deadline);

    tvl::net::Socket sock_;
    tvl::testserver::FrameSplitter in_;
    bool closed_ = false;
};

}  // namespace tvltest
