// The test TLS server: a plain blocking-free loop of poll and SSL calls so it can stop promptly.
#include "tests/platform/net/TlsTestPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tvltest {

// Everything Run uses is ready before the thread starts on the last line: the context with
// certificate and key, the listening socket and the port. A client may connect as soon as the
// constructor returns, since the kernel queues the connection until Run accepts it.
TlsTestPeer::TlsTestPeer(const TestPki& pki, bool silent) : silent_(silent) {
    ctx_ = SSL_CTX_new(TLS_server_method());
    BIO* cb = BIO_new_mem_buf(pki.serverCertPem.data(), static_cast<int>(pki.serverCertPem.size()));
    X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    BIO_free(cb);
    BIO* kb = BIO_new_mem_buf(pki.serverKeyPem.data(), static_cast<int>(pki.serverKeyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    BIO_free(kb);
    SSL_CTX_use_certificate(ctx_, cert);
    SSL_CTX_use_PrivateKey(ctx_, key);
    // The context took its own references to the certificate and the key, so these can be released
    // here.
    X509_free(cert);
    EVP_PKEY_free(key);

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listenFd_, 4);
    // The bind address left its port at 0, so the kernel picked a free one; getsockname reads back
    // which.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
}

// The thread is joined before the socket is closed and the context freed, because Run uses both.
// Its polls last at most 20 ms, so it soon sees stop_.
TlsTestPeer::~TlsTestPeer() {
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
    SSL_CTX_free(ctx_);
}

// May be called before a client connects: the bytes gather in toSend_, in call order, until Run
// takes them after the handshake.
void TlsTestPeer::SendAfterHandshake(const std::string& bytes) {
    std::lock_guard g(lock_);
    toSend_ += bytes;
}

std::string TlsTestPeer::Received() {
    std::lock_guard g(lock_);
    return received_;
}

void TlsTestPeer::Run() {
    // The library's socket writes use write(), which raises SIGPIPE, ending the whole test program,
    // when the client has already gone (its handshake tickets or a reply still to send): blocked on
    // this thread, the signal stays pending and the write fails with EPIPE instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    int fd = -1;
    while (!stop_ && fd < 0) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) == 1) fd = ::accept(listenFd_, nullptr, nullptr);
    }
    if (fd < 0) return;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    SSL* ssl = silent_ ? nullptr : SSL_new(ctx_);
    if (ssl) SSL_set_fd(ssl, fd);
    bool done = false;
    while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 20);
        // A silent peer keeps the TCP connection open without reading or answering until stop_ is
        // set.
        if (!ssl) continue;
        if (!done) {
            int rc = SSL_accept(ssl);
            if (rc == 1) {
                done = true;
                handshakeDone_ = true;
            } else {
                int e = SSL_get_error(ssl, rc);
                // On a non-blocking socket these two mean the handshake needs another round, so
                // SSL_accept is called again after the next poll; other errors end the connection.
                if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) break;
                continue;
            }
        }
        std::string out;
        {
            std::lock_guard g(lock_);
            // The swap empties toSend_, so nothing is sent twice, and frees the lock before the
            // write.
            out.swap(toSend_);
        }
        if (!out.empty()) SSL_write(ssl, out.data(), static_cast<int>(out.size()));
        char buf[4096];
        int n = SSL_read(ssl, buf, sizeof buf);
        if (n > 0) {
            std::lock_guard g(lock_);
            received_.append(buf, static_cast<std::size_t>(n));
        } else if (SSL_get_error(ssl, n) == SSL_ERROR_ZERO_RETURN) {
            break;
        }
        // SSL_get_error also looks at this thread's error queue, so an entry left there could make
        // a later would-block look like a failure.
        ERR_clear_error();
    }
    if (ssl) SSL_free(ssl);
    ::close(fd);
}

}  // namespace tvltest
