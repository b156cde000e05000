// The connection test fixtures.
#include "tests/FrontEnd/Zari/comms/CommsTestSupport.h"

#include <QCoreApplication>
#include <QThread>
#include <poll.h>
#include <zlib.h>

#include "FrontEnd/Zari/comms/ConnectionMessages.h"
#include "platform/core/Format.h"
#include "platform/ui/WindowMessage.h"
#include "tests/platform/net/NetTestUtil.h"

namespace commstest {

bool Recorder::event(QEvent* e) {
    const WindowMessageEvent* m = WindowMessageEvent::From(e);
    if (!m) return QObject::event(e);
    posted.push_back({m->message(), m->wParam(), m->lParam()});
    if (m->message() == tvl::comms::kMsgReceived && m->lParam() != 0)
        msgs.emplace_back(reinterpret_cast<CBaseMsg*>(m->lParam()));
    return true;
}

int Recorder::Count(unsigned msg) const {
    int n = 0;
    for (const Posted& p : posted) n += p.msg == msg;
    return n;
}

bool PumpUntil(const std::function<bool()>& pred, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
}

Peer::Peer() { listener_ = tvltest::ListenLoopback(port_); }

bool Peer::Accept() {
    pollfd p{listener_.Fd(), POLLIN, 0};
    if (::poll(&p, 1, 3000) != 1) return false;
    conn_ = tvl::net::Socket::Accept(listener_.Fd(), nullptr);
    return conn_.Valid();
}

void Peer::Write(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto r = conn_.Write(bytes.data() + done, bytes.size() - done);
        if (r.n > 0) {
            done += static_cast<std::size_t>(r.n);
        } else {
            pollfd p{conn_.Fd(), POLLOUT, 0};
            ::poll(&p, 1, 100);
            QCoreApplication::processEvents();
        }
    }
}

std::string Peer::Read(std::size_t want, int ms) {
    std::string got;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (got.size() < want && std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        pollfd p{conn_.Fd(), POLLIN, 0};
        if (::poll(&p, 1, 5) != 1) continue;
        char buf[65536];
        auto r = conn_.Read(buf, sizeof buf);
        if (r.n <= 0) break;
        got.append(buf, static_cast<std::size_t>(r.n));
    }
    return got;
}

std::string TextFrame(int type, const std::string& body) {
    return Format("%d=%06d~%d=%04d~", 1, static_cast<int>(body.size()), 2, type) + body;
}

std::string TextFrameOfBodyLen(int type, const std::string& object, int bodyLen) {
    std::string body = "3=" + object + "~12=1~";
    int pad = bodyLen - static_cast<int>(body.size()) - 4;  // "58=" and "~"
    if (pad >= 0) body += "58=" + std::string(static_cast<std::size_t>(pad), 'p') + "~";
    return TextFrame(type, body);
}

std::string CompactFrame(int type, const std::string& body) {
    std::string f = "2";
    f += static_cast<char>(body.size());
    f += static_cast<char>(type);
    return f + body;
}

struct Deflater::Impl {
    z_stream zs{};
};

Deflater::Deflater() : impl_(new Impl) { deflateInit(&impl_->zs, Z_DEFAULT_COMPRESSION); }
Deflater::~Deflater() { deflateEnd(&impl_->zs); }

std::string Deflater::operator()(const std::string& bytes) {
    z_stream& zs = impl_->zs;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    do {
        unsigned char buf[65536];
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        deflate(&zs, Z_SYNC_FLUSH);
        out.append(reinterpret_cast<char*>(buf), sizeof buf - zs.avail_out);
    } while (zs.avail_out == 0);
    return out;
}

}  // namespace commstest
