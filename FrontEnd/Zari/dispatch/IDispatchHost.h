// What the message dispatcher and its handlers need of the application: the factory, routing and
// distribution, the connections, texts, boxes and dialogs, the login state and the open windows.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/factory/MsgFactory.h"

class CBaseMsg;
class CBaseCache;
class CAcctItem;
class COrderMsg;
class COrderUpdateItem;
class COrderUpdateMsg;
class CAcctMaintRqstMsg;
class CLoginMsg;
class CQuoteMsg;
class CQuoteItem;
class CStationCfg;
class CPropDestItemEx;
class CPropDestListRplyMsg;
class CPositionMsg;

namespace tvl::dispatch {

// Which kind of connection delivered a message.
enum class Link { None, OrderServer, Quote, Satellite };

enum class BoxIcon { Information, Warning, Error };

// The address of a connection's peer as the connection knows it.
struct Peer {
    std::string Host;
    int Port = 0;
};

// What an identify message tells about the peer of a connection.
struct PeerIdentity {
    std::string Pid;
    std::string HostName;
    std::string Ip;
    int Port = 0;
    int ProcessType = 0;
    int ThreadId = 0;
};

// The calls on the open windows (and satellites) that general messages ask for.
enum class FrameOp {
    GeneralCode9, GeneralCode10, GeneralCode13, MinimizeAll, RestoreAll, ActivateLevelOne,
    StartLinking, StopLinking, BroadcastLinkedSymbol, ActivateNext, ActivatePrev, ActivatePosition,
    PostSymbolEvent, NotifyLinkGroup, ClaimFocus, FlashNextLinked, ActivateWindow, GeneralCode90000,
    GeneralCode90016, UpdateAllCaptions, ShowSecondToolbar, ShowWindowsMenu,
};
// Who a server order answers: the satellite connection or the program's window (the main window
// included) that sent it; both null when it is gone.
struct Requester {
    void* Satellite = nullptr;
    void* Window = nullptr;
    bool Found() const { return Satellite != nullptr || Window != nullptr; }
    // The window is the main window.
    bool Main = false;
};

// The rule dialogs a rejected server order can open on its requester's behalf.
enum class RuleDialog { ExchangeRule, ThirtySecond, Locate };

// A window the general messages open.
enum class OpenOp { LevelOne, LevelTwo, News, Mdx, Tas, OptionsOe, Locate, Mail, TradeMaint, OrderHistory, Loe };

// The arguments of a frame or open call; unused ones stay empty.
struct CallArgs {
    std::string Text1, Text2;
    int Number1 = 0, Number2 = 0;
    char Char1 = 0;
    std::vector<std::string> List;
    int Kind = 0;
    bool Flag = false;
};

class IDispatchHost {
public:
    virtual ~IDispatchHost() = default;

    // ---- factory, routing and distribution -------------------------------------------------
    virtual tvl::zari::TypedMsg CreateTypedMsg(CBaseMsg* received, void* connection) = 0;
    // To the requester named by the message's destination (dropped when it is gone).
    virtual void RouteMsg(CBaseMsg& msg) = 0;
    // A server order to its requester (a window hears of it through its reply call); says who that
    // was, nobody when the requester is gone. An order without a destination is the main window's.
    virtual Requester RouteServerOrder(CBaseMsg& msg) {
        RouteMsg(msg);
        return {};
    }
    // To every window and satellite that subscribed to the message's key, with its cache item.
    virtual void DistributeMsg(CBaseMsg& msg, void* cacheItem) = 0;
    virtual void OnMsgReceived(CBaseMsg& msg, void* connection) = 0;
    // Counts every message taken from the quote connections' queue.
    virtual void CountQueueMsg() = 0;

    // ---- connections -----------------------------------------------------------------------
    virtual Link LinkOf(const void* connection) const = 0;
    virtual Peer PeerOf(const void* connection) const = 0;
    // Sends on that connection (message or quote connection), without a failure report.
    virtual bool SendOn(void* connection, CBaseMsg& msg) = 0;
    virtual bool SendToServer(CBaseMsg& msg) = 0;
    // Whether the order connection exists and is logged in (state Ok).
    virtual bool OrderServerReady() const = 0;
    // Sends on the quote connections that carry the object (converted first when asked), each
    // stamped with its own address and then with the requester's identity, so that the reply
    // finds the requester; false, nothing sent, when no connection carries the object.
    virtual bool SendToQuoteServerOf(const std::string& object, CBaseMsg& msg, int sourceThreadId, bool convert) = 0;
    virtual void SendToAllQuoteServers(CBaseMsg& msg) = 0;
    // A satellite's chart request, on to the quote server of its symbol under the chart object of
    // its market (futures, options, international), keeping the satellite's identity.
    virtual void RequestChart(CBaseMsg& rqst) { (void)rqst; }
    // The entitlement code a chart reply carried for its symbol.
    virtual void StoreChartEntitlement(const std::string& sym, int code) {
        (void)sym;
        (void)code;
    }
    // Every satellite except `except`.
    virtual void SendToClients(CBaseMsg& msg, const void* except) = 0;
    virtual void RelayToClientsAndWindows(CBaseMsg& msg, const void* except) = 0;
    virtual void RelayToKind(CBaseMsg& msg, int kind) = 0;
    // Stamps an outgoing message with the order connection's own address.
    virtual void SetSourceInfo(CBaseMsg& msg) = 0;
    // The identification of a message connection's peer; its state becomes Ok.
    virtual void SetPeerIdentity(void* connection, const PeerIdentity& who) = 0;
    // A quote connection's server identified itself; its state becomes Ok.
    virtual void SetQuoteServerIdentity(void* connection, const std::string& name, const std::string& hostName,
                                        const std::string& ip) = 0;
    // The order connection's own address as the server saw it.
    virtual void SetLocalAddress(void* connection, const std::string& hostName, const std::string& ip, int port) = 0;
    // Whether this identity is already held by another live connection.
    virtual bool IsRequesterIdInUse(const void* connection, int processType, int threadId) const = 0;
    virtual void CloseConnection(void* connection) = 0;
    // A satellite left: its registrations go, the connection is removed and deleted.
    virtual void RemoveClient(void* connection) = 0;
    // A quote connection serves these objects.
    virtual void AddQuoteCoverage(void* connection, const std::vector<std::string>& objects) = 0;
    // Satellite registrations; false when nothing changes upstream.
    virtual bool Register(const std::string& object, int type, void* connection) = 0;
    virtual bool Deregister(const std::string& object, int type, void* connection) = 0;
    // Whether open windows still hold the object.
    virtual bool WindowsHold(const std::string& object) const = 0;

    // ---- texts, boxes and popups -----------------------------------------------------------
    virtual void WriteLog(const std::string& text) = 0;
    virtual void AddLoginProgress(const std::string& text, bool done) = 0;
    virtual std::string LoadResString(int id) const = 0;
    virtual std::string AppTitle() const = 0;
    virtual void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon) = 0;
    // The execution-report popup (never replacing an earlier one); colour 0 is the default.
    virtual void ShowExeReport(const std::string& text, const std::string& text2, const std::string& title,
                               std::uint32_t colour) = 0;
    // A reject report shown over the order's requester (a satellite's over the main window).
    virtual void ShowExeReportForOrder(const Requester&, const std::string& text, const std::string& text2,
                                       const std::string& title, std::uint32_t colour) {
        ShowExeReport(text, text2, title, colour);
    }
    // The order and trade notices' popup, with its icon, the side letter it shows (0 none) and
    // whether it joins the open report popup instead of opening another.
    struct Notice {
        std::string Text, Text2, Title;
        BoxIcon Icon = BoxIcon::Warning;
        char Side = 0;
        std::uint32_t Colour = 0;
        bool Reuse = false;
    };
    virtual void ShowNotice(const Notice& n) { ShowExeReport(n.Text, n.Text2, n.Title, n.Colour); }
    // The same over the order's requester (a satellite's over the main window).
    virtual void ShowNoticeForOrder(const Requester& who, const Notice& n) {
        ShowExeReportForOrder(who, n.Text, n.Text2, n.Title, n.Colour);
    }
    // The display text of a message's first known reject reason.
    virtual std::string RejectReasonText(const CBaseMsg&) const { return {}; }
    // Runs a rule dialog for a rejected order on its requester's behalf; when the trader agrees,
    // the order goes through the order gate again. True when it was sent again.
    // `openerDateTime` is the date-time text of the order that opened the thirty-second window.
    virtual bool RunRuleReject(RuleDialog, COrderMsg&, const Requester&, const std::string& openerDateTime) {
        return false;
    }
    virtual void SetStatusPane(int pane, const std::string& text) = 0;

    // ---- the session -----------------------------------------------------------------------
    virtual bool DirectorMode() const = 0;
    virtual void SetDirectorMode(bool on) = 0;
    virtual void ConnectNextDirector() = 0;
    virtual bool KelvarnSwitch() const = 0;
    virtual void StartLoginProcess() = 0;
    virtual void Login(bool askAgain) = 0;
    virtual void Disconnect(int logoutCode, int reason, bool resetWindows, const std::string& text) = 0;
    virtual void ConnectDataSocket(bool useServerList) = 0;
    virtual void SetOrderServerAddress(const std::string& host, int port) = 0;
    virtual void ConnectQuoteServers() = 0;
    // Replaces `old` by a connection to host:port; a quote-server entry that had `old` keeps it.
    virtual void ConnectQuoteSocket(const std::string& host, int port, void* old) = 0;
    // The quote-server entry of the connection gets this alternate address and is marked down.
    virtual void RedirectQuoteEntry(void* connection, const std::string& host, int port) = 0;
    virtual void CloseQuoteSocket(void* connection, int code) = 0;
    virtual int QuoteEntryCount() const = 0;
    virtual bool QuoteServersUp() const = 0;
    virtual void OnQuoteServersUp() = 0;
    // Which local quote feed program a connection is: 0 none, 1 the first feed, 2 the second.
    virtual int FeedOf(const void* connection) const { (void)connection; return 0; }
    virtual void StopTimer(int id) = 0;
    virtual void StartTimer(int id, int ms) = 0;
    // Runs `then` on the UI thread after `ms` without blocking it.
    virtual void After(int ms, std::function<void()> then) = 0;
    virtual void PostExit() = 0;
    virtual void SetCloseConfirm(bool on) = 0;
    virtual bool HasSatellitesAndWindows() const = 0;
    virtual void SetClosedByServer() = 0;
    virtual void SetPassword(const std::string& password) = 0;
    virtual void RunChangePassword() = 0;
    // True, once, when the connection is the one this session sent its own password change on and
    // that change still waits for its answer.
    virtual bool TakePasswordChangeAnswer(void* connection) = 0;
    virtual void SetReplaceLogin(bool on) = 0;
    virtual void RememberRefusedOrderServer(const std::string& host, int port) = 0;
    virtual void RememberRefusedQuoteServer(const std::string& host, int port) = 0;
    // Place 0 the order server, 1-5 the quote regions "NA", "LA", "ASIA", "EUROPE", "OPT".
    virtual void SetChosenServer(int place, const std::string& host, int port) = 0;
    virtual CStationCfg& StationCfg() = 0;
    virtual void SetDefaultQuoteSource(const std::string& source) = 0;
    virtual void RebuildPriceLadders() = 0;
    virtual void CheckMultipleInstances(bool allowed) = 0;
    virtual void SetServerClockOffset(std::int64_t seconds) = 0;
    virtual std::int64_t Now() const = 0;
    // What the accepted login reply tells the rest of the program.
    struct LoginState {
        std::int64_t MarketOpen = 0, MarketClose = 0;
        bool AllowAcctMaint = false;
        char StationType = 0;
        std::string ServerDate, SettlementDate, PriorTradingDate;
        bool ServerStop = false, Flag1 = false, Flag5 = false;
    };
    virtual void SetLoginState(const LoginState& state) = 0;
    // Set once a manager station has logged in; a later login must be a manager's too.
    virtual bool IsManagerMode() const { return false; }
    // [SpecialValues] of the values file; an empty value deletes the key.
    virtual void WriteSpecialValue(const std::string& key, const std::string& value) = 0;
    virtual void DeleteWorkFile(const std::string& name) = 0;
    virtual std::string TraderId() const = 0;
    virtual std::string CurrentLayoutPath() const = 0;
    virtual void SetMainCaption(const std::string& caption) = 0;
    virtual void SetLoggedIn() = 0;
    // Whether the order server accepted the login on this connection. The mark lives with the
    // connection, so a new connection starts without it; until it is set nothing the connection
    // brings but its login answers is acted on.
    virtual bool LoginAccepted(const void* connection) const
    {
        (void)connection;
        return true;
    }
    virtual void AcceptLogin(void* connection) { (void)connection; }
    // The order-server login's proof of the session (the reply's SsoPayload), for the quote links.
    virtual void ProveQuoteConnections(const std::string& proof) = 0;
    virtual void ReportWindowOpened(int kind) = 0;
    virtual void RequestAccounts(const std::string& from) = 0;
    // A satellite's order, handed to the order gate with the connection as popup context; the
    // gate's result (empty when refused). Without a gate nothing is sent.
    virtual std::string SubmitClientOrder(COrderMsg& order, void* connection)
    {
        (void)order, (void)connection;
        return {};
    }
    // The order gate's local order update (action 'A' sent, 'D' dropped) made from a cache record,
    // to the satellites and the windows that follow orders before the server answers.
    virtual void SendLocalOrderUpdate(const COrderUpdateItem& item, char action)
    {
        (void)item, (void)action;
    }
    virtual void UpdateIdle() = 0;
    virtual void SetQuoteProvider(char code) = 0;
    virtual void SetDayBuyingPower(bool on) = 0;
    virtual void SetServerNotice(bool on) = 0;
    virtual bool ServerNotice() const = 0;
    // Starts the round-trip probe of these dotted addresses on a worker; `done` gets one time per
    // address (-1 without an answer) on the UI thread, after all answered or the time limit.
    virtual void ProbeAddresses(const std::vector<std::string>& addresses, int limitMs,
                                std::function<void(std::vector<int>)> done) = 0;

    // ---- dialogs ---------------------------------------------------------------------------
    virtual bool RunLoginRejectDlg(const CLoginMsg& reply) = 0;
    virtual bool RunNewPasswordDlg(const CLoginMsg& reply, std::string& newPassword) = 0;
    // Six results "host:port" in the places of SetChosenServer; false when cancelled.
    virtual bool RunConnectionsDlg(const CLoginMsg& serverList, std::vector<std::string>& results) = 0;

    // ---- satellites and windows ------------------------------------------------------------
    virtual void Frames(FrameOp op, const CallArgs& args, void* fromSatellite) = 0;
    virtual void Open(OpenOp op, const CallArgs& args) = 0;
    virtual void SendStationConfig(void* connection) = 0;
    // The main window's link group (taking a free one when it has none) and its two link texts;
    // false when window linking is off.
    virtual bool MainLinkGroup(int& group, std::string& text1, std::string& text2) = 0;
    virtual void JoinLinkGroup(void* connection, int group) = 0;
    virtual std::string ReservedLinkGroupsText() const = 0;
    virtual void SetClientFlag(void* connection, bool on) = 0;
    virtual void LayoutChangeAnswered() = 0;
    virtual void CancelOrdersForClient(int code, CBaseMsg& msg, void* connection) = 0;
    virtual void CancelAllOrdersForClient(void* connection) = 0;
    virtual void DisconnectCleanup(void* connection) = 0;
    // The cache's answers to satellite queries.
    virtual int LookupAcctSymbolValue(const std::string& symbol, const std::string& account, char instrument) = 0;
    virtual std::string BuildGeneralReply(int code, const std::string& symbol) = 0;
    // Server log records and order events into the cache.
    virtual void* AddLogRecord(CBaseMsg& logMsg) = 0;
    virtual void SetOrderTriggerPrice(int orderRecordId, char instrument, double price) = 0;
    // [OES-Misc] AlertBox and PriceChangeBox.
    virtual bool AlertBoxOn() const = 0;
    virtual bool PriceChangeBoxOn() const = 0;

    // ---- orders, trades, accounts and positions --------------------------------------------
    // The client cache, or null before it exists.
    virtual CBaseCache* Cache() { return nullptr; }
    // A value of the settings store ("General", "OES-Misc" ...).
    virtual std::string Setting(const std::string& section, const std::string& key, const std::string& def) const {
        (void)section;
        (void)key;
        return def;
    }
    // The system warning beep, and a wave file played without waiting (a beep without a file).
    virtual void Beep() {}
    virtual void PlaySound(const std::string& wavFile) { (void)wavFile; }
    // The station type of the accepted login ('T' asks for the next list page at once).
    virtual char StationType() const { return 0; }
    // An automation event of an order update (0), trade update (1), rejected order (2) or order
    // confirmation (3).
    virtual void QueueAutomationEvent(int kind, CBaseMsg& msg) {
        (void)kind;
        (void)msg;
    }
    // With account groups: asks the server for the reply that carries their names.
    virtual void RequestAccountGroups() {}
    // The accounts' events (orders, trades, positions, logs, risk) asked for, or given up, upstream.
    virtual void RegisterAccountEvents(bool registering) { (void)registering; }
    // The rest of the account-list follow-up: the reference lists, permissions and timers.
    virtual void AccountsLoaded() {}
    // An account update into the account's record (the shell's record copy).
    virtual void ApplyAcctUpdate(CAcctItem& record, const CAcctMaintRqstMsg& update) {
        (void)record;
        (void)update;
    }
    // The position list is complete: the windows hear that the session is ready.
    virtual void PositionsLoaded() {}
    // The main window's session state: 0 offline, 1 logged in, 2 silent.
    virtual int SessionState() const { return 1; }
    // Every window hears that a new account list begins, and that the cache was rebuilt after it.
    virtual void BroadcastAcctReply() {}
    virtual void BroadcastCacheRebuilt() {}
    // The automation seam of positions and accounts: whether the position handler is on, how many
    // position objects listen, and whether account objects exist; the events queued for them.
    virtual bool PositionEventsEnabled() const { return false; }
    virtual int PositionObjectCount() const { return 0; }
    virtual void QueuePositionEvent(const CPositionMsg& msg, bool fromList, bool last) {
        (void)msg, (void)fromList, (void)last;
    }
    virtual bool HasAcctObjects() const { return false; }
    virtual void QueueAcctUpdateEvent(const CAcctMaintRqstMsg& update) { (void)update; }
    // The new-mail signal of the main window: its blinking flag.
    virtual bool MainBlinking() const { return false; }
    virtual void SetMainBlinking(bool on) { (void)on; }
    // A notice popup in the main window with the information icon, added to an open notice popup
    // instead of opening another.
    virtual void ShowInfoReport(const std::string& text, const std::string& title) {
        ShowExeReport(text, std::string(), title, 0);
    }
    // A modal report owned by the main window (a message to be acknowledged).
    virtual void ShowReportModal(const std::string& text, const std::string& title, BoxIcon icon) {
        MessageBox(text, title, icon);
    }
    // A locate answer of the broker (offer, refusal or pending) for this station: its modeless
    // offer dialog, owned by the first open locate window.
    virtual void OpenLocateOffer(const COrderUpdateMsg& update) { (void)update; }
    // Every window hears that a class's order (or trade) list is complete.
    virtual void BroadcastListComplete(bool orders, char cls) {
        (void)orders;
        (void)cls;
    }

    // ---- reference lists -------------------------------------------------------------------
    // The saved display settings of the destinations into the emptied cache list, matched with
    // the new list (false when the file kept its own order).
    virtual bool LoadDestInfo(const CPropDestListRplyMsg& reply) { (void)reply; return true; }
    // A new destination record into the cache's list, at its sorted place when asked; by default
    // appended.
    virtual void InsertDestination(std::unique_ptr<CPropDestItemEx> item, bool sorted);
    // The settings' tables that follow the destination list, and every window told of the new list.
    virtual void RebuildDestinationTables() {}
    virtual void BroadcastPropDestList() {}
    // Every window told that the interest rates changed.
    virtual void BroadcastInterestRates() {}

    // ---- the rest of the account list's follow-up ------------------------------------------
    // Sends on the quote servers that serve the object (with the conversion for the servers);
    // false when none does.
    virtual bool SendToQuoteServer(const std::string& object, CBaseMsg& msg) {
        (void)object;
        (void)msg;
        return false;
    }
    // Futures permitted and the quotes not taken from the local feed: the futures lists are wanted.
    virtual bool FuturesListsWanted() const { return false; }
    // The wait for the futures lists: the replies counted so far, -1 while not waiting. Shared with
    // the timer that ends a wait whose replies are late.
    virtual int FuturesReplies() const { return m_nFuturesReplies; }
    virtual void SetFuturesReplies(int count) { m_nFuturesReplies = count; }
    // Ends the wait: not waiting any more, the wait's timer stopped and the position list asked for.
    virtual void EndFuturesWait() { SetFuturesReplies(-1); }
    // The main window's menu and toolbars fitted to the station's permissions.
    virtual void ApplyMenuPermissions() {}

    // ---- market data -----------------------------------------------------------------------
    // The cache's quote record of a symbol and source character ('*', an exchange, 'O', '2', '^'),
    // or null. A key ending in 't' or '&' never has one.
    virtual CQuoteItem* FindQuoteRecord(const std::string& sym, char source) { (void)sym; (void)source; return nullptr; }
    // The record takes the quote; when entitled its dependents are refreshed and told, and the
    // price alerts of its key are checked.
    virtual void UpdateQuoteRecord(CQuoteItem& record, CQuoteMsg& quote, bool entitled) {
        (void)record; (void)quote; (void)entitled;
    }
    // Nobody watches the key any more: the cache's quote record of the symbol and source stays
    // (an open order or position may still read it) with its subscribed mark cleared, so that no
    // reconnect asks for it again; true when there was a record.
    virtual bool ReleaseQuoteRecord(const std::string& sym, char source) = 0;
    // Every window: the quote state changed after records were released.
    virtual void BroadcastQuoteStateChanged() = 0;
    // Whether the automation registrations hold the key.
    virtual bool AutomationHolds(const std::string& key) const { (void)key; return false; }
    // A level 2 top quote into the cache's depth book.
    virtual void ApplyDepthQuote(CQuoteMsg& quote) { (void)quote; }
    // A level 1 snapshot reply into the cache's quote records, with the connection it came on.
    virtual void StoreQuoteReply(CBaseMsg& reply, void* connection) = 0;
    // An addressed reply to its requester; says who took it (nobody when it is gone).
    virtual Requester RouteReply(CBaseMsg& reply) = 0;
    // The window (or the main window) watches the key for the message type in the window table.
    virtual void RegisterWindowKey(const std::string& key, int type, void* window) = 0;
    // The main window's snapshot: a level 2 reply into the cache's depth book, and the key whose
    // record the cache now streams.
    virtual void StoreDepthReply(CBaseMsg& reply) = 0;
    virtual void OnQuoteKeyReady(const std::string& key) = 0;
    // The window asks for the quotes that go with its reply (its further symbols).
    virtual void RequestQuotes(void* window, CBaseMsg& reply) = 0;
    // A book snapshot of the main window's request into the cache (perOrder: DisplayType 0).
    virtual void StoreBookReply(CBaseMsg& reply, bool perOrder) = 0;
    // Cache steps of the other market-data families, by message type.
    virtual void ApplyBookUpdate(CBaseMsg& msg) { (void)msg; }
    // The alert and the status-list reply into the cache's market alert records (by default the
    // records of Cache(); nothing without one).
    virtual void StoreMarketAlert(CBaseMsg& alert);
    virtual void CheckScannerAlerts(CBaseMsg& alert) { (void)alert; }
    virtual void StoreMdxList(CBaseMsg& list);
    // Whether an automation book object watches the symbol's book of that market.
    virtual bool AutomationWatchesBook(const std::string& sym, const std::string& market) const {
        (void)sym;
        (void)market;
        return false;
    }
    virtual void BroadcastMdxUpdate(const std::string& object) { (void)object; }
    // A symbol lookup's answer (a CSymLookupRplyMsg) into the main window's lookup dialog, when one
    // is open; dropped otherwise.
    virtual void ShowSymbolLookupReply(CBaseMsg& reply) { (void)reply; }
    // The automation seam: an event of this kind for the message (quote, book, news, alert, depth
    // list, scanner), when an automation object watches it.
    enum class MarketEvent { Quote, Book, News, Alert, Mdx, Scanner };
    virtual void QueueMarketEvent(MarketEvent kind, CBaseMsg& msg) { (void)kind; (void)msg; }
    // The symbol limit of a subscribing satellite; false refuses the request.
    virtual bool CheckSymbolLimit(CBaseMsg& request, void* connection) { (void)request; (void)connection; return true; }
    // Symbol classes of the upstream split.
    virtual bool IsCurrencyPairSymbol(const std::string& sym) const { (void)sym; return false; }
    virtual bool IsFuturesSymbol(const std::string& sym) const { (void)sym; return false; }
    virtual bool IsOptionSymbol(const std::string& sym) const { (void)sym; return false; }
    // A symbol of an international market (its last three characters name the market).
    virtual bool IsInternationalSymbol(const std::string& sym) const { (void)sym; return false; }
    // Sends a quote request upstream in batches of at most 100 symbols.
    virtual void FlushQuoteRequest(CBaseMsg& request) { (void)request; }

protected:
    int m_nFuturesReplies = -1;
};

} // namespace tvl::dispatch
