// Reading the compression message (type 170) a quote server sends before it deflates the rest of
// its stream: whether it switches compression on.
#pragma once

class CBaseMsg;

namespace tvl::comms {

constexpr int kCompressionMsgType = 170;
constexpr int kPingMsgType = 1;
constexpr int kLogoutMsgType = 4;

// True when the received message is a compression message (CCompressionMsg) that decodes and whose
// CompressMsgs (tag 543) starts with '1'.
bool CompressionSwitchesOn(const CBaseMsg& msg);

}  // namespace tvl::comms
