// The TLS client over a connected socket: a context that verifies the server's certificate chain
// (system trust store, or a CA file an installation names) and a connection that checks the host.
#pragma once
#include <memory>
#include <string>

struct ssl_ctx_st;
struct ssl_st;

namespace tvl::net {

struct TlsClientSettings {
    // PEM file of the trust anchors to verify servers against; empty means the system store.
    std::string caFile;
};

// The settings used when a connection starts TLS without a context of its own. Thread-safe.
void SetDefaultTlsSettings(const TlsClientSettings& settings);
TlsClientSettings DefaultTlsSettings();

class TlsContext {
public:
    // A client context (TLS 1.2 or later, peer verification on). Null with a reason in error when
    // the library or the trust anchors cannot be set up.
    static std::shared_ptr<TlsContext> CreateClient(const TlsClientSettings& settings, std::string* error = nullptr);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;
    ssl_ctx_st* Get() const { return ctx_; }

private:
    explicit TlsContext(ssl_ctx_st* ctx) : ctx_(ctx) {}
    ssl_ctx_st* ctx_;
};

// What one TLS call did. result is the call's own result; sslError the library's error code for it
// (SSL_ERROR_WANT_READ 2, SSL_ERROR_WANT_WRITE 3, SSL_ERROR_SYSCALL 5, SSL_ERROR_ZERO_RETURN 6 ...).
struct TlsIo {
    int result = 0;
    int sslError = 0;
    bool wantsRetry() const { return result <= 0 && (sslError == 2 || sslError == 3); }
};

class TlsConnection {
public:
    // Wraps the socket (not closed by the connection) and names the host the certificate must match:
    // a dotted address is checked against the certificate's IP entries, a name against its DNS names.
    TlsConnection(std::shared_ptr<TlsContext> ctx, int fd, const std::string& expectedHost);
    ~TlsConnection();
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    bool Valid() const { return ssl_ != nullptr; }
    // One step of the client handshake on a non-blocking socket.
    TlsIo HandshakeStep();
    // Runs the handshake, waiting for the socket between steps, until done, failed or timeoutMs
    // passed. The socket must be non-blocking. False with a reason in error on failure.
    bool Handshake(int timeoutMs, std::string* error = nullptr);
    bool HandshakeDone() const { return done_; }
    // Why a handshake step that did not ask to be retried failed: the certificate's verdict when
    // the peer was not accepted, else the library's error.
    std::string FailureText(const TlsIo& io);

    TlsIo Read(void* buf, int len);
    TlsIo Write(const void* buf, int len);
    // Bytes already decrypted and waiting inside the TLS layer.
    int Pending() const;
    void Shutdown();

private:
    std::shared_ptr<TlsContext> ctx_;
    ssl_st* ssl_ = nullptr;
    bool done_ = false;
};

}  // namespace tvl::net
