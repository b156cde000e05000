// The advanced order entry window's services over the global object.
#include "FrontEnd/Zari/shell/windowhosts/AoeHost.h"

#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Paths.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/enums/MsgTypes.h"

#include <QApplication>

#include <algorithm>

namespace tvl::windowhosts {

namespace {

std::string AoeRes(unsigned id) { return ::LoadResString(id); }

// The id travels with the text so that the price code can tell a known word from a typed value.
// Ids are tried in the order given and the first match wins. Text equal to resource 3063 comes
// back as {3063, text}; a typed "25.10" matches no word and comes back as {0, "25.10"}.
tvl::ordersend::PriceLabel AoeLabelOf(const std::string& text, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (text == AoeRes(static_cast<unsigned>(id)))
            return {id, text};
    return {0, text};
}

// The cache's record of an equity symbol, under the key the window's quote requests fill (the
// symbol as typed; the class argument of FindQuoteInfo is a share class, not the instrument).
CQuoteInfo* AoeQuoteOf(CGlobal& g, const std::string& sym)
{
    // Without a cache the answer is null, the same as for a symbol that has no record, so callers
    // can't tell the two apart.
    CBaseCache* cache = g.ClientCache();
    return cache ? cache->FindStreamedQuote(sym, 'E') : nullptr;
}

// Names come out in the order of the account map, without null items and blank names. The window's
// account list and the keys in RegisterForUpdates both come from here, so a change to the filter
// changes both.
std::vector<std::string> AoeAccountsOf(CGlobal& g)
{
    std::vector<std::string> out;
    if (CBaseCache* cache = g.ClientCache())
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (item && !item->Acct.empty())
                out.push_back(item->Acct);
    return out;
}

// Fills the table of calls through which the window reaches the program. Lambdas that need the
// global object hold a reference to it, so it must outlive the window. They fetch the cache and
// settings again at each call and so follow later changes. Plain values such as Trader,
// SettingsFile and LocateOption are copied once, when the window is made.
std::shared_ptr<CAoeServices> MakeAoeServices(CGlobal& g)
{
    auto s = std::make_shared<CAoeServices>();
    s->Row.Text = [](unsigned id) { return AoeRes(id); };
    // An empty destination skips the lookup, and an unknown one gives an empty string, so a blank
    // result covers both cases.
    s->Row.RealDest = [&g](const std::string& dest) -> std::string {
        const CPropDestItemEx* d = dest.empty() ? nullptr : g.FindDestination(dest, 'E');
        return d ? d->RealDest : std::string();
    };
    s->Row.LocateOption = (g.m_StationCfg.Features[1] & 0x40) != 0;
    s->Row.DecimalSeparator = g.m_strDecimalSep;
    // Offers equity entries of type 'A' that are switched on, leaving out "*". The search through
    // names drops repeats and keeps the cache's order: entries X, Y, X give X, Y.
    s->Destinations = [&g] {
        std::vector<std::string> names;
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'E' && d->Dest != "*" && d->Type == 'A' && d->Switch4 &&
                    std::find(names.begin(), names.end(), d->Dest) == names.end())
                    names.push_back(d->Dest);
        return names;
    };
    s->Accounts = [&g] { return AoeAccountsOf(g); };
    s->MarketMode = [&g] { return g.GetLiteMode(); };
    s->OfferedTifs = [&g] {
        const CGlobalSettings* gs = g.GlobalSettings();
        return gs ? std::vector<std::string>(gs->m_lstTifs.begin(), gs->m_lstTifs.end()) : std::vector<std::string>{};
    };
    s->SendOrder = [&g](COrderMsg& o, CBaseFrame* frame, bool keepMinQty) {
        CQuoteInfo* q = AoeQuoteOf(g, o.Sym);
        // For this send the gate keeps the order's own minimum quantity.
        COrderSender* sender = g.OrderSender();
        // The sender belongs to the global object and serves other windows too. The old value is
        // kept and put back, not simply cleared, so a setting already in force survives. A return
        // added between here and the restore would leave the flag on for later orders.
        const bool was = sender ? sender->m_bSuppressDestDefaults : false;
        if (sender && keepMinQty)
            sender->m_bSuppressDestDefaults = true;
        // A non-empty result from the gate counts as sent. The quote may be null when the symbol
        // has no record.
        const bool sent = !g.SendOrder(o, frame, q, 1).empty();
        if (sender)
            sender->m_bSuppressDestDefaults = was;
        return sent;
    };
    // Price and type words are matched against separate id sets. 3064 is in both, so that word is
    // recognised in either box. A typed number matches neither set and goes on with id 0 and its
    // text. The second price is fixed at 0.0 here, while the basket window passes one of its own.
    s->ApplyPriceType = [&g](COrderMsg& o, const std::string& price, const std::string& type) {
        const CQuoteInfo* q = AoeQuoteOf(g, o.Sym);
        tvl::shell::hosts::CGlobalGateHost gate(g);
        tvl::ordersend::ApplyPriceType(gate, o, AoeLabelOf(price, {2879, 3063, 3064, 2880, 3065, 2817}),
                                       AoeLabelOf(type, {3064, 2681}), 0.0, q);
    };
    s->RiskValue = [](const std::string& text, const std::string& strategy, const std::string& dest) {
        return CGlobalTexts::AlgoParamValueCode(text, strategy, dest);
    };
    s->RiskText = [](const std::string& value, const std::string& strategy, const std::string& dest) {
        return CGlobalTexts::AlgoParamValueText(value, strategy, dest);
    };
    // Only the first character of the exchange text is kept; an empty text gives 0.
    s->ListingExch = [&g](const std::string& sym) -> char {
        const CQuoteInfo* q = AoeQuoteOf(g, sym);
        const std::string exch = g.GetListingExchange(q, false);
        return exch.empty() ? 0 : exch[0];
    };
    // One call serves both directions, since the on flag is handed through. Does nothing without a
    // cache, which is needed to form the key, or without a frame.
    s->RequestQuotes = [&g](CBaseFrame* frame, const std::vector<std::string>& symbols, bool on) {
        CBaseCache* cache = g.ClientCache();
        for (const std::string& sym : symbols)
            if (cache && frame)
                SubscribeQuote(g, *frame, cache->GetCacheSymbol(sym, 'E'), on);
    };
    // Registers the accounts known at the moment of the call, for three message types. An account
    // that reaches the cache later is not covered until this runs again. The frame is
    // dereferenced, so it must not be null.
    s->RegisterForUpdates = [&g](CBaseFrame* frame, bool on) {
        RegisterKeys(g, *frame, AoeAccountsOf(g),
                     {static_cast<int>(MsgTypes::OrderUpdateMsg), static_cast<int>(MsgTypes::OptionsOrderUpdateMsg),
                      static_cast<int>(MsgTypes::OrderIdMsg)},
                     on);
    };
    // Caption 0 means the application title. Anything but Yes counts as a refusal.
    s->Ask = [&g](const std::string& text, unsigned caption) {
        return XMessageBox(nullptr, text, caption ? AoeRes(caption) : g.m_strAppTitle, MB_YESNO | MB_ICONQUESTION) ==
               IDYES;
    };
    s->Warn = [&g](const std::string& text, unsigned caption) {
        XMessageBox(nullptr, text, caption ? AoeRes(caption) : g.m_strAppTitle, MB_OK | MB_ICONWARNING);
    };
    // The desk is looked up by its identity at each call, because it may have been closed since
    // the drag. True means that the desk was found, not that each id was still there.
    s->DeleteDeskStageOrders = [](std::uint32_t window, const std::vector<int>& ids) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* desk = qobject_cast<CDeskFrame*>(top); desk && desk->GetIdentity() == window) {
                desk->StageView()->DeleteStageOrders(ids);
                return true;
            }
        return false;
    };
    s->RunMainCommand = [&g](unsigned id) { g.Windows().PostMainCommand(id); };
    s->ActivateNextWindow = [&g](CBaseFrame* from, bool previous) {
        if (previous)
            g.Frames().ActivatePrevWindow(nullptr, from);
        else
            g.Frames().ActivateNextWindow(nullptr, from, 0, false);
    };
    // The pointers are borrowed from the cache's order map. Use them at once and ask again later;
    // don't store them.
    s->EquityOrders = [&g] {
        std::vector<const COrderUpdateItem*> out;
        CBaseCache* cache = g.ClientCache();
        if (tvl::cache::OrderMap* map = cache ? cache->GetOrderMap('E') : nullptr)
            for (const auto& [key, o] : *map)
                if (o)
                    out.push_back(o.get());
        return out;
    };
    // The record lookup takes no instrument, so an order of another instrument can turn up and is
    // refused here.
    s->FindOrder = [&g](int rid) -> const COrderUpdateItem* {
        CBaseCache* cache = g.ClientCache();
        const COrderUpdateItem* o = cache ? cache->FindOrderByRecordId(rid) : nullptr;
        return o && o->Instrument == 'E' ? o : nullptr;
    };
    s->OrderListArrived = [&g] {
        CBaseCache* cache = g.ClientCache();
        const CBaseCache::ListState* list = cache ? cache->OrderListState('E') : nullptr;
        return list && list->Complete;
    };
    s->StatusText = [&g](const COrderUpdateItem& o) { return g.OrderStatusText(o.Status, o.OrderFlags, o.OrderFlags2); };
    // Swaps the lowest and third bytes, keeps the middle one and drops the top one: 0x00123456
    // becomes 0x563412.
    s->StatusColour = [&g](const COrderUpdateItem& o) {
        const std::uint32_t c = g.OrderStatusColour(&o, 100);
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    };
    s->PriceText = [&g](const COrderUpdateItem& o) { return g.OrderItemPriceText(o, 1); };
    s->AvgPriceText = [&g](double v) { return g.FormatFixed(v, g.GetTextSettings().Precision); };
    s->MayChangeOrders = [&g] { return (g.m_TraderEntitlement[1] & 0x40000000u) != 0; };
    s->OpenOrderHistory = [&g](int rid) { g.Windows().Opener().OpenOrderHistory(rid, 0, 'E'); };
    // Falls back to 100 when there are no settings or the stored step is zero or negative, so the
    // step is always positive.
    s->QtyIncrement = [&g] {
        const CGlobalSettings* gs = g.GlobalSettings();
        return gs && gs->QtyInc > 0 ? gs->QtyInc : 100;
    };
    // Inc is replaced only by a positive setting; otherwise the default of CAoePriceIncs stands.
    // The other three are copied as they are, zero included.
    s->PriceIncrements = [&g] {
        CAoePriceIncs incs;
        if (const CGlobalSettings* gs = g.GlobalSettings()) {
            if (gs->PriceInc > 0)
                incs.Inc = gs->PriceInc;
            incs.IncLR = gs->PriceIncLR;
            incs.Shift = gs->PriceIncShift;
            incs.ShiftLR = gs->PriceIncLRShift;
        }
        return incs;
    };
    s->Trader = g.m_strTraderId;
    s->SettingsFile = g.Windows().Layouts().m_strSettingsFile;
    s->ListFile = tvl::MapPath(tvl::aoe::kAoeListFile);
    s->PriceWords[0] = AoeRes(2879);
    s->PriceWords[1] = AoeRes(3063);
    s->PriceOffered = [&g](const std::string& word) {
        const CGlobalSettings* gs = g.GlobalSettings();
        return gs && std::find(gs->m_lstPrices.begin(), gs->m_lstPrices.end(), word) != gs->m_lstPrices.end();
    };
    // The close type is offered only while the trader's close types keep it.
    s->ReadPriceWords = [&g](CAoeServices& to) {
        // The table to fill comes in as a parameter. Capturing the shared pointer s instead would
        // make the table own itself, and it would never be freed. With no settings the word counts
        // as offered.
        const CGlobalSettings* gs = g.GlobalSettings();
        const std::string word = AoeRes(3064);
        to.CloseWord = !gs || std::find(gs->m_lstPriceTypes.begin(), gs->m_lstPriceTypes.end(), word) != gs->m_lstPriceTypes.end()
                           ? word
                           : std::string();
    };
    // Run once now so that CloseWord is set before the window is built.
    s->ReadPriceWords(*s);
    s->ShownWord = [&g](const std::string& stored) { return g.ToDisplayText(stored); };
    s->StoredWord = [&g](const std::string& shown) { return g.ToStoredText(shown); };
    s->LocateBroker = [&g] {
        const CGlobalSettings* gs = g.GlobalSettings();
        return gs ? gs->DefLocateBroker : std::string();
    };
    return s;
}

} // namespace

CBaseFrame* CreateLiveAoe(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto* frame = new CAoeFrame(MakeAoeServices(global), args.ApplyWindowKeys, nullptr);
    // Application-wide hotkeys act from this window; its rows take no order hotkeys. The table in
    // force is asked at each key, so hotkeys switched on later reach the open window.
    CHotKeyFilter::TableSource tables = [&global] { return tvl::shell::hosts::EnabledHotKeys(global); };
    new CHotKeyFilter(frame, tables, [&global, frame, tables](unsigned id) {
        // The table is fetched again here, not kept from the filter, and may be null if hotkeys
        // have been switched off.
        const CHotKeyTable* table = tables();
        if (!table)
            return;
        // Ids of the second range are moved back before the lookup, since the rows are searched by
        // first-range id: the offset plus 7 is looked up as 7.
        if (table->InCommandRange2(id))
            id -= hk::kSecondRangeOffset;
        const CHotKeyRow* row = table->FindByCommand(id);
        if (row && row->Kind == hk::kKindAction)
            tvl::shell::hosts::RunGlobalHotkeyAction(global, *row, frame);
    });
    // The window frees itself on closing, so the caller must not delete it after that or keep the
    // pointer.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
