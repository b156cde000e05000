// CBridgeContext: what the bridge's three handlers share: the log, the service's root object, the
// map from service symbol back to Zari symbol, the symbols of the event in hand, the chart request
// counter, and the way out to Zari (dropped while there is no link).
#pragma once
#include "FrontEnd/Satellite/RequestCopy.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "FrontEnd/Brindlow/InfoLink.h"
#include "FrontEnd/Satellite/DayLog.h"

class CBaseMsg;
class CQuoteMsg;
class CQuoteRqstMsg;

namespace brindlow {

class CBridgeContext {
public:
    CBridgeContext();

    // One line of the day log.
    void Log(const std::string& text) { log.Write(text); }

    // The service's factory; an error when there is no root object or it has no factory.
    std::shared_ptr<infolink::IFactory> Factory();

    // Sets the symbols of the event in hand: the service symbol and the Zari symbol it was asked
    // under (the service symbol itself when no request produced it).
    void SetCurrent(const std::string& serviceSymbol);

    // A message in its text form; false (and nothing sent) without a link.
    bool SendText(CBaseMsg& msg, bool reportErrors);
    // A quote update in its compact form, built in a 1024-byte buffer; false without a link.
    bool SendCompact(CQuoteMsg& msg);

    // The next chart request id: 1 to 999999, then 1 again.
    int NextChartId();

    tvl::satellite::CDayLog log{4095};
    infolink::IInfoLink* root = nullptr;
    std::unordered_map<std::string, std::string> baseSymbols;
    std::string currentService;
    std::string currentZari;
    int chartRequestId = 0;

    // The link to Zari: a frame to send (false or unset when there is no link).
    std::function<bool(const char* bytes, int length, bool reportErrors)> SendBytes;
};

// A request copy for keeping: the received message's routing and the request's own fields, not
// its symbol list.
using tvl::satellite::CopyQuoteRequest;

// Runs one operation on the service; a failing call is logged and abandons only that operation.
template <class F> void Guarded(CBridgeContext& ctx, F&& operation) {
    try {
        operation();
    } catch (const infolink::CInfoLinkError& e) {
        ctx.Log(std::string("ERROR: ") + e.what());
    }
}

}  // namespace brindlow
