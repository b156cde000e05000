// The handlers' shared state: the symbol map, the ids of chart requests and the sends to Zari.
#include "FrontEnd/Brindlow/BridgeContext.h"

#include <cstdint>

#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace brindlow {

CBridgeContext::CBridgeContext() { baseSymbols.reserve(10007); }

std::shared_ptr<infolink::IFactory> CBridgeContext::Factory() {
    if (!root) throw infolink::CInfoLinkError("IInfoLink", "Factory");
    auto f = root->Factory();
    if (!f) throw infolink::CInfoLinkError("IInfoLink", "Factory");
    return f;
}

void CBridgeContext::SetCurrent(const std::string& serviceSymbol) {
    currentService = serviceSymbol;
    auto it = baseSymbols.find(serviceSymbol);
    currentZari = it == baseSymbols.end() ? serviceSymbol : it->second;
}

bool CBridgeContext::SendText(CBaseMsg& msg, bool reportErrors) {
    if (!SendBytes) return false;
    std::string text;
    if (!msg.TvlEncode(text)) return false;
    if (!text.empty() && text[0] == ' ' && !msg.TvlFinalEncode(text)) return false;
    return SendBytes(text.data(), static_cast<int>(text.size()), reportErrors);
}

bool CBridgeContext::SendCompact(CQuoteMsg& msg) {
    if (!SendBytes) return false;
    std::uint8_t buf[1024];
    const int n = msg.TvlEncode2(buf, sizeof buf);
    if (n <= 0) return false;
    return SendBytes(reinterpret_cast<const char*>(buf), n, true);
}

int CBridgeContext::NextChartId() {
    chartRequestId = chartRequestId < 999999 && chartRequestId >= 0 ? chartRequestId + 1 : 1;
    return chartRequestId;
}

std::unique_ptr<CQuoteRqstMsg> CopyQuoteRequest(const CQuoteRqstMsg& rq) {
    auto c = std::make_unique<CQuoteRqstMsg>();
    c->Object = rq.Object;
    c->SourceHostName = rq.SourceHostName;
    c->SourceIp = rq.SourceIp;
    c->SourcePort = rq.SourcePort;
    c->SourceThreadId = rq.SourceThreadId;
    c->DestHostName = rq.DestHostName;
    c->DestIp = rq.DestIp;
    c->DestPort = rq.DestPort;
    c->DestThreadId = rq.DestThreadId;
    c->Instrument = rq.Instrument;
    c->RqstId = rq.RqstId;
    c->Market = rq.Market;
    c->Level = rq.Level;
    c->Registering = rq.Registering;
    c->SnapQuote = rq.SnapQuote;
    c->TimeSalesType = rq.TimeSalesType;
    c->RecordCnt = rq.RecordCnt;
    c->RqstFields = rq.RqstFields;
    c->FundamentalData = rq.FundamentalData;
    c->Time = rq.Time;
    c->RqstType = rq.RqstType;
    c->SpecialInst = rq.SpecialInst;
    c->LongTime = rq.LongTime;
    c->Registration = rq.Registration;
    c->Id = rq.Id;
    return c;
}

}  // namespace brindlow
