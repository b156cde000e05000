// CDispatchHost: the message dispatcher's view of the running program: the global object, the
// login session, the main window, the login dialogs and boxes. Services the program does not have
// yet are logged stubs that say so once.
#pragma once
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "platform/net/IcmpEcho.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

class CSession;
class QWidget;
namespace tvl::frames {
class CReportPopups;
}

class CSocketData;

class CDispatchHost final : public tvl::dispatch::IDispatchHost {
public:
    CDispatchHost(CGlobal& global, CSession& session);
    // Joins the probe workers; answers that come later are dropped.
    ~CDispatchHost() override;
    CDispatchHost(const CDispatchHost&) = delete;
    CDispatchHost& operator=(const CDispatchHost&) = delete;

    // The dispatcher this host serves (its registration count restarts with the quote connections).
    void SetHandler(tvl::dispatch::CMsgHandler* handler) { m_pHandler = handler; }

    tvl::zari::TypedMsg CreateTypedMsg(CBaseMsg* received, void* connection) override;
    void RouteMsg(CBaseMsg& msg) override;
    void DistributeMsg(CBaseMsg& msg, void* cacheItem) override;
    // A message without a handler of its own; the order server's station configuration is kept here.
    void OnMsgReceived(CBaseMsg& msg, void* connection) override;
    // The cache's quote records: found by symbol and source, updated by every streamed quote.
    CQuoteItem* FindQuoteRecord(const std::string& sym, char source) override;
    void UpdateQuoteRecord(CQuoteItem& record, CQuoteMsg& quote, bool entitled) override;
    bool ReleaseQuoteRecord(const std::string& sym, char source) override;
    void BroadcastQuoteStateChanged() override;
    void StoreQuoteReply(CBaseMsg& reply, void* connection) override;
    tvl::dispatch::Requester RouteReply(CBaseMsg& reply) override;
    void RegisterWindowKey(const std::string& key, int type, void* window) override;
    void StoreDepthReply(CBaseMsg& reply) override;
    void OnQuoteKeyReady(const std::string& key) override;
    void RequestQuotes(void* window, CBaseMsg& reply) override;
    void StoreBookReply(CBaseMsg& reply, bool perOrder) override;
    bool IsOptionSymbol(const std::string& sym) const override;
    void ApplyBookUpdate(CBaseMsg& msg) override;
    void ApplyDepthQuote(CQuoteMsg& quote) override;
    void CountQueueMsg() override { ++m_nQueueMsgs; }

    tvl::dispatch::Link LinkOf(const void* connection) const override;
    tvl::dispatch::Peer PeerOf(const void* connection) const override;
    bool SendOn(void* connection, CBaseMsg& msg) override;
    bool SendToServer(CBaseMsg& msg) override { return m_Global.SendToServer(msg); }
    bool OrderServerReady() const override;
    bool SendToQuoteServerOf(const std::string& object, CBaseMsg& msg, int sourceThreadId, bool convert) override;
    void SendToAllQuoteServers(CBaseMsg& msg) override;
    void RequestChart(CBaseMsg& rqst) override;
    void StoreChartEntitlement(const std::string& sym, int code) override { m_ChartEntitlements[sym] = code; }
    // The entitlement code the last chart reply of the symbol carried; 127 (always) when none came.
    int ChartEntitlement(const std::string& sym) const
    {
        auto it = m_ChartEntitlements.find(sym);
        return it == m_ChartEntitlements.end() ? 127 : it->second;
    }
    void SendToClients(CBaseMsg& msg, const void* except) override;
    void RelayToClientsAndWindows(CBaseMsg& msg, const void* except) override;
    void RelayToKind(CBaseMsg& msg, int kind) override { m_Global.RelayToKind(msg, kind); }
    void SetSourceInfo(CBaseMsg& msg) override;
    void SetPeerIdentity(void* connection, const tvl::dispatch::PeerIdentity& who) override;
    void SetQuoteServerIdentity(void* connection, const std::string& name, const std::string& hostName,
                                const std::string& ip) override;
    void SetLocalAddress(void* connection, const std::string& hostName, const std::string& ip, int port) override;
    bool IsRequesterIdInUse(const void* connection, int processType, int threadId) const override;
    void CloseConnection(void* connection) override { RemoveClient(connection); }
    void RemoveClient(void* connection) override;
    void AddQuoteCoverage(void* connection, const std::vector<std::string>& objects) override;
    bool Register(const std::string& object, int type, void* connection) override;
    bool Deregister(const std::string& object, int type, void* connection) override;
    bool WindowsHold(const std::string& object) const override;
    // A satellite's quote request upstream: its symbol limit, the classes of the split and the
    // batches to the quote servers.
    bool CheckSymbolLimit(CBaseMsg& request, void* connection) override;
    bool IsCurrencyPairSymbol(const std::string& sym) const override;
    bool IsFuturesSymbol(const std::string& sym) const override;
    bool IsInternationalSymbol(const std::string& sym) const override;
    void FlushQuoteRequest(CBaseMsg& request) override;

    void WriteLog(const std::string& text) override { m_Global.WriteLog(text); }
    void AddLoginProgress(const std::string& text, bool done) override;
    std::string LoadResString(int id) const override { return m_Global.LoadResString(id); }
    std::string AppTitle() const override { return m_Global.m_strAppTitle; }
    void MessageBox(const std::string& text, const std::string& caption, tvl::dispatch::BoxIcon icon) override;
    void ShowExeReport(const std::string& text, const std::string& text2, const std::string& title,
                       std::uint32_t colour) override;
    void ShowReportModal(const std::string& text, const std::string& title, tvl::dispatch::BoxIcon icon) override;
    void ShowExeReportForOrder(const tvl::dispatch::Requester& who, const std::string& text, const std::string& text2,
                               const std::string& title, std::uint32_t colour) override;
    void ShowNotice(const Notice& n) override;
    // The broker's answer to this station's locate: its offer dialog (one a locate).
    void OpenLocateOffer(const COrderUpdateMsg& update) override;
    void ShowNoticeForOrder(const tvl::dispatch::Requester& who, const Notice& n) override;
    std::string RejectReasonText(const CBaseMsg& msg) const override;
    tvl::dispatch::Requester RouteServerOrder(CBaseMsg& msg) override;
    bool RunRuleReject(tvl::dispatch::RuleDialog which, COrderMsg& order, const tvl::dispatch::Requester& who,
                       const std::string& openerDateTime) override;
    void SetStatusPane(int pane, const std::string& text) override { m_Global.SetStatusPane(pane, text); }

    bool DirectorMode() const override;
    void SetDirectorMode(bool on) override;
    void ConnectNextDirector() override;
    bool KelvarnSwitch() const override { return m_Global.m_CmdInfo.m_bKelvarn; }
    void StartLoginProcess() override;
    void Login(bool askAgain) override;
    void Disconnect(int logoutCode, int reason, bool resetWindows, const std::string& text) override;
    void ConnectDataSocket(bool useServerList) override;
    void SetOrderServerAddress(const std::string& host, int port) override;
    void ConnectQuoteServers() override;
    void ConnectQuoteSocket(const std::string& host, int port, void* old) override;
    void RedirectQuoteEntry(void* connection, const std::string& host, int port) override;
    void CloseQuoteSocket(void* connection, int code) override;
    int QuoteEntryCount() const override;
    bool QuoteServersUp() const override { return m_Global.m_bQuoteServersUp; }
    void OnQuoteServersUp() override;
    int FeedOf(const void* connection) const override;
    void StopTimer(int id) override;
    void StartTimer(int id, int ms) override;
    void After(int ms, std::function<void()> then) override;
    void PostExit() override;
    void SetCloseConfirm(bool on) override;
    bool HasSatellitesAndWindows() const override;
    void SetClosedByServer() override;
    void SetPassword(const std::string& password) override;
    // A refused password change: the main window's change-password command runs again.
    void RunChangePassword() override;
    bool TakePasswordChangeAnswer(void* connection) override;
    void SetReplaceLogin(bool on) override;
    void RememberRefusedOrderServer(const std::string& host, int port) override;
    void RememberRefusedQuoteServer(const std::string& host, int port) override;
    void SetChosenServer(int place, const std::string& host, int port) override;
    CStationCfg& StationCfg() override { return m_Global.m_StationCfg; }
    void SetDefaultQuoteSource(const std::string& source) override { m_strDefaultQuoteSource = source; }
    void RebuildPriceLadders() override { m_Global.RebuildPriceLadders(); }
    // After each login reply and station update: without the permission for several copies, a copy
    // that finds another one running from its working folder ends without asking.
    void CheckMultipleInstances(bool severalAllowed) override;
    void SetServerClockOffset(std::int64_t seconds) override { m_Global.SetServerClockOffset(seconds); }
    std::int64_t Now() const override;
    void SetLoginState(const LoginState& state) override
    {
        m_LoginState = state;
        m_Global.m_cStationType = state.StationType;
        m_Global.m_bManagerMode = CGlobal::IsManagerStation(state.StationType);
        m_Global.m_bAllowAcctMaint = state.AllowAcctMaint;
        m_Global.m_strServerDate = state.ServerDate;
        m_Global.m_strSettlementDate = state.SettlementDate;
    }
    bool IsManagerMode() const override { return m_Global.IsManagerMode(); }
    void WriteSpecialValue(const std::string& key, const std::string& value) override;
    void DeleteWorkFile(const std::string& name) override;
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    std::string CurrentLayoutPath() const override { return m_Global.m_Settings.CurrentLayoutFile; }
    void SetMainCaption(const std::string& caption) override;
    void SetLoggedIn() override;
    bool LoginAccepted(const void* connection) const override;
    void AcceptLogin(void* connection) override;
    void ProveQuoteConnections(const std::string& proof) override;
    void ReportWindowOpened(int kind) override;
    void RequestAccounts(const std::string& lastAcct) override;
    std::string SubmitClientOrder(COrderMsg& order, void* connection) override
    {
        return m_Global.SendClientOrder(order, connection);
    }
    void SendLocalOrderUpdate(const COrderUpdateItem& item, char action) override;
    void UpdateIdle() override;
    void SetQuoteProvider(char code) override;
    void SetDayBuyingPower(bool on) override
    {
        m_bDayBuyingPower = on;
        m_Global.m_bDayBuyPowerMode = on;
    }
    void SetServerNotice(bool on) override { m_bServerNotice = on; }
    bool ServerNotice() const override { return m_bServerNotice; }
    // The servers of a director's list are probed by ICMP echo. A station that may not send ICMP
    // at all learns nothing from it: then every address counts as equally near (0 ms), so the
    // chooser still picks among them, and the log says why once.
    void ProbeAddresses(const std::vector<std::string>& addresses, int limitMs,
                        std::function<void(std::vector<int>)> done) override;
    // The echo the probe sends; tests put a station without ICMP in its place.
    std::function<tvl::net::EchoReply(const std::string&, int, int)> m_Echo = tvl::net::IcmpEcho;

    bool RunLoginRejectDlg(const CLoginMsg& reply) override;
    bool RunNewPasswordDlg(const CLoginMsg& reply, std::string& newPassword) override;
    bool RunConnectionsDlg(const CLoginMsg& serverList, std::vector<std::string>& results) override;

    void Frames(tvl::dispatch::FrameOp op, const tvl::dispatch::CallArgs& args, void* fromSatellite) override;
    void Open(tvl::dispatch::OpenOp op, const tvl::dispatch::CallArgs& args) override;
    void SendStationConfig(void* connection) override;
    bool MainLinkGroup(int& group, std::string& text1, std::string& text2) override;
    void JoinLinkGroup(void* connection, int group) override;
    std::string ReservedLinkGroupsText() const override;
    void SetClientFlag(void* connection, bool on) override;
    void LayoutChangeAnswered() override;
    // A satellite's cancel requests: the cache asks the trader (when the confirmation setting is on),
    // cancels and brings the satellite forward.
    void CancelOrdersForClient(int code, CBaseMsg& msg, void* connection) override;
    void CancelAllOrdersForClient(void* connection) override;
    void DisconnectCleanup(void* connection) override;
    int LookupAcctSymbolValue(const std::string&, const std::string&, char) override;
    std::string BuildGeneralReply(int code, const std::string& symbol) override;
    void* AddLogRecord(CBaseMsg& logMsg) override;
    // The server moved an order's trigger: the cached order of that class takes the new price.
    void SetOrderTriggerPrice(int recordId, char cls, double price) override;
    bool AlertBoxOn() const override;
    // A market alert tested against the trader's scanner alerts of its list.
    void CheckScannerAlerts(CBaseMsg& alert) override;
    // A market status list is in the cache: every window hears of it with the list's object.
    void BroadcastMdxUpdate(const std::string& object) override;
    void ShowSymbolLookupReply(CBaseMsg& reply) override;
    bool PriceChangeBoxOn() const override;

    // Orders, trades, accounts and positions.
    CBaseCache* Cache() override;
    std::string Setting(const std::string& section, const std::string& key, const std::string& def) const override;
    void Beep() override;
    void PlaySound(const std::string& wavFile) override;
    char StationType() const override { return m_LoginState.StationType; }
    // The order, trade, reject and confirmation events of the automation service.
    void QueueAutomationEvent(int kind, CBaseMsg& msg) override;
    bool HasAcctObjects() const override;
    void QueueAcctUpdateEvent(const CAcctMaintRqstMsg& update) override;
    // The quote, book and position objects of the automation service.
    bool AutomationHolds(const std::string& key) const override;
    bool AutomationWatchesBook(const std::string& sym, const std::string& market) const override;
    void QueueMarketEvent(MarketEvent kind, CBaseMsg& msg) override;
    bool PositionEventsEnabled() const override;
    int PositionObjectCount() const override;
    void QueuePositionEvent(const CPositionMsg& msg, bool fromList, bool last) override;
    void BroadcastListComplete(bool orders, char cls) override;
    void RequestAccountGroups() override;
    void RegisterAccountEvents(bool registering) override;
    void AccountsLoaded() override;
    void PositionsLoaded() override;
    void ApplyAcctUpdate(CAcctItem& record, const CAcctMaintRqstMsg& update) override;
    int SessionState() const override;
    bool MainBlinking() const override;
    void SetMainBlinking(bool on) override;
    void ShowInfoReport(const std::string& text, const std::string& title) override;
    void BroadcastAcctReply() override;
    void BroadcastCacheRebuilt() override;

    // The destination list through the settings store, and the windows told of it.
    bool LoadDestInfo(const CPropDestListRplyMsg& reply) override;
    void InsertDestination(std::unique_ptr<CPropDestItemEx> item, bool sorted) override;
    void RebuildDestinationTables() override;
    void BroadcastPropDestList() override;
    void BroadcastInterestRates() override;

    // The rest of the account list's follow-up: the futures lists and their wait, the menus.
    bool SendToQuoteServer(const std::string& object, CBaseMsg& msg) override;
    bool FuturesListsWanted() const override;
    int FuturesReplies() const override;
    void SetFuturesReplies(int count) override;
    void EndFuturesWait() override;
    void ApplyMenuPermissions() override;

    // What the login reply left for the rest of the program.
    const LoginState& GetLoginState() const { return m_LoginState; }
    bool DayBuyingPower() const { return m_bDayBuyingPower; }
    int QueueMsgCount() const { return m_nQueueMsgs; }
    std::string m_strDefaultQuoteSource;
    std::string m_strRefusedCsHost, m_strRefusedQcsHost;
    int m_nRefusedCsPort = 0, m_nRefusedQcsPort = 0;
    // The trader's chosen servers: the order server, then "NA", "LA", "ASIA", "EUROPE", "OPT".
    std::string m_ChosenHost[6];
    int m_ChosenPort[6] = {};

private:
    // The record of a connection of the satellite list, or null.
    // The order server says a station changed (type 42).
    void OnStationUpdate(CBaseMsg& msg);
    CSocketData* SatelliteData(void* connection) const;
    // A service the program does not have yet: logged once by name.
    void Stub(const char* name) const;
    CDataSocket* DataSocketOf(const void* connection) const;
    // The window a server order's dialog or report belongs to.
    QWidget* RequesterWindow(const tvl::dispatch::Requester& who) const;
    tvl::frames::CReportPopups& Popups();
    void OnStationConfig(CBaseMsg& msg);

    CGlobal& m_Global;
    CSession& m_Session;
    tvl::dispatch::CMsgHandler* m_pHandler = nullptr;
    // The report popups the handlers show, made once the window list is there.
    // Lives as long as the host: posted answers and timers check it.
    std::unique_ptr<QObject> m_pGuard;
    std::vector<std::thread> m_Probes;
    // What the satellites watch, by key and message type.
    mutable std::set<std::string> m_Stubbed;
    // The entitlement codes of the chart replies, by symbol.
    std::map<std::string, int> m_ChartEntitlements;
    LoginState m_LoginState;
    bool m_bDayBuyingPower = false;
    bool m_bServerNotice = false;
    int m_nQueueMsgs = 0;
};
