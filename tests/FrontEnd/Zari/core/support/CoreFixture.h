// A scripted shell for the tests of the global base: records every box, popup, relay, disconnect
// and send; holds the open windows and connections a test sets; and a fixture with a real cache
// and settings store in a temporary working folder.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace tvltest {

class FakeGlobalHost : public tvl::shell::IGlobalHost {
public:
    std::vector<tvl::shell::WindowRef> windows;
    std::vector<tvl::shell::ClientRef> clients;
    std::vector<tvl::shell::QuoteConnRef> quotes;
    const void* orderConnection = nullptr;
    std::string orderHost;
    void* mainWindow = reinterpret_cast<void*>(0x1000);

    std::vector<std::string> events;  // every call, in order, as "what args"
    std::vector<std::string> boxes;   // "text|caption"
    std::vector<const void*> boxOwners;
    std::vector<std::string> relayed;  // "kind:action:value"
    std::vector<std::string> sent;  // account state requests as "acct action version status text flags3 fields pid host ip"
    bool stampOk = true;
    bool noQuote = false;
    bool symCode = false;
    int laddersOpened = 0;

    std::vector<tvl::shell::WindowRef> OpenWindows() const override { return windows; }
    void SaveAndCloseWindow(void* window, int number) override;
    void OpenPriceLadder() override;
    void* MainWindow() const override { return mainWindow; }
    // The tests set the core's subscribed set themselves.
    void CollectStandingQuoteSymbols(std::set<std::string>&) const override {}
    void RaiseMainWindow() override { events.push_back("raise"); }
    void MessageBox(const void* owner, const std::string& text, const std::string& caption,
                    tvl::shell::CoreBoxIcon) override {
        boxes.push_back(text + "|" + caption);
        boxOwners.push_back(owner);
    }
    void ShowReportPopup(const void* target, const std::string& text, int iconId) override;
    std::uint32_t SystemWindowTextColour() const override { return 0x123456; }
    // The test's own texts by id; "R<id>" for every other id.
    std::map<int, std::string> strings;
    std::string LoadResString(int id) const override;
    void WriteLog(const std::string&) override {}
    std::vector<tvl::shell::ClientRef> ClientConnections() const override { return clients; }
    std::vector<tvl::shell::QuoteConnRef> QuoteConnections() const override { return quotes; }
    const void* OrderConnection() const override { return orderConnection; }
    std::string OrderConnectionHost() const override { return orderHost; }
    bool StampForServer(CBaseMsg& msg) override;
    bool SendToServer(CBaseMsg& msg) override;
    void RelayToKind(CBaseMsg& msg, int kind) override;
    void Disconnect(int logoutCode, const std::string& text) override;
    void CloseQuoteConnection(const void* connection, int reason) override;
    void NotifyClient(const void* connection, int code) override;
    std::string TraderId() const override { return "TRADER1"; }
    bool NoQuoteSwitch() const override { return noQuote; }
    bool SymCodeSwitch() const override { return symCode; }
};

// A cache host that answers nothing; the base reads the cache's tables only.
class QuietCacheHost;
class QuietSettingsHost;

class CoreTest : public ::testing::Test {
protected:
    CoreTest();
    ~CoreTest() override;

    TempWorkDir dir;
    FakeGlobalHost host;
    std::unique_ptr<QuietCacheHost> cacheHost;
    std::unique_ptr<QuietSettingsHost> settingsHost;
    std::unique_ptr<CBaseCache> cache;
    std::unique_ptr<CGlobalSettings> settings;
    CGlobalCore core{host};

    // A quote record in the cache under a symbol.
    CQuoteInfo& AddQuote(const std::string& sym);
    CPropDestItemEx& AddDest(const std::string& dest, char instrument);
};

} // namespace tvltest
