// CListenSocket: a non-blocking listening TCP socket that tells its owner about waiting connections
// (the accept and error notices WM_APP+5 and WM_APP+6) and hands accepted connections to socket objects.
#pragma once
#include <functional>
#include <string>
#include <sys/socket.h>

class CListenSocket;

// The window messages the notices stand for; the first parameter is the listener.
constexpr unsigned kListenAcceptMessage = 0x8005; // WM_APP+5
constexpr unsigned kListenErrorMessage = 0x8006;  // WM_APP+6

// Event mask asked for on every accepted socket: read 1, write 2, close 32.
constexpr long kAcceptedSocketEvents = 35;

// What a listener's owner is told. The owner belongs to the listener's thread.
class CListenSocketOwner {
public:
    virtual ~CListenSocketOwner() = default;
    virtual void OnListenAccept(CListenSocket* listener) = 0; // WM_APP+5
    virtual void OnListenError(CListenSocket* listener) = 0;  // WM_APP+6
};

// A socket object that can carry an accepted connection (the message connection implements it).
class CAcceptTarget {
public:
    virtual ~CAcceptTarget() = default;
    // Takes ownership of the connected, non-blocking descriptor; false refuses it.
    virtual bool AttachAccepted(int fd) = 0;
    // Asks for the notifications of the event mask on the attached connection.
    virtual bool AsyncSelect(long events) = 0;
};

class CListenSocket {
public:
    // Where a listener binds unless its owner's settings name a wider address.
    static constexpr const char* kDefaultBindAddress = "127.0.0.1";
    static constexpr int kDefaultBacklog = 30;

    explicit CListenSocket(CListenSocketOwner* owner = nullptr) : m_pOwner(owner) {}
    virtual ~CListenSocket();
    CListenSocket(const CListenSocket&) = delete;
    CListenSocket& operator=(const CListenSocket&) = delete;

    // Creates the socket bound to the address (null: 127.0.0.1) and port (0: chosen by the system).
    // False, with errno set, when the address is not an IPv4 address or the bind fails.
    bool Create(unsigned port = 0, const char* bindAddress = nullptr);
    bool Listen(int backlog = kDefaultBacklog);
    // The bound address and port (the port the system chose for port 0).
    bool GetSockName(std::string& address, unsigned& port) const;
    // The descriptor the platform watches for readability; -1 before Create.
    int GetSocket() const { return m_hSocket; }
    void Close();

    // Called by the platform when a connection waits (error 0) or the socket failed: tells the owner
    // by the accept or the error notice. Without an owner nobody is told and the connection waits.
    // No further accept notice comes until Accept has been called.
    virtual void OnAccept(int errorCode);

    // Accepts one waiting connection into the socket object, optionally filling in the peer address;
    // then, with the select-on-accept switch on, arms read, write and close notifications on it.
    // Non-zero on success; a failure returns 0 and arms nothing.
    virtual int Accept(CAcceptTarget& socket, sockaddr* address = nullptr, socklen_t* addressLength = nullptr);

    // True while an accept notice may be delivered; the platform stops watching while it is false.
    bool IsAcceptArmed() const { return m_bAcceptArmed; }
    // Called when Accept re-arms the notice, so a platform watcher can resume.
    void SetRearmCallback(std::function<void()> callback) { m_rearm = std::move(callback); }

    // The error pending on the socket (SO_ERROR), 0 when none.
    int PendingError() const;

    bool m_bSelectOnAccept = true;

protected:
    CListenSocketOwner* m_pOwner;

private:
    int m_hSocket = -1;
    bool m_bAcceptArmed = true;
    std::function<void()> m_rearm;
};
