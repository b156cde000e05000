// The test server's TLS side: a certificate authority and a 127.0.0.1 server certificate made in
// memory at start (nothing is written but the CA certificate, on request), a TLS 1.2+ server
// context, and one non-blocking server session per encrypted connection.
#pragma once
#include <memory>
#include <string>

#include "platform/net/Socket.h"

struct ssl_ctx_st;
struct ssl_st;

namespace tvl::testserver {

class TlsServerContext {
public:
    // A fresh CA (named after caName) and a server certificate for 127.0.0.1 signed by it; null
    // with a reason in error when the library refuses.
    static std::unique_ptr<TlsServerContext> Create(std::string* error, const std::string& caName = "TvlTestServer CA");
    ~TlsServerContext();
    TlsServerContext(const TlsServerContext&) = delete;
    TlsServerContext& operator=(const TlsServerContext&) = delete;

    ssl_ctx_st* Get() const { return ctx_; }
    // The CA certificate in PEM form, for clients to trust.
    const std::string& CaPem() const { return caPem_; }
    // Writes the CA certificate to file (replacing it); false with a reason in error.
    bool WriteCa(const std::string& file, std::string* error) const;

private:
    TlsServerContext() = default;
    ssl_ctx_st* ctx_ = nullptr;
    std::string caPem_;
};

class TlsServerSession {
public:
    TlsServerSession(const TlsServerContext& ctx, int fd);
    ~TlsServerSession();
    TlsServerSession(const TlsServerSession&) = delete;
    TlsServerSession& operator=(const TlsServerSession&) = delete;

    enum class Step { Done, Again, Failed };
    // One step of the server handshake.
    Step Handshake();
    bool Established() const { return done_; }
    // The last call could not go on until the socket takes more bytes.
    bool WantsWrite() const { return wantWrite_; }
    // Like the socket's own reads and writes: n > 0 bytes, or wouldBlock, or a close or error.
    net::IoResult Read(void* buf, std::size_t len);
    net::IoResult Write(const void* buf, std::size_t len);

private:
    net::IoResult Result(int rc);
    ssl_st* ssl_ = nullptr;
    bool done_ = false;
    bool wantWrite_ = false;
};

}  // namespace tvl::testserver
