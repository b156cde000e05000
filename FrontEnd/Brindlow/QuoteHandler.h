// CQuoteHandler: the sink of the service's quote objects: one subscribed object per service symbol,
// requests waiting for the object's image, and every later change sent to Zari as compact updates;
// also the ten-level books that eleven markets publish as a level-2 quote record.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Brindlow/BridgeContext.h"

#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
class CQuoteMsg;
class CQuoteRplyMsg;

namespace brindlow {

class CQuoteHandler : public infolink::IQuoteEvents {
public:
    explicit CQuoteHandler(CBridgeContext& ctx);
    ~CQuoteHandler() override;

    // Starts (start set) or stops the monitoring of one service symbol for the request.
    void Monitor(const std::string& serviceSymbol, bool start, const CQuoteRqstMsg& request,
                 const std::string& zariSymbol);

    void OnError(long code, const std::string& text, infolink::IQuote* source) override;
    void OnDataImage(infolink::IQuote* quote) override;
    void OnDataUpdate(infolink::IQuote* quote) override;

    // Unsubscribes and closes every object, drops the waiting requests.
    void CloseAll();

    bool HasObject(const std::string& serviceSymbol) const { return quotes_.count(serviceSymbol) != 0; }
    std::size_t PendingCount(const std::string& serviceSymbol) const;

private:
    void StartMonitor(const std::string& s, const CQuoteRqstMsg& request, const std::string& zari);
    void StopMonitor(const std::string& s, const std::string& zari);
    void SendQuoteImage(infolink::IQuote& q, const CQuoteRqstMsg& request);
    void SendBookImage(infolink::IQuote& q, const CQuoteRqstMsg& request);
    void SendQuoteUpdate(infolink::IQuote& q, char kind, bool clearLast);
    void SendTradeAndQuoteUpdates(infolink::IQuote& q);
    void SendBookUpdate(infolink::IQuote& q);
    void SendBookLevel(infolink::IQuote& q, int level);

    CBridgeContext& ctx_;
    std::shared_ptr<infolink::IQuote> current_;
    bool tradeSeen_ = false;
    int updateVolume_ = -1;
    std::unordered_map<std::string, std::vector<std::unique_ptr<CQuoteRqstMsg>>> pending_;
    std::unordered_map<std::string, std::shared_ptr<infolink::IQuote>> quotes_;
    std::unordered_map<std::string, infolink::Cookie> cookies_;
    std::unordered_map<std::string, int> lastVolume_;
    std::unordered_map<std::string, double> lastPrice_;
};

// The reply to one waiting request, before its items: the request's fields, the Zari symbol as
// Underlying, items in their second compact form, addressed to the requester of a snapshot.
void FillReplyHeader(CQuoteRplyMsg& reply, const CQuoteRqstMsg& request, const std::string& zariSymbol);

}  // namespace brindlow
