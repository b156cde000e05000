// CMsgHandler: the one dispatcher of every received message. It makes the typed message, routes
// addressed replies, and calls the handler of the type from the table of the link it came on.
#pragma once
#include <array>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "FrontEnd/Zari/dispatch/IDispatchHost.h"
#include "FrontEnd/Zari/dispatch/ShellServices.h"

class CGeneralMsg;
class CAcctItem;
class CAcctMaintRqstMsg;
class COrderUpdateMsg;
class CTradeUpdateMsg;
class CLoginMsg;
class CQuoteMsg;
class CQuoteRqstMsg;

namespace tvl::dispatch {

class CMsgHandler : public tvl::shell::IMsgDispatch {
public:
    explicit CMsgHandler(IDispatchHost& host);
    ~CMsgHandler() override;
    CMsgHandler(const CMsgHandler&) = delete;
    CMsgHandler& operator=(const CMsgHandler&) = delete;

    void ProcessCsMsg(CBaseMsg& msg, CDataSocket* connection) override { ProcessCs(msg, connection); }
    void ProcessQcsMsg(CBaseMsg& msg, CSocketThread* connection) override { ProcessQcs(msg, connection); }
    // A satellite that left: its position files and its places on the waiting lists go.
    void OnSatelliteGone(const void* connection) override;
    // The same with the connection as the host knows it.
    void ProcessCs(CBaseMsg& msg, void* connection);
    void ProcessQcs(CBaseMsg& msg, void* connection);

    // A handler: the typed message, its connection, and whether it came from a quote link.
    using Handler = void (CMsgHandler::*)(CBaseMsg& msg, void* connection, bool fromQuote);
    static constexpr int kTypes = 256;

    // Login and connection messages.
    void OnLoginMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnLogoutMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnRegisterMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnConnectInfoMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnIdentifyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // General messages, order events and server log records.
    void OnGeneralMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnGeneralEventMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnLogMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // Server text notice: a warning popup for a log, trade or basket text, by its flags.
    void ServerTextNotice(const std::string& text, int flags);
    // Consumed without any effect.
    void Ignore(CBaseMsg&, void*, bool) {}
    // The handler families still to come: the message is delivered as the default branch does.
    void Deliver(CBaseMsg& msg, void* connection, bool fromQuote);

    // Orders and trades: updates per class, the paged day lists, order ids, cancel acks, query
    // replies and orders (the server's rejects; satellites' orders are refused for now).
    void OnOrderUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnTradeUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnOrderListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnTradeListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnOrderIdMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnAckMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnQueryRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnOrderMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // A server order's reject answered for its requester: a rule dialog, or the reject report.
    void AnswerServerOrder(COrderMsg& order, const Requester& who);
    // The trader's cues of an order or trade update: text notices, reject and desk popups, beeps,
    // sounds.
    void NotifyOrderUpdate(COrderUpdateMsg& update);
    void NotifyTradeUpdate(CTradeUpdateMsg& update);
    // A top-level desk order of a permitted station, new, working or done (and not told quietly).
    bool IsDeskNotice(const COrderUpdateMsg& update);
    // Baskets: a refused basket order, and a basket record's change with its texts and reject cues.
    void OnBasketOrderMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnBasketUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);

    // A server answer for a window or satellite to its requester (the asker's id when it has no
    // destination); dropped when it carries neither.
    void RouteToRequester(CBaseMsg& msg);
    // Accounts: a satellite's request (answered from the cache, or kept waiting for the list), the
    // paged account list, the waiting satellites' copies and the follow-up of every login (the
    // day's lists reloaded from their first pages).
    void OnAcctRqstMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnAcctRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnAccountsLoaded();
    // Account updates: the status-change notice, the record, its risk and margin-tier lists.
    void OnAcctUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void NotifyAcctStatus(const CAcctMaintRqstMsg& update, const CAcctItem& record);
    // One risk limit of a known account, replaced or added by its product.
    void OnRiskUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // Mail between stations, and a satellite's new mail passed on to the server.
    void OnMailMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnNewMailMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // The station's configuration and updates: the host takes them in, every satellite and
    // window hears of a new configuration, and quotes come from the default source again.
    void OnStationConfigMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnStationUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // Maintenance answers: the interest rates asked for again, a refused EP record change told.
    void OnInterestRateMaintRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnEpMaintRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void SendAccountList(void* connection);
    bool m_bAccountListComplete = false;
    std::string m_sLastAcct;
    // Destinations: the list asked for after every login, and the reply that replaces the cache's
    // list, merged with the saved settings, with a "*" record for every instrument class.
    void RequestDestinationList();
    void OnPropDestListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // Risk limits: the list asked for after every login into an emptied table, and its reply.
    void RequestRiskList();
    void OnRiskListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // The other lists of the follow-up, in its order: margin tiers (into emptied tables), interest
    // rates, commissions, each account's stations, the futures symbol lists (the position list
    // waits for them), then the menu permissions, applied once per process.
    void RequestMarginTiers();
    void RequestInterestRates();
    void RequestCommissionList();
    void RequestStationLists();
    void RequestFuturesSymbolLists();
    void ApplyMenuPermissions();
    void OnMarginTierRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnInterestRateRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnCommListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnLeveragedEtfMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnStationListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnFuturesSymListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // The futures list requests that went out since the last call of RequestFuturesSymbolLists.
    int m_nFuturesRqsts = 0;
    bool m_bMenuPermissionsApplied = false;
    // Positions: updates gated by the list's paging, the paged list, satellites' requests answered
    // with a file of every position. The files a satellite was sent are removed when it leaves
    // (and every file at exit: null removes all).
    void OnPositionMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnPositionRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnPositionRqstMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void SendPositionFile(void* connection, CBaseMsg* request);
    void RemovePositionFiles(const void* connection);
    std::map<const void*, std::vector<std::string>> m_PositionFiles;

    // ---- market data ----
    // The quote step: the record of its key takes it, automation hears it, and it is distributed.
    void ProcessQuote(CQuoteMsg& quote);
    void OnQuoteMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnQuote2Msg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnQuoteRqstMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnQuoteRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnBookRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnQuoteStatusMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnBookUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnBookSnapUpdateMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnNewsHeadlineMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // The five market alert types and the five depth-list replies share one handler each.
    void OnAlertMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnMdxListRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnMdxListRqstMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // A satellite's chart request, and the chart replies of the quote servers.
    void OnChartRqstMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnChartRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnTopTenMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnScannerMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnSymLookupRplyMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    void OnFuturesSymListRqstMsg(CBaseMsg& msg, void* connection, bool fromQuote);
    // Entitled when the code's bit is set in the station's quote entitlements, or the code is 127.
    bool IsEntitled(int code);

    // The latency probe of a server list; `then` runs once every time is in.
    void ProbeServerList(CLoginMsg& stored, std::function<void()> then);

    // State the login handlers keep.
    bool m_bAccountRequestPending = true;
    bool m_bStationConfigReceived = false;
    bool m_bFirstServerList = true;
    bool m_bSecondFeedIdentified = false; // the second feed program identified itself in this process
    int m_nRegistrationReplies = 0;
    std::unique_ptr<CLoginMsg> m_pLastServerList;

    // Satellites may send only these types; everything else from them is dropped and logged.
    static bool SatelliteMayPass(int type);

private:
    // Both links' common steps: the typed message, routing by destination, then the link's table.
    void DispatchTyped(CBaseMsg& msg, void* connection, bool fromQuote);
    void DefaultBranch(CBaseMsg& msg, void* connection);
    // To the order server with its source information and no requester; false without a connection.
    bool SendUpstream(CBaseMsg& msg);
    void SendQuoteRequestUpstream(CQuoteRqstMsg& rqst);
    void ContinueServerList(void* connection);
    void Accepted(CLoginMsg& reply, void* connection);
    // One page of a class's day list: a full page leaves the next pending, a short one ends it.
    void ListPage(bool orders, char cls, int items, int requested, int lastId);
    bool SettingOn(const char* section, const char* key, bool def) const;
    // A beep and a sound by the three settings named.
    void Cue(const char* beepKey, const char* soundKey, const char* wavKey);
    bool SwipeSuppressed(int orderFlags) const;
    void GeneralReply(CGeneralMsg& request, const std::string& value, void* connection, bool fromQuote);

    IDispatchHost& m_Host;
    std::array<Handler, kTypes> m_Cs{};
    std::array<Handler, kTypes> m_Qcs{};
};

// A copy of a login reply with its server list.
std::unique_ptr<CLoginMsg> CopyLoginMsg(const CLoginMsg& from);

} // namespace tvl::dispatch
