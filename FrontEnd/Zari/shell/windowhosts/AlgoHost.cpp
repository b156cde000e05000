// The algo order window's services over the global object: the Level 1 windows' quote, borrow
// and position services, the brokers of the server's destination list, and the pushes routed in.
#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "FrontEnd/Zari/algo/panels/AlgoOrderParams.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/shell/windowhosts/AlgoHost.h"

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/core/L1MarketAlert.h"
#include "FrontEnd/Zari/level1/core/L1QuoteReply.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelOneServices.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "utility/convert/OrderCodes.h"
#include "platform/ui/ResourceText.h"

#include <algorithm>

namespace tvl::windowhosts {

namespace {
// Connects the algo order window to the rest of the program in both directions. Outward,
// AlgoServicesOf fills a table of callbacks, some working directly on the global object and others
// handing the call to the shared Level 1 services. Inward, CLiveAlgoFrame takes subscribed
// messages and replies and reduces most of them to plain values for the handlers of CAlgoFrame.
// The factory ties the two together: the table is needed to build the frame, so the frame's own
// address can be filled in only afterwards.
bool InList(const CGlobalSettings::StringList& list, const std::string& label)
{
    return std::find(list.begin(), list.end(), label) != list.end();
}

// The callbacks hold g by reference, so the global object must outlive the window, while s is
// shared and lives as long as a callback holds it. Those that need the cache or the settings ask
// for them at each call and have an answer ready for null, so neither has to exist when the table
// is built.
CAlgoFrameServices AlgoServicesOf(CGlobal& g, const std::shared_ptr<CLevelOneServices>& s, int number,
                                  const std::shared_ptr<CBaseFrame*>& sender)
{
    CAlgoFrameServices a;
    a.SettingsFile = g.Windows().Layouts().m_strSettingsFile;
    a.WindowNumber = number;
    // Taken before this window is built, so the count can only hold others.
    a.NoOtherWindow = g.CountOpenWindows(CAlgoFrame::kWindowKind) == 0;
    const CL1FrameServices l1 = s->Make();
    a.RequestQuote = l1.RequestQuote;
    a.QuoteRights = [&g](int id, bool& trade, bool& quote) { g.m_StationCfg.IsPermitted(id, trade, quote); };
    a.SendBorrowRequest = l1.SendBorrowRequest;
    a.PositionOf = l1.PositionOf;
    // The names are the Acct of the items, not the keys of the map; items that are null or have no
    // name are left out.
    a.Accounts = [&g] {
        std::vector<std::string> names;
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    names.push_back(item->Acct);
        return names;
    };
    a.Destinations = [&g] {
        std::vector<CAlgoDestEntry> dests;
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d)
                    dests.push_back({d->Dest, d->Type, d->Switch4});
        return dests;
    };
    // Without the settings' lists every label is offered.
    a.TifEnabled = [&g](const std::string& label) {
        // A list that is empty restricts nothing, just as if there were no settings; only a filled
        // list can turn a label down.
        const CGlobalSettings* gs = g.GlobalSettings();
        return !gs || gs->m_lstTifs.empty() || InList(gs->m_lstTifs, label);
    };
    a.PriceTypeEnabled = [&g](const std::string& label) {
        const CGlobalSettings* gs = g.GlobalSettings();
        return !gs || gs->m_lstPriceTypes.empty() || InList(gs->m_lstPriceTypes, label);
    };
    a.FormatPrice = [&g](double v, int priceCode) {
        const CGlobalSettings* gs = g.GlobalSettings();
        // The precision of the settings, or 2 without them, is handed on together with the price
        // code, and QuotePriceDecimals settles the number of decimals from both.
        return QuoteToString(v, false, QuotePriceDecimals(priceCode, gs ? gs->Precision : 2), 0, false, true);
    };
    a.BroadcastLinkedSymbol = [&g, sender](const std::string& symbol, int group) {
        // The slot is read at the time of the call. While the table is being built it still holds
        // null, so this callback must not run before the factory has filled it.
        g.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, *sender, 0, 0.0, 0);
    };
    a.ActivateNextWindow = [s](bool previous) { s->Keys().ActivateNextWindow(previous); };
    a.ShortSaleRestricted = [&g](const CQuoteInfo& quote) {
        CBaseCache* cache = g.ClientCache();
        const CMdxInfo* record = cache ? cache->FindMdxInfo(L1MarketRecordKey(quote)) : nullptr;
        // No cache or no record counts as code 0, which is not restricted.
        const int code = record ? record->ShortRestriction() : 0;
        return code == 2 || code == 3 || code == 5;
    };
    a.ApplyRecordMarks = [&g](const CQuoteInfo& quote, CSwRow& row) {
        CBaseCache* cache = g.ClientCache();
        if (const CMdxInfo* record = cache ? cache->FindMdxInfo(L1MarketRecordKey(quote)) : nullptr)
            row.ApplyMdxInfo(*record);
    };
    a.FindMarketRecord = [&g](const CQuoteInfo& quote) -> const CMdxInfo* {
        CBaseCache* cache = g.ClientCache();
        return cache ? cache->FindMdxInfo(L1MarketRecordKey(quote)) : nullptr;
    };
    a.OpenNews = [&g](const std::string& symbol) { g.Windows().Opener().OpenNews(symbol); };
    a.OpenImbalances = [&g](const std::string& symbol) { g.Windows().Opener().OpenMdx(symbol); };
    a.SwipeEnabled = [&g] { return (g.m_StationCfg.Features[0] & 0x20000u) != 0; };
    // Tests only that there is an order socket, not what state it is in.
    a.Connected = [&g] { return g.GetOrderSocket() != nullptr; };
    a.ExitApplication = l1.ExitApplication;
    a.HotKeys = l1.HotKeys;
    a.Restricted = [&g] { return g.IsManagerMode(); };
    a.CommissionName = [s](const std::string& acct) { return s->CommissionName(acct); };
    // A plain value read once here, unlike the callbacks around it, which ask again at each use.
    a.OrderMode = static_cast<char>(g.GetLiteMode());
    a.AlgoStrat = [&g](const std::string& dest, const std::string& strategy) -> CAlgoStrat* {
        CBaseCache* cache = g.ClientCache();
        return cache ? cache->GetAlgoStrat(dest, strategy) : nullptr;
    };
    // Only parameters the cache already has a record for can be saved. The record is overwritten
    // first and the settings file written second, so false can also mean that the cache has the
    // new values and the file does not.
    a.SaveAlgoStrat = [&g](const std::string& dest, const std::string& strategy, const CAlgoStrat& d) {
        CBaseCache* cache = g.ClientCache();
        CAlgoStrat* kept = cache ? cache->GetAlgoStrat(dest, strategy) : nullptr;
        if (!kept)
            return false;
        *kept = d;
        // Destination ABC with strategy VWAP is kept under the key ABC_VWAP.
        const std::string key = dest + "_" + strategy;
        return WritePrivateProfileString("AlgoOE", key.c_str(), d.Encode().c_str(),
                                         CGlobalSettings::FileOfSetting("AlgoOE", key.c_str()));
    };
    a.ApplyPriceType = [s](COrderMsg& order, const std::string& price, const CQuoteInfo* quote) {
        s->ApplyPriceType(order, price, quote);
    };
    a.OrderConfirmOn = [s] { return s->OrderConfirmOn(); };
    a.ConfirmOrder = [s](COrderMsg& order) { return s->ConfirmOrder(order); };
    a.AccountKnown = [s](const std::string& acct) { return s->AccountKnown(acct); };
    a.MayReplace = [&g] { return (g.m_TraderEntitlement[1] & 0x40000000u) != 0; };
    // Fills a replace from the order in the cache: its identity is copied, and its present prices,
    // price type and time in force go into the Old fields. The new quantity, prices and time in
    // force are not set here and remain the caller's task. When the cache does not know the id the
    // result is false and the message stays untouched.
    a.CopyForReplace = [&g](int recordId, COrderMsg& order) {
        CBaseCache* cache = g.ClientCache();
        const COrderUpdateItem* o = cache ? cache->FindOrderByRecordId(recordId) : nullptr;
        if (!o)
            return false;
        order.RecordId = o->RecordId;
        // The gate answers a replace with the order's TempId once it has sent it.
        order.TempId = o->TempId;
        order.OldClOrdId = o->ClOrdId;
        order.Sym = o->Sym;
        order.Side = o->Side;
        order.Acct = o->Acct;
        order.Dest = o->Dest;
        order.Strategy = o->Strategy;
        order.OldTif = o->Tif;
        order.OldLmtPrice = o->LmtPrice;
        order.OldStpPrice = o->StpPrice;
        order.OldPriceType = o->PriceType;
        order.OrderFlags = o->OrderFlags;
        order.OrderFlags2 = o->OrderFlags2;
        order.OldFix1 = o->Fix1;
        order.OldFix2 = o->Fix2;
        return true;
    };
    a.MultipleHotkeyOrders = [&g] { return (g.m_StationCfg.Features[0] & 0x2000000u) != 0; };
    // Takes the parameters from the order itself, not from those kept for its destination and
    // strategy, so the window shows what the order was given. On false, out is unchanged.
    a.ChangedOrderParams = [&g](int recordId, CAlgoStrat& out) {
        CBaseCache* cache = g.ClientCache();
        const COrderUpdateItem* o = cache ? cache->FindOrderByRecordId(recordId) : nullptr;
        if (!o)
            return false;
        out = AlgoStratFromOrder(*o);
        return true;
    };
    a.SendOrder = [s](COrderMsg& order, const CQuoteInfo* quote) { return s->SendOrder(order, quote); };
    // A desk order is an order of the cache routed to a destination whose real destination is the desk.
    a.FindDeskOrder = [&g](int recordId) -> std::optional<AlgoDeskFacts> {
        CBaseCache* cache = g.ClientCache();
        // An id of 0 or below is not looked up at all. Each step passes null on to the next, so
        // the one test below covers a missing cache, order or destination.
        const COrderUpdateItem* o = cache && recordId > 0 ? cache->FindOrderByRecordId(recordId) : nullptr;
        const CPropDestItemEx* d = o ? g.FindDestination(o->Dest, o->Instrument) : nullptr;
        if (!o || !d || d->RealDest != "DESK")
            return std::nullopt;
        return AlgoDeskFacts{o->RecordId, o->Side,   o->Instrument, o->Qty, o->LvsQty, o->Sym, g.OrderItemPriceText(*o, 0),
                             o->Dest,     o->Acct};
    };
    a.ChildOrderQty = [&g](int recordId) {
        CBaseCache* cache = g.ClientCache();
        return cache ? cache->GetChildOrderQty(recordId, 'E') : 0;
    };
    a.DefaultDestForQuote = [s](const CQuoteInfo* quote) { return s->DefaultDestForQuote(quote); };
    // Without settings the steps keep the initial values of AlgoEntrySteps.
    a.EntrySteps = [&g] {
        AlgoEntrySteps steps;
        if (const CGlobalSettings* gs = g.GlobalSettings()) {
            steps.QtyInc = gs->QtyInc;
            steps.PriceInc = gs->PriceInc;
            steps.PriceIncLR = gs->PriceIncLR;
            steps.PriceIncShift = gs->PriceIncShift;
            steps.PriceIncLRShift = gs->PriceIncLRShift;
        }
        return steps;
    };
    a.SymAutoComplete = [&g] {
        const CGlobalSettings* gs = g.GlobalSettings();
        // Completion is on unless settings exist and switch it off.
        return !gs || gs->SymAutoComplete;
    };
    a.DestDefaultTif = [&g](const std::string& dest) { return g.GetDestinationDefaultTif(dest, 'E'); };
    a.WatchAccount = [s](const std::string& acct) { s->RegisterAccount(acct); };
    a.MainCommand = [&g](unsigned command) { g.Windows().PostMainCommand(command); };
    a.CancelOrders = [s](const std::string& symbol, int category) { s->Keys().CancelOrders(symbol, category, 'E'); };
    a.CancelMostAggressive = [s](const std::string& symbol, int mode) {
        s->Keys().CancelMostAggressive(symbol, 'E', mode);
    };
    a.CancelLeastAggressive = [s](const std::string& symbol) { s->Keys().CancelLeastAggressive(symbol, 'E'); };
    a.ConfirmAndCancelOrder = [&g, s](const std::string& symbol) {
        const CGlobalSettings* gs = g.GlobalSettings();
        // The last argument is true only when settings exist and ask for it; without them it is
        // false.
        s->Keys().ConfirmAndCancelOrder(symbol, 'E', gs && gs->CxlSeqLifo);
    };
    a.Ask = [s](const std::string& text, int captionId) { return s->Keys().AskYesNo(text, captionId); };
    a.GlobalAction = [s](const CHotKeyRow& row) { s->Keys().DoGlobalAction(row); };
    a.ActivateWindow = [s](void* window) { s->Keys().ActivateWindow(window); };
    // These four are copied once, when the table is built, and are not among the values that
    // ReadSwitches renews.
    if (const CGlobalSettings* gs = g.GlobalSettings()) {
        a.AcctInTitle = gs->AcctInTitle;
        a.SymOnLeft = gs->SymOnLeft;
        a.ColorCtrls = gs->ColorCtrls;
        a.TickSign = gs->ShowLastTick;
    }
    // The order-entry switches the window reads as it uses them: read again when the settings change.
    a.ReadSwitches = [&g](CAlgoFrameServices& to) {
        const CGlobalSettings* gs = g.GlobalSettings();
        if (!gs)
            return;
        // Writes to the table handed in and not to a, which is a local of AlgoServicesOf and gone
        // by the time the window calls this again. Without settings the values already there stay.
        to.AlphaSym = gs->AlphaSym;
        to.TransmitKey = gs->TransmitKey;
        to.EnterXmit = gs->EnterXmit;
        to.MultiCxlConfirm = gs->MultiCxlConfirm;
        to.HkRepeatBox = gs->HkRepeatBox;
        to.DeskQtySetting = gs->DragQty;
        to.RoundLots = gs->RoundUp;
        to.Keypad.NumPadQty = gs->NumPadQty;
        to.Keypad.QuickOeQty = gs->QuickOeQty;
        to.Keypad.ExactQty = gs->ExactQty;
        to.Keypad.ShiftThousands = gs->ShiftThousands;
        to.Keypad.QtyUnits = gs->QtyUnits;
    };
    // The first reading, made here so that the switches are filled before the frame gets the
    // table.
    a.ReadSwitches(a);
    return a;
}
} // namespace

// The frame shares ownership of the services, and they are told of the frame in return once its
// base class is built.
CLiveAlgoFrame::CLiveAlgoFrame(std::shared_ptr<CLevelOneServices> services, const CAlgoFrameServices& algo)
    : CAlgoFrame(algo, nullptr), m_pServices(std::move(services))
{
    m_pServices->SetFrame(this);
    // Kept in the frame because the algo table has no such entry set; quotes and alerts are tested
    // with it as they arrive.
    m_QuotePermitted = m_pServices->Make().QuotePermitted;
}

CLiveAlgoFrame::~CLiveAlgoFrame() = default;

void CLiveAlgoFrame::StartUp()
{
    // Orders, trades, logs and positions of every account, the alerts, and the station's configuration.
    m_pServices->RegisterAccounts();
    m_pServices->RegisterStationConfig();
    // Comes last, so the registrations are already made when the base class starts its own work.
    CAlgoFrame::StartUp();
}

// Routes a message by its type number. The cases that read a message's fields first cast it to the
// class they expect and pass nothing on when the cast fails. The message is only read here, not
// deleted.
void CLiveAlgoFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    CGlobal* g = GetGlobal();
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg: {
        auto* q = dynamic_cast<CQuoteMsg*>(msg);
        const CQuoteInfo* shown = Quote();
        // Drops quotes for another symbol, level 2 quotes and those the station may not see. With
        // no permission callback set, the entitlement is not tested.
        if (!q || !shown || q->Sym != shown->Sym || q->Level == 2 || (m_QuotePermitted && !m_QuotePermitted(q->QuoteEntitlement0)))
            return;
        // The changes go into a copy, so the shown quote stays as it is until OnQuotePush receives
        // the new one.
        CQuoteInfo update = *shown;
        CQuoteInfo::UpdateOptions options;
        options.UseClosePrice = g && g->m_bUseClosePrice;
        if (g)
            if (const CGlobalSettings* s = g->GlobalSettings())
                options.PrePostTrades = s->PrePostTrades;
        update.UpdateFromQuote(*q, options);
        // One bit for each size the message brings: 1 for last, 2 for bid, 4 for ask. A negative
        // size counts as not sent, but 0 is a real size: last 100, bid -1 and ask 0 give 0x05.
        const unsigned sizes = (q->LastSize >= 0 ? 0x01u : 0u) | (q->BidSize >= 0 ? 0x02u : 0u) | (q->AskSize >= 0 ? 0x04u : 0u);
        OnQuotePush(update, static_cast<unsigned>(q->PriceFlags), sizes);
        break;
    }
    case MsgTypes::PositionMsg:
        if (auto* p = dynamic_cast<CPositionMsg*>(msg)) {
            std::string root, cls;
            // When the symbol cannot be split, or there is no global object, the whole symbol
            // serves as the root.
            if (!g || !g->CGlobalCore::SplitSymbol(p->Sym, root, cls))
                root = p->Sym;
            OnPositionMessage(root, p->Acct, tvl::cache::NetPosition(*p));
        }
        break;
    case MsgTypes::OrderUpdateMsg:
        if (auto* o = dynamic_cast<COrderUpdateMsg*>(msg)) {
            // The desk bar follows its desk orders first, by the cache's leaves.
            CBaseCache* cache = g ? g->ClientCache() : nullptr;
            // An order the cache does not hold falls back to the leaves in the message.
            const COrderUpdateItem* item = cache ? cache->FindOrderByRecordId(o->RecordId) : nullptr;
            OnDeskOrderUpdate(o->RecordId, item ? item->LvsQty : o->LvsQty);
            OnOrderLine(o->Sym, o->LogMsg, o->Action);
        }
        break;
    case MsgTypes::TradeUpdateMsg:
        if (auto* t = dynamic_cast<CTradeUpdateMsg*>(msg))
            OnTradeLine(t->Sym, t->LogMsg, t->Action, t->Side);
        break;
    case MsgTypes::LogMsg:
        if (auto* l = dynamic_cast<CLogMsg*>(msg))
            OnLogLine(l->LogMsg, l->Type, static_cast<unsigned>(l->Flags));
        break;
    case MsgTypes::StationConfigMsg: OnStationConfig(); break;
    case MsgTypes::Alert2Msg:
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg)) {
            const bool permitted = !m_QuotePermitted || m_QuotePermitted(a->QuoteEntitlement0);
            if (L1AlertForQuote(*a, Quote(), permitted))
                OnMarketAlert(*a);
        }
        // Done for each alert message, even when the alert was not for the shown quote.
        MarkForRepaint();
        break;
    default: break;
    }
}

void CLiveAlgoFrame::OnReply(CBaseMsg* msg)
{
    // The borrow answer is dealt with completely here: the return stands outside the cast, so a
    // message that fails it is dropped and not tried as a quote.
    if (msg && static_cast<MsgTypes>(msg->MsgType) == MsgTypes::EtbInfoRplyMsg) {
        if (auto* g = dynamic_cast<CGeneralMsg*>(msg))
            OnBorrowInfoReply(g->Value);
        return;
    }
    CQuoteInfo info;
    const L1ReplyQuote got = ReadL1ReplyQuote(msg, info);
    if (got == L1ReplyQuote::NotQuote)
        return;
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    const CQuoteItem* first = reply ? reply->GetFirstQuoteItem() : nullptr;
    // A quote reply without a usable item is still passed on, as null, so the window can tell an
    // answer without a quote from no answer. The entitlement is 127 when the reply has no first
    // item.
    OnQuoteReply(got == L1ReplyQuote::Item ? &info : nullptr, first ? first->QuoteEntitlement0 : 127);
}

// The cast from void* is unchecked, so the caller must pass the address of a CAlert itself; null
// is ignored.
void CLiveAlgoFrame::OnPriceAlert(void* alert)
{
    if (const auto* a = static_cast<const CAlert*>(alert))
        OnPriceAlertSymbol(a->Symbol);
}

CBaseFrame* CreateLiveAlgo(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_shared<CLevelOneServices>(global);
    // The callbacks copy this shared pointer and not the frame's address, so one assignment after
    // construction reaches every copy of the table, including one the frame has taken.
    auto sender = std::make_shared<CBaseFrame*>(nullptr);
    auto* frame = new CLiveAlgoFrame(services, AlgoServicesOf(global, services, args.SectionNumber, sender));
    *sender = frame;
    // Opened on an order: the window replaces that order and saves nothing of its own.
    if (const auto* order = static_cast<const COrderUpdateItem*>(args.Record)) {
        // The window receives the order's values and not a pointer to the record.
        CAlgoChangedOrder c;
        c.RecordId = order->RecordId;
        c.Symbol = order->Sym;
        c.Acct = order->Acct;
        c.Dest = order->Dest;
        c.Strategy = order->Strategy;
        c.Side = order->Side;
        c.Qty = order->Qty;
        c.Leaves = order->LvsQty;
        // A limit price of 0 or below leaves the text empty, so an order without a limit does not
        // show a price of zero.
        c.Price = order->LmtPrice > 0 ? QuoteToString(order->LmtPrice, false, 2, 0, false, true) : std::string();
        // A limit on close shows the at-close label, so that its replace goes on close again.
        if (order->PriceType == 6)
            c.Tif = ::LoadResString(3064);
        else if (const char* tif = TifCodeToString(order->Tif, 0, 0))
            c.Tif = tif;
        // Set before the frame is handed back, so the caller receives a window that already knows
        // the order it replaces.
        frame->SetChangedOrder(c);
    }
    // Qt deletes the window when it closes, and its share of the services goes with it; the caller
    // must not delete it.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
