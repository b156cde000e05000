// The order gate's view of the running program: the login and order connection of CGlobal, the
// station's permission words, the client cache's records, the settings files and popups over the
// sending window (or the main window for a satellite's order).
#pragma once
#include "FrontEnd/Zari/ordersend/GateHost.h"

#include <functional>
#include <memory>

class CGlobal;
class CBaseCache;
class QObject;

namespace tvl::shell::hosts {

class CGlobalGateHost final : public tvl::ordersend::IGateHost {
public:
    explicit CGlobalGateHost(CGlobal& global);
    ~CGlobalGateHost() override;

    // What the send timer calls (the order sender's queue release).
    std::function<void()> OnSendTimer;

    bool IsLoggedIn() const override;
    bool HasOrderConnection() const override;
    std::string TraderId() const override;
    std::uint32_t PermWord(int n) const override;
    bool IsFuturesEnabled() const override;
    bool IsOptionsEnabled() const override;

    char GetInstrumentType(const std::string& sym, char instrument) const override;
    std::string GetSymbolCurrency(const std::string& sym, char instrument, const CQuoteInfo* quote) const override;
    bool IsHongKongOrJapanSymbol(const std::string& sym) const override;
    bool IsHongKongOrChinaSymbol(const std::string& sym) const override;
    bool IsJapanSymbol(const std::string& sym) const override;
    bool IsBrazilSymbol(const std::string& sym) const override;
    bool IsInternationalSymbol(const std::string& sym) const override;
    bool IsCanadaSymbol(const std::string& sym) const override;
    int BoardLot(const std::string& sym) const override;
    double ParsePriceEntry(const std::string& text, const CQuoteInfo* quote) const override;
    double GetPriceTick(const std::string& sym, double def) const override;

    CAcctItem* FindAccount(const std::string& acct) override;
    const CQuoteInfo* FindQuote(const std::string& sym, char instrument) override;
    int GetPositionQty(const std::string& sym, const std::string& acct, char instrument) override;
    int GetNetOpenQty(const std::string& sym, const std::string& acct, char instrument, char side) override;
    bool FindMdxInfo(const std::string& key, tvl::ordersend::MdxFacts& out) override;
    void AddSentOrder(COrderMsg& order) override;
    void ForgetSentOrder(const COrderMsg& order) override;
    void AddSwipeOrder(COrderMsg& order) override;
    void SaveCxlOrderMsg(COrderMsg& order) override;
    bool ConfirmNysePlusOrder(COrderMsg& order, const void* connection, const void* window) override;
    std::int64_t LastSendTime(const std::string& key) const override;
    void SetLastSendTime(const std::string& key, std::int64_t second) override;
    bool FindOrderLine(int recordId, std::string& line) override;
    void PostLocalOrderUpdate(const COrderMsg& order, char action) override;
    void CopyOrderMsg(COrderMsg& dst, const COrderMsg& src) const override;

    std::string GetSetting(const std::string& section, const std::string& key, const std::string& def) const override;
    bool SwipeListExists(const std::string& name) const override;

    std::string LoadResString(int id) const override;
    std::string AppTitle() const override;
    std::string SideText(char side) const override;
    std::string OrderPriceText(const COrderMsg& order) const override;
    void ShowOrderAlert(const void* context, const void* window, const std::string& text, const std::string& caption,
                        const std::string& orderLine) override;
    bool AskYesNo(const void* window, const std::string& text, const std::string& caption) override;
    void SetStatusText(const std::string& text) override;

    std::int32_t RequesterId(const void* window) const override;
    void StampSource(COrderMsg& order) override;
    bool SendToServer(COrderMsg& order) override;
    std::int64_t NowSeconds() const override;
    std::string LocalDateTime() const override;
    int& TempIdCounter() override { return m_nTempId; }
    void StartSendTimer(int ms) override;

    bool FindDestDefaults(const std::string& dest, char instrument, tvl::ordersend::DestDefaults& out) override;
    double ParsePriceText(const std::string& text, double offset, const CQuoteInfo* quote) const override;
    void UpdateSymInfo(const COrderMsg& order) override;
    bool FindParentOrder(const COrderMsg& child, ParentFacts& out) override;
    bool FindRiskLimits(const std::string& acct, const std::string& product, char instrument, bool exact,
                        RiskLimits& out) override;
    int CountOpenOrders(const std::string& acct, const std::string& sym, bool buy) override;
    double GetConversionRate(const std::string& sym, const std::string& currency, const std::string& acct) override;
    double GetPositionCost(const std::string& sym, const std::string& acct, char instrument) override;
    double OpenOrdersValue(const std::string& acct, const std::string& sym, bool buy, int exceptRecordId) override;
    int GetContractPositionQty(const std::string& sym, const std::string& acct) override;
    int GetContractNetOpenQty(const std::string& sym, const std::string& acct, char side) override;
    bool GetFuturesRoot(const std::string& sym, std::string& root) const override;

    double HighestOpenSalePrice(const std::string& acct, const std::string& sym) override;
    bool HasOpenLongSale(const std::string& acct, const std::string& sym) override;
    int GroupPositionQty(const CAcctItem& account, const std::string& sym) override;
    void CancelOpenSales(const std::string& acct, const std::string& sym, int category) override;
    bool AskOpenSell(const void* context, const void* window, const COrderMsg& order) override;
    int ShowPositionRule(const void* context, const void* window, const std::string& message,
                         const std::string& orderLine, const std::string& ruleText, bool strict) override;
    void ShowOpenCloseNotice(const void* window, const std::string& text, const std::string& caption) override;

    // The account money rules (buying power and the profit-and-loss rules) over the cache's records.
    bool CheckEquityAccountRules(COrderMsg& order, const void* context, const void* window) override;
    bool CheckOptionMoneyRules(COrderMsg& order, const void* context, const void* window) override;
    bool CheckOptionGrossExposure(COrderMsg& order, const void* context, const void* window) override;
    bool CheckFuturesAccountRules(COrderMsg& order, const void* context, const void* window) override;
    // The result code of the money rule that refused the last order those checks refused: -21
    // profit and loss, -24 minimum balance, -29 loss from the peak profit, -20 buying power or
    // margin, -44 the float buying power's second pass.
    int MoneyRefusal() const { return m_nMoneyRefusal; }

private:
    CBaseCache* Cache() const;
    // The gross exposure under margin rules, and the futures roots' exposure; true lets the order go on.
    bool CheckGrossExposure(COrderMsg& order, const CAcctItem& account, const void* context, const void* window);
    bool CheckFuturesExposure(COrderMsg& order, const CAcctItem& account, const void* context, const void* window);

    CGlobal& m_Global;
    int m_nMoneyRefusal = 0;
    int m_nTempId = 0;
    bool m_bTimerPending = false;
    // Owns the send timer's connection; a timer that fires after the host is gone does nothing.
    std::unique_ptr<QObject> m_pGuard;
};

} // namespace tvl::shell::hosts
