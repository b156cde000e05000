// TLS through OpenSSL 3: peer verification with the system store or a configured CA file, host or IP
// check on the leaf certificate, and a handshake bounded in time so no caller waits without end.
#include "platform/net/Tls.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include <chrono>
#include <string>
#include <mutex>

#include "platform/net/Resolve.h"

namespace tvl::net {

namespace {
// Runs the client side of TLS over a socket that the caller keeps owning. A TlsContext holds the
// trust anchors and protocol floor, and each TlsConnection shares it, adds the expected host and
// talks through a custom BIO. The BIO turns errno into OpenSSL retry flags, which come back as
// "want read" or "want write" in TlsIo. Handshake repeats HandshakeStep, polling between steps.
// The default settings are process-wide and are copied in and out under a lock.
std::mutex g_settingsLock;
TlsClientSettings g_settings;

// The socket BIO of the library writes with write(), which raises SIGPIPE when the peer has gone and
// ends the whole program. This one sends with MSG_NOSIGNAL, so a dropped peer is only a send error.
struct NoSignalSocket {
    int fd;
    bool eof = false;
};

// EINTR counts as retryable too, so an interrupted call is repeated by the caller and does not end
// the connection.
bool Retryable(int e) { return e == EAGAIN || e == EWOULDBLOCK || e == EINTR || e == EINPROGRESS; }

int BioWrite(BIO* b, const char* buf, int len) {
    auto* s = static_cast<NoSignalSocket*>(BIO_get_data(b));
    // SSL_get_error reads these flags to tell a wait from a failure, so one left from an earlier
    // call would give a wrong answer.
    BIO_clear_retry_flags(b);
    const ssize_t n = ::send(s->fd, buf, static_cast<std::size_t>(len), MSG_NOSIGNAL);
    if (n < 0 && Retryable(errno)) BIO_set_retry_write(b);
    return static_cast<int>(n);
}

int BioRead(BIO* b, char* buf, int len) {
    auto* s = static_cast<NoSignalSocket*>(BIO_get_data(b));
    BIO_clear_retry_flags(b);
    const ssize_t n = ::recv(s->fd, buf, static_cast<std::size_t>(len), 0);
    // Remembered for BIO_CTRL_EOF, through which the library learns that the peer closed.
    if (n == 0) s->eof = true;
    if (n < 0 && Retryable(errno)) BIO_set_retry_read(b);
    return static_cast<int>(n);
}

int BioPuts(BIO* b, const char* text) { return BioWrite(b, text, static_cast<int>(std::char_traits<char>::length(text))); }

long BioCtrl(BIO* b, int cmd, long, void* ptr) {
    auto* s = static_cast<NoSignalSocket*>(BIO_get_data(b));
    switch (cmd) {
    // SSL_get_fd ends up here; Handshake needs the descriptor for its poll.
    case BIO_C_GET_FD:
        if (ptr) *static_cast<int*>(ptr) = s->fd;
        return s->fd;
    case BIO_CTRL_EOF:
        return s->eof ? 1 : 0;
    // Nothing is buffered, but the answer must be 1: the library takes 0 as a failed flush and the
    // handshake would stop.
    case BIO_CTRL_FLUSH:
        return 1;
    default:
        return 0;
    }
}

int BioDestroy(BIO* b) {
    delete static_cast<NoSignalSocket*>(BIO_get_data(b));  // the handle stays open: its owner closes it
    BIO_set_data(b, nullptr);
    BIO_set_init(b, 0);
    return 1;
}

BIO_METHOD* NoSignalSocketMethod() {
    static BIO_METHOD* method = [] {
        // The descriptor type bit lets SSL_get_fd find this BIO in the chain; without it Handshake
        // would poll -1.
        BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                     "no-signal socket");
        BIO_meth_set_write(m, BioWrite);
        BIO_meth_set_read(m, BioRead);
        BIO_meth_set_puts(m, BioPuts);
        BIO_meth_set_ctrl(m, BioCtrl);
        BIO_meth_set_destroy(m, BioDestroy);
        return m;
    }();
    return method;
}

BIO* NewNoSignalSocketBio(int fd) {
    BIO* b = BIO_new(NoSignalSocketMethod());
    if (!b) return nullptr;
    BIO_set_data(b, new NoSignalSocket{fd});
    // The library refuses reads and writes on a BIO that is not marked as initialised.
    BIO_set_init(b, 1);
    return b;
}

std::string LastErrorText() {
    // Takes the oldest queued error, usually the root cause, and drops the rest so they cannot be
    // blamed on a later call.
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
    // Returns a copy, so a later SetDefaultTlsSettings does not change settings already handed
    // out.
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
    // With this mode a certificate chain that fails verification ends the handshake.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    // A configured CA file replaces the system store; the two are not combined.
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
    BIO* bio = NewNoSignalSocketBio(fd);
    bool ok = bio != nullptr;
    if (ok) SSL_set_bio(ssl_, bio, bio);  // the one BIO reads and writes; the SSL object frees it
    if (ok && !expectedHost.empty()) {
        // An address is matched against the certificate's IP entries. A name is also sent as SNI,
        // which does not allow literal addresses, so the server can pick the right certificate.
        if (IsDottedIpv4(expectedHost)) {
            ok = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), expectedHost.c_str()) == 1;
        } else {
            ok = SSL_set_tlsext_host_name(ssl_, expectedHost.c_str()) == 1 &&
                 SSL_set1_host(ssl_, expectedHost.c_str()) == 1;
        }
    }
    // A failed set-up leaves ssl_ null, and later steps, reads and writes then return
    // SSL_ERROR_SSL.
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
    // SSL_get_error also looks at this thread's error queue, so a leftover entry could turn a
    // plain "want read" into a failure.
    ERR_clear_error();
    io.result = SSL_do_handshake(ssl_);
    io.sslError = io.result == 1 ? SSL_ERROR_NONE : SSL_get_error(ssl_, io.result);
    if (io.result == 1) done_ = true;
    return io;
}

// Needs a non-blocking descriptor for the time limit to hold, as a blocking recv would wait inside
// HandshakeStep. The deadline is tested after a step, so even a timeout of 0 makes one attempt.
bool TlsConnection::Handshake(int timeoutMs, std::string* error) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        TlsIo io = HandshakeStep();
        if (io.result == 1) return true;
        if (!io.wantsRetry()) {
            // Built even when error is null, because FailureText also empties the error queue.
            const std::string text = FailureText(io);
            if (error) *error = text;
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

std::string TlsConnection::FailureText(const TlsIo& io) {
    // A verification failure is reported first, since it says more than the general handshake
    // error it causes.
    long verify = ssl_ ? SSL_get_verify_result(ssl_) : X509_V_OK;
    std::string text = verify != X509_V_OK
                           ? std::string("certificate not accepted: ") + X509_verify_cert_error_string(verify)
                           : "TLS handshake failed (" + std::to_string(io.sslError) + "): " + LastErrorText();
    ERR_clear_error();
    return text;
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

// Counts decrypted bytes already held by the library. Polling the socket does not show them, so a
// reader must drain them before it waits.
int TlsConnection::Pending() const { return ssl_ ? SSL_pending(ssl_) : 0; }

void TlsConnection::Shutdown() {
    if (ssl_ && done_) {
        // Sends close_notify without waiting for the peer's. It is skipped before the handshake
        // completes, when SSL_shutdown would only fail.
        SSL_shutdown(ssl_);
        ERR_clear_error();
    }
}

}  // namespace tvl::net
