// CDdeEngine: the DDE server's engine behind the "TVLDDE" service: conversations and links, the
// control words and record requests, and the quote, alert and position values sent to the links.
#pragma once
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FrontEnd/TvlDde/Links.h"
#include "FrontEnd/TvlDde/QuoteValues.h"
#include "FrontEnd/TvlDde/SnapshotStore.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Position.h"
#include "platform/dde/DdeHandler.h"

namespace tvldde {

// The monitor's indicators, by the control id each flashes.
inline constexpr int kFlashDone = 1005;
inline constexpr int kFlashRequestAll = 1006;
inline constexpr int kFlashRequestNew = 1007;
inline constexpr int kFlashRequestCheck = 1010;
inline constexpr int kFlashNewPositions = 1011;

// The engine's private messages, posted to itself.
inline constexpr int kMsgRefreshPositions = 1025;
inline constexpr int kMsgRequestPendingQuotes = 1026;

// What the engine needs of the program around it (the window, the link to Zari, the bus).
struct EngineHost {
    std::function<bool(const std::string& topic, const std::string& item)> PostAdvise;
    std::function<void(const std::string& symbol, bool registering)> SubscribeQuote;
    std::function<void(std::vector<std::string>& symbols)> RequestQuotes;    // empties the list
    std::function<void(std::vector<std::string>& symbols)> RequestMdxLists;  // empties the list
    std::function<void()> RequestPositions;
    std::function<void(int msg)> PostMessage;
    // Serves the events waiting now (or waits briefly for one): the record request's wait.
    std::function<void()> PumpEvents;
    std::function<void(const std::string&)> AddDebugText;
    // A control word arrived: the monitor's indicator with this control id flashes (when one is open).
    std::function<void(int indicator)> Flash;
    std::function<void(const std::string&)> ShowError;
    // A line for the program's log (what was given up under a bound).
    std::function<void(const std::string&)> Log;
};

class CDdeEngine : public tvl::dde::DdeServerHandler {
public:
    explicit CDdeEngine(EngineHost host, bool mgr = false);
    ~CDdeEngine() override;

    // DDE transactions.
    bool OnConnect(const std::string& topic) override;
    void OnConnectConfirm(tvl::dde::Conv conv, const std::string& topic) override;
    void OnDisconnect(tvl::dde::Conv conv) override;
    bool OnAdviseStart(tvl::dde::Conv conv, const std::string& topic, const std::string& item, unsigned format) override;
    std::optional<std::string> OnAdviseRequest(tvl::dde::Conv conv, const std::string& topic, const std::string& item,
                                               unsigned format) override;
    void OnAdviseStop(tvl::dde::Conv conv, const std::string& topic, const std::string& item) override;
    std::optional<std::string> OnRequest(tvl::dde::Conv conv, const std::string& topic, const std::string& item,
                                         unsigned format) override;
    unsigned OnPoke(tvl::dde::Conv conv, const std::string& topic, const std::string& item,
                    const std::string& data) override;

    // The engine's own messages.
    void OnMessage(int msg);
    void OnRequestPendingQuotes();
    // The quote servers came back knowing nothing: every symbol the spreadsheets hold is asked again.
    void ResubscribeAll();
    void OnRefreshPositions();

    // Data from Zari.
    void OnQuoteRply(const std::vector<QuoteItemIn>& items);
    void OnQuoteMsg(const QuoteChangeIn& quote);
    void OnAlertMsg(const AlertIn& alert);
    void OnMdxListRply(const std::vector<AlertIn>& entries);
    void OnPositionRply(const std::vector<CPositionItem>& items);
    void OnPositionMsg(const CPositionItem& position);
    void UpdatePositionLinks(const CPositionItem& position);
    void UpdateQuotePositions(const QuoteChangeIn& quote);
    double UnrealizedPnl(double close, const CPosGroup& group) const;

    // Stores kept from Zari.
    void ClearAccountMap() { accounts_.clear(); }
    void SetAccount(const CAcctItem& acct) { accounts_[acct.Acct] = acct; }
    CAcctItem* FindAccount(const std::string& acct);
    CStationCfg& StationCfg() { return stationCfg_; }
    void SetPrePostTrades(bool on) { prePostTrades_ = on; }
    bool PrePostTrades() const { return prePostTrades_; }
    // Resets the position-list state before positions are requested.
    void ResetPositionList() { positionListState_ = 0; }

    // Value posting (every value source goes through these).
    bool PostValue(bool quoteTopic, Item* item, double value, bool send = true);
    void PostFundamentalValue(CQuoteGroup& g, Item* item);
    bool PostText(bool quoteTopic, Item* item, const std::string& text, bool send = true);
    // Sends the link an empty value (once, until it gets a value again).
    bool PostEmpty(bool quoteTopic, Item* item);

    CLinks* FindConversation(tvl::dde::Conv conv) const;
    bool IsSymbolLinked(const std::string& symbol) const;
    void SubscribeSymbol(const std::string& symbol, bool registering);

    // For the windows and tests.
    const std::vector<std::unique_ptr<CLinks>>& Conversations() const { return convs_; }
    const std::map<std::string, std::string>& PendingSymbols() const { return pendingSymbols_; }
    // Asks for a snapshot waiting (a symbol asked twice counted twice), and snapshots kept.
    std::size_t PendingSnapshotCount() const { return snapshots_.PendingCount(); }
    std::size_t ReceivedSnapshotCount() const { return snapshots_.ReceivedCount(); }
    int PositionListState() const { return positionListState_; }
    const std::string& PositionListText() const { return positionListText_; }
    const std::list<CPositionItem>& StoredPositions() const { return storedPositions_; }
    std::size_t NewPositionCount() const { return newPositions_.size(); }
    void SetRecordTimeout(std::chrono::milliseconds t) { recordTimeout_ = t; }

private:
    std::optional<std::string> RecordRequest(CLinks& links, const std::string& name);
    void SendStoredValues(CQuoteGroup& g);
    void SendReplyValues(CQuoteGroup& g, const QuoteItemIn& item, double price, bool hasPrice);
    void SendQuoteMsgValues(CQuoteGroup& g, const QuoteChangeIn& q, bool hasLast, bool carriesOpen, bool volChanged);
    void StoreReplyValues(CQuoteGroup& g, const QuoteItemIn& item, double price, bool hasPrice);
    double PriceOf(const QuoteItemIn& item) const;
    void SetEntitlement(int entitlement);
    bool ApplyPosition(CLinks& links, const CPositionItem& p);
    void SendPositionLinks(CQuoteGroup& g, CPosGroup& pg, const CPositionItem& p, double unreal);
    void AddNewPosition(const CPositionItem& p);
    void PostPercent(Item* item, double last, double close);
    bool Allowed(bool quoteTopic, int type) const;
    void Advise(bool quoteTopic, const Item& item);
    void FlashIndicator(int indicator);
    void LogDropped(std::size_t count, const char* what);
    static std::string FormatQuoteRecord(const CQuoteGroup& g);

    EngineHost host_;
    std::vector<std::unique_ptr<CLinks>> convs_;
    std::map<std::string, std::string> pendingSymbols_;
    // Pending and received snapshots, by symbol (under pendingLock_ and receivedLock_ as before).
    CSnapshotStore snapshots_;
    std::recursive_mutex pendingLock_, receivedLock_, recordLock_;
    int positionListState_ = 1;
    std::string positionListText_;
    std::list<CPositionItem> storedPositions_;
    std::list<CPositionItem> newPositions_;
    std::map<std::string, CAcctItem> accounts_;
    CStationCfg stationCfg_;
    bool quotePermitted_ = true;
    bool bidAskPermitted_ = true;
    bool prePostTrades_ = false;
    std::chrono::milliseconds recordTimeout_{4000};
    bool recordWaiting_ = false;  // a record request waits for its snapshot
};

}  // namespace tvldde
