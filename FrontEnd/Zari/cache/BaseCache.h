// CBaseCache: the single store of what the front end knows about the trading day — orders, trades,
// positions, accounts, books and the user's reference lists — with their data files.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FrontEnd/Zari/records/AlgoFixParams.h"
#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/cache/CacheHost.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "FrontEnd/Zari/cache/LevelTwoInfo.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/OpenOrderMap.h"
#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/records/PosRow.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/RssChannel.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Comm.h"
#include "msg/account/MarginTier.h"
#include "msg/account/Risk.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/symbol/SymItem.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/trades/TradeUpdateItem.h"
#include "platform/core/WordHash.h"

class CChartItem;
class COrderMsg;
class COrderUpdateMsg;
class COrderIdMsg;
class CGeneralEventMsg;
class CTradeUpdateMsg;
class CTradeListRplyMsg;
class CPositionRplyMsg;
class CAcctRplyMsg;
class CAcctMaintRqstMsg;
class CFuturesSymListRplyMsg;
class CBookRplyMsg;
class CBookUpdateMsg;
class CRegisterMsg;
class CGeneralMsg;
class CAckMsg;
class COrderListRplyMsg;
class CAlert2Msg;
class CMdx2Item;
class CMdxListRply2Msg;
class CSymInfoRplyMsg;
class CQuoteMsg;
class CQuoteRplyMsg;
class CQuoteRqstMsg;

// The cancel bookkeeping of one live order: whether the server confirmed it, and the cancel or
// replace held until it does.
class COrderCxlInfo {
public:
    bool Confirmed = false;
    bool CancelPending = false;
    std::string OrderKey;  // in the record filed by record id: the order's ClOrdId
    std::unique_ptr<COrderMsg> HeldMsg;

    COrderCxlInfo();
    COrderCxlInfo(const COrderCxlInfo&) = delete;
    COrderCxlInfo& operator=(const COrderCxlInfo&) = delete;
    virtual ~COrderCxlInfo();
};

// The small owned block every cached order carries beside its message fields.
struct COrderExtra {
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
};


class CTickSizeRow {
public:
    std::string Market;
    double Bound = -1.0;  // -1: no upper bound
    double Tick = 0.0;
};

namespace tvl::cache {
struct OrderItemDeleter {
    void operator()(COrderUpdateItem* item) const;
};
using OrderPtr = std::unique_ptr<COrderUpdateItem, OrderItemDeleter>;
using OrderMap = OrderedMap<std::string, OrderPtr>;
using TradeMap = OrderedMap<int, std::unique_ptr<CTradeUpdateItem>>;
using StringMap = OrderedMap<std::string, std::string>;
// A new cached order with its extra block.
OrderPtr NewOrderItem();
// The shell's copies of message fields into cache items.
void CopyOrderToItem(COrderUpdateItem& item, const COrderMsg& msg);
void CopyOrderUpdate(COrderUpdateItem& item, const COrderUpdateMsg& msg);
void CopyTradeUpdate(CTradeUpdateItem& item, const CTradeUpdateMsg& msg);
bool IsLiveStatus(int status);
// Side groups: buy 'B', 'C', 'M'; sell 'S', 'P'; short 'T', 'E'.
bool IsBuySide(char side);
bool IsSellSide(char side);
bool IsShortSide(char side);
// The shell's account helpers: the base value the rules use, lite mode, the maximum loss and its
// kind, and the day and night buying power.
double AcctEquity(const CAcctItem& a);
bool IsAcctLiteMode(const CAcctItem& a);
double AcctMaxLoss(const CAcctItem& a);
bool AcctMaxLossIsPct(const CAcctItem& a);
double AcctDayBuyPower(const CAcctItem& a);
double AcctNightBuyPower(const CAcctItem& a);
// Whether the order message replaces the cached order.
bool IsReplacedOrder(const COrderUpdateItem& item, const COrderMsg& msg);
} // namespace tvl::cache

class CBaseCache {
public:
    // Builds the containers and reads the start-up files; host outlives the cache.
    explicit CBaseCache(tvl::cache::ICacheHost& host);
    CBaseCache(const CBaseCache&) = delete;
    CBaseCache& operator=(const CBaseCache&) = delete;
    virtual ~CBaseCache();

    std::string GetCacheSymbol(const std::string& symbol, char cls) const;

    // ---- orders ----
    tvl::cache::OrderMap* GetOrderMap(char cls);
    tvl::cache::OpenOrderMap* GetOpenOrderMap(char cls);
    COrderUpdateItem* AddSentOrder(const COrderMsg& msg);
    // Null when the update is of an order the cache no longer takes (the account's bound reached).
    COrderUpdateItem* UpdateOrder(const COrderUpdateMsg& msg, char cls);
    // Distinct orders kept per account and order class until the class is cleared (at each day's
    // login): a server that sends without end cannot grow the cache without end.
    static constexpr int kMaxOrdersPerAccount = 100000;
    int MaxOrdersPerAccount = kMaxOrdersPerAccount;
    void UpdateOrderId(const COrderIdMsg& msg);
    void UpdateOrderTrigger(const CGeneralEventMsg& msg);
    void RemoveUnsentOrder(const COrderMsg& msg);
    // The order of the class still filed under its temporary id (sent, not yet numbered), or none.
    COrderUpdateItem* FindOrderByTempId(char cls, const std::string& tempId);
    // Drops that temporary record when nothing of it works at the server (never numbered, or no
    // leaves left); a numbered order keeps its record.
    void RemoveTempOrder(char cls, const std::string& tempId);
    void UpdateOrderAlgoParams(const COrderUpdateItem& item);
    // The algorithm parameters of an equity order, read from its Fix1 and Fix2 over earlier values.
    CAlgoFixParams* FindOrderAlgoParams(int recordId);
    void OnOrdersChanged();
    // ---- cancel bookkeeping, held cancels and confirmations ----
    void AddOrderCxlInfo(const CAckMsg& ack);
    void AddOrderCxlInfoForItem(const COrderUpdateItem& item);
    void RemoveOrderCxlInfo(const COrderUpdateItem& item);
    bool HasOrderCxlInfo(int recordId) const { return m_mapCxlInfoById.Contains(recordId); }
    COrderCxlInfo* FindCxlInfoById(int recordId);
    COrderCxlInfo* FindCxlInfoByKey(const std::string& clOrdId);
    void OnOrderConfirmed(const COrderIdMsg& msg);
    void SendHeldCancelById(int recordId);
    void SendHeldCancelByKey(const std::string& clOrdId);
    // True: send the cancel or replace now; false: it is held until the order is confirmed.
    bool SaveCxlOrderMsg(COrderMsg& msg, const CAcctItem* acct, bool hold);
    bool IsOrderUpdateStale(const COrderMsg& msg);
    // 0 when the trader confirmed the locate (the order then carries it), -17 otherwise.
    int ConfirmNysePlusOrder(COrderMsg& msg, const void* connection, const void* window);
    COrderUpdateItem* FindRecentDestOrder(COrderMsg& msg);
    void ClearCxlInfo();

    // ---- cancel actions ----
    void SendCancel(const COrderUpdateItem& item, char cls);
    // Cancels the open orders of an account and symbol: mode 61 the long sells ('S', 'P'), 62 the
    // short sells ('E', 'T'); the older argument order of the call below.
    void CancelOrders(const std::string& acct, const std::string& sym, int mode, char cls);
    // Modes 59 all sides, 60 buys, 61 sells, 62 shorts, 63 sells and shorts; an empty symbol or
    // account means any; the order that replaceMsg replaces is left out; with outList the orders are
    // collected there instead of cancelled.
    void CancelOrders(const std::string& sym, int mode, const std::string& acct, char cls,
                      const COrderMsg* replaceMsg, std::vector<COrderUpdateItem*>* outList);
    // Mode 54 both sides, 55 buys only, 56 sells only.
    void CancelMostAggressive(const std::string& sym, char cls, int mode);
    void CancelLeastAggressive(const std::string& sym, char cls);
    void CancelPositionAddingOrders(const std::string& sym, const std::string& acct, char cls);
    void ConfirmAndCancelOrder(const std::string& sym, char cls, const void* window, bool newest);
    void CancelAllOrders();
    void CancelAllOrdersOfClass(char cls);
    // General codes 59 to 63 and 73 from a satellite connection (opaque, owned by the shell).
    void OnCancelOrdersRequest(const CGeneralMsg& msg, const void* connection);
    void OnCancelAllRequest(const CGeneralMsg& msg, const void* connection);
    void CancelSwipeOrders(const void* connection, const void* window, bool ask);

    // ---- account totals: hedging and exposures ----
    // Sends the delta hedge of an underlying group when its delta exposure passes [OES-Misc]
    // PosDeltaTol and no hedge order of the account in the underlying is open.
    void SendHedgeOrder(const CItemInfo& group, const CQuoteInfo& quote);
    bool HasOpenHedgeOrder(const CItemInfo& group, const CQuoteInfo& quote);
    // With [OES-Misc] AhRoundLots on: 0 below 100, else down to a multiple of 100.
    int RoundToLots(int qty) const;
    // Sums over the underlying groups of the symbol and account (any account when empty).
    double SumDeltaExposure(const std::string& underlying, const std::string& acct) const;
    double SumGammaExposure(const std::string& underlying, const std::string& acct) const;
    double SumThirdGreekExposure(const std::string& underlying, const std::string& acct) const;
    CLocalAcctInfo& GetLocalAcctInfo(const std::string& acct);

    // ---- market events ----
    // Registers the main frame for the five market alert types and asks for the five alert lists.
    void RegisterMarketEvents();
    // The automation clients' filters: comma lists of market texts and of event types.
    void SetEventSymbolFilter(const std::string& text);
    void SetEventTypeFilter(const std::string& text);
    bool PassesAlertFilter(const CAlert2Msg& msg) const;
    bool PassesMdxFilter(const CMdx2Item& item, const std::string& source) const;
    // The event type 1 to 4 of an alert or an alert list item from its indicator bytes, or 0.
    static int GetAlertEventType(const CAlert2Msg& msg);
    static int GetMdxEventType(const CMdx2Item& item);
    tvl::cache::StringMap m_mapEventSymFilter{23};
    tvl::cache::OrderedMap<int, std::string> m_mapEventTypeFilter{23};
    // The market alert records by "%s_%s" of symbol and source, found or created by the alerts,
    // the status-list entries (their count applied is returned) and positive quote trading states.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CMdxInfo>> m_mapMdxInfo{3301};
    static std::string MdxKey(const std::string& sym, const std::string& source);
    CMdxInfo& FindOrCreateMdxInfo(const std::string& sym, const std::string& source);
    const CMdxInfo* FindMdxInfo(const std::string& key) const;
    CMdxInfo* UpdateMdxFromAlert(const CAlert2Msg& msg);
    int UpdateMdxFromList(CMdxListRply2Msg& reply);
    void UpdateMdxFromQuote(const CQuoteInfo& quote, int tradingState);

    // ---- order and trade list requests ----
    void RequestOrders(int startRecordId, char cls);
    void RequestTrades(int startRecordId, char cls);
    // The RecordId of the reply's last item; 0 for an empty reply.
    int OnOrderListReply(COrderListRplyMsg& reply);
    // The names the message handlers know these steps by.
    int AddOrderListItems(COrderListRplyMsg& reply) { return OnOrderListReply(reply); }
    int AddTradeListItems(const CTradeListRplyMsg& reply) { return OnTradeListReply(reply); }
    void ApplyOrderId(const COrderIdMsg& msg) { UpdateOrderId(msg); }
    // The order list of a class is complete: the windows' order views are rebuilt.
    void OnOrderListComplete() { OnOrdersChanged(); }

    // ---- trades ----
    tvl::cache::TradeMap* GetTradeMap(char cls);
    CTradeUpdateItem* UpdateTrade(const CTradeUpdateMsg& msg);
    // The trades of an account's symbol in the class's trade map ('E', 'F', 'O'), in the map's order
    // (others sharing the look-up key may be among them); null when none.
    const std::vector<CTradeUpdateItem*>* TradesOf(char cls, const std::string& acct, const std::string& sym);
    int OnTradeListReply(const CTradeListRplyMsg& reply);
    COrderUpdateItem* FindOrderByRecordId(int recordId);
    std::string GetSymbolCurrency(const std::string& sym) const;
    static std::string CommUnitText(char code);
    std::string TradeCommissionText(const CTradeUpdateItem& trade);
    // The same for the trade a monitor row holds; empty for a row without one.
    std::string RowCommissionText(const CTradeUpdateItem* rowTrade);

    // ---- queries ----
    COrderUpdateItem* FindOrderByKey(const std::string& key);
    COrderUpdateItem* FindOrderByClOrdId(const std::string& clOrdId);
    COrderUpdateItem* FindOpenOrderByRecordId(int recordId);
    COrderUpdateItem* FindOpenOrderForMsg(const COrderMsg& msg);
    COrderUpdateItem* FindOrderBySymbol(const std::string& sym, char cls);
    COrderUpdateItem* FindOpenOrderByAge(const std::string& sym, char cls, bool newest);
    bool IsBatchIdInUse(const std::string& batchId);
    CTradeUpdateItem* FindTradeByRecordId(int recordId);
    int CountOpenOrders(const std::string& sym, const std::string& acct, bool buy, char cls);
    int GetNetOpenQty(const COrderMsg& msg, bool buys, bool sells, bool shorts, bool futuresRoot);
    int GetOpenOrderQty(int parentRecordId, int excludedRecordId, char cls);
    int GetChildOrderQty(int parentRecordId, char cls);
    int GetChildExecQty(int parentRecordId, char cls);
    double GetHighestSellPrice(const COrderMsg& msg);
    int GetOpenBuyQty(const COrderMsg& msg, bool withNew);
    int GetOpenOrderCount(char cls);
    // The entries of the open-order maps of equities, futures, options and forex together: the
    // working orders the exit question counts.
    int CountWorkingOrders();
    bool HasOpenSellOrder(const COrderMsg& msg);
    int GetPositionQty(const std::string& sym, const std::string& acct, char cls, bool futuresRoot);
    int SumPositionQty(const std::string& sym, const std::string& acct, char cls, bool futuresRoot);
    int GetRootPositionQty(const std::string& root, const std::string& acct);
    static int DayNetBeyondOpening(const CPositionItem& position);
    CItemInfo* FindAccountItemInfo(const CPositionItem& position);
    CRiskItem* FindRiskItem(const COrderMsg& msg, const std::string& sym, bool exactOnly);
    CMarginTierItem* FindMarginTier(char instrument, const std::string& key, double price, char side);
    // Puts copies of every cached account into the reply (the reply owns them).
    void FillAcctReply(CAcctRplyMsg& reply) const;
    void AddAccountsToRegister(CRegisterMsg& msg) const;

    // ---- order log items ----
    using LogItemMap = tvl::cache::OrderedMap<int, std::unique_ptr<CLogItem>>;
    CLogItem* UpdateLogItem(const CLogMsg& msg);
    CLogItem* AddLogItem(std::unique_ptr<CLogItem> item);
    int OnLogListReply(CLogListRplyMsg& reply);
    static bool AreAllLogItemsFlagged(const LogItemMap* inner);
    tvl::cache::OrderedMap<std::string, LogItemMap> m_mapLogItems{127};

    // ---- positions ----
    CPositionItemEx* UpdatePosition(const CPositionMsg& msg);
    int OnPositionReply(CPositionRplyMsg& reply);
    CItemInfo* AddPosition(CPositionItemEx* record, const CPositionMsg* msg, bool& consumed);
    bool AddToUnderlyingGroup(CPositionItemEx* record, const CQuoteInfo& quote);
    void RequestPositions(int recordId);
    CPositionItemEx* FindPosition(const std::string& symbol, const std::string& acct, char instrument);
    int CountPositions() const;
    // The position records whose quantity is not zero: the open positions the exit question counts.
    int CountOpenPositions() const;
    // The account of the symbol's (root's) position with the most tickets bought and sold, or with
    // byOpening the largest absolute opening position; the first met on a tie, empty when none.
    // Without the rule, the station's setting chooses it.
    std::string GetMainAccount(const std::string& symbol) const;
    std::string GetMainAccount(const std::string& symbol, bool byOpening) const;
    CAcctItem* IsKnownAccount(const std::string& acct);
    // The position's own quote record (null when none), looked up once and kept on the position while
    // the quote map keeps its generation: a position's message looks for it in several steps.
    CQuoteInfo* PositionQuote(const CPositionItemEx& p);
    CQuoteInfo* FindQuoteInfo(const std::string& root, char classChar);
    // ---- closing positions from windows ----
    // One side's order-entry price default: the price-type number (1-5 name a type, any other
    // takes the label's own text), the offset and the price label.
    struct PriceDefault {
        int Type = 0;
        double Inc = 0.0;
        std::string Label;
    };
    // The order-entry price defaults a priced close takes: the regular ones once the symbol has
    // opened, the pre-market ones before, and the option window's for options.
    struct ClosePriceDefaults {
        bool GeneralOn = false, OptionOn = false;
        PriceDefault Buy, Sell, BuyPre, SellPre, OptBuy, OptSell;
    };
    // What a window asks to close: the positions of a symbol and class, of one account or all.
    struct ClosePositionRequest {
        char Instrument = 'E';
        char PutCall = 0;
        int Percent = 100;
        bool MarketOnClose = false;
        bool UsePriceDefaults = false;
        std::string Sym, Acct, Dest, Tif;
        ClosePriceDefaults PriceDefaults;
    };
    // The window's order gate: a price label and offset made into the order's price type and
    // prices, and the send through every pre-send check (false when refused).
    class IClosingGate {
    public:
        virtual ~IClosingGate() = default;
        virtual void ApplyPriceType(COrderMsg& order, const std::string& label, double inc,
                                    const std::string& typeText, const CQuoteInfo* quote) = 0;
        virtual bool Send(COrderMsg& order, const CQuoteInfo* quote) = 0;
    };
    // The price default a priced close of this side and class takes, or none when the class's
    // defaults are off; an equity before its open (no open price) takes the pre-market ones.
    static const PriceDefault* ChooseClosePrice(const ClosePriceDefaults& d, char instrument, bool buy,
                                                const CQuoteInfo* quote);
    // Closes the matching positions (19 all, 20 long, 21 short, 58 with a put request, 59 with
    // a call request); the number of closing orders the gate sent.
    int ClosePositions(const ClosePositionRequest& request, int code, IClosingGate& gate);
    bool ClosePosition(const CPositionItemEx& position, const ClosePositionRequest& request, IClosingGate& gate);
    // |position| x percent, rounded up to a lot of 100 with RoundUp; never more than the position.
    // A close reads [OES-Misc] RoundUp as it stands, whichever window asks for it.
    static int ClosingQty(int position, int percent, bool roundUp);

    // ---- quote records from the quote servers ----
    // A level 1 quote reply creates or refreshes the record of every item (their symbols become
    // answered), then asks for the underlyings of its options; true when a record was created.
    bool ApplyQuoteReply(const CQuoteRplyMsg& reply, const void* connection);
    // Positions that waited for their quote record join their underlying group once it exists.
    void ApplyQuoteToWaitingPositions();
    // The record a streamed quote of the symbol and source ('O' an option) updates, or null.
    CQuoteInfo* FindStreamedQuote(const std::string& sym, char source);
    // The streamed quote into its record (when the cache has one); the record or null. A quote the
    // trader is entitled to moves the record's spreads too.
    CQuoteInfo* ApplyQuoteMsg(CQuoteMsg& quote, const std::string& nowText, bool entitled = true);
    // The same for a quote whose record the caller already found by its key's last character
    // (FindStreamedQuote(quote.Sym, that character)): that record is taken unless the quote's own
    // rule (an option instrument is an option's record) names another, which is then found.
    CQuoteInfo* ApplyQuoteMsgTo(CQuoteInfo& found, CQuoteMsg& quote, const std::string& nowText, bool entitled);
    // Symbol -> its alias class letter, from the quote replies.
    tvl::cache::StringMap m_mapQuoteSymAliases{1201};
    // Symbol -> the note (User4) of its latest trade.
    tvl::cache::StringMap m_mapSymNotes{1201};
    // Satellite connections (opaque, owned by the shell) waiting for the position or account list.
    void AddPositionRequester(const void* connection);
    void AddAcctRequester(const void* connection);
    std::vector<const void*> m_lstPosRequesters;
    std::vector<const void*> m_lstAcctRequesters;
    // Writes the position list, with the amounts as the server sent them, to a new temporary file
    // of the working folder and returns its full path; empty without positions or on failure.
    std::string WritePositionsFile();
    void CancelOnPositionFlip(const CPositionItemEx& record, const CPositionMsg& msg);
    void ClearGroupInfos();
    void ClearAccountInfos();
    void ClearSymbolInfos();
    void ClearUnderlyingGroups();
    void ClearPendingPositions();
    // The marks of the position list: a first-page request outstanding, the list complete.
    bool m_bPosRequestOutstanding = false;
    bool m_bPositionsComplete = false;
    bool m_bPosRqstTypeB = false;

    // ---- accounts and reference data ----
    void ClearAccounts();
    std::string AddAccounts(const CAcctRplyMsg& reply);
    void CreateAccountInfos(const CAcctRplyMsg& reply);
    void FillAcctNames(const CAcctRplyMsg& reply);
    // The whole account reply as the handler drives it; true when the page asks for a next page.
    bool OnAccountReply(const CAcctRplyMsg& reply, std::string& lastAcct);
    void UpdateRiskItems(const CAcctMaintRqstMsg& update);
    void UpdateRiskItem(const CRiskItem* first);
    void UpdateMarginTiers(const CAcctMaintRqstMsg& update);
    void CopyInterestRates();
    void SetStationConfigItems(const CStationConfigMsg& msg);
    void FillStationConfigMsg(CStationConfigMsg& msg) const;
    void ClearStationCfgItems();
    void ClearPropDestItems();
    int CountDestinations() const;
    // No station-to-accounts table is kept (nor its count): no message or Part fills one, so an
    // account list for automation comes from the accounts the login gives (m_mapAccounts).

    // ---- books ----
    void ApplyBookReply(const CBookRplyMsg& reply, bool perOrder);
    void ApplyBookSnapshot(const CBookRplyMsg& snapshot);
    void ApplyBookUpdate(const CBookUpdateMsg& msg);
    // A level 2 quote the trader is entitled to into the book of its symbol (when the cache keeps
    // one): by the maker (or the quote's exchange) for equities, by each side's exchange for options.
    void ApplyQuoteToBook(const CQuoteMsg& quote);
    // A level 2 snapshot reply of the main window: the book of its first item's symbol, found or
    // made, takes every item on both sides (source "2").
    void ApplyQuoteReplyToBook(const CQuoteRplyMsg& reply);
    // Unsubscribes every source of the symbol's book and drops the record.
    void RemoveBook(const std::string& symbol, char instrument);
    static std::string GetBookName(const std::string& source);
    std::string GetBookOrigin(const std::string& displayName) const;
    std::string GetBookDisplayName(const std::string& requestName) const;
    // The wire names of two book sources are shown under their aliases.
    std::string TranslateBookName(const std::string& name) const;
    CLevelTwoInfo* FindBook(const std::string& sym);

    // ---- reference tables and files ----
    void BuildTickSizes();
    void AddTickSizeRow(std::vector<CTickSizeRow>& list, const std::string& market, double bound, double tick);
    // The tick of a price in a market's table; def when the market has none.
    double GetTick(const std::string& market, double price, double def) const;
    void UpdateSymInfo(const COrderMsg& msg);
    bool IsSpread(const std::string& name) const { return m_mapSpreads.Contains(name); }
    // The main window's command after the spread definitions were edited: every live spread reads
    // its definition again and recomputes, its windows are told, and the satellites hear code 18.
    void ReloadSpreads();
    // The live spread record of a name, or null.
    CSpreadInfo* FindSpreadInfo(const std::string& name);
    // Files the spread in its legs' quote records (an empty record for a leg without one), so that
    // the legs' quotes reach it; detaching takes it out of them again.
    void AttachSpreadLegs(CSpreadInfo& spread);
    void DetachSpreadLegs(CSpreadInfo& spread);

    // ---- algo strategy defaults ----
    // Frees every record, then builds the built-in pairs, each from its [AlgoOE] value of the global
    // settings when there is one, else from its built-in text. Called last by the constructor.
    void BuildAlgoDefaults();
    void AddAlgoDefault(const std::string& dest, const std::string& strategy, const std::string& defaultText);
    // The record of the pair; a pair without one gets a new record at defaults (never null).
    CAlgoStrat* GetAlgoStrat(const std::string& dest, const std::string& strategy);
    // Writes the pair's record as the trader's defaults into [AlgoOE] of the global settings file
    // (the in-memory record is already the live value); false when the pair has no record.
    bool SaveAlgoStrat(const std::string& dest, const std::string& strategy);
    void ClearAlgoStrats() { m_mapAlgoStrats.clear(); }
    void LoadSymCodes();
    void LoadLocalAccts();
    void SaveLocalAccts();
    void LoadSpreadNames();
    void LoadBrokerCodes();
    void LoadSymInfo();
    void SaveSymInfo();
    void CheckTriggerFile();
    void LoadTriggers();
    void SaveTriggers();
    void WriteOrdersFile(const tvl::cache::OrderMap& map, bool create, char cls);
    void LoadAutoHedges();
    void SaveAutoHedges();

    // ---- lifecycle and maintenance ----
    // Re-totals every account record (feeding the per-symbol totals), then every underlying group
    // (a forced hedge passed on), and tells the windows.
    void RefreshTick(bool forceHedge = false);
    // Every account's positions take their fees and commissions again from the settings store's
    // current rates (after the rates were edited).
    // The fees of every position again, after login (not on a station of type 'S').
    void RecalcAllPositions();
    void RecalcCommissions();
    // The factor from the symbol's currency into the account's base currency: the exchange-rate
    // quote's mid, 1 for equal currencies or a missing rate (then added to the request once).
    double ConversionRate(const std::string& sym, char instrument, const CAcctItem* acct, const CQuoteInfo* quote,
                          CQuoteRqstMsg* request);
    // Re-totals a position's underlying group from its positions' current values.
    void RecalcUnderlyingGroup(const CPositionItemEx& record, const CQuoteInfo& quote);
    // The futures roots' symbol items (their Margin is the value per contract, TickInc and
    // Decimals the root's tick), by root.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CSymItem>> m_mapFutureSymItems{127};
    // Every listed futures contract with its two-digit year text ("26" for ESZ6 in 2026).
    tvl::cache::StringMap m_mapFutureRoots{1201};
    // Both futures tables emptied before the lists are asked for again.
    void ClearFuturesTables();
    // A futures symbol list reply into the tables: every contract listed, every root's item
    // replaced by the reply's last contract of that root.
    void StoreFuturesSymbols(const CFuturesSymListRplyMsg& reply);
    // The root of a listed contract: the longest root of `roots` that the contract starts with,
    // else the contract without its month code and year digits; empty when it has neither.
    static std::string FuturesRootOf(const std::string& contract, const std::vector<std::string>& roots);
    // The commission schedules of the trader's station, by name.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CCommItem>> m_mapCommItems{127};
    void ClearCommItems() { m_mapCommItems.clear(); }
    void ClearCommissions() { ClearCommItems(); }
    // The leveraged funds of the order server's list (their margin percents and multipliers), by
    // symbol; emptied before each new list.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CSymItem>> m_mapLevEtfItems{331};
    void ClearLevEtfItems() { m_mapLevEtfItems.clear(); }
    void ClearLeveragedEtfs() { ClearLevEtfItems(); }
    void StoreLeveragedEtfs(const CSymInfoRplyMsg& list);
    const CSymItem* FindLevEtf(const std::string& sym) const;
    // The stations that share each account (the account's station list, taken once).
    tvl::cache::OrderedMap<std::string, std::vector<std::string>> m_mapAcctStations{127};
    // Removes the last-send times at least 5 seconds old.
    void ExpireLastSendTimes();
    // The main window's 1-second timer (its minute calls the expiry, its five-minute call the local
    // accounts' save).
    void OnSecondTimer();
    void ClearOrders(char cls);
    void ClearTrades(char cls);
    // The spreads' leg rows let go of the day's trades before a reload frees them; the rows stay,
    // as open position windows show them, and fill again from the reloaded trades.
    void ClearPositionRows();
    void ClearDeletedOrders() { m_lstDeletedOrders.clear(); }
    void ClearDeletedTrades() { m_lstDeletedTrades.clear(); }
    void ClearQuotes();
    void ClearMarginTiers();
    void ClearTickSizes() { m_mapTickSizes.clear(); }
    void ClearSymInfo() { m_mapSymInfo.clear(); }
    void ClearLocalAccts() { m_mapLocalAccts.clear(); }
    void ResetQuoteSubscriptions(const void* connection);

    // ---- containers ----
    // Whether one more order of the account may enter the class's map; the first refusal is logged.
    bool TakeNewOrder(char cls, const std::string& acct, int recordId);
    std::map<std::pair<char, std::string>, int> m_OrdersPerAccount;
    tvl::cache::OrderMap m_mapOrdersE{100003}, m_mapOrdersF{5003}, m_mapOrdersO{5003}, m_mapOrdersX{5003},
        m_mapOrdersB{5003};
    tvl::cache::OpenOrderMap m_mapOpenOrdersE{5003}, m_mapOpenOrdersF{1201}, m_mapOpenOrdersO{1201},
        m_mapOpenOrdersX{1201}, m_mapOpenOrdersB{1201};
    std::vector<tvl::cache::OrderPtr> m_lstDeletedOrders;
    tvl::cache::TradeMap m_mapTradesE{100003}, m_mapTradesF{5003}, m_mapTradesO{5003}, m_mapTradesX{5003};
    // The trades of each class by account and symbol, built again once its map's generation moved
    // or a trade was changed in place (a position's fees add up its own trades, not the day's).
    struct TradeGroups {
        std::uint64_t Generation = ~std::uint64_t{0};
        std::unordered_map<std::string, std::vector<CTradeUpdateItem*>> ByKey;
    };
    TradeGroups m_TradeGroups[3];  // equities, futures, options
    std::vector<std::unique_ptr<CTradeUpdateItem>> m_lstDeletedTrades;
    tvl::cache::OrderedMap<int, std::unique_ptr<COrderCxlInfo>> m_mapCxlInfoById{127};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<COrderCxlInfo>> m_mapCxlInfoByKey{127};
    // First-page marks of the order lists ('E', 'F', 'O', 'X', 'B') and trade lists ('E', 'F', 'O', 'X').
    bool m_bOrdersRequested[5] = {};
    bool m_bTradesRequested[4] = {};
    // The state of one class's day list: under way since its first page was asked for, complete
    // with its last page, and the highest record id of the pages so far.
    struct ListState {
        bool Loading = false;
        bool Complete = false;
        int LastRecordId = 0;
        bool Pending = false;  // a full page came: the next page is still to be asked for
    };
    ListState m_OrderLists[5], m_TradeLists[4];
    // The list state of a class, or null for a class without a list.
    ListState* OrderListState(char cls);
    ListState* TradeListState(char cls);
    // Whether an update of that record id may be applied: its list is complete, or loading and
    // the record already came in a page.
    bool OrderUpdateInRange(char cls, int recordId);
    bool TradeUpdateInRange(char cls, int recordId);
    // The day's lists are asked for again from their first page: the marks and list states of
    // every class are cleared and each class's first page is requested (every login's follow-up).
    void ReloadDayLists();
    // Asks for the next page of every list that a full page left pending (the 2-second timer).
    void RequestPendingPages();
    tvl::cache::OrderedMap<int, std::unique_ptr<CAlgoFixParams>> m_mapOrderAlgoParams{1201};
    tvl::cache::OrderedMap<std::string, tvl::cache::OrderedMap<std::string, std::unique_ptr<CPosRow>>>
        m_mapSpreadRows{331};
    tvl::cache::StringMap m_mapChangedSpreads{127};
    tvl::cache::StringMap m_mapSpreadSymbols{127};
    tvl::cache::StringMap m_mapSymCurrency{1201};
    tvl::cache::OrderedMap<std::string, std::time_t> m_mapLastSendTimes{127};

    // Tables of the cache's layout that are not members here:
    // - the quote time stamps, the feed threads (and their clearing), the ladder symbols and the
    //   chart items and requests: no Part reads them; the quote connections keep their own
    //   threads, and charts ask the server through their own windows;
    // - the news-service channels: kept by the news window outside the cache;
    // - the open triggered-alert dialogs: kept by the alert pop-ups (alerts/ui/AlertPopups.h).
    // Found for every streamed quote: its symbols hashed and compared by machine words.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CQuoteInfo>, tvl::WordHash, tvl::WordEqual> m_mapQuotes{20011};
    tvl::cache::StringMap m_mapQuoteRqsts{20011};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CLevelTwoInfo>> m_mapBooks{127};

    tvl::cache::OrderedMap<std::string, std::unique_ptr<CItemInfo>> m_mapItemInfo{1201};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CItemInfo>> m_mapWatchItemInfo{1201};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CItemInfo>> m_mapHedgeItemInfo{1201};
    tvl::cache::OrderedMap<std::string, std::vector<CPositionItemEx*>> m_mapPositionLists{1201};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CAcctItem>> m_mapAccounts{17};
    // Chart bars corrected by hand for this run, by "symbol_interval_time" (never on disk).
    std::map<std::string, std::unique_ptr<CChartItem>> m_mapChartOverrides;
    tvl::cache::StringMap m_mapAcctNames{17};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CItemInfo>> m_mapAcctItemInfo{23};
    std::vector<std::unique_ptr<CPropDestItemEx>> m_lstPropDests;
    tvl::cache::OrderedMap<std::string, std::vector<std::unique_ptr<CRiskItem>>> m_mapRiskItems{127};
    tvl::cache::OrderedMap<std::string, std::vector<std::unique_ptr<CMarginTierItem>>> m_mapMarginTiers{127},
        m_mapMarginTiers2{127};
    tvl::cache::OrderedMap<std::string, double> m_mapServerIntRates{127}, m_mapIntRates{127};
    std::unique_ptr<std::vector<std::unique_ptr<CStationConfigItem>>> m_pStationCfgItems;

    std::vector<std::string> m_lstTriggers;
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CLocalAcctInfo>> m_mapLocalAccts{127};
    tvl::cache::StringMap m_mapBrokerCodes{17};
    tvl::cache::StringMap m_mapSymCodes{331};
    tvl::cache::StringMap m_mapSpreads{127};
    // The spreads windows or alerts subscribed to, by name; owned.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CSpreadInfo>> m_mapSpreadInfo{127};
    // Destination "_" strategy -> the algo defaults of the pair; owned.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CAlgoStrat>> m_mapAlgoStrats{127};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CSymInfo>> m_mapSymInfo{1201};
    tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>> m_mapTickSizes{127};
    tvl::cache::StringMap m_mapCurrencies{17};

    bool m_bAlertsLoaded = false;
    bool m_bTriggersLoaded = false;
    bool m_bAutoHedgesLoaded = false;
    bool m_bSymInfoLoaded = false;
    double m_dTotalAbsValue = 0.0;
    int m_nLastPosRecordId = 0;

    // ---- swipe orders ----
    // Keeps an order sent as a swipe, subscribes its quote and books and tries its first slice.
    void AddSwipeOrder(const COrderMsg& order);
    // One attempt; true when the swipe exists and its market data is present.
    bool ProcessSwipeOrder(const std::string& key, bool onlyIfIdle, bool checkBooks);
    // A slice finished (an update without leaves and without the 0x200000 flag): the filled
    // quantity comes off and the next attempt runs.
    void UpdateSwipeOrder(const std::string& batchId, int lvsQty, int orderFlags, int cumExecQty);
    // The 1-second tick: swipes subscribed more than a second ago try again without waiting for
    // all their books.
    void RetrySwipeOrders();
    // Subscribes the book sources of the swipe's list that the symbol's book (may be null) lacks,
    // notes them in the swipe's book set and stamps its subscription time.
    void RequestOrderBooks(CSwipeOrder& swipe, const CLevelTwoInfo* book);
    // A reply or snapshot brought the symbol's data: its waiting swipes try again; those that sent
    // a slice leave the symbol's list.
    void ResumeSwipeOrders(const std::string& symKey);
    // Drops the symbol's books when no swipe order still uses it; every swipe's symbol when empty.
    void ReleaseSwipeSymbol(const std::string& sym, char cls);
    CSwipeOrder* FindSwipeOrder(const std::string& key);
    std::string SwipeSymbolKey(const std::string& sym, char cls) const;
    // Swipe key (the TempId as sent) -> the swipe; symbol key -> its swipe keys.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CSwipeOrder>> m_mapSwipeOrders{127};
    tvl::cache::OrderedMap<std::string, std::vector<std::string>> m_mapSwipeKeysBySym{127};

    // ---- kept option-list replies ----
    void StoreOptionList(const CQuoteRplyMsg& reply);
    // Answers an option-list request from the kept items; false (nothing changed) without them.
    bool AnswerFromOptionList(CQuoteRplyMsg& reply, CQuoteRqstMsg& request);
    tvl::cache::OrderedMap<std::string, std::vector<std::unique_ptr<CQuoteItem>>> m_mapQuoteItemLists{127};

    // ---- staged desk orders ----
    // Ids run 1..999999 and wrap to 1.
    int NextStageId();
    // Gives the order a new id, files it, tells the windows and asks for its quote.
    CDeskStageOrder* AddStageOrder(std::unique_ptr<CDeskStageOrder> order);
    void RemoveStageOrder(int stageId);
    void NotifyStageOrderEdited(CDeskStageOrder& order);
    // The quantity staged for a desk reference.
    int GetStagedQty(const std::string& reference) const;
    // Reads the day's desk file when no order is held, then asks for the orders' quotes; false
    // (nothing asked) when the file is missing or of another day.
    bool LoadStageOrders();
    void SaveStageOrders();
    void RequestDeskQuotes(bool subscribe);
    void ClearStageOrders() { m_mapDeskStageOrders.clear(); }
    tvl::cache::OrderedMap<int, std::unique_ptr<CDeskStageOrder>> m_mapDeskStageOrders{127};
    int m_nLastStageId = 0;
    bool m_bStageOrdersLoaded = false;  // the desk file was read this run
    int m_nBadStageLines = 0;           // malformed desk file lines left out

    // ---- alerts and triggers (CacheAlerts.cpp) ----
    // Alerts are shared: a spread alert is listed under both legs, and a window may hold one it
    // removed; each is freed once, when its last holder lets it go.
    using AlertPtr = std::shared_ptr<CAlert>;
    using AlertList = std::vector<AlertPtr>;
    // A spread alert under its first leg and, when the second differs, under the second; any other
    // under its symbol.
    void AddPriceAlert(const AlertPtr& alert);
    void AddScannerAlert(const AlertPtr& alert);
    // 'A' files the alert (a copy of it with copy set) and returns what is filed; 'D' removes it
    // from its lists; 'X' drops every alert; 'Y' and 'Z' arm and disarm every alert. Each saves.
    AlertPtr AlertCommand(char action, const AlertPtr& alert, bool copy);
    void SetAllAlertsEnabled(bool enabled);
    // Tests the alerts of the symbol after its record took the quote, and fires those met.
    void CheckPriceAlerts(const CQuoteMsg& msg, CQuoteInfo& quote, const std::string& cacheSymbol);
    void CheckScannerAlerts(const CAlert2Msg& msg);
    void CloseAlertDialog(const CAlert& alert);
    // Removes the alert from the list (closing its pop-up); false when it is not in it.
    bool RemoveAlertFromList(const CAlert& alert, AlertList& list);
    // The alert file, read once per run, and written back at once and after every change.
    void LoadAlerts();
    bool SaveAlerts();
    // The comma-separated exchange file: an import becomes the new alert file (when it gave at
    // least one alert) and is loaded (the command false when nothing was imported); an export writes
    // the alert file's alerts, false when the file could not be written or an alert could not go
    // into it (counted in leftOut).
    bool ImportAlerts(const std::string& path);
    bool ImportAlertsCommand(const std::string& path);
    bool ExportAlerts(const std::string& path, int* leftOut = nullptr);
    // Asks for the quotes of every price alert's symbol (both legs of a spread alert).
    void RequestAlertQuotes();
    void ClearPriceAlerts();
    void ClearScannerAlerts();
    // Every alert once, price alerts first, in filing order.
    std::vector<AlertPtr> AllAlerts() const;
    AlertPtr FindAlertById(int alertId) const;
    tvl::cache::OrderedMap<std::string, AlertList> m_mapPriceAlerts{127};
    tvl::cache::OrderedMap<std::string, AlertList> m_mapScannerAlerts{127};
    COldAlertValues m_oldAlertValues;
    // ---- the feed windows' channels, kept for the whole run so a reopened window finds them ----
    // The RSS feed window's channels by feed address, with the "All Channels" pseudo-channel.
    RssChannelTable m_RssChannels;
    // The news-service window's channels, kept the same way.
    RssChannelTable m_NewsServiceChannels;
    // Appended to each news-service feed request's address, then incremented.
    int m_nNewsServiceRequests = 0;
    // [General] AlertsOnExtTrades: a 0x40 change flag counts as a last-trade change.
    bool m_bAlertsOnExtTrades = false;
    // ---- the cache's own quote subscriptions ----
    // After every (re)login and return of the quote servers: the kept option lists are dropped,
    // then the currency pairs, the positions, the market events, the alerts, the automation
    // clients' quotes and, last, the staged desk orders are asked for again.
    void RestoreSubscriptions();
    void RequestCurrencyQuotes();
    void RequestPositionQuotes();
    // One alert's quote: a spread alert subscribes its spread, any other its symbol.
    void RequestAlertQuote(const std::string& sym, const std::string& spreadName);
    void RestoreAutomationQuotes();
    // Registers the main frame for the quote stream of a symbol ("root@suffix").
    void RegisterQuoteStream(const std::string& sym);
    // The symbols whose quotes the alerts need; unset, the price alerts' own symbols.
    std::function<std::vector<std::string>()> m_AlertQuoteSymbols;
    // A currency code in its normalised form, and an account's currency ("USD" when it has none).
    std::string NormaliseCurrency(const std::string& code) const;
    static std::string AccountCurrency(const CAcctItem& acct);
    bool UseClosePrice() const;

    // ---- option records ----
    // Stamps the rate-application time, then recomputes the greeks of the options of the
    // underlying (all when empty); without force an option whose underlying has not moved is
    // skipped. The windows hear that the rates were applied.
    void RecalcOptions(const std::string& underlying, bool force);
    // The rate-application time becomes now, and its date text "%Y%m%d" today's for the greeks.
    void StampRateTime();
    // Whole days from the rate-application time to a "YYYYMMDD" date (truncated toward zero).
    long long WholeDaysTo(const std::string& date) const;
    // The rate in use for the month (first six characters) of a date; 0 without one.
    double RateOfMonth(const std::string& date) const;
    CQuoteInfo* FindUnderlyingRecord(const CQuoteInfo& option);
    tvl::cache::ICacheHost& Host() { return host_; }
    long long m_tRateTime = 0;
    std::string m_strRateDate;

protected:
    tvl::cache::ICacheHost& host_;

private:
    struct QuoteBatch;
    // A streamed quote into its record (found by ApplyQuoteMsg or its caller): spreads, alert marks.
    CQuoteInfo* UpdateStreamedRecord(CQuoteInfo* record, CQuoteMsg& quote, const std::string& nowText, bool entitled);
    void SplitCacheSymbol(const std::string& sym, std::string& root, std::string& suffix) const;
    // Adds a symbol once (split into root and suffix, or with the given source); with the stream
    // shortcut a subscribed record that is not a future only has its stream registered.
    void AddQuoteSymbol(QuoteBatch& batch, const std::string& sym, const std::string& source, bool streamShortcut);
    // Sends the standard request of the cache when it holds a symbol.
    void SendQuoteBatch(QuoteBatch& batch, bool allFields);
    bool IsCancellable(const COrderUpdateItem& o, bool ownStationTest) const;
    bool SettingOn(const char* section, const char* key, bool def) const;
    void RemoveSwipeOrders(const std::string& sym, int mode, const std::string& acct, char cls);
    void RemoveAllSwipeOrders();
    void SendHeldCancel(COrderCxlInfo* info);
    void FillSpreadRow(CPosRow& row, const CTradeUpdateItem& trade);
    // Every leg row of m_mapSpreadRows from its trades and quote (the refresh's step before the
    // windows hear of it).
    void RecalcSpreadRows();
    CPosRow* FindOrCreateSpreadRow(const CTradeUpdateItem& trade);
    void SubscribePositionQuotes(const CPositionItemEx& record);
};
