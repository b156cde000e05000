// The link of a satellite program (a quote bridge, the DDE server) back to Zari: the one-time token
// Zari hands over in the environment, the link socket's connect, and the identification.
#pragma once
// The enumeration headers come before any Qt header: their tables use names Qt defines as macros.
#include "FrontEnd/Zari/comms/DataSocket.h"

#include <memory>
#include <string>

namespace tvl::satellite {

// Zari puts the token here for the satellite it starts; a link whose first message (the
// identification) does not carry it in its QuoteId field is closed by Zari.
inline constexpr const char* kSatelliteTokenEnv = "TVL_SATELLITE_TOKEN";

// Reads the token and removes it from the environment, so that no child of the satellite sees it.
std::string TakeSatelliteToken();

// Makes the link socket (notify-send and ping echo off, state ConnectPending, peer host and port,
// the message callback) and connects it synchronously; null when that fails.
std::unique_ptr<CDataSocket> OpenLink(QObject* owner, const std::string& host, int port,
                                      CDataSocket::MsgCallback onMessage);

// Sends the satellite's identification: station, process type, thread, host name, the link's local
// address and the token.
bool SendIdentify(CDataSocket& link, const std::string& pid, int processType, const std::string& token);

}  // namespace tvl::satellite
