// CTVLQuote: an add-on's quote object: quote, depth, news and scanner subscriptions, the process-wide
// quote and alert switches, and the quotes it pushes into the workstation with the caller key. Free
// of Qt; every method runs on the UI thread.
#pragma once
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"
#include "msg/marketdata/quote/QuoteMsg.h"

#include <functional>
#include <memory>
#include <string>

namespace tvl::automation {

// The depth request record of RequestDepth: symbol, register, full depth, one flag not read, then
// the book flags in the order BATS, ATTN, NOCI, NYSE, AMEX.
struct AxDepthRequest {
    std::string Sym;
    bool Register = false;
    bool FullDepth = false;
    bool Unused = false;
    bool Bats = false, Attn = false, Noci = false, Nyse = false, Amex = false;
};

class CTVLQuote {
public:
    // throttled: runs a subscription request through the book and quote objects' throttle.
    CTVLQuote(ObjectId id, CAxMarketData& data, std::function<void(std::function<void()>)> throttled);
    // The final release: every subscription goes (unless the workstation is closing).
    ~CTVLQuote();
    CTVLQuote(const CTVLQuote&) = delete;
    CTVLQuote& operator=(const CTVLQuote&) = delete;

    ObjectId Id() const { return id_; }

    int RegisterQuote(const std::string& sym, const std::string& exch);
    int DeregisterQuote(const std::string& sym, const std::string& exch);
    int DeregisterAllQuotes();
    int RegisterQuoteRecord(const std::string& sym, const std::string& exch, bool reg, int id);
    int IsQuoteRegistered(const std::string& sym, const std::string& exch, bool& registered) const;
    int put_TradesOnly(bool on);
    int put_RegisteredAlerts(bool on);
    int put_AllAlerts(bool on);
    int SetAlertsNoLists(bool on, bool all);
    // The alert options record's three flags (the all and no-lists flags count only with the first).
    int SetAlertOptions(bool registered, bool all, bool noLists, const std::string& exchanges = {},
                        const std::string& kinds = "1,3,4");
    int put_News(bool on);
    int RegisterScanner(bool on);
    // 1 when market data is not permitted, the symbol is empty or over the symbol limit; else 0 at
    // once, the requests leaving through the request throttle (nothing leaves for an object that
    // has ended meanwhile).
    int RequestDepth(const AxDepthRequest& d);
    int get_PendingEvents(int& count) const;

    // The quote to send and its defaults.
    CQuoteMsg& QuoteToSend() { return quote_; }
    int DefaultQty = 0;
    std::string DefaultAcct, DefaultDest;
    int Identifier() const { return identifier_; }
    void SetIdentifier(int id);
    // Pushes the quote with the caller key: -15 when automation is off, -1 for a wrong key (the quote
    // to send is cleared either way), 0 when delivered. A null key is the caller's error.
    int SendQuote(const std::string& key, int& result);
    // The same from a record; its result code is kept (a refusal answers 1).
    int SendQuoteRecord(const std::string& key, const structTVLQuoteUpdate& record, int& result);

private:
    void ResetQuote();
    void SendAlertRequests(const std::string& exchanges = {}, const std::string& kinds = "1,3,4");
    void Post(int message, const std::string& sym, const std::string& exch, int id, bool throttle);
    void SendDepth(const AxDepthRequest& d);

    ObjectId id_;
    CAxMarketData& data_;
    std::function<void(std::function<void()>)> throttled_;
    CQuoteMsg quote_;
    int identifier_ = 0;
    // Gone with the object: a throttled request that outlives it sends nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace tvl::automation
