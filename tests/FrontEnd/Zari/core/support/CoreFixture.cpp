// The scripted shell and the fixture of the global base's tests.
#include "tests/FrontEnd/Zari/core/support/CoreFixture.h"

#include "msg/base/BaseMsg.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/control/GeneralMsg.h"

namespace tvltest {

// The window pointer is written as a number and not dereferenced, so a test may pass an invented
// handle and compare the recorded text.
void FakeGlobalHost::SaveAndCloseWindow(void* window, int number) {
    events.push_back("close " + std::to_string(reinterpret_cast<std::uintptr_t>(window)) + " " +
                     std::to_string(number));
}

// Recorded twice: the counter answers how often, the event list shows the position among the other
// calls.
void FakeGlobalHost::OpenPriceLadder() {
    ++laddersOpened;
    events.push_back("open ladder");
}

void FakeGlobalHost::ShowReportPopup(const void*, const std::string& text, int iconId) {
    events.push_back("popup " + std::to_string(iconId) + " " + text);
}

std::string FakeGlobalHost::LoadResString(int id) const {
    auto it = strings.find(id);
    return it != strings.end() ? it->second : "R" + std::to_string(id);
}

bool FakeGlobalHost::StampForServer(CBaseMsg& msg) {
    // With stampOk off the message is left unchanged and the caller sees a failure, which lets a
    // test follow the path of a message that cannot be stamped.
    if (!stampOk)
        return false;
    // Fixed values, so that the host and address in the lines recorded by SendToServer are
    // predictable when the message copies them.
    msg.SourceHostName = "host1";
    msg.SourceIp = "10.0.0.1";
    msg.SourceThreadId = 0;
    return true;
}

bool FakeGlobalHost::SendToServer(CBaseMsg& msg) {
    // An account request is written out field by field in a fixed order with single blanks
    // between. An empty text still keeps its place and leaves two blanks in a row. Other messages
    // record just their type number.
    if (auto* a = dynamic_cast<CAcctMaintRqstMsg*>(&msg))
        sent.push_back(a->Acct + " " + a->Action + " " + std::to_string(a->MsgVersion) + " " +
                       std::to_string(a->AcctStatus) + " " + a->Text + " " + std::to_string(a->Flags3) + " " +
                       std::to_string(a->UpdateFields) + " " + a->OriginPid + " " + a->OriginHostName + " " +
                       a->OriginIp);
    else
        sent.push_back("type " + std::to_string(msg.MsgType));
    // Sending succeeds whatever the message; the failure a test can script lies one step earlier,
    // in StampForServer.
    return true;
}

void FakeGlobalHost::RelayToKind(CBaseMsg& msg, int kind) {
    // The cast gives null for other message types, which then record the kind and a bare colon. A
    // general message with action 12 and value x relayed to kind 3 gives "3:12:x".
    auto* general = dynamic_cast<CGeneralMsg*>(&msg);
    relayed.push_back(std::to_string(kind) + ":" + (general ? std::to_string(general->Action) + ":" + general->Value
                                                            : std::string()));
}

// Only the call is noted. No connection state changes, so code that runs after it meets the same
// host as before.
void FakeGlobalHost::Disconnect(int logoutCode, const std::string& text) {
    events.push_back("disconnect " + std::to_string(logoutCode) + " " + text);
}

void FakeGlobalHost::CloseQuoteConnection(const void*, int reason) {
    events.push_back("close quote " + std::to_string(reason));
}

void FakeGlobalHost::NotifyClient(const void*, int code) { events.push_back("notify " + std::to_string(code)); }

// Lets a real cache run without a shell around it. Requests are dropped, questions get fixed
// neutral answers and nothing is recorded, so a test judges the cache by its contents and not by
// its calls to this host.
class QuietCacheHost : public tvl::cache::ICacheHost {
public:
    bool HasServerConnection() const override { return false; }
    void SendToServer(CBaseMsg&) override {}
    void SendToClients(CBaseMsg&) override {}
    void RequestQuote(CQuoteRqstMsg&) override {}
    void RequestBook(CBookRqstMsg&) override {}
    void RegisterKeys(CRegisterMsg&) override {}
    void SendToQuoteServer(CBaseMsg&) override {}
    void RegisterQuoteStream(const std::string&) override {}
    // Orders are refused, so code in the cache that sends one takes its path for an order that did
    // not go out.
    bool SendOrder(COrderMsg&) override { return false; }
    bool SubmitOrder(COrderMsg&, const CQuoteInfo*) override { return false; }
    std::string GetDefaultDest(char) const override { return {}; }
    void CopyOrderMsg(COrderMsg&, const COrderMsg&) const override {}
    void NotifyClients(int, const void*) override {}
    void BroadcastCacheRefresh() override {}
    void BroadcastPositionGroupAdded(const std::string&, CItemInfo&) override {}
    void BroadcastOptionRatesApplied() override {}
    void MessageBox(const std::string&, const std::string&, tvl::cache::BoxIcon) override {}
    std::string LoadResString(int) const override { return {}; }
    std::string AppTitle() const override { return {}; }
    void MessageBoxFor(const void*, const std::string&, const std::string&, tvl::cache::BoxIcon) override {}
    bool AskYesNo(const void*, const std::string&, const std::string&, bool) override { return false; }
    void ActivateClient(const void*) override {}
    void BringWindowForward(const void*) override {}
    // Answers false and leaves the three output arguments as the caller set them; GetFuturesRoot
    // below does the same with its one.
    bool EditLocate(const COrderMsg&, const void*, std::string&, int&, std::string&) override { return false; }
    void WriteLog(const std::string&) override {}
    // Hands back the caller's default, as if the setting had not been stored, so tests do not
    // depend on the machine's configuration.
    std::string GetGlobalSetting(const std::string&, const std::string&, const std::string& def) const override {
        return def;
    }
    void WriteGlobalSetting(const std::string&, const std::string&, const std::string&) override {}
    bool DayPeriod() const override { return true; }
    void ApplyRiskAction(CItemInfo&, const CAcctItem&, int) override {}
    tvl::cache::FeeSettings GetFeeSettings() const override { return {}; }
    // Null stands for "no fee entry", for any key.
    const CPsFee* FindPsFee(const std::string&) const override { return nullptr; }
    std::string TraderId() const override { return {}; }
    // A fixed day keeps results that depend on the date the same on each run.
    std::string TodayText() const override { return "20261227"; }
    std::string ServerDateTimeText() const override { return {}; }
    bool OrderFilesSwitch() const override { return false; }
    bool NoOrderData() const override { return true; }
    bool SymInfoUpdateEnabled() const override { return false; }
    bool QuotesOn() const override { return true; }
    char StationType() const override { return 'T'; }
    bool MainAccountByOpeningPosition() const override { return false; }
    bool ServerIntRates() const override { return false; }
    std::uint32_t EntitlementWord(int) const override { return 0; }
    std::uint32_t FeatureWord(int) const override { return 0; }
    std::uint32_t RegionFlags() const override { return 0; }
    std::int32_t MainFrameId() const override { return 1; }
    // The letter stands for its own exchange name, so 'N' gives "N" and no exchange table is
    // needed.
    std::string ExchangeCodeText(char letter, char) const override { return std::string(1, letter); }
    bool GetFuturesRoot(const std::string&, std::string&) const override { return false; }
    // Returns the type the caller passed in, so instruments keep what the test gave them.
    char GetInstrumentType(const std::string&, char type) const override { return type; }
    bool OwnStationRestricted() const override { return false; }
    std::string MaturityText(const std::string& m) const override { return m; }
    std::string OrderItemPriceText(const COrderUpdateItem&, bool) const override { return {}; }
    std::string DateDisplayText(const std::string& d) const override { return d; }
    std::string TimeDisplayText(const std::string& t) const override { return t; }
    std::string DestDisplayName(const std::string& dest, char) const override { return dest; }
};

// The counterpart for the settings object. Unlike the cache's host it has to own some data,
// because four of its methods return references.
class QuietSettingsHost : public tvl::settings::ISettingsHost {
public:
    std::string LoadResString(int) const override { return {}; }
    std::string DestDisplayName(const std::string& dest, char) const override { return dest; }
    std::string InstrumentText(char c) const override { return std::string(1, c); }
    void MessageBox(const std::string&, const std::string&, tvl::settings::BoxIcon) override {}
    void WriteLog(const std::string&) override {}
    void AddLoginProgress(const std::string&) override {}
    void CloseWithoutSaving() override {}
    void MoveMainWindow(int, int, int, int) override {}
    void ApplyMainFrameSettings() override {}
    void GeneralLoaded() override {}
    std::uint32_t SystemCaptionColor(bool) const override { return 0; }
    void SetHotKeyMode(int) override {}
    void SetHotKeyModifierType(int) override {}
    void ResetHotKeyAccelerators(bool) override {}
    bool ServerParamsSwitch() const override { return false; }
    bool KelvarnSwitch() const override { return false; }
    std::string LabelText() const override { return {}; }
    bool LabelProfileFlag() const override { return false; }
    std::vector<std::string>& DirectorList() override { return directors; }
    // Zero lies below any positive bound and makes choices that use it repeatable.
    int RandomBelow(int) override { return 0; }
    tvl::settings::IntRateTable& IntRates() override { return rates; }
    tvl::settings::ListExchTable& ListExchInfo() override { return listExch; }
    tvl::settings::PropDestList& PropDests() override { return dests; }

    // Storage behind the references returned above. It lives as long as this host, and each
    // fixture creates its own, so changes made by one test do not reach the next.
    std::vector<std::string> directors;
    tvl::settings::IntRateTable rates;
    tvl::settings::ListExchTable listExch;
    tvl::settings::PropDestList dests;
};

// The order matters: the cache and the settings are constructed with references to their hosts, so
// both hosts must exist before the body runs.
CoreTest::CoreTest()
    : cacheHost(std::make_unique<QuietCacheHost>()), settingsHost(std::make_unique<QuietSettingsHost>()) {
    cache = std::make_unique<CBaseCache>(*cacheHost);
    settings = std::make_unique<CGlobalSettings>(*settingsHost);
    // The core is given plain pointers while the fixture's smart pointers keep the ownership. A
    // test that replaces the cache or the settings has to attach the new object again.
    core.AttachCache(cache.get());
    core.AttachSettings(settings.get());
}

CoreTest::~CoreTest() = default;

// Stores a new entry under the symbol and returns the object itself, so a test can fill in prices
// afterwards. The cache owns it; the reference is good only while the entry stays there.
CQuoteInfo& CoreTest::AddQuote(const std::string& sym) {
    auto& slot = cache->m_mapQuotes.Set(sym, std::make_unique<CQuoteInfo>());
    // The key of the map does not fill the record, so the symbol is written into it as well.
    slot->Sym = sym;
    return *slot;
}

// Appends without looking for an existing entry, so two calls with the same destination and
// instrument give two items, in the order of the calls.
CPropDestItemEx& CoreTest::AddDest(const std::string& dest, char instrument) {
    auto item = std::make_unique<CPropDestItemEx>();
    item->Dest = dest;
    item->Instrument = instrument;
    cache->m_lstPropDests.push_back(std::move(item));
    // Read back from the list because item is empty after the move.
    return *cache->m_lstPropDests.back();
}

} // namespace tvltest
