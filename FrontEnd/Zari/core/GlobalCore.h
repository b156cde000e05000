// CGlobalCore: the Qt-free base of the workstation's global object — symbol forms, trading look-ups,
// station permissions and limits, record copies and the server chooser — for the cache, settings,
// factory and tests; whatever needs a window or a connection goes through IGlobalHost.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/core/GlobalHost.h"
#include "msg/control/LoginMsg.h"

class CBaseCache;
class CGlobalSettings;
namespace tvl::settings {
struct SOCKETINFO;
}
class CBaseMsg;
class CAcctItem;
class CAcctMaintRqstMsg;
class CLogItem;
class CLogMsg;
class CLoginMsg;
class CLoginServerItem;
class COrderLegItem;
class COrderMaintRqstMsg;
class COrderMsg;
class COrderRecordRplyMsg;
class COrderUpdateItem;
class COrderUpdateMsg;
class CPositionItem;
class CPositionItemEx;
class CPositionMsg;
class CQuoteInfo;
class CSymItem;
class CQuoteRplyMsg;
class CQuoteRqstMsg;
class CTradeMaintRqstMsg;
class CTradeRecordRplyMsg;
class CTradeUpdateItem;
class CTradeUpdateMsg;

// What the windows and the automation interface keep about a symbol beside its quote record: the
// two description texts, the default order quantity and, for a currency pair, its conversion rate.
// Keyed by cache symbol.
struct CQuoteFacts {
    std::string Description1;
    std::string Description2;
    int DefaultQty = 0;
    double Rate = 0.0;
    bool RateValid = false;
    char AltListingMarket = 0;
};

// One address and port the trader picked in the connection-choice dialog; empty host: no choice.
struct CServerChoice {
    std::string Host;
    int Port = 0;
};

class CGlobalCore {
public:
    explicit CGlobalCore(tvl::shell::IGlobalHost& host);
    virtual ~CGlobalCore();
    CGlobalCore(const CGlobalCore&) = delete;
    CGlobalCore& operator=(const CGlobalCore&) = delete;

    // ---- the parts the look-ups read (not owned; null until attached) ----
    void AttachCache(CBaseCache* cache) { m_pClientCache = cache; }
    void AttachSettings(CGlobalSettings* settings) { m_pGlobalSettings = settings; }
    CBaseCache* ClientCache() const { return m_pClientCache; }
    CGlobalSettings* GlobalSettings() const { return m_pGlobalSettings; }
    tvl::shell::IGlobalHost& Host() const { return host_; }

    // The station configuration the order server sends at login and updates later.
    CStationCfg m_StationCfg;
    // The trader's four entitlement words: the station's entitlement set, filled by the login reply
    // and replaced by every station configuration (one store, so every test sees the same bits).
    std::uint32_t (&m_TraderEntitlement)[4] = m_StationCfg.QuoteEntitlement;
    // Listing-exchange defaults keyed "%s_%c" (exchange, instrument); "*" holds the defaults.
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CListExchInfo>> m_mapListExchInfo{127};
    std::map<std::string, CQuoteFacts> m_mapQuoteFacts;
    CQuoteFacts* FindQuoteFacts(const std::string& symbol);
    const CQuoteFacts* FindQuoteFacts(const std::string& symbol) const;

    // ---- server time ----
    // The conversion offset in seconds: the hours of general code 90016, times 3600.
    std::int64_t GetServerTimeOffset() const { return m_nServerTimeOffset; }
    void SetServerTimeOffset(std::int64_t seconds) { m_nServerTimeOffset = seconds; }
    // General code 90016: its text is a whole number of hours.
    void OnServerTimeOffsetCode(const std::string& hoursText);
    // The clocks' extra offset: the hours of the last code 90016 as the decimal number its text
    // holds ("1.5" is 5,400 s), added to the server-clock offset for showing the server's time.
    std::int64_t GetClockExtraOffset() const { return m_nClockExtraOffset; }
    // The server's clock against ours (login reply, code 90000), only for showing the server's time;
    // it never moves time stamps.
    std::int64_t GetServerClockOffset() const { return m_nServerClockOffset; }
    // What the clock windows add to the local time to show the server's.
    std::int64_t GetClockTimeDelta() const { return m_nServerClockOffset + m_nClockExtraOffset; }
    void SetServerClockOffset(std::int64_t seconds) { m_nServerClockOffset = seconds; }
    // A local time stamp (YYYYMMDDHHMMSS or HHMMSS) moved back by the conversion offset.
    std::string ToServerTime(const std::string& text) const;

    // ---- symbol classification and forms ----
    std::string GetCountryCode() const;
    bool IsAustraliaSymbol(const std::string& symbol, bool normalise) const;
    bool IsBrazilSymbol(const std::string& symbol, bool normalise) const;
    bool IsCanadaSymbol(const std::string& symbol, bool normalise) const;
    bool IsChinaSymbol(const std::string& symbol, bool normalise) const;
    bool IsHongKongSymbol(const std::string& symbol, bool normalise) const;
    bool IsJapanSymbol(const std::string& symbol, bool normalise) const;
    bool IsHongKongOrChinaSymbol(const std::string& symbol, bool normalise) const;
    bool IsHongKongOrJapanSymbol(const std::string& symbol, bool normalise) const;
    bool IsMcSymbol(const std::string& symbol, bool normalise) const;
    bool IsInternationalSymbol(const std::string& symbol, bool normalise) const;
    bool IsCurrencyPair(const std::string& symbol, bool normalise) const;
    bool IsFuturesSymbol(const std::string& symbol, bool normalise) const;
    // The class of a symbol: 'B', 'F', 'O' and 'X' stay; any other type is 'F' for a futures
    // symbol, 'X' for a currency pair, else 'E'.
    char GetInstrumentType(const std::string& symbol, char type) const;
    static bool IsFuturesSpreadSymbol(const std::string& symbol);
    bool GetFuturesRoot(const std::string& symbol, std::string& root) const;
    double GetPriceIncrement(const std::string& symbol) const;
    void GetFuturesTickInfo(const std::string& symbol, double& tickInc, int& decimals) const;
    // The futures lists of the quote servers' replies live in the cache: the listed contracts
    // decide what a futures symbol is, and each root's item holds its tick and decimals.
    const CSymItem* FindFuturesRoot(const std::string& root) const;
    std::string ToLocalSymbol(const std::string& symbol) const;
    std::string NormalizeSymbol(const std::string& symbol) const;
    bool SplitSymbol(const std::string& symbol, std::string& root, std::string& symbolClass) const;
    std::string GetOptionRoot(const std::string& symbol) const;
    int MarketOfSymbol(const std::string& symbol) const;
    char GuessInstrument(const std::string& symbol, char instrument) const;

    // ---- instrument figures ----
    double GetTickSize(const std::string& symbol, double defaultTick) const;
    int GetBoardLot(const std::string& symbol) const;
    double GetMultiplier(const std::string& symbol, const std::string& instrument) const;
    static int DecimalsOfPriceCode(int code);

    // ---- quantities ----
    static int HalveQuantity(int quantity, bool roundLots);
    int PercentOfQuantity(int quantity, double percent) const;
    static int QuarterQuantity(int quantity, bool roundLots);

    // ---- destinations, listing exchanges, quotes, currencies ----
    CPropDestItemEx* FindDestination(const std::string& name, char instrument) const;
    int GetDestinationDisplay(const COrderMsg& order) const;
    std::string ValidDestinationName(const std::string& name, char instrument) const;
    std::string GetDestinationText3(const std::string& name, char instrument) const;
    std::string GetDestinationCurrency(const std::string& name, char instrument) const;
    std::string GetOrderCurrency(const std::string& destination, char instrument, const std::string* recordCurrency) const;
    std::string GetDestinationKind(const std::string& destination, char instrument) const;
    std::string GetDestinationDefaultTif(const std::string& destination, char instrument) const;
    CListExchInfo* FindListExchInfo(const std::string& exchange, char instrument) const;
    std::string GetListingExchange(const CQuoteInfo* quote, bool alternate) const;
    std::string GetListExchText3(const CQuoteInfo* quote, char instrument) const;
    std::string GetListExchText4(const CQuoteInfo* quote, char instrument) const;
    std::string GetQuoteDescription1(const std::string& symbol) const;
    std::string GetQuoteDescription2(const std::string& symbol) const;
    std::string GetSymbolDescription(const std::string& symbol) const;
    std::string GetBrokerName(const std::string& symbol, const std::string& brokerCode) const;
    int GetQuoteDefaultQty(const std::string& symbol) const;
    std::string TranslateDefaultName(const std::string& text) const;
    std::string CurrencyPairText(const std::string& base, const std::string& quote) const;
    // The rate from the symbol's currency to the account's; rateAvailable is cleared when none was.
    double GetConversionRate(const std::string& symbol, const CAcctItem* account, CQuoteInfo* quote,
                             CQuoteRqstMsg* request, bool* rateAvailable, const std::string& fallbackCurrency);
    double GetAccountConversionRate(const std::string& accountKey, const std::string& symbol, CQuoteInfo* quote,
                                    CQuoteRqstMsg* request, bool* rateAvailable,
                                    const std::string& fallbackCurrency);

    // ---- account limits, position prices, order matching ----
    static double GetDayBuyingPower(const CAcctItem& account);
    static double GetNightBuyingPower(const CAcctItem& account);
    static double GetMaxLoss(const CAcctItem& account);
    static bool IsMaxLossPercent(const CAcctItem& account);
    static double GetMaxLossBase(const CAcctItem& account);
    static double GetUnderlyingPrice(const CQuoteInfo& quote);
    static double GetMarkPrice(const CQuoteInfo& quote, int position);
    static double GetLiquidationPrice(const CQuoteInfo& quote, const CPositionItemEx& position);
    static bool IsReplaceOf(const COrderUpdateItem& cached, const COrderMsg& msg);
    bool IsListedSymbol(const std::string& symbol, const CQuoteInfo* quote) const;

    // ---- windows, connections and permissions ----
    bool IsWindowOpen(const void* window) const;
    void* FindOpenWindow(const void* window) const;
    void* FindWindowOfType(int kind) const;
    int CountOpenWindows(int kind) const;
    int GetMaxWindows() const;
    bool IsClientConnection(const void* connection) const;
    bool IsQuoteConnection(const void* connection) const;
    char GetLiteMode() const;
    static bool TestModeFlag(std::uint32_t word, bool liteTest);
    bool IsLiteMode() const;
    bool IsApiEnabled() const;
    bool IsBasketAllowed() const;
    bool IsOptionsEnabled() const;
    bool IsFuturesEnabled() const;
    bool HasFeatureBit27() const;
    bool IsLevelOneAllowed() const;
    bool IsLevelTwoAllowed() const;
    bool IsMiniOeAllowed() const;
    bool IsStockWatchAllowed() const;
    bool IsTasAllowed() const;
    bool IsChartAllowed() const;
    bool IsStockChartAllowed() const;
    bool IsImbMonAllowed() const;
    bool IsMdxAllowed() const;
    bool IsDeskAllowed() const;
    bool IsAlgoHotkeysEnabled() const;
    bool IsApiQuotesEnabled() const;
    bool IsMarketDataApiEnabled() const;
    // Closes and reopens every price ladder when the station's ladder mode bit changed.
    void RebuildPriceLadders();
    // The running instance number of each window kind.
    int& WindowInstanceCounter(int kind) { return m_mapInstanceCounters[kind]; }
    bool m_bPriceLadderMode = false;

    // ---- quote symbol limit ----
    void CheckSymbolLimit(CQuoteRqstMsg& request, const void* owner);
    bool IsOverSymbolLimit(const std::string& symbol);
    void PruneRecentSymbols();
    // Symbols with a standing quote subscription (kept by the subscription paths).
    std::set<std::string> m_SubscribedSymbols;
    // Symbols requested lately without a subscription, with the time of their last request.
    std::map<std::string, std::int64_t> m_mapRecentSymbols;

    // ---- server chooser ----
    bool ChooseServer(const std::string& kind, const std::string& region, std::string& host, int& port);
    // The random source of the chooser; by default seeded with the time of each choice.
    void SetRandomSource(std::function<unsigned()> source) { m_RandomSource = std::move(source); }
    // The server list of the last login reply.
    std::vector<CLoginServerItem> m_LoginServers;
    // The trader's chosen servers: the order server, then "NA", "LA", "ASIA", "EUROPE", "OPT".
    CServerChoice m_ChosenServers[6];
    CServerChoice m_NotedOrderServer;
    CServerChoice m_NotedQuoteServer;

    // ---- record copies (destination first) ----
    void CopyOrderMsg(COrderMsg* dst, COrderMsg* src) const;
    void OrderMsgToItem(COrderUpdateItem* dst, const COrderMsg* src) const;
    void ItemToOrderMsg(COrderMsg* dst, const COrderUpdateItem* src) const;
    void OrderUpdateToOrderMsg(COrderMsg* dst, const COrderUpdateMsg* src) const;
    void ItemToOrderMaintRqst(COrderMaintRqstMsg* dst, const COrderUpdateItem* src) const;
    void OrderRecordToOrderMaintRqst(COrderMaintRqstMsg* dst, const COrderRecordRplyMsg* src) const;
    void CopyOrderRecord(COrderRecordRplyMsg* dst, const COrderRecordRplyMsg* src) const;
    void ItemToTradeMaintRqst(CTradeMaintRqstMsg* dst, const COrderUpdateItem* src) const;
    void TradeItemToTradeMaintRqst(CTradeMaintRqstMsg* dst, const CTradeUpdateItem* src) const;
    void TradeRecordToTradeMaintRqst(CTradeMaintRqstMsg* dst, const CTradeRecordRplyMsg* src) const;
    void CopyTradeRecord(CTradeRecordRplyMsg* dst, const CTradeRecordRplyMsg* src) const;
    void OrderUpdateToItem(COrderUpdateItem* dst, const COrderUpdateMsg* src) const;
    void ItemToOrderUpdate(COrderUpdateMsg* dst, const COrderUpdateItem* src) const;
    void TradeUpdateToItem(CTradeUpdateItem* dst, const CTradeUpdateMsg* src) const;
    void PositionMsgToItem(CPositionItemEx* dst, const CPositionMsg* src) const;
    void PositionItemToMsg(CPositionMsg* dst, const CPositionItem* src) const;
    void LogMsgToItem(CLogItem* dst, const CLogMsg* src) const;
    void CopyLoginMsg(CLoginMsg* dst, CLoginMsg* src) const;
    void CopyQuoteRqst(CQuoteRqstMsg* dst, CQuoteRqstMsg* src) const;
    void QuoteRplyToRqst(CQuoteRqstMsg* dst, CQuoteRplyMsg* src) const;
    void AcctItemToMaintRqst(CAcctMaintRqstMsg* dst, const CAcctItem* src) const;
    void AcctMaintToItem(CAcctItem* dst, const CAcctMaintRqstMsg* src) const;
    void LegToOrderMsg(COrderMsg* order, const COrderLegItem* leg, const COrderMsg* spread) const;

    // ---- order texts and colours ----
    static char OrderTypeLetter(int code);
    std::string GetSettlementText(const COrderMsg& order) const;
    std::string GetSettlementText(const COrderUpdateMsg& order) const;
    std::string GetSettlementText(const COrderUpdateItem& order) const;
    // The colour (0x00BBGGRR) of an order row in a drawing context (7 and 11, 100, or standard).
    std::uint32_t OrderStatusColour(const COrderUpdateItem* order, int context) const;

    // ---- risk limits (kinds 0 "Max Loss", 1 "Min Balance", 2 "Loss From Max Profit") ----
    void NoteRiskLimitAction(const CAcctItem& account, int limitKind, std::string& text);
    void OnRiskLimitBreached(const CAcctItem& account, int limitKind, const void* target, const std::string& prefix);
    void RequestAccountState(const CAcctItem& account, int state, bool bit3, const std::string& text);

    // ---- connections ----
    static int LoginProcessType() { return 8; }
    std::string QuoteConnectionsText() const;
    const void* FindQuoteConnection(const std::string& host) const;
    // The first quote-server entry of the settings store whose host (else its name) and port match.
    const tvl::settings::SOCKETINFO* FindQuoteServerEntry(const std::string& hostOrIp, int port) const;
    // A message the factory failed to decode, by the connection it came on.
    void ReportDecodeError(const void* connection, const CBaseMsg* msg);
    // Another program's windows cannot be searched here: with a connection the main window comes
    // forward, the satellite is asked to come forward (general code 15) and the main window owns.
    void* ActivateSatelliteWindow(const void* connection, void* window);

protected:
    // The display text of a one-character settlement code.
    virtual std::string SettlementCodeText(char code) const;
    // The display form of a YYYYMMDD date.
    virtual std::string DateDisplayText(const std::string& date) const;

private:
    bool SuffixIs(const std::string& symbol, bool normalise, std::initializer_list<const char*> suffixes) const;
    bool AdmitSymbol(const std::string& symbol, std::int64_t now, bool& added);
    std::string DestinationFallback(const std::string& name, char instrument,
                                    std::string (*field)(const CPropDestItemEx&)) const;
    std::string ListExchFallback(const CQuoteInfo* quote, char instrument, bool text4) const;
    std::string SettlementText(const std::string& field, int flags) const;

    tvl::shell::IGlobalHost& host_;
    CBaseCache* m_pClientCache = nullptr;
    CGlobalSettings* m_pGlobalSettings = nullptr;
    std::int64_t m_nServerTimeOffset = 0;
    std::int64_t m_nServerClockOffset = 0;
    std::int64_t m_nClockExtraOffset = 0;
    std::map<int, int> m_mapInstanceCounters;
    std::function<unsigned()> m_RandomSource;
};
