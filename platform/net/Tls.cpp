// TLS through OpenSSL 3: peer verification with the system store or a configured CA file, host or IP
// check on the leaf certificate, and a handshake bounded in time so no caller waits without end.
#include "platform/net/Tls.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <chrono>
#include <string>
#include <mutex>

#include "platform/net/Resolve.h"

namespace tvl::net {

namespace {
std::mutex g_settingsLock;
TlsClientSettings g_settings;

std::string LastErrorText() {
    unsigned long e = ERR_get_error();
    if (e == 0) return "unknown TLS error";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    ERR_clear_error();
    return buf;
}
}  // namespace

void SetDefaultTlsSettings(const TlsClientSettings& settings) {
    std::lock_guard lock(g_settingsLock);
    g_settings = settings;
}

TlsClientSettings DefaultTlsSettings() {
    std::lock_guard lock(g_settingsLock);
    return g_settings;
}

std::shared_ptr<TlsContext> TlsContext::CreateClient(const TlsClientSettings& settings, std::string* error) {
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx) {
        if (error) *error = LastErrorText();
        return nullptr;
    }
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    int ok = settings.caFile.empty() ? SSL_CTX_set_default_verify_paths(ctx)
                                     : SSL_CTX_load_verify_locations(ctx, settings.caFile.c_str(), nullptr);
    if (ok != 1) {
        if (error) *error = "cannot load trust anchors: " + LastErrorText();
        SSL_CTX_free(ctx);
        return nullptr;
    }
    return std::shared_ptr<TlsContext>(new TlsContext(ctx));
}

TlsContext::~TlsContext() { SSL_CTX_free(ctx_); }

TlsConnection::TlsConnection(std::shared_ptr<TlsContext> ctx, int fd, const std::string& expectedHost)
    : ctx_(std::move(ctx)) {
    if (!ctx_ || fd < 0) return;
    ssl_ = SSL_new(ctx_->Get());
    if (!ssl_) return;
    bool ok = SSL_set_fd(ssl_, fd) == 1;  // the socket BIO does not close the handle
    if (ok && !expectedHost.empty()) {
        if (IsDottedIpv4(expectedHost)) {
            ok = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), expectedHost.c_str()) == 1;
        } else {
            ok = SSL_set_tlsext_host_name(ssl_, expectedHost.c_str()) == 1 &&
                 SSL_set1_host(ssl_, expectedHost.c_str()) == 1;
        }
    }
    if (!ok) {
        SSL_free(ssl_);
        ssl_ = nullptr;
        return;
    }
    // A write that must be repeated comes from the send queue's copy of the same bytes.
    SSL_set_mode(ssl_, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_set_connect_state(ssl_);
}

TlsConnection::~TlsConnection() {
    if (ssl_) SSL_free(ssl_);
}

TlsIo TlsConnection::HandshakeStep() {
    TlsIo io;
    if (!ssl_) return TlsIo{-1, SSL_ERROR_SSL};
    ERR_clear_error();
    io.result = SSL_do_handshake(ssl_);
    io.sslError = io.result == 1 ? SSL_ERROR_NONE : SSL_get_error(ssl_, io.result);
    if (io.result == 1) done_ = true;
    return io;
}

bool TlsConnection::Handshake(int timeoutMs, std::string* error) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        TlsIo io = HandshakeStep();
        if (io.result == 1) return true;
        if (!io.wantsRetry()) {
            if (error) {
                long verify = ssl_ ? SSL_get_verify_result(ssl_) : X509_V_OK;
                *error = verify != X509_V_OK ? std::string("certificate not accepted: ") +
                                                   X509_verify_cert_error_string(verify)
                                             : "TLS handshake failed (" + std::to_string(io.sslError) +
                                                   "): " + LastErrorText();
            }
            ERR_clear_error();
            return false;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            if (error) *error = "TLS handshake timed out";
            return false;
        }
        pollfd p{SSL_get_fd(ssl_), static_cast<short>(io.sslError == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
        ::poll(&p, 1, static_cast<int>(left));
    }
}

TlsIo TlsConnection::Read(void* buf, int len) {
    if (!ssl_) return TlsIo{-1, SSL_ERROR_SSL};
    ERR_clear_error();
    TlsIo io;
    io.result = SSL_read(ssl_, buf, len);
    io.sslError = io.result > 0 ? SSL_ERROR_NONE : SSL_get_error(ssl_, io.result);
    return io;
}

TlsIo TlsConnection::Write(const void* buf, int len) {
    if (!ssl_) return TlsIo{-1, SSL_ERROR_SSL};
    ERR_clear_error();
    TlsIo io;
    io.result = SSL_write(ssl_, buf, len);
    io.sslError = io.result > 0 ? SSL_ERROR_NONE : SSL_get_error(ssl_, io.result);
    return io;
}

int TlsConnection::Pending() const { return ssl_ ? SSL_pending(ssl_) : 0; }

void TlsConnection::Shutdown() {
    if (ssl_ && done_) {
        SSL_shutdown(ssl_);
        ERR_clear_error();
    }
}

}  // namespace tvl::net
