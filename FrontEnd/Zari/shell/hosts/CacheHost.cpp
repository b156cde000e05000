// The client cache's host over the global object: requests go out on the order and quote
// connections, boxes come up over the main window and the cache's own orders pass the order gate.
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "FrontEnd/Zari/cache/SwipeOrder.h"
#include "FrontEnd/Zari/dialogs/ExchangeRuleDlgs.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "platform/core/Format.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/ProfitRules.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/SettingsTable.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"

#include <QWidget>

#include <algorithm>
#include <ctime>
#include <memory>

namespace tvl::shell::hosts {

namespace {
// How long a setting read for the quotes is trusted: an edit by another program is seen within it.
constexpr std::int64_t kSettingAgeMs = 1000;

// Maps the cache's own icon choice to message box style bits, which the callers combine with their
// button bits. Whatever is neither an error nor a warning shows as information.
unsigned IconStyle(tvl::cache::BoxIcon icon)
{
    return icon == tvl::cache::BoxIcon::Error     ? MB_ICONERROR
           : icon == tvl::cache::BoxIcon::Warning ? MB_ICONWARNING
                                                  : MB_ICONINFORMATION;
}

// Formats in the machine's local zone. The longest format used here, date and time to the second,
// gives 14 characters and a terminator, well inside the 32 bytes; a longer format has to keep
// within that size.
std::string LocalTimeText(std::time_t t, const char* format)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32] = {};
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}
} // namespace

// ---- connections ----

bool CGlobalCacheHost::HasServerConnection() const { return m_Global.GetOrderSocket() != nullptr; }

// Stamping comes before sending and can refuse the message, in which case it is dropped without
// any sign to the caller.
void CGlobalCacheHost::SendToServer(CBaseMsg& msg)
{
    // The answers to the cache's own requests go to the message handlers, which fill the cache:
    // the request carries no requester id.
    if (!m_Global.StampForServer(msg))
        return;
    m_Global.SendToServer(msg);
}

void CGlobalCacheHost::SendToClients(CBaseMsg& msg) { m_Global.SendToClients(msg); }

// The request is made in the main window's name and leaves answerFromCache at its default of
// false, so the cache is not answered out of its own records. The symbol list is consumed, so a
// caller must not reuse the request as if it were still filled.
void CGlobalCacheHost::RequestQuote(CQuoteRqstMsg& rqst) { m_Global.Requests().RequestQuote(rqst, m_Global.m_pMainWnd); }

void CGlobalCacheHost::RequestBook(CBookRqstMsg& rqst) { m_Global.Requests().RequestBook(rqst, m_Global.m_pMainWnd); }

void CGlobalCacheHost::RegisterKeys(CRegisterMsg& msg)
{
    // The cache's registrations are the main window's, through the windows' own path.
    m_Global.Requests().RegisterKeys(msg, m_Global.m_pMainWnd, false);
}

// The message's own Object field is the routing key, so it has to be filled in before this call.
void CGlobalCacheHost::SendToQuoteServer(CBaseMsg& msg)
{
    m_Global.Requests().SendToQuoteServer(msg, msg.Object);
}

void CGlobalCacheHost::SplitSymbol(const std::string& sym, std::string& root, std::string& suffix) const
{
    m_Global.SplitSymbol(sym, root, suffix);
}

// Goes straight to the registration table rather than through the window requests, with the main
// window as the subscriber. Before a main window exists there is nobody to register for, and the
// call does nothing.
void CGlobalCacheHost::RegisterQuoteStream(const std::string& cacheSymbol)
{
    if (CMainFrame* main = m_Global.m_pMainWnd)
        m_Global.RegTable().Register(cacheSymbol, MsgTypes::QuoteMsg, main);
}

// False means that there was no sender, no login or no order connection, and the order was not
// handed over. True says that the sender took the call, not that the server accepted the order.
bool CGlobalCacheHost::SendOrder(COrderMsg& msg)
{
    COrderSender* sender = m_Global.OrderSender();
    if (!sender)
        return false;
    // The cache's cancels and held messages: the final send alone, no window and no connection.
    if (!m_Global.IsLoggedIn() || !m_Global.GetOrderSocket())
        return false;
    sender->SendOrder(msg, nullptr, nullptr, true);
    return true;
}

bool CGlobalCacheHost::SubmitOrder(COrderMsg& msg, const CQuoteInfo* quote)
{
    COrderSender* sender = m_Global.OrderSender();
    if (!sender)
        return false;
    // The sender answers with a text, and an empty one counts as failure. Unlike SendOrder, this
    // path names the main window and passes the caller's quote along.
    return !sender->SubmitOrder(msg, nullptr, m_Global.m_pMainWnd, true, quote).empty();
}

// The class's one default destination, as the ladder and the position window take it: the
// listing-exchange "*" record of the class.
std::string CGlobalCacheHost::GetDefaultDest(char cls) const
{
    const CListExchInfo* info = m_Global.FindListExchInfo("*", cls);
    return info ? info->Dest : std::string();
}

void CGlobalCacheHost::CopyOrderMsg(COrderMsg& target, const COrderMsg& source) const
{
    m_Global.CopyOrderMsg(&target, const_cast<COrderMsg*>(&source));
}

// A null connection addresses all clients; otherwise the code goes to that one connection.
void CGlobalCacheHost::NotifyClients(int code, const void* connection)
{
    if (connection)
        m_Global.NotifyClient(connection, code);
    else
        m_Global.NotifyClients(code);
}

// ---- windows ----

void CGlobalCacheHost::BroadcastCacheRefresh() { m_Global.Frames().BroadcastCacheRefresh(); }

void CGlobalCacheHost::BroadcastItemInfoChanged(const std::string& key, CItemInfo& group, char action)
{
    m_Global.Frames().BroadcastItemInfoChanged(key, &group, action);
}

void CGlobalCacheHost::BroadcastStageOrderChanged(CDeskStageOrder& order, char action)
{
    m_Global.Frames().BroadcastStageOrderChanged(&order, action);
}

void CGlobalCacheHost::BroadcastPositionGroupAdded(const std::string& key, CItemInfo& group)
{
    m_Global.Frames().BroadcastPositionGroupAdded(key, &group);
}

void CGlobalCacheHost::BroadcastOptionRatesApplied() { m_Global.Frames().BroadcastOptionRatesApplied(); }

void CGlobalCacheHost::NotifySpreadChanged(CSpreadInfo& spread)
{
    // A copy: a window may drop the spread while it is told.
    const std::vector<CBaseFrame*> windows = spread.m_Windows;
    // Each pointer is checked again when its turn comes, because a window told earlier in the loop
    // may have closed a later one. The main window is accepted by comparison, without asking the
    // frame list.
    for (CBaseFrame* window : windows)
        if (window != nullptr && (window == m_Global.m_pMainWnd || m_Global.Frames().IsOpenFrame(window)))
            window->OnQuoteInfoChanged(&spread);
}

// Makes the main window a subscriber of a spread: finds or loads the record, ties it to its legs'
// quotes, adds the window and then asks for the legs' quotes. Repeating the call for a known name
// skips the load but still attaches the legs and sends the request.
void CGlobalCacheHost::SubscribeSpread(const std::string& name)
{
    CBaseCache* cache = m_Global.ClientCache();
    if (cache == nullptr || name.empty())
        return;
    CSpreadInfo* spread = cache->FindSpreadInfo(name);
    if (spread == nullptr) {
        // The record is loaded before it enters the map, so a name that fails to load leaves no
        // entry behind. After the move the map owns the record, and the raw pointer taken from it
        // is what the rest of the method uses.
        auto fresh = std::make_unique<CSpreadInfo>();
        // A name without a definition has no legs to follow.
        if (!fresh->Load(name))
            return;
        // This pointer is null while nobody is logged in, since StationConfig returns the settings
        // only during a login.
        fresh->m_pStationCfg = StationConfig();
        spread = cache->m_mapSpreadInfo.Set(name, std::move(fresh)).get();
    }
    cache->AttachSpreadLegs(*spread);
    // The search keeps the window list free of duplicates: a second call for the same spread finds
    // the main window there and adds nothing.
    if (CBaseFrame* main = m_Global.m_pMainWnd;
        main != nullptr && std::find(spread->m_Windows.begin(), spread->m_Windows.end(), main) == spread->m_Windows.end())
        spread->m_Windows.push_back(main);
    CQuoteRqstMsg rqst;
    // Both legs travel in one request, each split into root and suffix as AddSym takes them. A
    // spread with one leg filled in asks for that symbol alone.
    for (const std::string* leg : {&spread->m_strLeg1, &spread->m_strLeg2}) {
        if (leg->empty())
            continue;
        std::string root, suffix;
        SplitSymbol(*leg, root, suffix);
        rqst.AddSym(root, suffix);
    }
    // With both legs empty no request goes out, though the spread stays in the cache with the main
    // window on its list.
    if (rqst.SymList.empty())
        return;
    rqst.Level = 1;
    rqst.Registering = true;
    rqst.SnapQuote = true;
    rqst.FundamentalData = 1;
    rqst.RqstFields = -1;
    rqst.SourceThreadId = MainFrameId();
    RequestQuote(rqst);
}

void CGlobalCacheHost::MessageBox(const std::string& text, const std::string& caption, tvl::cache::BoxIcon icon)
{
    XMessageBox(m_Global.BoxOwner(), text, caption.empty() ? m_Global.m_strAppTitle : caption, MB_OK | IconStyle(icon));
}

std::string CGlobalCacheHost::LoadResString(int id) const { return m_Global.LoadResString(id); }

std::string CGlobalCacheHost::AppTitle() const { return m_Global.m_strAppTitle; }

namespace {
// An open window of this program, else the main window.
QWidget* OwnerOf(CGlobal& global, const void* window)
{
    // The cast restores the type that the cache's untyped handle lost. The pointer is handed to
    // the open-window check first and is returned only if that check accepts it; the fallback can
    // itself be null when there is no main window.
    auto* frame = static_cast<CBaseFrame*>(const_cast<void*>(window));
    if (window && global.IsOpenFrame(frame))
        return frame;
    return global.m_pMainWnd;
}
} // namespace

void CGlobalCacheHost::MessageBoxFor(const void* window, const std::string& text, const std::string& caption,
                                     tvl::cache::BoxIcon icon)
{
    XMessageBox(OwnerOf(m_Global, window), text, caption.empty() ? m_Global.m_strAppTitle : caption,
                MB_OK | IconStyle(icon));
}

// Only an explicit Yes gives true; any other result of the box counts as No. With noIsDefault the
// second button is preselected, so a hasty Enter does not confirm.
bool CGlobalCacheHost::AskYesNo(const void* window, const std::string& text, const std::string& caption,
                                bool noIsDefault)
{
    const unsigned style = MB_YESNO | MB_ICONQUESTION | (noIsDefault ? MB_DEFBUTTON2 : 0u);
    return XMessageBox(OwnerOf(m_Global, window), text, caption.empty() ? m_Global.m_strAppTitle : caption, style) ==
           IDYES;
}

// The main window is raised in either case; a client connection, when given, is notified in
// addition.
void CGlobalCacheHost::ActivateClient(const void* connection)
{
    m_Global.RaiseMainWindow();
    if (connection)
        m_Global.NotifyClient(connection, 15);
}

void CGlobalCacheHost::BringWindowForward(const void* window)
{
    // Raising changes the stacking order and activating asks for the keyboard focus, so both calls
    // are needed. The test covers the case of neither an open window nor a main window.
    if (QWidget* w = OwnerOf(m_Global, window)) {
        w->raise();
        w->activateWindow();
    }
}

// The locate form over the order, filled with the values the cache hands in. Its inputs are open
// only to a trader entitled to edit locates; the default broker comes from the settings store.
bool CGlobalCacheHost::EditLocate(const COrderMsg& order, const void* window, std::string& broker, int& qty,
                                  std::string& time)
{
    // The form works on a copy, so the caller's order keeps its values. The three locate fields
    // are set after the copy because copying first would otherwise overwrite them.
    COrderMsg shown;
    CopyOrderMsg(shown, order);
    shown.LocateBroker = broker;
    shown.LocateQty = qty;
    shown.LocateTime = time;
    tvl::dialogs::ConfirmTarget target;
    // A null window means that the request came from a satellite: the target then has no window of
    // its own, is flagged as such, and still carries the main window.
    target.Window = window ? OwnerOf(m_Global, window) : nullptr;
    target.MainWindow = m_Global.m_pMainWnd;
    target.FromSatellite = window == nullptr;
    const CGlobalSettings* settings = m_Global.GlobalSettings();
    const bool entitled = (m_Global.m_TraderEntitlement[0] & tvl::dialogs::kLocateEntitlement) != 0;
    // A negative result is a cancel: it is logged, and the caller's broker, quantity and time stay
    // as they were. They are written back only after this test. Without a settings store the
    // default broker is empty.
    if (tvl::dialogs::ConfirmNysePlusOrder(&m_Global.Frames(), target, shown, entitled,
                                           settings ? settings->DefLocateBroker : std::string()) < 0) {
        m_Global.WriteLog("Locate entry cancelled: " + order.Sym);
        return false;
    }
    broker = shown.LocateBroker;
    qty = shown.LocateQty;
    time = shown.LocateTime;
    return true;
}

std::string CGlobalCacheHost::ExchangeCodeText(char letter, char instrument) const
{
    return CGlobalTexts::ExchangeCodeToString(letter, instrument);
}

bool CGlobalCacheHost::QuotesOn() const { return !m_Global.NoQuoteSwitch(); }

void CGlobalCacheHost::WriteLog(const std::string& line) { m_Global.WriteLog(line); }

// ---- settings and session values ----

CGlobalCacheHost::CGlobalCacheHost(CGlobal& global, tvl::CProfileMemo::NowMs now)
    : m_Global(global), m_SettingMemo(kSettingAgeMs, now)
{
}

// A key the settings store declares lives in the file the store keeps it in (most follow the layout,
// in the current settings file, where the settings sheet writes them); any other is a global one.
std::string CGlobalCacheHost::GetGlobalSetting(const std::string& section, const std::string& key,
                                               const std::string& def) const
{
    const char* file = CGlobalSettings::FileOfSetting(section.c_str(), key.c_str());
    return m_SettingMemo.Get(section.c_str(), key.c_str(), def.c_str(), file);
}

// Keeps the assembled settings and reads them again only when the memo's generation has moved. If
// 4 is recorded and the memo stands at 5, the settings are read and 5 is recorded; should the memo
// reach 6 during those reads, the next call sees the difference and reads once more. The lock
// covers the comparison, the refill and the copy returned, so no thread sees a half-filled set.
tvl::cache::QuoteSettings CGlobalCacheHost::GetQuoteSettings() const
{
    std::lock_guard guard(m_QuoteSettingsLock);
    // Taken before the reads: a memo that forgets between them has them read again at the next quote.
    const std::uint64_t generation = m_SettingMemo.Generation();
    if (generation != m_QuoteSettingsGeneration) {
        m_QuoteSettings = ICacheHost::GetQuoteSettings();
        m_QuoteSettingsGeneration = generation;
    }
    return m_QuoteSettings;
}

void CGlobalCacheHost::WriteGlobalSetting(const std::string& section, const std::string& key, const std::string& value)
{
    // The file is chosen exactly as in GetGlobalSetting, so a value is written where it will be
    // looked for.
    const char* file = CGlobalSettings::FileOfSetting(section.c_str(), key.c_str());
    WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), file);
}

bool CGlobalCacheHost::DayPeriod() const { return m_Global.m_bDayBuyPowerMode; }

void CGlobalCacheHost::ApplyRiskAction(CItemInfo& info, const CAcctItem& acct, int rule)
{
    // The report says which account broke which limit and by what figure, as the order checks do.
    constexpr int kIdsMaxLoss = 3308, kIdsMinBal = 3310, kIdsLmp = 3312;
    std::string figure;
    int textId = kIdsMaxLoss;
    // Rule 0 reports a loss, rule 1 the equity, and any other value the fall from the peak profit.
    // The account's flags decide whether total or realised profit is measured. The loss is shown
    // with its sign turned: a realised result of -512.5 reads 512.50.
    if (rule == 0) {
        figure = Format("%.2f", -((acct.Flags & (1 << 19)) ? info.TotalProfit : info.Realised));  // the loss
    } else if (rule == 1) {
        textId = kIdsMinBal;
        figure = Format("%.2f", info.Equity);
    } else {
        textId = kIdsLmp;
        const double current = (acct.Flags2 & (1 << 20)) ? info.TotalProfit : info.Realised;
        // The fall is a percentage of the peak: a peak of 2000 and a current profit of 1500 give
        // 25.00. A peak of zero or less gives 0.00, which also avoids dividing by zero.
        figure = Format("%.2f", info.PeakProfit > 0 ? (info.PeakProfit - current) / info.PeakProfit * 100.0 : 0.0);
    }
    const std::string prefix = tvl::ordersend::FillText(m_Global.LoadResString(textId), acct.Acct, figure);
    m_Global.OnRiskLimitBreached(acct, rule, m_Global.m_pMainWnd, prefix);
}

// Before the settings store exists the result holds just the defaults of FeeSettings.
tvl::cache::FeeSettings CGlobalCacheHost::GetFeeSettings() const
{
    tvl::cache::FeeSettings out;
    if (const CGlobalSettings* s = m_Global.GlobalSettings()) {
        out.SecFee = s->SecFee;
        out.SecRate = s->SecRate;
        out.EquityComm = s->EquityComm;
        out.EquityCommType = s->EquityCommBasis;
        out.FutureComm = s->FutureComm;
        out.OptionsComm = s->OptionsComm;
    }
    return out;
}

const CPsFee* CGlobalCacheHost::FindPsFee(const std::string& dest) const
{
    // The pointer is passed on as the store returns it, so it is the store's to manage and not the
    // caller's to delete. Null stands for a missing store.
    const CGlobalSettings* s = m_Global.GlobalSettings();
    return s ? s->FindFee(dest) : nullptr;
}

bool CGlobalCacheHost::GetSwipeList(const std::string& name, tvl::cache::SwipeList& list) const
{
    // The store's list of destinations in order, and its map from a book source's display name to
    // the list's destination (built again after every destination list).
    const CGlobalSettings* s = m_Global.GlobalSettings();
    if (!s)
        return false;
    // Both the destination list and a filled book map must exist under the name. The caller's list
    // is not touched until that is known, so a false result leaves it as it was.
    const auto* dests = s->m_mapSwipeLists.Find(name);
    const auto* map = s->m_mapSwipeDestMaps.Find(name);
    if (!dests || !map || !*map)
        return false;
    list.Dests = *dests;
    // The destinations above replace the caller's list, while the book entries are set one at a
    // time; entries the caller already had under other books remain.
    for (const auto& [book, dest] : **map)
        list.DestByBook.Set(book, dest);
    return true;
}

std::string CGlobalCacheHost::TraderId() const { return m_Global.m_strTraderId; }

std::string CGlobalCacheHost::TodayText() const { return LocalTimeText(tvl::CurrentClock().WallTime(), "%Y%m%d"); }

std::string CGlobalCacheHost::ServerDateTimeText() const
{
    // The offset is added before the text is made, so the date can differ from TodayText near
    // midnight: with an offset of 120 seconds, 23:59:00 today becomes 00:01:00 of the next day.
    return LocalTimeText(tvl::CurrentClock().WallTime() + m_Global.GetServerClockOffset(), "%Y%m%d%H%M%S");
}

bool CGlobalCacheHost::OrderFilesSwitch() const { return m_Global.m_CmdInfo.m_bOTFiles; }

bool CGlobalCacheHost::SymInfoUpdateEnabled() const
{
    // Asked of the global settings file directly, not through the setting memo; an absent key
    // counts as off.
    return GetPrivateProfileInt("OES-Misc", "SymInfoUpdate", 0, tvl::settings::kGlobalIni) != 0;
}

char CGlobalCacheHost::StationType() const { return m_Global.m_cStationType; }

bool CGlobalCacheHost::MainAccountByOpeningPosition() const
{
    return GetPrivateProfileInt("OES-Misc", "MainAcctByOpenPos", 0, tvl::settings::kGlobalIni) != 0;
}

bool CGlobalCacheHost::ServerIntRates() const
{
    const CGlobalSettings* s = m_Global.GlobalSettings();
    return s && s->ServerIntRates;
}

std::uint32_t CGlobalCacheHost::EntitlementWord(int i) const
{
    // An index outside 0 to 3 reads as 0, so a caller testing a bit finds it unset instead of
    // reading beyond the array. FeatureWord does the same for 0 to 7.
    return i >= 0 && i < 4 ? m_Global.m_TraderEntitlement[i] : 0;
}

std::uint32_t CGlobalCacheHost::FeatureWord(int i) const
{
    return i >= 0 && i < 8 ? m_Global.m_StationCfg.Features[i] : 0;
}

std::uint32_t CGlobalCacheHost::RegionFlags() const
{
    return m_Global.m_StationCfg.RegionFlags;
}

const CStationCfg* CGlobalCacheHost::StationConfig() const
{
    // Hands out the global object's own record, not a copy, so a holder sees later changes to it.
    // Callers must expect null outside a login.
    return m_Global.IsLoggedIn() ? &m_Global.m_StationCfg : nullptr;
}

std::int32_t CGlobalCacheHost::MainFrameId() const
{
    return m_Global.m_pMainWnd ? static_cast<std::int32_t>(m_Global.m_pMainWnd->GetIdentity()) : 0;
}

bool CGlobalCacheHost::GetFuturesRoot(const std::string& sym, std::string& root) const
{
    // The qualified name selects the core class's function, whatever CGlobal itself declares under
    // that name. GetInstrumentType below does the same.
    return m_Global.CGlobalCore::GetFuturesRoot(sym, root);
}

char CGlobalCacheHost::GetInstrumentType(const std::string& sym, char type) const
{
    return m_Global.CGlobalCore::GetInstrumentType(sym, type);
}

bool CGlobalCacheHost::CurrencyConversion() const
{
    // The program's source of the flag: an account in another currency than the dollar makes its
    // positions and balances convert, so the pairs they need are subscribed.
    CBaseCache* cache = m_Global.ClientCache();
    if (!cache)
        return false;
    for (const auto& [name, acct] : cache->m_mapAccounts) {
        if (!acct)
            continue;
        // Trims a copy, leaving the account alone. " EUR " becomes "EUR" and turns conversion on;
        // a currency of blanks becomes empty and is passed over like a missing one. The first
        // foreign currency found settles the answer.
        std::string cur = acct->BaseCurrency;
        cur.erase(0, cur.find_first_not_of(' '));
        cur.erase(cur.find_last_not_of(' ') + 1);
        if (!cur.empty() && cur != "USD")
            return true;
    }
    return false;
}

std::string CGlobalCacheHost::JoinSymbol(const std::string& root, char cls) const
{
    return m_Global.JoinSymbol(root, cls, false);
}

std::string CGlobalCacheHost::OrderItemPriceText(const COrderUpdateItem& item, bool) const
{
    return CGlobalTexts::OrderItemPriceText(item, 2);
}

std::string CGlobalCacheHost::DateDisplayText(const std::string& date) const { return date; }

std::string CGlobalCacheHost::DestDisplayName(const std::string& dest, char cls) const
{
    const std::string text = m_Global.GetDestinationText3(dest, cls);
    // A destination without a display text is shown by its code, so the result is empty only if
    // the code is.
    return text.empty() ? dest : text;
}

std::string CGlobalCacheHost::OrderMsgPriceText(const COrderMsg& msg) const
{
    return CGlobalTexts::OrderMsgPriceText(msg, 2);
}

std::string CGlobalCacheHost::SideText(char side) const { return m_Global.OrderSideText(side, false); }

std::int64_t CGlobalCacheHost::NowSeconds() const { return tvl::CurrentClock().WallTime(); }


void CGlobalCacheHost::ShowSwipeReport(int windowId, const std::string& text, const std::string& detail)
{
    constexpr int kInformationIcon = 170;
    QWidget* owner = m_Global.m_pMainWnd;
    // The main window owns the report unless a frame in the list carries the given id, so a report
    // for a window closed in the meantime still appears.
    for (CBaseFrame* f : m_Global.m_FrameList)
        if (f != nullptr && static_cast<int>(f->GetIdentity()) == windowId)
            owner = f;
    tvl::frames::ExeReport report;
    report.Caption = m_Global.m_strAppTitle;
    // The parameter names and the report's fields cross over here: text fills Detail, and detail
    // fills Report.
    report.Detail = text;
    report.Report = detail;
    report.IconId = kInformationIcon;
    m_Global.ReportPopups().ShowExeReportForOrder(nullptr, owner, report);
}

std::vector<std::string> CGlobalCacheHost::AutomationQuoteKeys() const
{
    // Without an automation object the list is empty, and the two automation calls below do
    // nothing, so the cache need not ask whether automation is running.
    return m_Global.m_pAutomation ? m_Global.m_pAutomation->QuoteKeys() : std::vector<std::string>{};
}

void CGlobalCacheHost::ReregisterAutomationQuote(const std::string& key, const std::string& sym, const std::string& source)
{
    if (m_Global.m_pAutomation)
        m_Global.m_pAutomation->ReregisterQuote(key, sym, source);
}

void CGlobalCacheHost::OnGreeksCalculated(const CQuoteInfo& option)
{
    if (m_Global.m_pAutomation)
        m_Global.m_pAutomation->OnGreeks(option);
}

} // namespace tvl::shell::hosts
