// Fixtures of the connection tests: a recorder of the window messages a connection posts, a peer
// socket served by the test on 127.0.0.1, and builders of wire frames.
#pragma once
#include "msg/base/BaseMsg.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Socket.h"

namespace commstest {

struct Posted {
    unsigned msg;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// Receives the connections' window messages; owns every message a message connection passes.
class Recorder : public QObject {
public:
    bool event(QEvent* e) override;
    std::vector<Posted> posted;
    std::vector<std::unique_ptr<CBaseMsg>> msgs;
    int Count(unsigned msg) const;
};

// Processes events until pred holds or ms pass; returns pred().
bool PumpUntil(const std::function<bool()>& pred, int ms = 3000);
// Processes events for ms.
void Pump(int ms);

// The server end of one loopback connection.
class Peer {
public:
    Peer();
    int Port() const { return port_; }
    int ListenFd() const { return listener_.Fd(); }
    // Accepts the pending connection (waits up to 3 s).
    bool Accept();
    void Write(const std::string& bytes);
    // Reads what arrives within ms, stopping early once want bytes are there.
    std::string Read(std::size_t want, int ms = 3000);
    void Close() { conn_.Close(); }
    tvl::net::Socket& Conn() { return conn_; }

private:
    tvl::net::Socket listener_;
    tvl::net::Socket conn_;
    int port_ = 0;
};

// "1=%06d~2=%04d~" and the body.
std::string TextFrame(int type, const std::string& body);
// A text frame with a routing section naming object, padded to exactly bodyLen body bytes.
std::string TextFrameOfBodyLen(int type, const std::string& object, int bodyLen);
// A compact frame: '2', body length, type, body.
std::string CompactFrame(int type, const std::string& body);
// Deflates with a sync flush at the end, continuing the stream z.
class Deflater {
public:
    Deflater();
    ~Deflater();
    std::string operator()(const std::string& bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace commstest
