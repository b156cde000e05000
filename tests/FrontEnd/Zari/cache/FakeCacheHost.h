// A scripted shell for the cache tests: records what the cache sends and shows, and answers the
// session values the test sets.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/CacheHost.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "msg/account/AcctItem.h"
#include "msg/base/BaseMsg.h"

namespace tvltest {

class FakeCacheHost : public tvl::cache::ICacheHost {
public:
    bool connected = true;
    std::vector<std::string> sentToServer;   // "pos <station> <record id> <count> <type>" or "type <n>"
    std::vector<std::string> sentToClients;  // "<code>:<text>" of general messages
    std::vector<std::string> quoteRequests;  // symbols of each request, joined by blanks
    std::vector<std::string> registered;
    std::vector<int> cancels;                // record ids
    std::vector<std::string> boxes;
    std::vector<std::string> groupsAdded;
    int refreshes = 0;
    std::vector<std::string> spreadNotices;  // names of the spreads whose windows were told
    const CStationCfg* station = nullptr;
    void NotifySpreadChanged(CSpreadInfo& spread) override;
    const CStationCfg* StationConfig() const override { return station; }
    std::map<std::string, std::string> settings;  // "section/key" -> value
    std::string today = "20261221";
    bool orderFiles = false;
    bool symInfoUpdate = true;
    bool quotesOn = true;
    bool mainByOpening = false;
    bool serverIntRates = true;

    bool HasServerConnection() const override { return connected; }
    void SendToServer(CBaseMsg& msg) override;
    void SendToClients(CBaseMsg& msg) override;
    void RequestQuote(CQuoteRqstMsg& rqst) override;
    std::vector<std::string> bookRequests;  // "<sym> <origin> <object> <display type> <registering>"
    void RequestBook(CBookRqstMsg& rqst) override;
    std::vector<std::string> registrations;  // "<registering> <objects> <types>"
    void RegisterKeys(CRegisterMsg& msg) override;
    std::vector<std::string> toQuoteServer;  // "<type> <object>"
    void SendToQuoteServer(CBaseMsg& msg) override {
        toQuoteServer.push_back(std::to_string(msg.MsgType) + " " + msg.Object);
    }
    void RegisterQuoteStream(const std::string& sym) override { registered.push_back(sym); }
    // Orders handed to the order sender: "<reasons> <record id> <acct> <side> <cls> <source> <origin>".
    std::vector<std::string> sentOrders;
    bool SendOrder(COrderMsg& msg) override;
    void CopyOrderMsg(COrderMsg& target, const COrderMsg& source) const override;
    // Orders submitted through the checks: "<reasons> <side> <qty> <sym> <exch> <dest> <acct> <price
    // type> <tif> <flags hex> <quote sym>".
    std::vector<std::string> submitted;
    bool SubmitOrder(COrderMsg& msg, const CQuoteInfo* quote) override;
    std::string GetDefaultDest(char cls) const override { return std::string("DEF") + cls; }
    std::vector<std::string> notified;  // "<code>@<connection>"
    void NotifyClients(int code, const void* connection) override;
    std::vector<std::string> forward;   // "client@<connection>" and "window@<window>"
    void ActivateClient(const void* connection) override;
    void BringWindowForward(const void* window) override;
    std::vector<std::string> questions;  // "<text>|<caption>|<default no>"
    std::vector<bool> answers;           // answers in turn; yes when they run out
    bool AskYesNo(const void* window, const std::string& text, const std::string& caption,
                  bool noIsDefault) override;
    std::vector<const void*> boxOwners;
    void MessageBoxFor(const void* window, const std::string& text, const std::string& caption,
                       tvl::cache::BoxIcon icon) override;
    // The locate dialog: when set, it ends with OK and these values.
    bool locateOk = false;
    std::string locateBroker = "LOC1";
    int locateQty = 500;
    std::string locateTime = "093500";
    std::vector<std::string> locateShown;  // "<broker> <qty> <time>" as the dialog was filled
    bool EditLocate(const COrderMsg& order, const void* window, std::string& broker, int& qty,
                    std::string& time) override;
    bool noOrderData = false;
    bool NoOrderData() const override { return noOrderData; }
    std::string MaturityText(const std::string& m) const override { return "mat" + m; }
    std::string OrderItemPriceText(const COrderUpdateItem& item, bool full) const override;
    std::string DateDisplayText(const std::string& d) const override { return "d" + d; }
    std::string TimeDisplayText(const std::string& t) const override { return "t" + t; }
    // Destinations named "NYSP" show under the display name of resource string 2980.
    std::string DestDisplayName(const std::string& dest, char) const override {
        return dest == "NYSP" ? LoadResString(2980) : dest;
    }
    std::string serverTime = "093000";
    void BroadcastCacheRefresh() override { ++refreshes; }
    void BroadcastPositionGroupAdded(const std::string& key, CItemInfo&) override { groupsAdded.push_back(key); }
    void BroadcastOptionRatesApplied() override { ++optionRatesApplied; }
    std::vector<std::string> groupsChanged;  // key:action
    void BroadcastItemInfoChanged(const std::string& key, CItemInfo&, char action) override {
        groupsChanged.push_back(key + ":" + action);
    }
    void MessageBox(const std::string& text, const std::string&, tvl::cache::BoxIcon) override {
        boxes.push_back(text);
    }
    std::string LoadResString(int id) const override;
    std::string AppTitle() const override { return "Workstation"; }
    void WriteLog(const std::string&) override {}
    std::string GetGlobalSetting(const std::string& section, const std::string& key,
                                 const std::string& def) const override;
    void WriteGlobalSetting(const std::string& section, const std::string& key, const std::string& value) override {
        settings[section + "/" + key] = value;
    }
    std::string TraderId() const override { return "TRADER1"; }
    std::string TodayText() const override { return today; }
    std::string ServerDateTimeText() const override { return today + serverTime; }
    bool OrderFilesSwitch() const override { return orderFiles; }
    bool SymInfoUpdateEnabled() const override { return symInfoUpdate; }
    bool QuotesOn() const override { return quotesOn; }
    bool dayPeriod = true;
    bool DayPeriod() const override { return dayPeriod; }
    std::vector<std::string> riskActions;  // "<acct> <rule>"
    void ApplyRiskAction(CItemInfo&, const CAcctItem& acct, int rule) override {
        riskActions.push_back(acct.Acct + " " + std::to_string(rule));
    }
    char stationType = 'T';
    char StationType() const override { return stationType; }
    tvl::cache::FeeSettings fees;
    tvl::cache::FeeSettings GetFeeSettings() const override { return fees; }
    std::map<std::string, CPsFee> psFees;
    const CPsFee* FindPsFee(const std::string& dest) const override {
        auto it = psFees.find(dest);
        return it == psFees.end() ? nullptr : &it->second;
    }
    bool MainAccountByOpeningPosition() const override { return mainByOpening; }
    bool ServerIntRates() const override { return serverIntRates; }
    std::uint32_t EntitlementWord(int i) const override { return 0x10u + static_cast<std::uint32_t>(i); }
    std::uint32_t firstFeatureWord = 0x100u;
    std::uint32_t FeatureWord(int i) const override {
        return i == 0 ? firstFeatureWord : 0x100u + static_cast<std::uint32_t>(i);
    }
    std::uint32_t RegionFlags() const override { return 7; }
    std::int32_t MainFrameId() const override { return 4242; }
    std::string ExchangeCodeText(char letter, char instrument) const override {
        return std::string(instrument == 'O' ? "OPT-" : "") + letter;
    }
    bool ownStation = false;
    // Futures symbols of the tests end in a month code and a year digit ("ESZ6"): the root is the rest.
    // A contract symbol ("ESZ6") is a future, a pair with a slash a currency pair.
    char GetInstrumentType(const std::string& sym, char type) const override {
        if (type == 'B' || type == 'F' || type == 'O' || type == 'X')
            return type;
        std::string root;
        if (GetFuturesRoot(sym, root))
            return 'F';
        return sym.find('/') != std::string::npos ? 'X' : 'E';
    }
    bool GetFuturesRoot(const std::string& sym, std::string& root) const override {
        if (sym.size() < 3 || std::string("FGHJKMNQUVXZ").find(sym[sym.size() - 2]) == std::string::npos ||
            sym.back() < '0' || sym.back() > '9')
            return false;
        root = sym.substr(0, sym.size() - 2);
        return true;
    }
    bool OwnStationRestricted() const override { return ownStation; }

    // --- swipe orders ---
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> swipeBooks;  // list -> (book, dest)
    std::map<std::string, std::vector<std::string>> swipeDests;                          // list -> dests in order
    bool GetSwipeList(const std::string& name, tvl::cache::SwipeList& list) const override;
    std::vector<std::string> slices;  // "<side> <qty> <sym> <dest> <price> <batch>"
    bool SendSwipeSlice(COrderMsg& slice) override;
    std::int64_t now = 0;
    std::int64_t NowSeconds() const override { return now; }
    std::vector<std::string> swipeReports;  // "<window>|<text>|<detail>"
    void ShowSwipeReport(int windowId, const std::string& text, const std::string& detail) override {
        swipeReports.push_back(std::to_string(windowId) + "|" + text + "|" + detail);
    }
    std::vector<std::string> stageNotices;  // "<action><id>"
    void BroadcastStageOrderChanged(CDeskStageOrder& order, char action) override;

    // --- quote subscriptions and option records ---
    std::vector<std::string> quoteRequestFlags;  // "L<level> R<registering> S<snap> F<fields> I<special>" per request
    bool currencyConversion = false;
    bool CurrencyConversion() const override { return currencyConversion; }
    std::vector<std::string> spreadsSubscribed;
    void SubscribeSpread(const std::string& name) override { spreadsSubscribed.push_back(name); }
    std::vector<std::string> automationKeys;
    std::vector<std::string> automationRegistered;  // "<sym>|<source>"
    std::vector<std::string> AutomationQuoteKeys() const override { return automationKeys; }
    void ReregisterAutomationQuote(const std::string&, const std::string& sym, const std::string& source) override {
        automationRegistered.push_back(sym + "|" + source);
    }
    std::vector<std::string> greeksEvents;  // symbols
    void OnGreeksCalculated(const CQuoteInfo& option) override;
    int optionRatesApplied = 0;
};

} // namespace tvltest
