// A TLS server on 127.0.0.1 for tests: accepts one connection on its own thread, completes the
// handshake with the given certificate, then echoes or sends what the test asks.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "tests/platform/net/TestPki.h"

struct ssl_ctx_st;

namespace tvltest {

class TlsTestPeer {
public:
    // silent: accept the TCP connection but never answer the handshake.
    explicit TlsTestPeer(const TestPki& pki, bool silent = false);
    ~TlsTestPeer();

    int Port() const { return port_; }
    // Bytes to send once the handshake is done.
    void SendAfterHandshake(const std::string& bytes);
    // Everything received so far.
    std::string Received();
    bool HandshakeDone() const { return handshakeDone_; }

private:
    void Run();

    ssl_ctx_st* ctx_ = nullptr;
    int listenFd_ = -1;
    int port_ = 0;
    bool silent_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> handshakeDone_{false};
    std::mutex lock_;
    std::string toSend_;
    std::string received_;
    std::thread thread_;
};

}  // namespace tvltest
