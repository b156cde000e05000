// Fuzz target of the connections' receive paths, fed through real socket pairs: the UI thread's
// message connection (with a callback that re-enters the receive while frames are still held) and
// the quote connection's socket (plain, or switched to compression with the rest deflated or raw,
// under a small received-queue bound that makes it hold input back and resume).
#include <QCoreApplication>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FrontEnd/Zari/comms/BaseSocket.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "msg/base/BaseMsg.h"

namespace {

// Input layout: byte 0 chooses the path and its options, byte 1 the size of the pieces the stream is
// written in, the rest is the stream.
constexpr std::uint8_t kQuotePath = 1;      // else the message connection
constexpr std::uint8_t kReenter = 2;        // message connection: the callback reads again
constexpr std::uint8_t kCompressed = 4;     // quote path: a compression switch comes first
constexpr std::uint8_t kRawAfterSwitch = 8; // quote path: what follows the switch is not deflated

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "fuzz_comms_receive";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void Drain(int fd) {
    char sink[65536];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
}

int Pending(int fd) {
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

// Writes what the socket takes now; gives the number of bytes written.
std::size_t WriteSome(int fd, const std::string& bytes, std::size_t at, std::size_t piece) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    const ssize_t w = ::send(fd, bytes.data() + at, n, MSG_DONTWAIT | MSG_NOSIGNAL);
    return w > 0 ? static_cast<std::size_t>(w) : 0;
}

struct Probe : CDataSocket {
    Probe() : CDataSocket(nullptr, false, true) {}
    using CDataSocket::OnReceive;
};

void RunDataSocket(const std::string& stream, std::size_t piece, bool reenter) {
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return;
    auto sock = std::make_unique<Probe>();
    if (!sock->Attach(tvl::net::Socket(sv[0]))) {
        ::close(sv[1]);
        return;
    }
    std::size_t at = 0;
    int depth = 0;
    Probe* s = sock.get();
    s->OnMsgCallback = [&](CDataSocket*, CBaseMsg* m) {
        std::unique_ptr<CBaseMsg> own(m);
        // Re-enter as a modal box's event loop would: more bytes arrive and the socket is read again.
        if (reenter && depth < 4) {
            ++depth;
            at += WriteSome(sv[1], stream, at, piece);
            s->OnReceive();
            --depth;
        }
    };
    s->OnCloseCallback = [](CDataSocket*, const char*) {};
    s->OnErrorCallback = [](CDataSocket*, const char*) {};
    for (int rounds = 0; s->State != SocketStates::Bad && rounds < 10000; ++rounds) {
        if (at < stream.size()) at += WriteSome(sv[1], stream, at, piece);
        if (Pending(sv[0]) == 0) {
            if (at >= stream.size()) break;
            continue;
        }
        s->OnReceive();
        Drain(sv[1]);
    }
    sock.reset();
    ::close(sv[1]);
}

// One connected loopback TCP pair (the quote socket sets TCP options a local pair refuses).
bool TcpPair(int& client, int& server) {
    static int listener = -1;
    static sockaddr_in addr{};
    if (listener < 0) {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof addr;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &n) != 0)
            std::abort();
    }
    client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(client);
        return false;
    }
    server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    return server >= 0;
}

std::string Deflate(const std::string& bytes) {
    z_stream zs{};
    deflateInit(&zs, Z_DEFAULT_COMPRESSION);
    std::string out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_SYNC_FLUSH);
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
    return out;
}

void RunQuoteSocket(std::string stream, std::size_t piece, std::uint8_t flags) {
    if (flags & kCompressed) {
        const std::string on = "1=000011~2=0170~12=1~543=1~";
        stream = on + ((flags & kRawAfterSwitch) ? stream : Deflate(stream));
    }
    int client = -1, server = -1;
    if (!TcpPair(client, server)) return;
    CReceivedMsgQueue queue;
    CSocketThread owner(nullptr, queue);
    owner.SetReceiveLimits(64, 1 << 16);
    CBaseSocket sock(&owner);
    tvl::net::Endpoint peer;
    if (!sock.AttachAccepted(client, &peer)) {
        ::close(client);
        ::close(server);
        return;
    }
    std::size_t at = 0;
    CBaseSocket::RecvResult r = CBaseSocket::RecvResult::Ok;
    for (int rounds = 0; r == CBaseSocket::RecvResult::Ok && rounds < 10000; ++rounds) {
        if (at < stream.size()) at += WriteSome(server, stream, at, piece);
        // The UI takes some messages out; held-back input then goes on without a read.
        for (int i = 0; i < 16 && queue.TakeHead(); ++i) {
        }
        if (sock.HeldBack()) {
            r = sock.Resume();
            continue;
        }
        if (Pending(client) == 0) {
            if (at >= stream.size()) break;
            continue;
        }
        r = sock.Receive();
        Drain(server);
    }
    queue.Clear();
    ::close(server);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    App();
    const std::uint8_t flags = data[0];
    const std::size_t piece = 1 + data[1] * 64u;
    const std::string stream(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (flags & kQuotePath)
        RunQuoteSocket(stream, piece, flags);
    else
        RunDataSocket(stream, piece, (flags & kReenter) != 0);
    QCoreApplication::processEvents();
    return 0;
}
