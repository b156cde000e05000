// The window messages the connections post to their owner (wParam is always the connection).
#pragma once
#include "platform/ui/WindowMessage.h"

namespace tvl::comms {

constexpr unsigned kMsgConnected = WM_APP;       // lParam: error code (0 success; -1 quote connect failed)
constexpr unsigned kMsgReceived = WM_APP + 1;    // lParam: CBaseMsg* (message connection) or 0 (queued)
constexpr unsigned kMsgClosed = WM_APP + 2;      // lParam: null or a static text
constexpr unsigned kMsgError = WM_APP + 3;       // lParam: a static text, or 0 from a quote connection
constexpr unsigned kMsgWritable = WM_APP + 0x0E; // lParam: error code; only with the notify-send flag

// The time a connect, and a TLS handshake on the UI thread, may take: the login's connect watchdog.
constexpr int kConnectTimeoutMs = 6000;

}  // namespace tvl::comms
