// The client cache's view of the running program: the order and quote connections, the windows'
// broadcasts, boxes owned by the main window, settings and session values, and the order gate.
#pragma once
#include "FrontEnd/Zari/cache/CacheHost.h"
#include "platform/core/ProfileMemo.h"

#include <mutex>

class CGlobal;

namespace tvl::shell::hosts {

class CGlobalCacheHost final : public tvl::cache::ICacheHost {
public:
    // now: the settings' clock in steady milliseconds (a test hands in its own).
    explicit CGlobalCacheHost(CGlobal& global, tvl::CProfileMemo::NowMs now = nullptr);

    bool HasServerConnection() const override;
    void SendToServer(CBaseMsg& msg) override;
    void SendToClients(CBaseMsg& msg) override;
    void RequestQuote(CQuoteRqstMsg& rqst) override;
    void RequestBook(CBookRqstMsg& rqst) override;
    void RegisterKeys(CRegisterMsg& msg) override;
    void SendToQuoteServer(CBaseMsg& msg) override;
    void RegisterQuoteStream(const std::string& cacheSymbol) override;
    bool SendOrder(COrderMsg& msg) override;
    bool SubmitOrder(COrderMsg& msg, const CQuoteInfo* quote) override;
    std::string GetDefaultDest(char cls) const override;
    void CopyOrderMsg(COrderMsg& target, const COrderMsg& source) const override;
    void NotifyClients(int code, const void* connection) override;

    void BroadcastCacheRefresh() override;
    void BroadcastPositionGroupAdded(const std::string& key, CItemInfo& group) override;
    void BroadcastOptionRatesApplied() override;
    void BroadcastItemInfoChanged(const std::string& key, CItemInfo& group, char action) override;
    // Every window hears of a staged desk order added, changed or removed ('A', 'C', 'D').
    void BroadcastStageOrderChanged(CDeskStageOrder& order, char action) override;
    // The windows of a live spread that are still open hear that its values changed.
    void NotifySpreadChanged(CSpreadInfo& spread) override;
    // The live spread record of the name, read from its definition, filed in its legs and shown by
    // the main window, and its legs' quotes asked for.
    void SubscribeSpread(const std::string& name) override;
    void MessageBox(const std::string& text, const std::string& caption, tvl::cache::BoxIcon icon) override;
    // The automation quote objects' keys, asked again after a reconnect, and their greeks.
    std::vector<std::string> AutomationQuoteKeys() const override;
    void ReregisterAutomationQuote(const std::string& key, const std::string& sym, const std::string& source) override;
    void OnGreeksCalculated(const CQuoteInfo& option) override;
    std::string LoadResString(int id) const override;
    std::string AppTitle() const override;
    void MessageBoxFor(const void* window, const std::string& text, const std::string& caption,
                       tvl::cache::BoxIcon icon) override;
    bool AskYesNo(const void* window, const std::string& text, const std::string& caption, bool noIsDefault) override;
    void ActivateClient(const void* connection) override;
    void BringWindowForward(const void* window) override;
    bool EditLocate(const COrderMsg& order, const void* window, std::string& broker, int& qty,
                    std::string& time) override;
    void WriteLog(const std::string& line) override;

    std::string GetGlobalSetting(const std::string& section, const std::string& key,
                                 const std::string& def) const override;
    void WriteGlobalSetting(const std::string& section, const std::string& key, const std::string& value) override;
    tvl::cache::QuoteSettings GetQuoteSettings() const override;
    bool DayPeriod() const override;
    void ApplyRiskAction(CItemInfo& record, const CAcctItem& acct, int rule) override;
    tvl::cache::FeeSettings GetFeeSettings() const override;
    const CPsFee* FindPsFee(const std::string& dest) const override;
    bool GetSwipeList(const std::string& name, tvl::cache::SwipeList& list) const override;
    // A finished swipe's report, over the window that sent it (the main window when it is gone).
    void ShowSwipeReport(int windowId, const std::string& text, const std::string& detail) override;
    std::string TraderId() const override;
    std::string TodayText() const override;
    std::string ServerDateTimeText() const override;
    bool OrderFilesSwitch() const override;
    bool NoOrderData() const override { return false; }
    bool SymInfoUpdateEnabled() const override;
    bool QuotesOn() const override;
    char StationType() const override;
    bool MainAccountByOpeningPosition() const override;
    bool ServerIntRates() const override;
    std::uint32_t EntitlementWord(int i) const override;
    std::uint32_t FeatureWord(int i) const override;
    std::uint32_t RegionFlags() const override;
    const CStationCfg* StationConfig() const override;
    std::int32_t MainFrameId() const override;
    std::string ExchangeCodeText(char letter, char instrument) const override;

    bool GetFuturesRoot(const std::string& sym, std::string& root) const override;
    char GetInstrumentType(const std::string& sym, char type) const override;
    // On once the login gave an account kept in another currency than the dollar.
    bool CurrencyConversion() const override;
    // The program's symbol joiner: an empty class or '*' leaves the root, an international root keeps
    // its market suffix last.
    std::string JoinSymbol(const std::string& root, char cls) const override;
    bool OwnStationRestricted() const override { return false; }
    std::string MaturityText(const std::string& maturity) const override { return maturity; }
    std::string OrderItemPriceText(const COrderUpdateItem& item, bool full) const override;
    std::string DateDisplayText(const std::string& date) const override;
    std::string TimeDisplayText(const std::string& time) const override { return time; }
    std::string DestDisplayName(const std::string& dest, char cls) const override;
    std::string OrderMsgPriceText(const COrderMsg& msg) const override;
    std::string SideText(char side) const override;
    std::int64_t NowSeconds() const override;
    void SplitSymbol(const std::string& sym, std::string& root, std::string& suffix) const override;

private:
    CGlobal& m_Global;
    // The cache reads some settings for every streamed quote: from memory until a write or a second.
    mutable tvl::CProfileMemo m_SettingMemo;
    // The quote's two settings, read through the memo again once it has forgotten its values (a
    // profile write of this process, or a second gone), without building their keys for every quote.
    mutable std::mutex m_QuoteSettingsLock;
    mutable std::uint64_t m_QuoteSettingsGeneration = ~std::uint64_t{0};  // none read yet
    mutable tvl::cache::QuoteSettings m_QuoteSettings;
};

} // namespace tvl::shell::hosts
