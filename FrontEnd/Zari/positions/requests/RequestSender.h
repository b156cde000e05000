// The small door through which the position windows' dialogs reach the order server: whether the
// order connection exists, the source stamp of a request, and the send with the owner as source.
#pragma once
#include <cstdint>
#include <string>

class CBaseMsg;

namespace tvl::positions {

// What the order connection stamps on a request (host name and address of this station).
struct SourceStamp {
    std::string hostName;
    std::string ip;
};

class IPositionRequestSender {
public:
    virtual ~IPositionRequestSender() = default;
    virtual bool HasOrderConnection() const = 0;
    // Stamps the request with the order connection's source information and returns it.
    virtual SourceStamp StampSource(CBaseMsg& msg) = 0;
    // Sends the request; its SourceThreadId already names the owner the answer returns to.
    virtual bool SendToServer(CBaseMsg& msg) = 0;
    // The trader id, and in manager mode the application's origin id.
    virtual std::string TraderId() const = 0;
    virtual std::string OriginId() const { return TraderId(); }
    virtual bool ManagerMode() const { return false; }
    // The server time as "%Y%m%d%H%M%S".
    virtual std::string ServerTimeStamp() const = 0;
};

} // namespace tvl::positions
