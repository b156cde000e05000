// A TCP socket handle that closes itself, and the few calls the connections make on it: non-blocking
// mode, options, connect, accept, read and write that tell "would block" apart from real errors.
#pragma once
#include <netinet/in.h>

#include <cstddef>
#include <string>

namespace tvl::net {

// What a read or write did: bytes moved (>0), 0 for a peer that closed (reads only), or -1 with
// wouldBlock set when nothing could move now, or with error holding errno.
struct IoResult {
    long n = 0;
    bool wouldBlock = false;
    int error = 0;
    bool ok() const { return n > 0; }
};

// An IPv4 address and port, as the protocol's routing fields carry them.
struct Endpoint {
    std::string address;  // dotted text
    int port = 0;
};

class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : fd_(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept;

    // A new IPv4 stream socket; false (errno kept) on failure.
    bool CreateTcp();
    int Fd() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    void Close();

    bool SetNonBlocking(bool on);
    bool SetNoDelay(bool on);
    bool GetNoDelay(bool& on) const;
    bool SetReceiveBuffer(int bytes);
    bool SetSendBuffer(int bytes);
    // Closing then resets the connection instead of lingering.
    bool SetLingerZero();
    // Starts a connect; true when it completed at once or is under way (EINPROGRESS).
    bool StartConnect(const sockaddr_in& addr);
    // The pending error of a completed non-blocking connect (SO_ERROR), 0 for success.
    int PendingError() const;
    // Accepts one pending connection of a listening socket; the peer's address goes to peer.
    static Socket Accept(int listenFd, Endpoint* peer);

    IoResult Read(void* buf, std::size_t len);
    IoResult Write(const void* buf, std::size_t len);
    void ShutdownSend();
    void ShutdownBoth();

    bool LocalEndpoint(Endpoint& out) const;
    bool PeerEndpoint(Endpoint& out) const;

private:
    int fd_ = -1;
};

// The dotted text and port of an IPv4 socket address.
Endpoint ToEndpoint(const sockaddr_in& addr);
// The host name of this computer (empty when the system does not tell).
std::string ComputerName();

}  // namespace tvl::net
