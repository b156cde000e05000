// The satellites' link to Zari: the token taken from the environment, the synchronous connect of
// the link socket and the identification that carries the token.
#include "FrontEnd/Satellite/SatelliteLink.h"

#include <cstdlib>

#include "platform/core/TakeEnv.h"
#include <unistd.h>

#include "msg/control/IdentifyMsg.h"

namespace tvl::satellite {

std::string TakeSatelliteToken() {
    // Wiped from the environment as well as removed, so /proc/<pid>/environ no longer shows it.
    return tvl::TakeEnv(kSatelliteTokenEnv).value_or(std::string());
}

std::unique_ptr<CDataSocket> OpenLink(QObject* owner, const std::string& host, int port,
                                      CDataSocket::MsgCallback onMessage) {
    auto s = std::make_unique<CDataSocket>(owner, false, false);
    if (!s->Create()) return nullptr;
    s->PeerHostName = host;
    s->PeerHostPort = port;
    s->State = SocketStates::ConnectPending;
    s->TrackRecvTime = false;
    s->OnMsgCallback = std::move(onMessage);
    if (!s->SyncConnect(host, port)) return nullptr;
    return s;
}

bool SendIdentify(CDataSocket& s, const std::string& pid, int processType, const std::string& token) {
    CIdentifyMsg id;
    id.Pid = pid;
    id.ProcessType = processType;
    id.ThreadId = CDataSocket::GetThreadId();
    char host[81] = {};
    gethostname(host, 80);
    id.LocalHostName = host;
    id.LocalIp = s.LocalIp;
    id.LocalPort = s.LocalPort;
    id.QuoteId = token;
    return s.Send(id, false);
}

}  // namespace tvl::satellite
