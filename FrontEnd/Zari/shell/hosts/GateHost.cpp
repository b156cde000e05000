// The order gate's host over the global object and the client cache: permissions from the station
// configuration, positions and open orders from the cache, popups owned by the sending window.
#include "FrontEnd/Zari/shell/hosts/GateHost.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/SettingsTable.h"
#include "msg/account/AcctItem.h"
#include "msg/account/Risk.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileDocument.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RejectWarning.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace tvl::shell::hosts {

namespace {
// The three side tests share no letter, so at most one holds for a side; a letter in none of them
// leaves all three false. OpenOrdersValue uses IsBuy alone, so there every other letter, the short
// ones included, counts as a sale.
bool IsBuy(char side) { return side == 'B' || side == 'C' || side == 'M'; }
bool IsLongSale(char side) { return side == 'S' || side == 'P'; }
bool IsShort(char side) { return side == 'E' || side == 'T'; }

// At most the first 64 bytes of a field for the log, marked when cut.
std::string LogPrefix(const std::string& field)
{
    constexpr std::size_t kMax = 64;
    // A field of 64 bytes is logged whole; one of 65 gives its first 64 followed by "... (65
    // bytes)". The size is the full field's, so the log still tells how large the refused value
    // was.
    return field.size() <= kMax ? field : field.substr(0, kMax) + "... (" + std::to_string(field.size()) + " bytes)";
}

// An order of the look-ups that take a whole order message.
void Probe(COrderMsg& probe, const std::string& sym, const std::string& acct, char instrument)
{
    // These three fields are all a look-up gets from here; the rest of the message keeps the state
    // it was constructed with. The side is not among them, which is why the net open quantity
    // look-ups pass it as separate flags.
    probe.Sym = sym;
    probe.Acct = acct;
    probe.Instrument = instrument;
}

// The owner of a popup: the sending window while it is open; the main window for an order of a
// satellite (a context without a window); none otherwise.
QWidget* PopupOwner(CGlobal& global, const void* context, const void* window, bool& show)
{
    // The pointer may belong to a window that has closed since, so the cast result is compared and
    // looked up but not dereferenced here before IsOpenFrame has confirmed it.
    auto* frame = static_cast<CBaseFrame*>(const_cast<void*>(window));
    show = true;
    if (window && global.IsOpenFrame(frame))
        return frame;
    if (window && window == global.m_pMainWnd)
        return global.m_pMainWnd;
    if (context && !window) {
        global.RaiseMainWindow();
        return global.m_pMainWnd;
    }
    // A window that has closed leaves show true and the main window as owner. With neither window
    // nor context show turns false, yet the main window is still returned, so a caller that wants
    // to stay silent must test show and not the pointer.
    show = window != nullptr;
    return global.m_pMainWnd;
}
} // namespace

// The guard object is the context of the timer in StartSendTimer: it lives as long as the host,
// and Qt drops a pending shot when its context is destroyed.
CGlobalGateHost::CGlobalGateHost(CGlobal& global) : m_Global(global), m_pGuard(std::make_unique<QObject>()) {}

// Defined here, where QObject is a complete type, because deleting the guard needs its full
// definition.
CGlobalGateHost::~CGlobalGateHost() = default;

// Asked for anew on each call and not kept, since the result can be null. Callers test it and fall
// back to an answer of their own: 0, false, null, an empty string, -1 for a price or 1.0 for a
// rate.
CBaseCache* CGlobalGateHost::Cache() const { return m_Global.ClientCache(); }

// ---- connection and trader ----

bool CGlobalGateHost::IsLoggedIn() const { return m_Global.IsLoggedIn(); }
bool CGlobalGateHost::HasOrderConnection() const { return m_Global.GetOrderSocket() != nullptr; }
std::string CGlobalGateHost::TraderId() const { return m_Global.m_strTraderId; }

std::uint32_t CGlobalGateHost::PermWord(int n) const
{
    // The permission words are the station's Features to Features4.
    return n >= 1 && n <= 4 ? m_Global.m_StationCfg.Features[n - 1] : 0;
}

bool CGlobalGateHost::IsFuturesEnabled() const { return m_Global.IsFuturesEnabled(); }
bool CGlobalGateHost::IsOptionsEnabled() const { return m_Global.IsOptionsEnabled(); }

// ---- symbols ----

char CGlobalGateHost::GetInstrumentType(const std::string& sym, char instrument) const
{
    // The qualified name calls CGlobalCore's own version, whatever CGlobal declares or overrides
    // under the same name.
    return m_Global.CGlobalCore::GetInstrumentType(sym, instrument);
}

// The instrument and the quote are accepted for the interface but not used: the currency comes
// from the cache by symbol alone, and is empty without a cache.
std::string CGlobalGateHost::GetSymbolCurrency(const std::string& sym, char, const CQuoteInfo*) const
{
    const CBaseCache* cache = Cache();
    return cache ? cache->GetSymbolCurrency(sym) : std::string();
}

bool CGlobalGateHost::IsHongKongOrJapanSymbol(const std::string& s) const { return m_Global.IsHongKongOrJapanSymbol(s, false); }
bool CGlobalGateHost::IsHongKongOrChinaSymbol(const std::string& s) const { return m_Global.IsHongKongOrChinaSymbol(s, false); }
bool CGlobalGateHost::IsJapanSymbol(const std::string& s) const { return m_Global.IsJapanSymbol(s, false); }
bool CGlobalGateHost::IsBrazilSymbol(const std::string& s) const { return m_Global.IsBrazilSymbol(s, false); }
bool CGlobalGateHost::IsInternationalSymbol(const std::string& s) const
{
    return m_Global.CGlobalCore::IsInternationalSymbol(s, false);
}
bool CGlobalGateHost::IsCanadaSymbol(const std::string& s) const { return m_Global.IsCanadaSymbol(s, false); }
int CGlobalGateHost::BoardLot(const std::string& sym) const { return m_Global.GetBoardLot(sym); }

double CGlobalGateHost::ParsePriceEntry(const std::string& text, const CQuoteInfo* quote) const
{
    return m_Global.ParsePriceEntry(text, quote, nullptr);
}

double CGlobalGateHost::GetPriceTick(const std::string& sym, double def) const { return m_Global.GetTickSize(sym, def); }

// ---- cache ----

CAcctItem* CGlobalGateHost::FindAccount(const std::string& acct)
{
    CBaseCache* cache = Cache();
    // IsKnownAccount returns the account record itself, not a flag, so null stands both for an
    // unknown account and for a missing cache.
    return cache ? cache->IsKnownAccount(acct) : nullptr;
}

const CQuoteInfo* CGlobalGateHost::FindQuote(const std::string& sym, char instrument)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return nullptr;
    // Quotes are filed under the cache symbol, so symbol and instrument must go through
    // GetCacheSymbol first. The result still belongs to the cache's slot; the caller must not
    // delete it.
    auto* slot = cache->m_mapQuotes.Find(cache->GetCacheSymbol(sym, instrument));
    return slot ? slot->get() : nullptr;
}

int CGlobalGateHost::GetPositionQty(const std::string& sym, const std::string& acct, char instrument)
{
    CBaseCache* cache = Cache();
    // The last flag is set for 'F' alone. GetContractPositionQty makes the same call for a future
    // with the flag cleared, so the two are not interchangeable.
    return cache ? cache->GetPositionQty(sym, acct, instrument, instrument == 'F') : 0;
}

int CGlobalGateHost::GetNetOpenQty(const std::string& sym, const std::string& acct, char instrument, char side)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return 0;
    COrderMsg probe;
    Probe(probe, sym, acct, instrument);
    // The side becomes three flags: 'P' gives false, true, false, and 'T' gives false, false,
    // true. As in GetPositionQty, the last flag is set for futures, while GetContractNetOpenQty
    // clears it.
    return cache->GetNetOpenQty(probe, IsBuy(side), IsLongSale(side), IsShort(side), instrument == 'F');
}

bool CGlobalGateHost::FindMdxInfo(const std::string& key, tvl::ordersend::MdxFacts& out)
{
    const CBaseCache* cache = Cache();
    const CMdxInfo* info = cache ? cache->FindMdxInfo(key) : nullptr;
    if (!info)
        return false;
    // The facts are written once the record is found; on a false return out keeps what the caller
    // put there. Status carries the record's short restriction.
    out.Imbalance = info->MktImbalance();
    out.HaltReason = info->HaltReason();
    out.Status = info->ShortRestriction();
    return true;
}

void CGlobalGateHost::AddSentOrder(COrderMsg& order)
{
    if (CBaseCache* cache = Cache())
        cache->AddSentOrder(order);
}

void CGlobalGateHost::ForgetSentOrder(const COrderMsg& order)
{
    CBaseCache* cache = Cache();
    // Both removals go by TempId, so an order without one is left alone rather than removing
    // whatever might be filed under an empty key.
    if (!cache || order.TempId.empty())
        return;
    // The open orders and the full order list are separate maps, and the order has to leave both.
    // Each is tested by itself, so a missing one does not keep the entry in the other.
    if (auto* open = cache->GetOpenOrderMap(order.Instrument))
        open->Remove(order.TempId);
    if (auto* all = cache->GetOrderMap(order.Instrument))
        all->Remove(order.TempId);
}

void CGlobalGateHost::AddSwipeOrder(COrderMsg& order)
{
    if (CBaseCache* cache = Cache())
        cache->AddSwipeOrder(order);
}

void CGlobalGateHost::SaveCxlOrderMsg(COrderMsg& order)
{
    // The account is looked up from the order at this moment and is passed on as null when the
    // cache does not know it.
    if (CBaseCache* cache = Cache())
        cache->SaveCxlOrderMsg(order, cache->IsKnownAccount(order.Acct), false);
}

bool CGlobalGateHost::ConfirmNysePlusOrder(COrderMsg& order, const void* connection, const void* window)
{
    CBaseCache* cache = Cache();
    // The cache answers 0 for a confirmed order, which becomes true here; any other result, or no
    // cache, means the order is not confirmed.
    return cache && cache->ConfirmNysePlusOrder(order, connection, window) == 0;
}

std::int64_t CGlobalGateHost::LastSendTime(const std::string& key) const
{
    CBaseCache* cache = m_Global.ClientCache();
    const std::time_t* when = cache ? cache->m_mapLastSendTimes.Find(key) : nullptr;
    // Zero means no send is on record: none was set for the key, its entry has expired through
    // CCacheTimers::OneMinute, or there is no cache.
    return when ? static_cast<std::int64_t>(*when) : 0;
}

void CGlobalGateHost::SetLastSendTime(const std::string& key, std::int64_t second)
{
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->m_mapLastSendTimes.Set(key, static_cast<std::time_t>(second));
}

bool CGlobalGateHost::FindOrderLine(int recordId, std::string& line)
{
    CBaseCache* cache = Cache();
    const COrderUpdateItem* item = cache ? cache->FindOrderByRecordId(recordId) : nullptr;
    if (!item)
        return false;
    // The line reads side, quantity, symbol, price, destination and account, separated by single
    // blanks. It is assigned only for an order that was found; otherwise the caller's string stays
    // as it was.
    line = SideText(item->Side) + " " + std::to_string(item->Qty) + " " + item->Sym + " " +
           CGlobalTexts::OrderItemPriceText(*item, 2) + " " + item->Dest + " " + item->Acct;
    return true;
}

void CGlobalGateHost::PostLocalOrderUpdate(const COrderMsg& order, char action)
{
    // The satellites and the single-monitor windows hear of the order before the server answers.
    CBaseCache* cache = Cache();
    // What goes out is the cache's own entry under the TempId, not the caller's message. Nothing
    // is sent when there is no map for the instrument, no entry in it, or an empty slot.
    auto* map = cache ? cache->GetOrderMap(order.Instrument) : nullptr;
    auto* slot = map ? map->Find(order.TempId) : nullptr;
    if (slot && *slot)
        m_Global.SendLocalOrderUpdate(*slot->get(), action);
}

void CGlobalGateHost::CopyOrderMsg(COrderMsg& dst, const COrderMsg& src) const
{
    // The global's copy takes a non-const source pointer, hence the cast. The source is const to
    // the caller, so that routine must leave it unchanged.
    m_Global.CopyOrderMsg(&dst, const_cast<COrderMsg*>(&src));
}

// ---- settings ----

namespace {

// The file the settings store keeps a key in, where the settings sheet writes it: a declared key's
// own; an undeclared key of the order-entry sections lives beside their declared keys in the
// current settings file; anything else is a global setting.
const char* GateSettingFile(const std::string& section, const std::string& key)
{
    // The declaration is tested first, so a declared key of an order-entry section is read from
    // its own file and not from the fallback below.
    if (CGlobalSettings::FindSetting(section.c_str(), key.c_str()) != nullptr)
        return CGlobalSettings::FileOfSetting(section.c_str(), key.c_str());
    // An undeclared key in "OES-Misc" therefore reads from kLastIni, while the same key in a
    // section outside these two reads from kGlobalIni.
    for (const char* orderEntry : {"OES-Misc", "OES-General"})
        if (tvl::ProfileDocument::SameName(section.c_str(), orderEntry))
            return tvl::settings::kLastIni;
    return tvl::settings::kGlobalIni;
}

} // namespace

std::string CGlobalGateHost::GetSetting(const std::string& section, const std::string& key, const std::string& def) const
{
    // Reading must use the file the key was written to: from another file the profile call would
    // find no entry and return def, and a saved setting would seem to have no effect.
    return GetPrivateProfileString(section.c_str(), key.c_str(), def.c_str(), GateSettingFile(section, key));
}

bool CGlobalGateHost::SwipeListExists(const std::string& name) const
{
    const CGlobalSettings* s = m_Global.GlobalSettings();
    return s && s->m_mapSwipeLists.Contains(name);
}

// ---- texts and popups ----

std::string CGlobalGateHost::LoadResString(int id) const { return m_Global.LoadResString(id); }
std::string CGlobalGateHost::AppTitle() const { return m_Global.m_strAppTitle; }
std::string CGlobalGateHost::SideText(char side) const { return m_Global.OrderSideText(side, false); }
std::string CGlobalGateHost::OrderPriceText(const COrderMsg& order) const
{
    return CGlobalTexts::OrderMsgPriceText(order, 2);
}

bool CGlobalGateHost::AskYesNo(const void* window, const std::string& text, const std::string& caption)
{
    bool show = false;
    QWidget* owner = PopupOwner(m_Global, nullptr, window, show);
    // Just a Yes counts as consent; every other result of the box returns false. An empty caption
    // is replaced by the program's title. The show flag is not consulted, so a question without a
    // window appears over the main window.
    return XMessageBox(owner, text, caption.empty() ? m_Global.m_strAppTitle : caption, MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

void CGlobalGateHost::SetStatusText(const std::string& text) { m_Global.SetStatusPane(0, text); }

// ---- the wire and the clock ----

std::int32_t CGlobalGateHost::RequesterId(const void* window) const
{
    // The main window's answers (and those of no window) go to the message handlers.
    auto* frame = static_cast<CBaseFrame*>(const_cast<void*>(window));
    // IsOpenFrame must be tested before GetIdentity below, because the frame may have closed since
    // it sent the order and its pointer may no longer be valid. A closed window gets 0, the same
    // as the main window, so the answer goes to the message handlers.
    if (!window || window == m_Global.m_pMainWnd || !m_Global.IsOpenFrame(frame))
        return 0;
    return static_cast<std::int32_t>(frame->GetIdentity());
}

void CGlobalGateHost::StampSource(COrderMsg& order)
{
    // Without an order connection the order's source fields stay as they are.
    if (CDataSocket* socket = m_Global.GetOrderSocket())
        socket->SetSourceInfo(order);
}

bool CGlobalGateHost::SendToServer(COrderMsg& order)
{
    if (m_Global.SendToServer(order))
        return true;
    // The fields may be what the encoder refused: a few megabytes of symbol are not logged whole.
    m_Global.WriteLog("Order not written: " + LogPrefix(order.Sym) + " " + LogPrefix(order.TempId));
    return false;
}

std::int64_t CGlobalGateHost::NowSeconds() const { return tvl::CurrentClock().WallTime(); }

std::string CGlobalGateHost::LocalDateTime() const
{
    const std::time_t t = tvl::CurrentClock().WallTime();
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32] = {};
    // The result is fixed at 14 digits, year first, so it fits the buffer with room for the
    // terminator. Three seconds past 9:07 in the morning ends the text with 090703. It is local
    // time, unlike NowSeconds, which gives the clock's plain seconds.
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return buf;
}

void CGlobalGateHost::StartSendTimer(int ms)
{
    // One shot is pending at a time and the first one wins: a call with 500 ms while a 2000 ms
    // shot is waiting changes nothing, so a caller cannot bring the callback forward.
    if (m_bTimerPending)
        return;
    m_bTimerPending = true;
    // The lambda uses this, so it must not run after the host is gone; naming the guard as context
    // ensures that.
    QTimer::singleShot(ms, m_pGuard.get(), [this] {
        // Cleared before the callback, so that OnSendTimer can start the next shot. Were it
        // cleared afterwards, that call would return early and the chain of shots would stop.
        m_bTimerPending = false;
        if (OnSendTimer)
            OnSendTimer();
    });
}

bool CGlobalGateHost::FindDestDefaults(const std::string& dest, char instrument, tvl::ordersend::DestDefaults& out)
{
    const CPropDestItemEx* d = m_Global.FindDestination(dest, instrument);
    // An unknown destination returns false with out untouched, so the caller's own values stand.
    if (!d)
        return false;
    out.MinQty = d->DefMinQty;
    out.Display = d->DefDisplay;
    out.Work = d->Work;
    out.PegLetter = d->PegType;
    out.PegDiff = d->DefPegDiff;
    out.PegPriceText = d->PegPriceText;
    out.PegOffset = d->PegPriceOffset;
    out.Discretion = d->DefDiscretion;
    out.DiscretionOn = d->AllDiscretion;
    out.Participate = d->Participate;
    return true;
}

double CGlobalGateHost::ParsePriceText(const std::string& text, double offset, const CQuoteInfo* quote) const
{
    return m_Global.ParsePriceText(text, offset, quote);
}

void CGlobalGateHost::UpdateSymInfo(const COrderMsg& order)
{
    if (CBaseCache* cache = Cache())
        cache->UpdateSymInfo(order);
}

bool CGlobalGateHost::FindParentOrder(const COrderMsg& child, ParentFacts& out)
{
    CBaseCache* cache = Cache();
    // A ParentRecordId of zero or less means the order has no parent, and no look-up is made.
    if (!cache || child.ParentRecordId <= 0)
        return false;
    const COrderUpdateItem* parent = cache->FindOrderByRecordId(child.ParentRecordId);
    if (!parent)
        return false;
    out.Qty = parent->Qty;
    out.LmtPrice = parent->LmtPrice;
    out.PriceType = parent->PriceType;
    // The open quantity is asked with the child's own RecordId beside the parent's; the executed
    // quantity below is asked by parent alone.
    out.OpenChildQty = cache->GetOpenOrderQty(child.ParentRecordId, child.RecordId, child.Instrument);
    out.ChildExecQty = cache->GetChildExecQty(child.ParentRecordId, child.Instrument);
    return true;
}

bool CGlobalGateHost::FindRiskLimits(const std::string& acct, const std::string& product, char instrument, bool exact,
                                     RiskLimits& out)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return false;
    COrderMsg probe;
    Probe(probe, product, acct, instrument);
    // The product is passed twice, as the probe's symbol and as an argument; exact goes through to
    // the cache unchanged.
    const CRiskItem* r = cache->FindRiskItem(probe, product, exact);
    if (!r)
        return false;
    out.QtyLmt = r->QtyLmt;
    out.PosLmt = r->PosLmt;
    out.OpenOrderLmt = r->OpenOrderLmt;
    // A negative amount is brought to exactly -1 here and in the position cost: -5 becomes -1,
    // while 0 stays 0 and remains distinct from it. The three limits above are copied without this
    // step.
    out.DollarLmt = r->DollarLmt >= 0 ? r->DollarLmt : -1.0;
    out.PositionCostLmt = r->PositionCostLmt >= 0 ? r->PositionCostLmt : -1.0;
    return true;
}

double CGlobalGateHost::GetConversionRate(const std::string& sym, const std::string& currency, const std::string& acct)
{
    CBaseCache* cache = Cache();
    const CAcctItem* account = cache ? cache->IsKnownAccount(acct) : nullptr;
    // With no cache or an unknown account the rate is 1.0, so amounts multiplied by it, as in
    // OpenOrdersValue, stay unconverted.
    if (!account)
        return 1.0;
    return m_Global.GetConversionRate(sym, account, nullptr, nullptr, nullptr, currency);
}

double CGlobalGateHost::GetPositionCost(const std::string& sym, const std::string& acct, char instrument)
{
    CBaseCache* cache = Cache();
    const CPositionItemEx* p = cache ? cache->FindPosition(sym, acct, instrument) : nullptr;
    // Zero stands both for no position and for a position whose cost is zero; a caller cannot tell
    // them apart here.
    return p ? p->PositionCost : 0.0;
}

// Adds up what the account's open orders in the symbol are worth on one side, signed as cash: buys
// come out negative, sales positive. Orders come from m_mapOpenOrdersE alone, so quotes are looked
// up with 'E' to match.
double CGlobalGateHost::OpenOrdersValue(const std::string& acct, const std::string& sym, bool buy, int exceptRecordId)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return 0.0;
    double value = 0.0;
    for (const auto& [key, o] : cache->m_mapOpenOrdersE) {
        // Account, symbol and side must all match. An exceptRecordId above zero leaves that one
        // order out of the sum; zero or less leaves out none.
        if (!o || o->Acct != acct || o->Sym != sym || IsBuy(o->Side) != buy ||
            (exceptRecordId > 0 && o->RecordId == exceptRecordId))
            continue;
        // The limit price goes before the stop price: with no limit and a stop of 12.5 the order
        // is valued at 12.5. With neither, price is 0 and the quote decides below.
        double price = o->LmtPrice > 0 ? o->LmtPrice : o->StpPrice > 0 ? o->StpPrice : 0.0;
        if (price <= 0) {
            const CQuoteInfo* q = FindQuote(sym, 'E');
            // An order with no price of its own and no quote adds nothing to the total, so the sum
            // can be lower in size than the orders really outstanding.
            if (!q)
                continue;
            // A buy is valued at the ask and a sale at the bid, then both at the last price and
            // then the close. A buy with ask 0 and last 20 takes 20; when nothing is above zero
            // the order counts as 0.
            price = buy && q->AskPrice > 0 ? q->AskPrice
                    : !buy && q->BidPrice > 0 ? q->BidPrice
                    : q->LastPrice > 0 ? q->LastPrice
                    : q->ClosePrice > 0 ? q->ClosePrice : 0.0;
        }
        // At a rate of 1, a buy with 200 in LvsQty at 10 adds -2000, and a sale of 100 at 10 adds
        // 1000. The rate is taken for each order, since orders can differ in currency.
        value += (buy ? -1.0 : 1.0) * o->LvsQty * price * GetConversionRate(sym, o->Currency, acct);
    }
    return value;
}

int CGlobalGateHost::CountOpenOrders(const std::string& acct, const std::string& sym, bool buy)
{
    CBaseCache* cache = Cache();
    // The caller gives no instrument, so it is worked out from the symbol with a type of 0.
    return cache ? cache->CountOpenOrders(sym, acct, buy, GetInstrumentType(sym, 0)) : 0;
}

int CGlobalGateHost::GetContractPositionQty(const std::string& sym, const std::string& acct)
{
    CBaseCache* cache = Cache();
    return cache ? cache->GetPositionQty(sym, acct, 'F', false) : 0;
}

int CGlobalGateHost::GetContractNetOpenQty(const std::string& sym, const std::string& acct, char side)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return 0;
    COrderMsg probe;
    Probe(probe, sym, acct, 'F');
    return cache->GetNetOpenQty(probe, IsBuy(side), IsLongSale(side), IsShort(side), false);
}

bool CGlobalGateHost::GetFuturesRoot(const std::string& sym, std::string& root) const
{
    return m_Global.CGlobalCore::GetFuturesRoot(sym, root);
}

// ---- position rules ----

double CGlobalGateHost::HighestOpenSalePrice(const std::string& acct, const std::string& sym)
{
    CBaseCache* cache = Cache();
    // Returns -1 without a cache, a value no ordinary sale price takes; with one, the cache's
    // answer is passed on as it is.
    if (!cache)
        return -1;
    COrderMsg probe;
    Probe(probe, sym, acct, 'E');
    return cache->GetHighestSellPrice(probe);
}

bool CGlobalGateHost::HasOpenLongSale(const std::string& acct, const std::string& sym)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return false;
    COrderMsg probe;
    Probe(probe, sym, acct, 'E');
    return cache->HasOpenSellOrder(probe);
}

int CGlobalGateHost::GroupPositionQty(const CAcctItem& account, const std::string& sym)
{
    CBaseCache* cache = Cache();
    if (!cache)
        return 0;
    // The group's position is the sum over the accounts of the same back-office group.
    const std::string group = account.BoGroupId;
    int sum = 0;
    // The account itself matches by name, so it counts even without a group. The empty-group test
    // keeps an ungrouped account from being summed with all the other ungrouped ones. Positions of
    // 100 and -40 in one group give 60; an ungrouped account holding 25 gives 25.
    for (const auto& [name, item] : cache->m_mapAccounts)
        if (item && (name == account.Acct || (!group.empty() && item->BoGroupId == group)))
            sum += cache->GetPositionQty(sym, name, 'E', false);
    return sum;
}

void CGlobalGateHost::CancelOpenSales(const std::string& acct, const std::string& sym, int category)
{
    if (CBaseCache* cache = Cache())
        cache->CancelOrders(acct, sym, category, 'E');
}

void CGlobalGateHost::ShowOpenCloseNotice(const void* window, const std::string& text, const std::string& caption)
{
    bool show = false;
    QWidget* owner = PopupOwner(m_Global, nullptr, window, show);
    // A refusal like the position rules' strict one: the reject warning sounds, and the notice comes
    // up only while the trader keeps reject boxes on.
    const CGlobalSettings* s = m_Global.GlobalSettings();
    RejectWarningSettings warning;
    if (s) {
        warning.Beep = s->RejectBeep;
        warning.Sound = s->RejectSound;
        warning.WavFile = s->RejectWavFile;
    }
    // Played before the box, which holds this call until it is closed, and played even when no box
    // follows.
    PlayRejectWarning(warning);
    // Without settings the box defaults to shown. With RejectBox off, or no window behind the
    // order, the warning above is all the trader gets.
    if (show && (s ? s->RejectBox : true))
        XMessageBox(owner, text, caption.empty() ? m_Global.m_strAppTitle : caption, MB_OK | MB_ICONWARNING);
}

} // namespace tvl::shell::hosts
