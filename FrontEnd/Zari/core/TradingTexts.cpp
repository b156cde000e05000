// Order texts and colours, the reaction to an account's risk-limit breach, and the connection
// helpers: the quote connections' text, decode failures by connection and satellite owners.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/account/AcctItem.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Format.h"
#include "platform/core/ResFormat.h"
#include "utility/convert/DateTimeText.h"
#include "utility/enums/OrderStatus.h"

namespace {

// Turns order fields into display texts and colours, acts on breached account limits, and maps
// connections to texts, entries and error handling. The settlement overloads all end in
// SettlementText, which chooses between a code, a date and a flag. Both limit methods take the
// same path: LimitAction picks the action letter, ActionState makes it a state, StateChangeApplies
// filters it and RequestAccountState sends it. Loading strings, popups, sending and closing
// connections go through host_. The state written directly here is the armed flag of a cached
// account.
constexpr int kSettlementT1Flag = 0x40;
constexpr int kIdsDecodeError = 6633;
constexpr int kDecodeErrorLogout = 8;
constexpr int kQuoteCloseDecodeError = 4;
constexpr int kComeForwardCode = 15;
constexpr int kIdsActionSuspend = 3093;  // "C"
constexpr int kIdsActionDisable = 6570;  // "D"
constexpr int kIdsBreachWithAction = 6569;
constexpr int kIdsBreachNoAction = 3092;
constexpr int kIconExclamation = 160;
constexpr int kIconInformation = 170;

// Red sits in the lowest byte: Rgb(255, 128, 0) gives 0x0080FF.
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The limit names travel to the server as the state request's text.
constexpr const char* kLimitNames[3] = {"Max Loss", "Min Balance", "Loss From Max Profit"};

// The kinds 0, 1 and 2 index kLimitNames and the armed flags in the same order, so the three must
// change together. Any other kind gives 0, which ActionState turns into no state.
char LimitAction(const CAcctItem& a, int kind) {
    switch (kind) {
    case 0: return a.MaxLossAction;
    case 1: return a.MinBalAction;
    case 2: return a.LmpAction;
    default: return 0;
    }
}

// The account state an action asks for: "C" 2, "D" 1, otherwise none (0).
int ActionState(char action) { return action == 'C' ? 2 : action == 'D' ? 1 : 0; }

// An account in state 1 is left there, even when the action asks for 2, and an account already in
// the wanted state gets no second request. From state 2, action "D" still passes and moves it to
// 1.
bool StateChangeApplies(const CAcctItem& a, int state) {
    return state != 0 && a.AcctStatus != 1 && a.AcctStatus != state;
}

} // namespace

// Codes without a letter give the null character, not the digit '0'.
char CGlobalCore::OrderTypeLetter(int code) {
    switch (code) {
    case 6: return 'R';
    case 7: return 'P';
    case 8: return 'M';
    case 9: return 'T';
    default: return 0;
    }
}

// From '2' to '5' the day count is one less than the digit, so '4' reads "T+3"; '9' stands outside
// that run. An unknown code is shown as itself.
std::string CGlobalCore::SettlementCodeText(char code) const {
    switch (code) {
    case '0': return "Regular";
    case '1': return "Cash";
    case '2': return "T+1";
    case '3': return "T+2";
    case '4': return "T+3";
    case '5': return "T+4";
    case '9': return "T+5";
    default: return std::string(1, code);
    }
}

std::string CGlobalCore::DateDisplayText(const std::string& date) const { return ToDateDisplay(date); }

// The field's length decides its meaning: one character is a code, anything longer a date. "3"
// gives "T+2" whatever the flags say.
std::string CGlobalCore::SettlementText(const std::string& field, int flags) const {
    if (field.size() == 1)
        return SettlementCodeText(field[0]);
    if (!field.empty())
        return DateDisplayText(field);
    // The flag counts only for an empty field; without it the text stays empty.
    return (flags & kSettlementT1Flag) ? "T+1" : std::string();
}

std::string CGlobalCore::GetSettlementText(const COrderMsg& o) const { return SettlementText(o.SettlementDate, o.OrderFlags); }
std::string CGlobalCore::GetSettlementText(const COrderUpdateMsg& o) const {
    return SettlementText(o.SettlementDate, o.OrderFlags);
}
std::string CGlobalCore::GetSettlementText(const COrderUpdateItem& o) const {
    return SettlementText(o.SettlementDate, o.OrderFlags);
}

// Picks a row by the order's state and a column by the context. The tests run in order and the
// first match wins, so their sequence is part of the result: a canceled order with CumExecQty 100
// takes kExecuted, not kDone. A status that no test names keeps kOther.
std::uint32_t CGlobalCore::OrderStatusColour(const COrderUpdateItem* order, int context) const {
    if (order == nullptr)
        return host_.SystemWindowTextColour();
    // Columns: context 7 or 11, context 100, any other context.
    struct Row {
        std::uint32_t c[3];
    };
    static constexpr Row kExecuted{{Rgb(64, 128, 64), Rgb(128, 255, 128), Rgb(128, 255, 128)}};
    static constexpr Row kPending{{Rgb(128, 128, 0), Rgb(255, 255, 32), Rgb(255, 255, 32)}};
    static constexpr Row kDone{{Rgb(128, 128, 128), Rgb(176, 176, 176), Rgb(176, 176, 176)}};
    static constexpr Row kFilled{{Rgb(0, 128, 0), Rgb(64, 255, 64), Rgb(32, 255, 32)}};
    static constexpr Row kWorking{{Rgb(0, 0, 0), Rgb(230, 230, 230), Rgb(255, 255, 255)}};
    static constexpr Row kAdjusted{{Rgb(228, 114, 0), Rgb(255, 169, 83), Rgb(255, 169, 83)}};
    static constexpr Row kOther{{Rgb(255, 0, 0), Rgb(255, 72, 72), Rgb(255, 64, 64)}};
    const int column = (context == 7 || context == 11) ? 0 : context == 100 ? 1 : 2;
    using S = OrderStatus;
    const auto status = static_cast<S>(order->Status);
    const bool filled = status == S::Filled || status == S::PartiallyFilled;
    const Row* row = &kOther;
    if (order->CumExecQty > 0 && !filled)
        row = &kExecuted;
    else if (status == S::PendingCancel || status == S::PendingReplace || status == S::PendingNew)
        row = &kPending;
    else if (status == S::DoneForDay || status == S::Canceled || status == S::Expired)
        row = &kDone;
    else if (filled)
        row = &kFilled;
    else if (status == S::Stopped || status == S::Suspended || status == S::Replaced || status == S::New ||
             status == S::AcceptedForBidding)
        row = &kWorking;
    else if (status == S::Adjusted)
        row = &kAdjusted;
    return row->c[column];
}

// Appends the action's text to the caller's string and requests the state change, without a popup
// and without touching the armed flag. The text is added even when StateChangeApplies then holds
// the request back.
void CGlobalCore::NoteRiskLimitAction(const CAcctItem& account, int limitKind, std::string& text) {
    if (limitKind < 0 || limitKind > 2)
        return;
    const char action = LimitAction(account, limitKind);
    if (action == 'C')
        text += host_.LoadResString(kIdsActionSuspend);
    else if (action == 'D')
        text += host_.LoadResString(kIdsActionDisable);
    const int state = ActionState(action);
    if (StateChangeApplies(account, state))
        RequestAccountState(account, state, false, kLimitNames[limitKind]);
}

// Disarms the limit, tells the user, then requests the state change. The popup appears in every
// case with a valid kind, while the request goes out only for an action that would change the
// account's state.
void CGlobalCore::OnRiskLimitBreached(const CAcctItem& account, int limitKind, const void* target,
                                      const std::string& prefix) {
    if (limitKind < 0 || limitKind > 2)
        return;
    if (m_pClientCache != nullptr) {
        // The look-up can find no slot or an empty one, so both are tested. The flag is cleared on
        // the cached item because the account passed in is read-only here.
        if (auto* slot = m_pClientCache->m_mapAcctItemInfo.Find(account.Acct); slot != nullptr && *slot) {
            bool* armed[3] = {&(*slot)->MaxLossArmed, &(*slot)->MinBalArmed, &(*slot)->DrawdownArmed};
            *armed[limitKind] = false;
        }
    }
    const char action = LimitAction(account, limitKind);
    const bool withAction = action == 'C' || action == 'D';
    const std::string notice = prefix + host_.LoadResString(withAction ? kIdsBreachWithAction : kIdsBreachNoAction);
    host_.ShowReportPopup(target, notice, withAction ? kIconExclamation : kIconInformation);
    const int state = ActionState(action);
    if (StateChangeApplies(account, state))
        RequestAccountState(account, state, false, kLimitNames[limitKind]);
}

// Builds a maintenance request from the account's own identity and the new state. The callers in
// this file pass the limit's name as text and false for bit3.
void CGlobalCore::RequestAccountState(const CAcctItem& account, int state, bool bit3, const std::string& text) {
    CAcctMaintRqstMsg rqst;
    rqst.Action = 'C';
    rqst.MsgVersion = 502;
    rqst.Acct = account.Acct;
    rqst.Instrument = account.Instrument;
    // Sets the base class's Instrument by its qualified name, in addition to the one the plain
    // name reaches above.
    rqst.CBaseMsg::Instrument = account.Instrument;
    rqst.AcctStatus = state;
    rqst.Text = text;
    // Only bit 0x8 is decided here and the account's other flags are carried over: 0x0C becomes
    // 0x04 when bit3 is false.
    rqst.Flags3 = bit3 ? (account.Flags3 | 0x8) : (account.Flags3 & ~0x8);
    rqst.UpdateFields |= 0xA;
    // The stamp comes before the origin fields, which copy the message's Source values as they
    // stand after this call. When it fails, nothing is sent and the caller is not told.
    if (!host_.StampForServer(rqst))
        return;
    rqst.OriginPid = host_.TraderId();
    rqst.OriginHostName = rqst.SourceHostName;
    rqst.OriginIp = rqst.SourceIp;
    host_.SendToServer(rqst);
}

std::string CGlobalCore::QuoteConnectionsText() const {
    std::string text;
    for (const auto& q : host_.QuoteConnections()) {
        if (q.Host.empty())
            continue;
        // Testing the text rather than a position keeps a skipped connection from leaving a stray
        // comma. Two entries read like "A(h1:7000), B(h2:7001)".
        if (!text.empty())
            text += ", ";
        text += Format("%s(%s:%d)", q.Region.c_str(), q.Host.c_str(), q.Port);
    }
    return text;
}

// The order connection is tried first, so it wins when a quote connection has the same host. Hosts
// must match exactly, including case.
const void* CGlobalCore::FindQuoteConnection(const std::string& host) const {
    if (const void* order = host_.OrderConnection(); order != nullptr && host_.OrderConnectionHost() == host)
        return order;
    for (const auto& q : host_.QuoteConnections())
        if (q.Host == host)
            return q.Connection;
    return nullptr;
}

// The port must match along with either the host or the name. The returned pointer still belongs
// to the settings' server list, so it must not be deleted or kept beyond the entry's life.
const tvl::settings::SOCKETINFO* CGlobalCore::FindQuoteServerEntry(const std::string& hostOrIp, int port) const {
    if (m_pGlobalSettings == nullptr)
        return nullptr;
    for (const auto& e : m_pGlobalSettings->m_lstServers)
        if (e && (e->Host == hostOrIp || e->Name == hostOrIp) && static_cast<int>(e->Port) == port)
            return e.get();
    return nullptr;
}

void CGlobalCore::ReportDecodeError(const void* connection, const CBaseMsg* msg) {
    // This test must stay first: with no order connection, a null argument could equal a null
    // OrderConnection() and cause a disconnect.
    if (connection == nullptr)
        return;
    // A decode failure on the order connection disconnects with a message naming the type, which
    // is left blank when there is no message. On a quote connection only that connection is
    // closed, and an unknown connection is ignored.
    if (connection == host_.OrderConnection()) {
        const std::string type = msg != nullptr ? ToString(static_cast<MsgTypes>(msg->MsgType)) : "";
        host_.Disconnect(kDecodeErrorLogout, tvl::FormatResText(host_.LoadResString(kIdsDecodeError), {type}));
        return;
    }
    if (IsQuoteConnection(connection))
        host_.CloseQuoteConnection(connection, kQuoteCloseDecodeError);
}

// Without a connection the caller's window comes back unchanged. Otherwise the main window is
// raised, the client is notified and the main window is returned in place of the one passed in.
void* CGlobalCore::ActivateSatelliteWindow(const void* connection, void* window) {
    if (connection == nullptr)
        return window;
    host_.RaiseMainWindow();
    host_.NotifyClient(connection, kComeForwardCode);
    return host_.MainWindow();
}
