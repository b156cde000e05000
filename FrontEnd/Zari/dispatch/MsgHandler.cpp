// The two dispatch tables by message type, the routing exemptions of each link, the satellite
// allow-list and the default branch.
#include "FrontEnd/Zari/dispatch/MsgHandler.h"

#include <algorithm>
#include <initializer_list>

#include "msg/base/BaseMsg.h"
#include "msg/control/LoginMsg.h"
#include "platform/core/Format.h"

namespace tvl::dispatch {

namespace {

struct Row {
    int type;
    CMsgHandler::Handler handler;
};
using H = CMsgHandler;

// The order server's (and the satellites') link. Families still to come deliver by key for now.
const Row kCsRows[] = {
    {2, &H::OnLoginMsg},         {3, &H::OnRegisterMsg},      {4, &H::OnLogoutMsg},   {5, &H::OnIdentifyMsg},
    {6, &H::OnOrderMsg},         {14, &H::OnQuoteRqstMsg},           {19, &H::OnOrderUpdateMsg}, {20, &H::OnTradeUpdateMsg}, {22, &H::OnOrderListRplyMsg}, {24, &H::OnTradeListRplyMsg}, {25, &H::OnLogMsg},     {27, &H::Ignore},
    {31, &H::OnStationListRplyMsg},           {32, &H::OnGeneralMsg},      {33, &H::OnAckMsg},     {35, &H::OnPositionMsg},
    {36, &H::OnPositionRqstMsg},           {37, &H::OnPositionRplyMsg},           {42, &H::OnStationUpdateMsg},      {48, &H::OnAcctRqstMsg},
    {49, &H::OnAcctRplyMsg},     {60, &H::OnStationConfigMsg},           {63, &H::OnOrderIdMsg}, {64, &H::OnAcctUpdateMsg},
    {68, &H::OnChartRqstMsg},           {70, &H::OnMailMsg},           {71, &H::OnNewMailMsg},      {86, &H::Ignore},
    {87, &H::Deliver},           {89, &H::OnEpMaintRplyMsg},           {91, &H::OnMdxListRqstMsg},      {95, &H::OnPropDestListRplyMsg},
    {102, &H::Ignore},           {113, &H::OnOrderUpdateMsg}, {118, &H::OnQueryRplyMsg}, {120, &H::OnQueryRplyMsg}, {125, &H::Ignore},           {130, &H::OnOrderUpdateMsg}, {131, &H::OnTradeUpdateMsg}, {133, &H::OnCommListRplyMsg},
    {135, &H::Ignore},           {138, &H::Ignore},           {141, &H::OnRiskListRplyMsg},     {143, &H::OnGeneralEventMsg},
    {144, &H::OnOrderUpdateMsg}, {145, &H::OnTradeUpdateMsg}, {146, &H::OnOrderUpdateMsg}, {147, &H::OnTradeUpdateMsg}, {149, &H::OnInterestRateRplyMsg},          {151, &H::OnInterestRateMaintRplyMsg},          {152, &H::OnBasketOrderMsg},     {153, &H::OnBasketUpdateMsg},
    {163, &H::OnConnectInfoMsg}, {173, &H::OnMarginTierRplyMsg},          {174, &H::OnLeveragedEtfMsg},     {194, &H::OnRiskUpdateMsg},
};

// The quote servers' link.
const Row kQcsRows[] = {
    {3, &H::OnRegisterMsg},  {4, &H::OnLogoutMsg},  {5, &H::OnIdentifyMsg}, {13, &H::OnQuoteMsg},  {15, &H::OnQuoteRplyMsg},
    {16, &H::OnQuoteStatusMsg},       {32, &H::OnGeneralMsg}, {45, &H::OnBookUpdateMsg},     {47, &H::OnBookRplyMsg},  {69, &H::OnChartRplyMsg},
    {76, &H::OnNewsHeadlineMsg},       {90, &H::OnAlertMsg},     {92, &H::OnMdxListRplyMsg},      {123, &H::OnTopTenMsg}, {129, &H::OnSymLookupRplyMsg},
    {139, &H::OnFuturesSymListRplyMsg},      {163, &H::OnConnectInfoMsg}, {166, &H::OnMdxListRplyMsg}, {167, &H::OnAlertMsg}, {180, &H::OnMdxListRplyMsg},
    {181, &H::OnAlertMsg},      {184, &H::OnBookSnapUpdateMsg},    {185, &H::OnQuote2Msg},     {186, &H::OnScannerMsg}, {189, &H::OnMdxListRplyMsg},
    {190, &H::OnAlertMsg},      {192, &H::OnMdxListRplyMsg},    {193, &H::OnAlertMsg},
    {138, &H::OnFuturesSymListRqstMsg},
};

// Addressed replies of these types still go to their handlers, which route where needed.
constexpr int kCsRoutingExempt[] = {2, 4, 5, 6, 31, 33, 118, 120, 152};
constexpr int kQcsRoutingExempt[] = {4, 5, 15, 47, 69, 92, 166, 180, 189, 192};
// What a satellite may ask of the workstation.
constexpr int kSatelliteTypes[] = {3, 4, 5, 6, 14, 32, 36, 48, 68, 71, 91};
// What the order server's link may bring before its login is accepted: the login answer itself,
// a logout, the server's identification and a redirection to another server.
constexpr int kBeforeLoginTypes[] = {2, 4, 5, 163};

template <std::size_t N>
bool In(const int (&list)[N], int type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

template <std::size_t N>
void Fill(std::array<CMsgHandler::Handler, CMsgHandler::kTypes>& table, const Row (&rows)[N]) {
    for (const Row& r : rows)
        table[static_cast<std::size_t>(r.type)] = r.handler;
}

} // namespace

CMsgHandler::CMsgHandler(IDispatchHost& host) : m_Host(host) {
    Fill(m_Cs, kCsRows);
    Fill(m_Qcs, kQcsRows);
}

CMsgHandler::~CMsgHandler() { RemovePositionFiles(nullptr); }

bool CMsgHandler::SatelliteMayPass(int type) { return In(kSatelliteTypes, type); }

void CMsgHandler::ProcessCs(CBaseMsg& msg, void* connection) {
    if (m_Host.LinkOf(connection) == Link::Satellite && !SatelliteMayPass(msg.MsgType)) {
        const Peer p = m_Host.PeerOf(connection);
        m_Host.WriteLog(Format("Message type %d from a satellite dropped(%s:%d)", msg.MsgType, p.Host.c_str(), p.Port));
        return;
    }
    // Nothing the order server sends is acted on before it has accepted the login: no station
    // configuration, no request it would start, no window it would open.
    if (m_Host.LinkOf(connection) == Link::OrderServer && !m_Host.LoginAccepted(connection) &&
        !In(kBeforeLoginTypes, msg.MsgType)) {
        const Peer p = m_Host.PeerOf(connection);
        m_Host.WriteLog(Format("Message type %d before the login was accepted dropped(%s:%d)", msg.MsgType,
                               p.Host.c_str(), p.Port));
        return;
    }
    DispatchTyped(msg, connection, false);
}

void CMsgHandler::ProcessQcs(CBaseMsg& msg, void* connection) {
    m_Host.CountQueueMsg();
    DispatchTyped(msg, connection, true);
}

void CMsgHandler::DispatchTyped(CBaseMsg& msg, void* connection, bool fromQuote) {
    const tvl::zari::TypedMsg made = m_Host.CreateTypedMsg(&msg, connection);
    std::unique_ptr<CBaseMsg> owned(made.msg != &msg ? made.msg : nullptr);
    if (made.msg == nullptr || !made.decoded)
        return;
    CBaseMsg& typed = *made.msg;
    const int type = typed.MsgType;
    const bool exempt = fromQuote ? In(kQcsRoutingExempt, type) : In(kCsRoutingExempt, type);
    if (typed.DestThreadId != 0 && !exempt) {
        m_Host.RouteMsg(typed);
        return;
    }
    const auto& table = fromQuote ? m_Qcs : m_Cs;
    const Handler h = type >= 0 && type < kTypes ? table[static_cast<std::size_t>(type)] : nullptr;
    if (h != nullptr)
        (this->*h)(typed, connection, fromQuote);
    else
        DefaultBranch(typed, connection);
}

void CMsgHandler::DefaultBranch(CBaseMsg& msg, void* connection) {
    m_Host.OnMsgReceived(msg, connection);
    m_Host.DistributeMsg(msg, nullptr);
}

void CMsgHandler::Deliver(CBaseMsg& msg, void* connection, bool) { DefaultBranch(msg, connection); }

} // namespace tvl::dispatch
