// The order connection relayed through the test: bytes pass both ways unchanged, and what Zari
// sent is kept and cut into frames by the program's own frame header reader.
#include "tests/session/WireTap.h"

#include "FrontEnd/Zari/comms/FrameHeader.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <random>

namespace tvltest {

struct WireTap::Link {
    QTcpSocket* client = nullptr;
    QTcpSocket server;
    std::string sent;      // every byte Zari wrote on this connection
    std::string toServer;  // what waits for the server's connection to open
    bool clientClosed = false;
};

WireTap::WireTap(int serverPort) : serverPort_(serverPort)
{
    // Zari takes ports from 19050 up for encrypted ones: the relay listens on a plain port below
    // the test servers' band.
    std::random_device rd;
    std::uniform_int_distribution<int> port(10000, 11999);
    for (int tries = 0; tries < 50 && !listener_.isListening(); ++tries)
        listener_.listen(QHostAddress::LocalHost, static_cast<quint16>(port(rd)));
    QObject::connect(&listener_, &QTcpServer::newConnection, this, [this] { OnConnection(); });
}

WireTap::~WireTap()
{
    for (auto& l : links_) {
        if (l->client)
            l->client->disconnect();
        l->server.disconnect();
    }
}

int WireTap::Port() const { return listener_.serverPort(); }

int WireTap::Connections() const { return static_cast<int>(links_.size()); }

void WireTap::OnConnection()
{
    while (QTcpSocket* c = listener_.nextPendingConnection()) {
        auto link = std::make_unique<Link>();
        Link* l = link.get();
        l->client = c;
        links_.push_back(std::move(link));
        QObject::connect(c, &QTcpSocket::readyRead, this, [l] {
            const QByteArray bytes = l->client->readAll();
            l->sent.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (l->server.state() == QAbstractSocket::ConnectedState)
                l->server.write(bytes);
            else
                l->toServer.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
        QObject::connect(c, &QTcpSocket::disconnected, this, [l] {
            l->clientClosed = true;
            l->server.disconnectFromHost();
        });
        QObject::connect(&l->server, &QTcpSocket::connected, this, [l] {
            if (!l->toServer.empty())
                l->server.write(l->toServer.data(), static_cast<qint64>(l->toServer.size()));
            l->toServer.clear();
        });
        QObject::connect(&l->server, &QTcpSocket::readyRead, this, [l] {
            if (l->client)
                l->client->write(l->server.readAll());
        });
        QObject::connect(&l->server, &QTcpSocket::disconnected, this, [l] {
            if (l->client)
                l->client->disconnectFromHost();
        });
        l->server.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(serverPort_));
    }
}

namespace {

// Calls fn(type, body) for every whole frame of a stream.
template <class Fn>
void EachFrame(const std::string& stream, Fn fn)
{
    std::size_t at = 0;
    while (at < stream.size()) {
        const tvl::comms::FrameHeader h = tvl::comms::PeekFrame(stream.data() + at, stream.size() - at);
        if (h.status != tvl::comms::FrameStatus::Ready || h.frameLen <= 0)
            return;
        fn(h.msgType, stream.substr(at + h.bodyOffset, static_cast<std::size_t>(h.bodyLen)));
        at += static_cast<std::size_t>(h.frameLen);
    }
}

} // namespace

std::vector<int> WireTap::SentTypes() const
{
    std::vector<int> types;
    for (const auto& l : links_)
        EachFrame(l->sent, [&](int type, const std::string&) { types.push_back(type); });
    return types;
}

std::vector<std::string> WireTap::SentBodies(int msgType) const
{
    std::vector<std::string> bodies;
    for (const auto& l : links_)
        EachFrame(l->sent, [&](int type, const std::string& body) {
            if (type == msgType)
                bodies.push_back(body);
        });
    return bodies;
}

bool WireTap::AllClosedByClient() const
{
    for (const auto& l : links_)
        if (!l->clientClosed)
            return false;
    return true;
}

} // namespace tvltest
