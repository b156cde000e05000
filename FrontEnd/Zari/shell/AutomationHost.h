// CAutomationHost: the automation service as the running workstation holds it: made after the main
// window (its five handlers first, then the bus name), fed by the dispatcher and the window list,
// carrying out the objects' posted requests, and shut down before the logout.
#pragma once
#include "FrontEnd/Zari/automation/EventsHandler.h"
#include "FrontEnd/Zari/automation/maint/MaintHost.h"
#include "FrontEnd/Zari/automation/marketdata/MarketHost.h"
#include "FrontEnd/Zari/automation/order/OrderHost.h"
#include "FrontEnd/Zari/shell/mainframe/AutomationRelay.h"

#include <memory>
#include <string>

class CGlobal;
class QWidget;
namespace tvl::frames {
class CFrameList;
}
class CBaseMsg;
class CBaseCache;
class CPositionMsg;

namespace tvl::automation {
class CAutomationService;
class CAxMarketData;
}

class CAutomationHost final : public tvl::automation::IAxSession,
                              public tvl::automation::IAxOrderHost,
                              public tvl::automation::IAxMaintHost,
                              public tvl::automation::IAxMarketHost,
                              public tvl::shell::IAutomationRelay {
public:
    explicit CAutomationHost(CGlobal& global);
    ~CAutomationHost() override;
    CAutomationHost(const CAutomationHost&) = delete;
    CAutomationHost& operator=(const CAutomationHost&) = delete;

    // Takes the service name on the session bus; logs why when it cannot (no bus, name taken).
    bool Start();
    // The handlers stopped in their order (every events object told of the shutdown), the objects
    // ended and the name given up.
    void Shutdown();
    tvl::automation::CAutomationService& Service() { return *m_pService; }

    // The dispatcher's events: an order update (0), a trade update (1), a rejected order (2) or an
    // order confirmation (3).
    void QueueMessageEvent(int kind, const CBaseMsg& msg);
    void QueueLinkedSymbol(int group, const std::string& symbol, const std::string& text2);
    void QueueGeneralText(int value, const std::string& text1, const std::string& text2);
    // The automation information dialog (command 32835), modal, over every other window.
    void ShowInfoDialog(tvl::frames::CFrameList& frames, QWidget* parent);

    // An account update from the order server, for every live account-maintenance object.
    bool HasAcctObjects() const;
    void QueueAcctUpdate(const CAcctMaintRqstMsg& update);

    // The dispatcher's market data for the quote, book and position objects.
    enum class Market { Quote, Book, News, Alert, Mdx, Scanner };
    void QueueMarketEvent(Market kind, CBaseMsg& msg);
    bool HoldsKey(const std::string& key) const;
    bool WatchesBook(const std::string& sym, const std::string& origin) const;
    // A quote or book reply addressed to a quote or book object is the service's alone.
    bool TakeQuoteReply(CBaseMsg& reply);
    int PositionObjectCount() const;
    bool PositionUpdatesOn() const;
    void QueuePositionEvent(const CPositionMsg& msg, bool snapshot, bool last);
    // The cache's side: the quote keys the objects hold (asked again after a reconnect), the greeks
    // of an option record, and the pending merged updates dropped when the setting changes.
    std::vector<std::string> QuoteKeys() const;
    void ReregisterQuote(const std::string& key, const std::string& sym, const std::string& source);
    void OnGreeks(const CQuoteInfo& option);
    void ClearPendingQuotes();
    // The table as the subscription window lists it.
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>> Listing() const;
    const tvl::automation::CAxMarketData* MarketData() const;

    // IAxMarketHost
    bool IsMarketDataApiEnabled() const override;
    bool IsPermitted(int entitlement) const override;
    bool CombineQuotes() const override;
    bool HeldElsewhere(const std::string& key) const override;
    CQuoteInfo* FindQuote(const std::string& sym, char source) override;
    bool IsSymbolLimitReached(const std::string& sym) override;
    bool IsInternationalSymbol(const std::string& sym) const override;
    bool IsBrazilSymbol(const std::string& sym) const override;
    int PriceDecimals(int priceDisplay) const override;
    std::string BookName(const std::string& origin) const override;
    void SendQuoteRequest(CQuoteRqstMsg& request) override;
    void SendToQuoteServer(const std::string& object, CBaseMsg& msg) override;
    void SendNewsRegistration(bool registering) override;
    void SendScannerRegistration(bool registering) override;
    void SendAlertRegistration() override;
    void SetAlertFilters(const std::string& exchanges, const std::string& kinds) override;
    bool MdxWanted(const CMdx2Item& item, const std::string& source) const override;
    void ReleaseQuoteRecord(const std::string& sym, char source) override;
    CQuoteInfo* PushQuote(CQuoteMsg& quote, int qty, const std::string& acct, const std::string& dest) override;
    std::vector<const CPositionItem*> Positions() override;
    tvl::automation::AxContractData Contract(const std::string& sym, char instrument, const std::string& acct) override;
    void PostRequest(int message, const tvl::automation::AxKeyRequest& request) override;

    // IAxSession
    bool IsApiEnabled() const override;
    bool CounterPartyVisible() const override;
    std::string ShortDate(const std::string& date) const override;

    // IAxOrderHost: the order objects' submissions through the order sender's checks and the cache.
    tvl::ordersend::IGateHost& Gate() override;
    COrderSender& Sender() override;
    bool FindOpenOrder(int recordId, const std::string& oldClOrdId, char instrument, COrderMsg& out) override;
    void EnsureCancelRecord(const std::string& clOrdId) override;
    bool ReplaceGoesNow(COrderMsg& order) override;
    bool FillOrderMaint(COrderMaintRqstMsg& request, int recordId, const std::string& clOrdId) override;
    bool FillTradeMaint(CTradeMaintRqstMsg& request, int orderRecordId, const std::string& clOrdId,
                        int tradeRecordId) override;
    bool SendMaint(COrderMaintRqstMsg& request) override;
    bool SendMaint(CTradeMaintRqstMsg& request) override;
    std::string DestExchangeType(const std::string& dest, char instrument) const override;
    std::string DestCurrency(const std::string& dest, char instrument) const override;
    std::string CallerKey() const override;
    int MoneyRefusal() const override;

    // IAxMaintHost: the order maintenance, application and account-maintenance objects.
    CBaseCache* Cache() override;
    bool HasOrderConnection() const override;
    char StationType() const override;
    std::uint32_t Entitlement(int word) const override;
    bool AllowAcctMaint() const override;
    std::string TraderId() const override;
    std::string JoinSymbol(const std::string& root, char cls) const override;
    bool PostLinkedSymbol(int group, const std::string& symbol) override;
    std::int64_t NowSeconds() const override;
    std::int64_t ServerTimeOffset() const override;
    std::vector<std::string> DestinationNames() const override;
    std::vector<std::pair<std::string, std::vector<std::string>>> StationLists() const override;
    void FillAcctMaint(CAcctMaintRqstMsg& request, const CAcctItem& account) const override;
    bool SendAcctMaint(CAcctMaintRqstMsg& request) override;
    bool SendMail(CNewMailMsg& mail) override;

    // IAutomationRelay: the main window's posted requests.
    void OnLinkSymbol(std::unique_ptr<tvl::shell::AutomationLinkRequest> request) override;
    void OnRegisterBook(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) override;
    void OnUnregisterBook(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) override;
    void OnSendAllPositions() override;
    void OnRegisterQuote(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) override;
    void OnUnregisterQuote(std::unique_ptr<tvl::shell::AutomationKeyRequest> request) override;

    // /RegServer and /UnregServer: the session bus's service file for this program written or
    // removed; the run ends afterwards. Returns the exit code.
    static int RunRegistration(bool install, std::string* message);

private:
    static tvl::automation::AxKeyRequest KeyOf(const tvl::shell::AutomationKeyRequest& r);

    CGlobal& m_Global;
    // The last reason the caller key could not be had, logged once.
    mutable std::string m_strCallerKeyProblem;
    std::unique_ptr<tvl::automation::CAutomationService> m_pService;
};
