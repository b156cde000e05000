// The fake Zari end of the satellites' link tests.
#include "tests/support/FakeZari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tvl::test {

FakeZari::FakeZari() {
    listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    // The port stays zero, so the system picks a free one, which getsockname reads back below for
    // the satellite to connect to.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listenFd, 4);
    socklen_t n = sizeof a;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
}

FakeZari::~FakeZari() {
    if (fd >= 0)
        ::close(fd);
    ::close(listenFd);
}

// Blocks until a satellite connects; NextFrame and SendMsg work on this connection, so it comes
// first.
void FakeZari::Accept() { fd = ::accept(listenFd, nullptr, nullptr); }

std::string FakeZari::NextFrame(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (buf.size() >= 16) {
            // The 16-byte header holds the body's length as decimal text from its third byte:
            // "120" there makes a frame of 136 bytes. Bytes beyond that stay in buf for the next
            // call.
            const std::size_t total = 16 + static_cast<std::size_t>(std::atoi(buf.c_str() + 2));
            if (buf.size() >= total) {
                std::string f = buf.substr(0, total);
                buf.erase(0, total);
                return f;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        char tmp[65536];
        // Does not block, so the Qt events keep running between reads.
        const ssize_t r = ::recv(fd, tmp, sizeof tmp, MSG_DONTWAIT);
        if (r > 0)
            buf.append(tmp, static_cast<std::size_t>(r));
    }
    return {};
}

bool FakeZari::SendMsg(CBaseMsg& m) {
    std::string text;
    if (!m.TvlEncode(text))
        return false;
    if (text[0] == ' ' && !m.TvlFinalEncode(text))
        return false;
    // A closed peer gives false instead of a SIGPIPE that would end the test program.
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

} // namespace tvl::test
