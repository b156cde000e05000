// IAxMaintHost: what the order maintenance, application and account-maintenance objects read and
// send through the running program: the cache, the trader's session and the order connection.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CBaseCache;
class CAcctItem;
class CAcctMaintRqstMsg;
class CNewMailMsg;

namespace tvl::automation {

class IAxMaintHost {
public:
    virtual ~IAxMaintHost() = default;

    // The client cache; null before the program has one.
    virtual CBaseCache* Cache() = 0;
    virtual bool IsApiEnabled() const = 0;
    // An order-server connection object exists (it may still be logging in).
    virtual bool HasOrderConnection() const = 0;
    // The station type character of the login reply ('T' may not send requests).
    virtual char StationType() const = 0;
    // Entitlement word 1 to 4 of the login reply.
    virtual std::uint32_t Entitlement(int word) const = 0;
    virtual bool AllowAcctMaint() const = 0;
    virtual std::string TraderId() const = 0;
    // Permission bit 0x1000000: executing broker and contra party may be passed on.
    virtual bool CounterPartyVisible() const = 0;
    // A date of 8 or 14 characters as the user's short date.
    virtual std::string ShortDate(const std::string& date) const = 0;

    // The symbol of a root and class as the windows write it ("*" and 0 give the root).
    virtual std::string JoinSymbol(const std::string& root, char cls) const = 0;
    // Posts the symbol to the windows of the link group (main-window message 1126); false when
    // there is no main window.
    virtual bool PostLinkedSymbol(int group, const std::string& symbol) = 0;
    // Seconds since the epoch now, and the server's offset from it.
    virtual std::int64_t NowSeconds() const = 0;
    virtual std::int64_t ServerTimeOffset() const = 0;
    // The destination names of the destination list, in list order (repeats and "*" included).
    virtual std::vector<std::string> DestinationNames() const = 0;
    // The station lists by name, in the cache map's order.
    virtual std::vector<std::pair<std::string, std::vector<std::string>>> StationLists() const = 0;

    // Every setting of the account item copied into the request.
    virtual void FillAcctMaint(CAcctMaintRqstMsg& request, const CAcctItem& account) const = 0;
    // Stamp the connection's source, SourceThreadId 0, the originator fields, and send; false when
    // the connection is gone (nothing sent).
    virtual bool SendAcctMaint(CAcctMaintRqstMsg& request) = 0;
    virtual bool SendMail(CNewMailMsg& mail) = 0;
};

} // namespace tvl::automation
