// The socket handle and its calls over POSIX: every call reports errno untouched so the callers can
// tell a socket that would block from one that failed.
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace tvl::net {

// Owns one file descriptor, with -1 meaning none, and wraps the system calls made on it. Ownership
// moves through Release, which empties the source so that a descriptor is closed once. A
// non-blocking connect runs from StartConnect through a wait for writability to PendingError. Read
// and Write both pass their result through Outcome, which sorts errno into "would block" and real
// errors.
Socket::~Socket() { Close(); }

Socket& Socket::operator=(Socket&& other) noexcept {
    // Without this check a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

bool Socket::CreateTcp() {
    Close();
    // SOCK_CLOEXEC keeps the descriptor from leaking into programs the process starts.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return fd_ >= 0;
}

int Socket::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void Socket::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool Socket::SetNonBlocking(bool on) {
    int flags = ::fcntl(fd_, F_GETFL, 0);
    if (flags < 0) return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return ::fcntl(fd_, F_SETFL, flags) == 0;
}

bool Socket::SetNoDelay(bool on) {
    int v = on ? 1 : 0;
    return ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &v, sizeof v) == 0;
}

bool Socket::GetNoDelay(bool& on) const {
    int v = 0;
    socklen_t len = sizeof v;
    if (::getsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &v, &len) != 0) return false;
    on = v != 0;
    return true;
}

bool Socket::SetReceiveBuffer(int bytes) {
    return ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0;
}

bool Socket::SetSendBuffer(int bytes) {
    return ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0;
}

bool Socket::SetLingerZero() {
    // Linger on with a time of 0 makes close drop unsent data and send a reset.
    linger l{1, 0};
    return ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l) == 0;
}

bool Socket::StartConnect(const sockaddr_in& addr) {
    int rc;
    do {
        rc = ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    // EINPROGRESS is no failure: the result is known once the socket turns writable, and
    // PendingError reads it.
    return rc == 0 || errno == EINPROGRESS;
}

int Socket::PendingError() const {
    int err = 0;
    socklen_t len = sizeof err;
    // Reading SO_ERROR also clears it, so a second call would report 0 for the same failure.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return errno;
    return err;
}

Socket Socket::Accept(int listenFd, Endpoint* peer) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    int fd;
    do {
        fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0 && peer) *peer = ToEndpoint(addr);
    return Socket(fd);
}

static IoResult Outcome(long n) {
    IoResult r;
    r.n = n;
    if (n < 0) {
        r.n = -1;
        // No other call may come between the system call and this line, or errno could be
        // overwritten. EAGAIN sets both error and wouldBlock, so callers test wouldBlock first.
        r.error = errno;
        r.wouldBlock = errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return r;
}

IoResult Socket::Read(void* buf, std::size_t len) {
    long n;
    do {
        n = ::recv(fd_, buf, len, 0);
    } while (n < 0 && errno == EINTR);
    return Outcome(n);
}

IoResult Socket::Write(const void* buf, std::size_t len) {
    // A capped or partial send shows as n below len; the caller sends the remainder.
    if (len > static_cast<std::size_t>(INT_MAX)) len = INT_MAX;
    long n;
    do {
        n = ::send(fd_, buf, len, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return Outcome(n);
}

void Socket::ShutdownSend() {
    // Only the sending half closes: the peer reads end of stream, and its own data can still be
    // received.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

void Socket::ShutdownBoth() {
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

bool Socket::LocalEndpoint(Endpoint& out) const {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return false;
    out = ToEndpoint(addr);
    return true;
}

bool Socket::PeerEndpoint(Endpoint& out) const {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return false;
    out = ToEndpoint(addr);
    return true;
}

Endpoint ToEndpoint(const sockaddr_in& addr) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
    return Endpoint{text, ntohs(addr.sin_port)};
}

std::string ComputerName() {
    char name[257] = {};
    // Passing one byte less than the buffer keeps the last zero, so a cut name still ends
    // properly.
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

}  // namespace tvl::net
