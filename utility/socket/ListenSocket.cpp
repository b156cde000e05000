// CListenSocket over a POSIX non-blocking socket: bind and listen, the one-shot accept notice that
// the platform re-arms only after Accept, and accept4 into the caller's socket object.
#include "utility/socket/ListenSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <unistd.h>

CListenSocket::~CListenSocket()
{
    Close();
}

void CListenSocket::Close()
{
    if (m_hSocket >= 0) {
        ::close(m_hSocket);
        m_hSocket = -1;
    }
    m_bAcceptArmed = true;
}

bool CListenSocket::Create(unsigned port, const char* bindAddress)
{
    Close();
    if (port > 65535) {
        errno = EINVAL;
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, bindAddress ? bindAddress : kDefaultBindAddress, &address.sin_addr) != 1) {
        errno = EINVAL;
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    m_hSocket = fd;
    return true;
}

bool CListenSocket::Listen(int backlog)
{
    return m_hSocket >= 0 && ::listen(m_hSocket, backlog) == 0;
}

bool CListenSocket::GetSockName(std::string& address, unsigned& port) const
{
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (m_hSocket < 0 || ::getsockname(m_hSocket, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        return false;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &bound.sin_addr, text, sizeof text);
    address = text;
    port = ntohs(bound.sin_port);
    return true;
}

int CListenSocket::PendingError() const
{
    int error = 0;
    socklen_t length = sizeof error;
    if (m_hSocket < 0 || ::getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return m_hSocket < 0 ? EBADF : errno;
    return error;
}

void CListenSocket::OnAccept(int errorCode)
{
    if (errorCode == 0)
        m_bAcceptArmed = false;
    if (!m_pOwner)
        return;
    if (errorCode == 0)
        m_pOwner->OnListenAccept(this);
    else
        m_pOwner->OnListenError(this);
}

int CListenSocket::Accept(CAcceptTarget& socket, sockaddr* address, socklen_t* addressLength)
{
    if (m_hSocket < 0)
        return 0;
    int fd = ::accept4(m_hSocket, address, addressLength, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Whatever the outcome, the next waiting connection may be announced again.
    if (!m_bAcceptArmed) {
        m_bAcceptArmed = true;
        if (m_rearm)
            m_rearm();
    }
    if (fd < 0)
        return 0;
    if (!socket.AttachAccepted(fd)) {
        ::close(fd);
        return 0;
    }
    if (m_bSelectOnAccept)
        socket.AsyncSelect(kAcceptedSocketEvents);
    return 1;
}
