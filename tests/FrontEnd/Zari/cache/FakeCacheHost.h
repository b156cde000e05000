// A scripted shell for the cache tests: records what the cache sends and shows, and answers the
// session values the test sets.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/CacheHost.h"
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
    void RegisterQuoteStream(const std::string& sym) override { registered.push_back(sym); }
    bool SendCancel(const COrderUpdateItem& order) override;
    void BroadcastCacheRefresh() override { ++refreshes; }
    void BroadcastPositionGroupAdded(const std::string& key, CItemInfo&) override { groupsAdded.push_back(key); }
    void BroadcastOptionRatesApplied() override {}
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
    std::string ServerDateTimeText() const override { return today + "093000"; }
    bool OrderFilesSwitch() const override { return orderFiles; }
    bool SymInfoUpdateEnabled() const override { return symInfoUpdate; }
    bool QuotesOn() const override { return quotesOn; }
    char StationType() const override { return 'T'; }
    bool MainAccountByOpeningPosition() const override { return mainByOpening; }
    bool ServerIntRates() const override { return serverIntRates; }
    std::uint32_t EntitlementWord(int i) const override { return 0x10u + static_cast<std::uint32_t>(i); }
    std::uint32_t FeatureWord(int i) const override { return 0x100u + static_cast<std::uint32_t>(i); }
    std::uint32_t RegionFlags() const override { return 7; }
    std::int32_t MainFrameId() const override { return 4242; }
    bool ownStation = false;
    // Futures symbols of the tests end in a month code and a year digit ("ESZ6"): the root is the rest.
    bool GetFuturesRoot(const std::string& sym, std::string& root) const override {
        if (sym.size() < 3 || std::string("FGHJKMNQUVXZ").find(sym[sym.size() - 2]) == std::string::npos ||
            sym.back() < '0' || sym.back() > '9')
            return false;
        root = sym.substr(0, sym.size() - 2);
        return true;
    }
    bool OwnStationRestricted() const override { return ownStation; }
};

} // namespace tvltest
