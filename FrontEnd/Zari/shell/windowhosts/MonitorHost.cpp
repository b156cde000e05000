// The monitor's shell and data over the global object.
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"
#include "FrontEnd/Zari/shell/MainFrame.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/monitor/RecordMessages.h"
#include "FrontEnd/Zari/monitor/ui/MonitorCommandUi.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/positions/allocation/AllocationDlgs.h"
#include "FrontEnd/Zari/positions/requests/RequestSender.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/GlobalActions.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ProgramSound.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/ActLogFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "platform/ui/MessageBox.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "msg/basket/OcoMsgs.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#if TVL_WITH_SOUND
#include <QSoundEffect>
#endif

#include <cstdlib>
#include <ctime>

namespace tvl::windowhosts {

// The window comes in as an identity number, not a pointer, and is turned into a frame at the
// moment of use. When no frame answers to the number, the call does nothing, so a late call for a
// window that is gone is harmless here. SubscribeQuote, RequestQuotes, NotifyLinkGroup and
// RunAllocation look their frame up in the same way.
void CShellMonitorShell::RegisterKeys(std::uint32_t window, const std::vector<int>& types,
                                      const std::vector<std::string>& keys, bool reg)
{
    CBaseFrame* frame = CBaseFrame::FromIdentity(window);
    if (!frame)
        return;
    // The namespace has to be spelled out: inside the class the plain name finds this member, not
    // the free function. Note also that keys and types change places between the two signatures.
    tvl::windowhosts::RegisterKeys(m_Global, *frame, keys, types, reg);
}

// Asks the order server for a page of trades. The window's identity travels as the source thread
// id, so it ties the request to the window. The result of the send is dropped; a caller that must
// know whether there is a connection asks HasOrderConnection first.
void CShellMonitorShell::RequestTradeList(std::uint32_t window, const std::string& date, int recordId, char cls,
                                          int count)
{
    CTradeListRqstMsg rqst;
    rqst.SourceThreadId = static_cast<int>(window);
    rqst.Instrument = cls;
    rqst.Date = date;
    // A date given at all marks the request as one for a prior trading day; an empty date leaves
    // the flag false.
    rqst.PriorTradingDate = !date.empty();
    rqst.RqstType = '>';
    rqst.RecordId = recordId;
    rqst.RecordCnt = count;
    m_Global.SendToServer(rqst);
}

// The order counterpart of RequestTradeList, with the same window stamp and paging fields. It sets
// no prior-day flag: here the date alone is passed on.
void CShellMonitorShell::RequestOrderList(std::uint32_t window, const std::string& date, int recordId, char cls,
                                          int count)
{
    COrderListRqstMsg rqst;
    rqst.SourceThreadId = static_cast<int>(window);
    rqst.Instrument = cls;
    rqst.Date = date;
    rqst.RqstType = '>';
    rqst.RecordId = recordId;
    rqst.RecordCnt = count;
    m_Global.SendToServer(rqst);
}

// Local wall time shifted by the offset to the server's clock. The cast comes after the addition,
// so any fraction is cut from the sum and not from the two parts. The history window's
// ServerDateTime is built on this value.
std::time_t CShellMonitorShell::ServerNow() const
{
    return static_cast<std::time_t>(tvl::CurrentClock().WallTime() + m_Global.GetServerClockOffset());
}

// Without a main window the answer is false, so a monitor that outlives it treats the exit as an
// ordinary one.
bool CShellMonitorShell::ExitForced() const { return m_Global.m_pMainWnd && m_Global.m_pMainWnd->m_bForcedExit; }

void CShellMonitorShell::Beep() { QApplication::beep(); }

void CShellMonitorShell::PlaySound(const std::string& file)
{
    tvl::shell::hosts::PlayProgramSound(m_Global, file);
}

void CShellMonitorShell::ShowTradePopup(const std::string& text, char)
{
    m_Global.ShowReportPopup(m_Global.m_pMainWnd, text, 0);
}

void CShellMonitorShell::NotifyLinkGroup(std::uint32_t window, const std::string& symbol)
{
    if (CBaseFrame* frame = CBaseFrame::FromIdentity(window))
        m_Global.Frames().NotifyLinkGroup(nullptr, frame, symbol);
}

// A cancel is an order message of kind Cancel that names the record, account, side and instrument,
// with no quantity or price filled in here. It takes the same way as a new order, through
// SendOrder with errors shown, and the returned text is not handed back to the caller.
void CShellMonitorShell::SendCancel(std::uint32_t window, int recordId, const std::string& acct, char side,
                                    char instrument)
{
    COrderMsg m;
    m.SetRequestKind(MsgReasons::Cancel);
    m.Instrument = instrument;
    m.RecordId = recordId;
    m.Acct = acct;
    m.Side = side;
    SendOrder(window, m, true);
}

// The change message is built from the existing record, and the new prices are written over it
// afterwards. That order matters: setting the prices first would let the record's own values
// replace what the caller asked for.
void CShellMonitorShell::SendReplace(std::uint32_t window, const COrderUpdateItem& order, double lmtPrice,
                                     double stpPrice, int priceType)
{
    COrderMsg m;
    tvl::monitor::ReplaceFromRecord(m, order);
    tvl::monitor::KeepLeavesInStep(m, order);
    // These three values are taken as the caller gives them; a caller working from price texts
    // goes through ApplyPriceType instead.
    m.LmtPrice = lmtPrice;
    m.StpPrice = stpPrice;
    m.PriceType = priceType;
    SendOrder(window, m, true);
}

// Two ways to the same gate. With errors shown, the global object's send gets the frame as owner;
// without, the order goes straight to the sender with null in the owner's place. SendCancel and
// SendReplace use the first way.
std::string CShellMonitorShell::SendOrder(std::uint32_t window, COrderMsg& order, bool showErrors)
{
    CBaseFrame* frame = CBaseFrame::FromIdentity(window);
    if (showErrors)
        return m_Global.SendOrder(order, frame, nullptr, 0);
    // Without error display (the legs of a complex replace): the gate's checks and send with no
    // owner window, so a refusal is written to the log and no box comes up; the caller reads the
    // refusal from the empty result. Questions the gate asks still come up.
    COrderSender* sender = m_Global.OrderSender();
    // With no sender the result is empty, which a caller reads just like a refusal.
    return sender ? sender->SubmitOrder(order, nullptr, nullptr, true, nullptr) : std::string();
}

// Both halves are needed: the socket can exist before the login has been accepted.
bool CShellMonitorShell::HasOrderConnection() const
{
    return m_Global.GetOrderSocket() != nullptr && m_Global.IsLoggedIn();
}

// Sends a maintenance request stamped with its source and, for the three kinds known here, its
// origin. Without an order socket nothing is sent and the request is left unchanged.
void CShellMonitorShell::SendMaintenance(std::uint32_t window, CBaseMsg& request)
{
    CDataSocket* socket = m_Global.GetOrderSocket();
    if (!socket)
        return;
    // This must come first: the origin fields below are copied from the source fields that this
    // call fills in.
    socket->SetSourceInfo(request);
    // The origin fields are reached through the concrete message types. A cast to a type the
    // request does not have gives null and is skipped, so a request of some further kind goes out
    // without an origin until a line for it is added below.
    auto origin = [&](auto* m) {
        if (m) {
            m->OriginHostName = request.SourceHostName;
            m->OriginIp = request.SourceIp;
        }
    };
    origin(dynamic_cast<CTradeMaintRqstMsg*>(&request));
    origin(dynamic_cast<COrderMaintRqstMsg*>(&request));
    origin(dynamic_cast<COcoMaintRqstMsg*>(&request));
    // Written after SetSourceInfo, so the window's number stands whatever the stamping left in
    // this field.
    request.SourceThreadId = static_cast<int>(window);
    m_Global.SendToServer(request);
}

// The frame is resolved once for the whole list, and each symbol then gets its own subscription
// for that frame.
void CShellMonitorShell::RequestQuotes(std::uint32_t window, const std::vector<std::string>& symbols)
{
    CBaseFrame* frame = CBaseFrame::FromIdentity(window);
    if (!frame)
        return;
    // Snapshot and stream: the rows waiting for a price move go on as the quotes come in.
    for (const std::string& s : symbols)
        tvl::windowhosts::SubscribeQuote(m_Global, *frame, s, true);
}

// The 0 is the basket record: the history is opened for a single order. A failure goes to the log
// and brings up no box.
void CShellMonitorShell::OpenOrderHistory(std::uint32_t, int recordId, char instrument)
{
    if (!m_Global.Windows().Opener().OpenOrderHistory(recordId, 0, instrument))
        m_Global.WriteLog("Order history of record " + std::to_string(recordId) + " not opened");
}

void CShellMonitorShell::RunMainCommand(unsigned id)
{
    m_Global.Windows().PostMainCommand(static_cast<int>(id));
}

void CShellMonitorShell::OpenOrderMaint(std::uint32_t, int recordId, const std::string& acct, char instrument)
{
    if (!m_Global.Windows().Opener().OpenOrderMaint(recordId, acct, instrument))
        m_Global.WriteLog("Order maintenance of record " + std::to_string(recordId) + " not opened");
}

void CShellMonitorShell::OpenTradeMaint(std::uint32_t, int recordId, const std::string& acct, char instrument)
{
    if (!m_Global.Windows().Opener().OpenTradeMaint(recordId, acct, instrument))
        m_Global.WriteLog("Trade maintenance of record " + std::to_string(recordId) + " not opened");
}

namespace {

// The keyword label of a text: the resource id among the ids given whose text it is, 0 otherwise.
tvl::ordersend::PriceLabel LabelOf(const std::string& text, std::initializer_list<int> ids)
{
    // The ids are tried in the order given and the first match wins. The comparison is with the
    // loaded resource text, so it follows whatever wording the resources hold, and the spelling
    // and case must agree exactly.
    for (int id : ids)
        if (text == ::LoadResString(static_cast<unsigned>(id)))
            return {id, text};
    // The text is kept with the id 0, so a typed price such as 12.50 still reaches the pricing
    // rule as text.
    return {0, text};
}

} // namespace

void CShellMonitorShell::ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                                        double offset)
{
    // The order entry's rule, with the change dialog's texts read back into the keywords they show.
    const auto price = LabelOf(priceText, {2879, 3063, 3064, 2880, 3065, 2817});
    // Each field is compared with its own list, so a keyword that belongs to the other field comes
    // out with id 0. Id 3064 is in both lists and is recognised in either place.
    const auto type = LabelOf(typeText, {2824, 2823, 2713, 2712, 2714, 3064});
    // The gate host is needed for this one call and lives on the stack.
    tvl::shell::hosts::CGlobalGateHost gate(m_Global);
    tvl::ordersend::ApplyPriceType(gate, order, price, type, offset, QuoteOf(order.Sym, order.Instrument));
}

// Used by the monitor and, through CShellHistoryShell, by the order history, so both windows
// resolve a destination name alike.
std::string CShellMonitorShell::RealDest(const std::string& dest, char instrument) const
{
    return m_Global.GetDestinationKind(dest, instrument);
}

// An empty optional means that the destination is unknown for this instrument, which differs from
// a known destination whose defaults are all zero. The values are copied out, so the caller holds
// no pointer into the destination table.
std::optional<tvl::monitor::DestinationDefaults> CShellMonitorShell::FindDestinationDefaults(const std::string& dest,
                                                                                           char instrument)
{
    const CPropDestItemEx* d = m_Global.FindDestination(dest, instrument);
    if (!d)
        return std::nullopt;
    tvl::monitor::DestinationDefaults out;
    out.minQty = d->DefMinQty;
    out.pegLetter = d->PegType;
    out.pegDiff = d->DefPegDiff;
    out.pegPrice = d->PegPriceOffset;
    out.discretion = d->DefDiscretion;
    out.discretionOn = d->AllDiscretion;
    return out;
}

// An empty symbol or an unknown window is ignored, both when subscribing and when the subscription
// is given up.
void CShellMonitorShell::SubscribeQuote(std::uint32_t window, const std::string& symbol, bool subscribe)
{
    if (CBaseFrame* frame = CBaseFrame::FromIdentity(window); frame && !symbol.empty())
        tvl::windowhosts::SubscribeQuote(m_Global, *frame, symbol, subscribe);
}

// Finds the cached quote for a symbol, or null when there is no cache, no symbol or no streamed
// record. The record belongs to the cache: callers here read it at once and do not keep the
// pointer. ApplyPriceType passes it on even when it is null, and FindQuote turns null into false.
CQuoteInfo* CShellMonitorShell::QuoteOf(const std::string& symbol, char instrument) const
{
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache || symbol.empty())
        return nullptr;
    // The record the feed updates: under the whole symbol, else under its root (an equity is
    // kept without a class).
    const char source = instrument == 'O' ? 'O' : 'E';
    // The whole symbol goes first, so that an issue with a quote of its own is not priced from the
    // record of its root.
    if (CQuoteInfo* q = cache->FindStreamedQuote(symbol, source))
        return q;
    std::string root, code;
    // When the root equals the symbol, a second look-up would repeat the one that just failed, so
    // the search ends here, as it does when the symbol cannot be split.
    if (!m_Global.SplitSymbol(symbol, root, code) || root.empty() || root == symbol)
        return nullptr;
    return cache->FindStreamedQuote(root, source);
}

// On false the three outputs keep what the caller had in them. On true they are the record's
// values as they stand, with no check that a price has arrived yet.
bool CShellMonitorShell::FindQuote(const std::string& symbol, char instrument, double& last, double& bid,
                                   double& ask) const
{
    const CQuoteInfo* q = QuoteOf(symbol, instrument);
    if (!q)
        return false;
    last = q->LastPrice;
    bid = q->BidPrice;
    ask = q->AskPrice;
    return true;
}

// Opens the algorithmic order window on an existing order, handing over the record's address. When
// it does not open, the log gets a line and the trader sees no message.
void CShellMonitorShell::OpenAlgoChange(const COrderUpdateItem& order)
{
    if (!m_Global.Windows().Opener().OpenAlgo(false, &order))
        m_Global.WriteLog("Algorithmic order window for record " + std::to_string(order.RecordId) + " not opened");
}

std::string CShellMonitorShell::GlobalSetting(const std::string& section, const std::string& key,
                                              const std::string& def) const
{
    // A key of the settings store is its value there (the current settings file's, or its default),
    // not a copy in the shared file that nothing writes; anything else lives in the shared file.
    std::string value;
    // The return value decides, not the text: a key the store knows wins even if its value is
    // empty. The caller's default therefore matters for the file look-up alone; a key found in the
    // store never sees it.
    if (const CGlobalSettings* g = m_Global.GlobalSettings(); g && g->SettingText(section.c_str(), key.c_str(), value))
        return value;
    return GetPrivateProfileString(section.c_str(), key.c_str(), def.c_str(), ".\\$TvlGlobal.ini");
}

// Goes to the cache's cancel of a whole symbol, not through SendCancel, so no record id is needed.
// Without a cache no cancel is made.
void CShellMonitorShell::CancelSymbolOrders(std::uint32_t, const std::string& symbol, char instrument)
{
    // Mode 59: every side, every account.
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->CancelOrders(symbol, 59, "", instrument, nullptr, nullptr);
}

// The action runs even when the window cannot be found; the frame is then passed as null.
void CShellMonitorShell::DoGlobalAction(std::uint32_t window, int action)
{
    tvl::shell::hosts::RunGlobalAction(m_Global, action, CBaseFrame::FromIdentity(window));
}

// A copy of the allocation settings as they stand at the call. An empty result means there is no
// settings store, so the caller can tell that from a store whose switches are off. A later
// settings change does not reach a copy already taken.
std::optional<tvl::monitor::MonitorAllocationKeys> CShellMonitorShell::AllocationKeys() const
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    if (g == nullptr)
        return std::nullopt;
    tvl::monitor::MonitorAllocationKeys a;
    a.OldClear = g->AllocOldClear;
    a.NewClear = g->AllocNewClear;
    a.NonClear = g->AllocNonClear;
    a.EnforceTotalQty = g->AllocEnforceTotalQty;
    a.AutoBuyToCvr = g->AllocAutoBuyToCvr;
    a.Template = g->AllocTemplate;
    return a;
}

// Gathers the station's rights at the moment of the call from the station configuration, the
// settings store and the values file. The result is filled on every path, though the type allows
// an empty one.
std::optional<tvl::monitor::StationRights> CShellMonitorShell::Station() const
{
    tvl::monitor::StationRights r;
    // The words are counted from zero while the names count from one: Features3 is f[2] and
    // Features4 is f[3]. The second word, f[1], is not passed on here;
    // CShellHistoryShell::OriginAllowed reads it directly.
    const auto& f = m_Global.m_StationCfg.Features;
    r.Features = f[0];
    r.Features3 = f[2];
    r.Features4 = f[3];
    r.RegionFlags = m_Global.m_StationCfg.RegionFlags;
    r.StationType = m_Global.m_cStationType;
    // The own-station restriction is the settings store's "CxlAllByTrader", read as it stands now.
    const CGlobalSettings* g = m_Global.GlobalSettings();
    // The global object's own flag stands in when there is no settings store to ask.
    r.OwnStationOnly = g != nullptr ? g->CxlAllByTrader : m_Global.m_bCxlAllByTrader;
    r.LiteMode = m_Global.m_StationCfg.LiteMode;
    // The login keeps the stop-sell bit of its reply among the station's special values.
    r.LoginStopSell = GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini") != 0;
    return r;
}

// The frame found for the window is the starting point of the move through the frame list. It may
// be null and is passed on as it is.
void CShellMonitorShell::ActivateAdjacentWindow(std::uint32_t window, bool next)
{
    CBaseFrame* from = CBaseFrame::FromIdentity(window);
    if (next)
        m_Global.Frames().ActivateNextWindow(nullptr, from, 0, false);
    else
        m_Global.Frames().ActivatePrevWindow(nullptr, from);
}

namespace {

// The allocation dialog's way to the order server: stamped by the order connection, sent with the
// window as source so that bounced requests come back to it.
class CAllocationSender final : public tvl::positions::IPositionRequestSender {
public:
    explicit CAllocationSender(CGlobal& global) : m_Global(global) {}
    bool HasOrderConnection() const override { return m_Global.GetOrderSocket() != nullptr && m_Global.IsLoggedIn(); }
    // Without an order socket the message is not stamped, and the result is whatever source the
    // message already carried.
    tvl::positions::SourceStamp StampSource(CBaseMsg& msg) override
    {
        if (CDataSocket* socket = m_Global.GetOrderSocket())
            socket->SetSourceInfo(msg);
        return {msg.SourceHostName, msg.SourceIp};
    }
    bool SendToServer(CBaseMsg& msg) override { return m_Global.SendToServer(msg); }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    // Server time written as year to second, 14 digits in the machine's time zone. With the
    // terminating zero it takes 15 of the buffer's 20 bytes.
    std::string ServerTimeStamp() const override
    {
        const std::time_t now =
            static_cast<std::time_t>(tvl::CurrentClock().WallTime() + m_Global.GetServerClockOffset());
        std::tm tm{};
        localtime_r(&now, &tm);
        char text[20];
        std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
        return text;
    }

private:
    CGlobal& m_Global;
};

} // namespace

// Runs the allocation dialog for the chosen trades. False means that it could not be started for
// want of a window or a cache; true means that it was run and says nothing about whether the
// trader allocated anything.
bool CShellMonitorShell::RunAllocation(std::uint32_t window, const std::vector<const CTradeUpdateItem*>& trades)
{
    CBaseFrame* frame = CBaseFrame::FromIdentity(window);
    CBaseCache* cache = m_Global.ClientCache();
    if (!frame || !cache)
        return false;
    // The sender and the context are locals, and the context points at the sender. Both end with
    // this function, so nothing called from here may keep a pointer to them.
    CAllocationSender sender(m_Global);
    tvl::positions::AllocContext ctx;
    ctx.sender = &sender;
    ctx.ownerThreadId = static_cast<std::int32_t>(window);
    const CTvCmdLineInfo& cmd = m_Global.m_CmdInfo;
    ctx.origin = {cmd.m_bMgr, cmd.m_strPid, cmd.m_strOriginPid};
    ctx.store = m_Global.GlobalSettings();
    // The store may be null, in which case the precision stays at the context's own default.
    if (ctx.store)
        ctx.avgPricePrec = ctx.store->AvgPricePrec;
    bool marker = false, shown = false;
    // The call fills in two answers; just the first is used here, and the second is there to
    // satisfy the signature.
    m_Global.m_StationCfg.IsPermitted(30, marker, shown);
    ctx.markerPermitted = marker;
    ctx.Take(tvl::positions::AllocChoicesOf(*cache));
    tvl::positions::RunNewAllocationDlg(frame, ctx, trades);
    return true;
}

// The adapter around the client cache, built when first needed and again whenever the global
// object hands out a different cache. If cache A gives way to cache B, the next call drops the
// adapter for A and makes one for B; if the cache goes away, the adapter goes too and the result
// is null. The pointer should be used at once, since a later call may destroy what it points to.
tvl::monitor::CCacheMonitorData* CShellMonitorData::Cached() const
{
    CBaseCache* cache = m_Global.ClientCache();
    if (cache != m_pSeen) {
        // The address is remembered even when it is null, so repeated calls without a cache do no
        // work.
        m_pSeen = cache;
        m_pData = cache ? std::make_unique<tvl::monitor::CCacheMonitorData>(*cache) : nullptr;
    }
    return m_pData.get();
}

// This and the methods below fetch the adapter anew at each call and give a neutral answer when
// there is no cache: null, false, an empty list or no callback at all.
const CAcctItem* CShellMonitorData::FindAccount(const std::string& acct) const
{
    auto* d = Cached();
    return d ? d->FindAccount(acct) : nullptr;
}

void CShellMonitorData::ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const
{
    if (auto* d = Cached())
        d->ForEachAccount(fn);
}

// Without a cache the list counts as incomplete, so that an empty list is not taken for the full
// set of orders.
bool CShellMonitorData::OrderListComplete(char cls) const
{
    auto* d = Cached();
    return d ? d->OrderListComplete(cls) : false;
}

bool CShellMonitorData::TradeListComplete(char cls) const
{
    auto* d = Cached();
    return d ? d->TradeListComplete(cls) : false;
}

// The callback gets the records by non-const reference, so what it changes is changed in the
// object the adapter supplied.
void CShellMonitorData::ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn)
{
    if (auto* d = Cached())
        d->ForEachOrder(cls, fn);
}

void CShellMonitorData::ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn)
{
    if (auto* d = Cached())
        d->ForEachTrade(cls, fn);
}

std::vector<std::string> CShellMonitorData::DestinationNames() const
{
    auto* d = Cached();
    return d ? d->DestinationNames() : std::vector<std::string>{};
}

std::vector<std::string> CShellMonitorData::CommissionNames() const
{
    auto* d = Cached();
    return d ? d->CommissionNames() : std::vector<std::string>{};
}

namespace {

// The monitor's texts as every window shows them: the side, instrument, settlement and algorithm
// words of the application, a trade's commission as the cache tells it from the
// account's rates, and an order's money in its contract's size and the account's currency.
class CCacheMonitorTexts final : public tvl::monitor::CMonitorTextSource {
public:
    explicit CCacheMonitorTexts(CGlobal& g) : m_Global(g) {}
    std::string TradeCommissionText(const CTradeUpdateItem& trade) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // The base class is named explicitly for the case without a cache; a plain call would come
        // back to this override and never end.
        return cache ? cache->RowCommissionText(&trade) : CMonitorTextSource::TradeCommissionText(trade);
    }
    std::string SideText(char side, bool abbrev) const override { return m_Global.OrderSideText(side, abbrev); }
    std::string TradeSideText(char side, bool abbrev) const override { return m_Global.TradeSideText(side, abbrev); }
    std::string InstrumentText(char cls) const override { return m_Global.InstrumentCodeToString(cls); }
    // With the trailing stop's trigger once the server has set it.
    std::string OrderPriceText(const COrderUpdateItem& o, bool) const override
    {
        return CGlobalTexts::OrderItemPriceText(o, 1);
    }
    std::string SettleText(const COrderUpdateItem& o) const override
    {
        // The field holds either a one-character settlement code or something else, and its length
        // tells which. One character is turned into its words; an empty or longer text is left to
        // the base class.
        if (o.SettlementDate.size() == 1)
            return CGlobalTexts::SettlementCodeToText(o.SettlementDate[0]);
        return CMonitorTextSource::SettleText(o);
    }
    std::string AlgoParamValueText(const std::string& value, const std::string& strategy,
                                   const std::string& dest) const override
    {
        return CGlobalTexts::AlgoParamValueText(value, strategy, dest);
    }
    std::string BlockCodeText(char mode) const override
    {
        // Zero means that no block code is set and shows as an empty text, without asking for the
        // words of a code.
        return mode == 0 ? std::string() : CGlobalTexts::BlockCodeToString(mode);
    }
    std::string AlgoStyleText(char scaling) const override { return CGlobalTexts::AlgoStyleText(scaling); }
    double ContractMultiplier(const std::string& sym, char cls) const override
    {
        // The multiplier look-up takes the instrument as text, so the character becomes a string
        // of length one. The count comes first in this constructor.
        return m_Global.GetMultiplier(sym, std::string(1, cls));
    }
    // The factor into the account's currency. An account the cache does not know, or a missing
    // cache, gives 1.0, so an amount of 250 is shown as 250, unconverted.
    double CurrencyRate(const std::string& currency, const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* account = cache ? cache->IsKnownAccount(acct) : nullptr;
        return account ? m_Global.GetConversionRate(std::string(), account, nullptr, nullptr, nullptr, currency) : 1.0;
    }

private:
    CGlobal& m_Global;
};

// A monitor that owns the shell and data objects it was built with.
class CLiveMonitorFrame final : public tvl::monitor::CSingleMonitorFrame {
public:
    // The four service objects sit together in one heap block. The window gets plain pointers to
    // them, and these stay valid when the unique_ptr is moved, because the move passes on
    // ownership without shifting the objects.
    struct Parts {
        CShellMonitorShell Shell;
        CShellMonitorData Data;
        CCacheMonitorTexts Texts;
        tvl::shell::hosts::CGlobalCacheHost CacheHost; // the filter's date and time texts
        explicit Parts(CGlobal& g) : Shell(g), Data(g), Texts(g), CacheHost(g) {}
    };
    // The base class is constructed before m_pParts, so WithParts reads the parts while the
    // argument still owns them, and the move into the member comes after. Emptying the argument
    // any earlier would leave the base with nothing to point to.
    CLiveMonitorFrame(std::unique_ptr<Parts> parts, tvl::monitor::MonitorFrameArgs args)
        : CSingleMonitorFrame(WithParts(std::move(args), *parts)), m_pParts(std::move(parts))
    {
    }
    ~CLiveMonitorFrame() override = default;

    // The station's hotkeys reach the window's hotkey commands before its controls see the key. The
    // table in force is asked at each key: hotkeys switched on or edited later reach the open window.
    void InstallHotKeys(CHotKeyFilter::TableSource tables)
    {
        new CHotKeyFilter(this, tables, [this, tables](unsigned id) { // a child
            // The table is asked for again here, as hotkeys can be switched off while the window
            // is open; a null table means that the key runs no command. The filter is a Qt child
            // of the window and is deleted with it, so the captured pointer does not outlive the
            // window.
            if (const CHotKeyTable* table = tables())
                OnHotkeyCommand(id, *table);
        });
        // The order change dialog is a window of its own: it reads the table itself.
        CommandDialogs().HotKeyAction = [tables](const QKeyEvent* e) {
            // The dialog gets one of three answers: -1 when hotkeys are off or the key is not one
            // of them, 0 when it is a hotkey that has no action for the dialog, and otherwise the
            // action number.
            const CHotKeyTable* table = tables();
            if (table == nullptr)
                return -1;
            unsigned id = TranslateHotKey(*table, e);
            if (id == 0)
                return -1;
            // Ids of the second command range lie 2000 above the ones the rows are stored under,
            // so an id of 2000 + n is looked up as n. Without this step such a key would not be
            // matched to its row.
            if (table->InCommandRange2(id))
                id -= 2000;
            const CHotKeyRow* row = table->FindByCommand(id);
            // Rows of another kind, and ids without a row, give 0 and not -1: the key is still
            // known as a hotkey.
            return row != nullptr && row->Kind == 3 ? static_cast<int>(row->Action) : 0;
        };
    }

private:
    // Static because it runs while the base class is still waiting to be constructed, when no
    // member of the window may be touched. It works on its own copy of the arguments and
    // overwrites the four service pointers, whatever the caller had put there.
    static tvl::monitor::MonitorFrameArgs WithParts(tvl::monitor::MonitorFrameArgs args, Parts& parts)
    {
        args.shell = &parts.Shell;
        args.data = &parts.Data;
        args.texts = &parts.Texts;
        args.cacheHost = &parts.CacheHost;
        return args;
    }
    std::unique_ptr<Parts> m_pParts;
};

// Takes the window's number from the end of its section name: "Monitor-3" gives 3, and "A-2-15"
// gives 15 because the last dash counts. A name with no dash, or with nothing after it, falls back
// to the section number of the arguments. Text after the dash that is not a number gives 0, as
// atoi does.
int SectionNumberOf(const tvl::windows::CWindowArgs& args)
{
    const auto dash = args.SectionName.rfind('-');
    if (dash != std::string::npos && dash + 1 < args.SectionName.size())
        return std::atoi(args.SectionName.c_str() + dash + 1);
    return args.SectionNumber;
}

} // namespace

// Builds a monitor from the opener's arguments. The start values are gathered first, because the
// frame takes them in its constructor; the hotkeys and the position look-up are attached to the
// finished frame.
CBaseFrame* CreateLiveMonitor(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    tvl::monitor::MonitorFrameArgs a;
    a.instance = SectionNumberOf(args);
    a.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    // Counted before the new frame exists, so the window does not find itself.
    a.otherMonitorOpen = global.CountOpenWindows(tvl::monitor::CSingleMonitorFrame::kWindowKind) > 0;
    // A dash stands for no symbol, and the start symbol then keeps its default.
    if (args.Symbol != "-")
        a.startSymbol = args.Symbol;
    a.startClass = args.Code;
    if (!args.Texts.empty())
        a.startAccount = args.Texts.front();
    // The prior trading date the order server gave at the login.
    a.priorDate = GetPrivateProfileString("SpecialValues", "PriorDate", "", ".\\$TvlValues.ini");
    auto* frame = new CLiveMonitorFrame(std::make_unique<CLiveMonitorFrame::Parts>(global), std::move(a));
    // The table is passed as a function, not as a pointer, so each key press sees the table then
    // in force. The function holds the global object by reference, so that object has to outlive
    // the window.
    frame->InstallHotKeys([&global] { return tvl::shell::hosts::EnabledHotKeys(global); });
    // The change dialog's position-based quantity step reads the trader's position from the cache.
    frame->CommandDialogs().PositionOf = [&global](const COrderUpdateItem& o) {
        // The cache is fetched at each question, not captured, since it may be replaced while the
        // window is open. Without one the position counts as 0.
        CBaseCache* cache = global.ClientCache();
        return cache != nullptr ? cache->GetPositionQty(o.Sym, o.Acct, o.Instrument, false) : 0;
    };
    // Qt deletes the frame when it closes, and its parts go with it. The pointer returned below is
    // therefore good only while the window is open.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

namespace {

// The order history's services over the global object.
class CShellHistoryShell final : public tvl::orderhistory::IOrderHistoryShell {
public:
    // Has a monitor shell and monitor data of its own and passes the shared work to them, so key
    // registration, link groups, destinations and server time behave as they do in the monitor.
    explicit CShellHistoryShell(CGlobal& global) : m_Global(global), m_Monitor(global), m_Data(global) {}
    void RegisterKeys(std::uint32_t window, const std::vector<int>& types, const std::vector<std::string>& keys,
                      bool reg) override
    {
        m_Monitor.RegisterKeys(window, types, keys, reg);
    }
    std::vector<std::string> AccountNames() const override
    {
        std::vector<std::string> names;
        m_Data.ForEachAccount([&](const CAcctItem& a) {
            // Accounts without a name are left out, as these names serve as keys.
            if (!a.Acct.empty())
                names.push_back(a.Acct);
        });
        return names;
    }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    std::string Title() const override { return m_Global.m_strTraderId; }
    bool OriginAllowed() const override
    {
        // Station type 'S' is enough by itself; for other types the bit in the second feature word
        // decides.
        return m_Global.m_cStationType == 'S' || (m_Global.m_StationCfg.Features[1] & 0x1000u) != 0;
    }
    // The date by this machine's clock as eight digits, without the server's offset.
    // ServerDateTime is the one that includes it.
    std::string Today() const override
    {
        const std::time_t now = static_cast<std::time_t>(tvl::CurrentClock().WallTime());
        std::tm tm{};
        localtime_r(&now, &tm);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d", &tm);
        return text;
    }
    // Stamps the request and sends it. Without an order socket it returns false and leaves the
    // request as it was; otherwise the answer is that of the send. The window's number is written
    // after the stamping, as in SendMaintenance.
    bool SendLogRequest(std::uint32_t window, CLogListRqstMsg& request) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (!socket)
            return false;
        socket->SetSourceInfo(request);
        request.SourceThreadId = static_cast<int>(window);
        return m_Global.SendToServer(request);
    }
    void Warn(const std::string& text, const std::string& caption) override
    {
        XMessageBox(nullptr, text, caption, MB_OK | MB_ICONEXCLAMATION);
    }
    void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) override
    {
        m_Monitor.NotifyLinkGroup(window, symbol);
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    bool OtherHistoryOpen() const override { return m_Other; }
    // The station's hotkeys while they are on; their application-wide actions; the main window's commands.
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(std::uint32_t window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, CBaseFrame::FromIdentity(window));
    }
    void RunMainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    void OpenOrderHistory(int orderRecordId, int basketRecordId, char instrument) override
    {
        // Unlike the monitor's method of this name, this one can also name a basket record, and it
        // writes no log line when nothing opens.
        m_Global.Windows().Opener().OpenOrderHistory(orderRecordId, basketRecordId, instrument);
    }
    bool DeskNotifications() const override { return (m_Global.m_StationCfg.Features[4] & 0x1u) != 0; }
    std::string RealDest(const std::string& dest, char instrument) const override
    {
        return m_Monitor.RealDest(dest, instrument);
    }
    std::string RejectReasonText(const CBaseMsg& msg) const override { return m_Global.RejectReasonText(msg); }
    std::string ServerDateTime() const override
    {
        const std::time_t now = m_Monitor.ServerNow();
        std::tm tm{};
        localtime_r(&now, &tm);
        // Fourteen digits and the terminating zero take 15 of these 16 bytes, so a longer format
        // needs a larger buffer.
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
        return text;
    }
    bool OpenedByRestore() const override { return m_Restore; }
    // Set by the factories before the window is constructed: CreateLiveOrderHistory fills in
    // m_Other and CreateLiveActLog fills in m_Restore. The flag a factory does not set stays
    // false.
    bool m_Other = false;
    bool m_Restore = false;

private:
    CGlobal& m_Global;
    CShellMonitorShell m_Monitor;
    CShellMonitorData m_Data;
};

// An activity or notification log window that owns its services.
class CLiveActLogFrame final : public tvl::orderhistory::CActLogFrame {
public:
    // The base class takes a reference to the services and is initialised first, while the
    // argument still owns them. The later move changes the owner and not the object's address, so
    // the reference stays good.
    CLiveActLogFrame(std::unique_ptr<CShellHistoryShell> shell, bool notification)
        : CActLogFrame(*shell, notification), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellHistoryShell> m_pShell;
};

// An order history window that owns its services.
class CLiveOrderHistoryFrame final : public tvl::orderhistory::COrderHistoryFrame {
public:
    // The same order as in the log window above: the services are lent to the base class first and
    // then taken into the member.
    CLiveOrderHistoryFrame(std::unique_ptr<CShellHistoryShell> shell, tvl::orderhistory::HistoryTarget target)
        : COrderHistoryFrame(*shell, target), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellHistoryShell> m_pShell;
};

} // namespace

CBaseFrame* CreateLiveOrderHistory(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    tvl::orderhistory::HistoryTarget target;
    // A number the opener did not give counts as 0. With the single number 77 the target is order
    // 77, basket 0 and a zero instrument character.
    const auto number = [&](std::size_t i) { return i < args.Numbers.size() ? static_cast<int>(args.Numbers[i]) : 0; };
    target.orderRecordId = number(0);
    target.basketRecordId = number(1);
    // The instrument arrives as a character code, so 79 means 'O' and 69 means 'E'.
    target.instrument = static_cast<char>(number(2));
    auto shell = std::make_unique<CShellHistoryShell>(global);
    // Counted before the window is created, so it does not include itself, and set before the
    // services are moved, since the local pointer is empty after that.
    shell->m_Other = global.CountOpenWindows(tvl::orderhistory::COrderHistoryFrame::kWindowKind) > 0;
    auto* frame = new CLiveOrderHistoryFrame(std::move(shell), target);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

// One window class serves both logs. Unlike the order history it takes no record numbers, and it
// does not ask whether another log is open.
CBaseFrame* CreateLiveActLog(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto shell = std::make_unique<CShellHistoryShell>(global);
    shell->m_Restore = args.Restore;
    // Either sign is enough for the notification log: the opener's flag or the window kind itself.
    // With neither, the activity log opens.
    auto* frame = new CLiveActLogFrame(std::move(shell), args.NotifLog || args.Kind == tvl::orderhistory::kNotifLogKind);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
