// A relay between Zari and the order server on 127.0.0.1 that keeps what Zari wrote, so a session
// test can see the frames that reached the wire (the logout at the end of the day, say).
#pragma once
#include <QObject>
#include <QTcpServer>

#include <memory>
#include <string>
#include <vector>

class QTcpSocket;

namespace tvltest {

class WireTap : public QObject {
public:
    // Relays every connection made to Port() (0 when no port was free) to the server port on 127.0.0.1.
    explicit WireTap(int serverPort);
    ~WireTap() override;
    int Port() const;
    // The message types of the whole frames Zari sent so far, in order, over every connection.
    std::vector<int> SentTypes() const;
    // The bodies of the frames of one type Zari sent, in order.
    std::vector<std::string> SentBodies(int msgType) const;
    // Whether every relayed connection has been closed by Zari's side.
    bool AllClosedByClient() const;
    int Connections() const;

private:
    struct Link;
    void OnConnection();
    int serverPort_;
    QTcpServer listener_;
    std::vector<std::unique_ptr<Link>> links_;
};

} // namespace tvltest
