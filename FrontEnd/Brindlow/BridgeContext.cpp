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


}  // namespace brindlow
