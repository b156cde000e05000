// The recording request paths of the subscription tests.
#include "tests/FrontEnd/Zari/subscriptions/SubsFakes.h"

#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

namespace substest {
namespace {

// The comma goes in only once something has been written, so {"ABC@E", "XYZ@E"} gives
// "ABC@E,XYZ@E" and an empty list gives "".
std::string Join(const std::vector<std::string>& items)
{
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : ",") + s;
    return out;
}

// Pairs types and objects by index as "type:object". A type without a matching object still shows,
// with nothing after its colon, rather than reading past the shorter list. The "reg " prefix
// appears only for a subscription, so an unsubscription starts straight with its numbers.
std::string Registration(const CRegisterMsg& msg)
{
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < msg.RegisterMsgTypes.size(); ++i)
        parts.push_back(std::to_string(static_cast<int>(msg.RegisterMsgTypes[i])) + ":" +
                        (i < msg.RegisterObjects.size() ? msg.RegisterObjects[i] : std::string()));
    return (msg.Registering ? "reg " : "") + Join(parts);
}

} // namespace

void FakeUpstream::SendWindowQuoteRequest(CQuoteRqstMsg& rqst, CRegBase&)
{
    // The plus sign marks a subscription; a plain "quote " is an unsubscription.
    log.push_back(std::string(rqst.Registering ? "quote+ " : "quote ") + Join(rqst.SymList) + " L" +
                  std::to_string(rqst.Level));
}

void FakeUpstream::SendWindowBookRequest(CBookRqstMsg& rqst, MsgTypes type, CRegBase&)
{
    // The trailing number is the Registering value, so "r0" ends an unsubscription.
    log.push_back("book" + std::to_string(static_cast<int>(type)) + " " + rqst.Sym + " " + rqst.Origin + " " +
                  rqst.Object + " r" + std::to_string(rqst.Registering));
}

void FakeUpstream::SendScannerRequest(CScannerRqstMsg& rqst, CRegBase&)
{
    log.push_back("scanner r" + std::to_string(rqst.Registering));
}

void FakeUpstream::SendToQuoteServer(CBaseMsg& msg, const std::string& object)
{
    // The cast is unchecked: callers must hand over a CRegisterMsg, here and in the two methods
    // below.
    log.push_back("quoteserver " + object + " " + Registration(static_cast<CRegisterMsg&>(msg)));
}

void FakeUpstream::SendToAllQuoteServers(CBaseMsg& msg)
{
    log.push_back("allquoteservers " + Registration(static_cast<CRegisterMsg&>(msg)));
}

void FakeUpstream::SendToServer(CBaseMsg& msg) { log.push_back("server " + Registration(static_cast<CRegisterMsg&>(msg))); }

void FakeUpstream::HandleClientQuoteRequest(CQuoteRqstMsg& rqst, CRegConnection&)
{
    log.push_back(std::string(rqst.Registering ? "client-quote+ " : "client-quote ") + Join(rqst.SymList));
}

} // namespace substest
