// CBookHandler: the sink of the service's order books: one subscribed book per service symbol, the
// requests answered with all rows at the book's image, and every row change sent as a level-2 update.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Brindlow/BridgeContext.h"

#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace brindlow {

class CBookHandler : public infolink::IOrderBookEvents {
public:
    explicit CBookHandler(CBridgeContext& ctx);
    ~CBookHandler() override;

    // Starts (monitor set) or stops the book of one service symbol for the request.
    void Monitor(const std::string& serviceSymbol, bool monitor, const CQuoteRqstMsg& request,
                 const std::string& zariSymbol);

    void OnError(long code, const std::string& text, infolink::IOrderBook* source) override;
    void OnDataImage(infolink::IOrderBook* book) override;
    void OnAddRow(infolink::IOrderBook* book, long row) override;
    void OnUpdateRow(infolink::IOrderBook* book, long row) override;
    void OnDeletedRow(infolink::IOrderBook* book, long row) override;
    void OnMoveRow(infolink::IOrderBook* book, long from, long to) override;

    void DeletePendingRequests() { pending_.clear(); }
    // Unsubscribes and closes every book (without stopping it).
    void CloseAllBooks();

    bool HasBook(const std::string& serviceSymbol) const { return books_.count(serviceSymbol) != 0; }
    std::size_t PendingCount(const std::string& serviceSymbol) const;

private:
    void Start(const std::string& s, const CQuoteRqstMsg& request, const std::string& zari);
    void Stop(const std::string& s);
    void RowEvent(infolink::IOrderBook* book, long row, const char* eventName);
    void SendBookSnapshot(const CQuoteRqstMsg& request, infolink::IOrderBook& book);
    void SendBookRow(infolink::IOrderBook& book, long row);

    CBridgeContext& ctx_;
    std::shared_ptr<infolink::IOrderBook> current_;
    std::unordered_map<std::string, std::vector<std::unique_ptr<CQuoteRqstMsg>>> pending_;
    std::unordered_map<std::string, std::shared_ptr<infolink::IOrderBook>> books_;
    std::unordered_map<std::string, infolink::Cookie> cookies_;
};

}  // namespace brindlow
