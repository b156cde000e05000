// The order desk's services over the global object.
#include "FrontEnd/Zari/shell/windowhosts/DeskHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/desk/model/DeskDollarOrder.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "platform/core/Clock.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/enums/MsgTypes.h"

#include <ctime>

namespace tvl::windowhosts {

namespace {

// Builds the order desk window and the table of callbacks through which it reaches orders, quotes,
// settings, the order connection and other windows. CreateLiveDesk has MakeDeskServices fill the
// table, adds the restore argument and hands the table to a new frame. The callbacks hold the
// global object by reference, so it must outlive them; those that use the cache fetch it on each
// call and test it for null. The order and quote pointers they return are borrowed from the
// cache's maps. A few plain members are set once while the table is built and do not follow later
// changes.
std::vector<std::string> DeskAccountsOf(CGlobal& g)
{
    std::vector<std::string> out;
    if (CBaseCache* cache = g.ClientCache())
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (item && !item->Acct.empty())
                out.push_back(item->Acct);
    return out;
}

// QuoteText and QuoteValues both read through here. The map key comes from GetCacheSymbol with the
// order's instrument, the same call RequestQuote makes before it subscribes, so the two must stay
// in step. No cache, no entry and an empty entry all give null.
const CQuoteInfo* DeskQuoteOf(CGlobal& g, const COrderUpdateItem& o)
{
    CBaseCache* cache = g.ClientCache();
    if (!cache)
        return nullptr;
    const auto* q = cache->m_mapQuotes.Find(cache->GetCacheSymbol(o.Sym, o.Instrument));
    return q ? q->get() : nullptr;
}

// A price or type label as the shell's price rules take it: a keyword by its resource id.
tvl::ordersend::PriceLabel DeskLabelOf(const std::string& text, std::initializer_list<int> ids)
{
    // The match is on the exact text of the loaded resource, and the first id in the list that
    // fits wins. With the ids 2879 and 3063, a text equal to string 3063 gives {3063, text}.
    for (int id : ids)
        if (text == ::LoadResString(static_cast<unsigned>(id)))
            return {id, text};
    // Id 0 marks a text that is none of the listed keywords: a typed "12.50" goes on as {0,
    // "12.50"}.
    return {0, text};
}

std::shared_ptr<CDeskServices> MakeDeskServices(CGlobal& g)
{
    auto s = std::make_shared<CDeskServices>();
    // Lists the 'E' orders first and then the 'O' orders; other classes are left out. The vector
    // is new on each call, but its pointers are the map's own records, so a caller should not keep
    // them for later.
    s->Orders = [&g] {
        std::vector<const COrderUpdateItem*> out;
        CBaseCache* cache = g.ClientCache();
        if (!cache)
            return out;
        for (char cls : {'E', 'O'})
            if (tvl::cache::OrderMap* map = cache->GetOrderMap(cls))
                for (const auto& [key, o] : *map)
                    if (o)
                        out.push_back(o.get());
        return out;
    };
    // Scans the values for the record id instead of using the map's key, so the cost grows with
    // the number of orders. The class picks the map, and an id that exists only under the other
    // class gives null.
    s->FindOrder = [&g](int rid, char cls) -> const COrderUpdateItem* {
        CBaseCache* cache = g.ClientCache();
        tvl::cache::OrderMap* map = cache ? cache->GetOrderMap(cls) : nullptr;
        if (!map)
            return nullptr;
        for (const auto& [key, o] : *map)
            if (o && o->RecordId == rid)
                return o.get();
        return nullptr;
    };
    // Tests the RealDest of the destination's record, not the order's own Dest, so a destination
    // with another name that leads to "DESK" counts too. An unknown destination is not a desk
    // order.
    s->IsDeskOrder = [&g](const COrderUpdateItem& o) {
        const CPropDestItemEx* d = g.FindDestination(o.Dest, o.Instrument);
        return d && d->RealDest == "DESK";
    };
    s->PriceText = [&g](const COrderUpdateItem& o) { return g.OrderItemPriceText(o, 0); };
    // A precision of 4 gives 4; zero, a negative value or missing settings give 2, so zero
    // decimals cannot come from here.
    s->PriceDecimals = [&g] {
        const CGlobalSettings* gs = g.GlobalSettings();
        return gs != nullptr && gs->Precision > 0 ? gs->Precision : 2;
    };
    s->DragPriceText = [&g](const COrderUpdateItem& o) { return g.OrderItemPriceText(o, 1); };
    s->StatusText = [&g](const COrderUpdateItem& o) { return g.OrderStatusText(o.Status, o.OrderFlags, o.OrderFlags2); };
    s->StatusColour = [&g](const COrderUpdateItem& o) { return static_cast<unsigned>(g.OrderStatusColour(&o, 100)); };
    s->StagedQty = [&g](const COrderUpdateItem& o) {
        CBaseCache* cache = g.ClientCache();
        return cache ? cache->GetStagedQty(std::to_string(o.RecordId)) : 0;
    };
    s->WorkingQty = [&g](const COrderUpdateItem& o) {
        CBaseCache* cache = g.ClientCache();
        return cache ? cache->GetOpenOrderQty(o.RecordId, 0, o.Instrument) : 0;
    };
    // Ids 20 to 25 pick the value; any other id, or no quote, gives an empty text. Bid and ask
    // each depend on their own price, but volume, net change and Vwap depend on the last price.
    // With a last price of 10 a net change of 0 is still shown, while with a last price of 0 it
    // stays blank.
    s->QuoteText = [&g](const COrderUpdateItem& o, int id) -> std::string {
        const CQuoteInfo* q = DeskQuoteOf(g, o);
        if (!q)
            return {};
        switch (id) {
        case 20: return q->LastPrice > 0 ? g.FormatNumberDefault(q->LastPrice) : std::string();
        case 21: return q->BidPrice > 0 ? g.FormatNumberDefault(q->BidPrice) : std::string();
        case 22: return q->AskPrice > 0 ? g.FormatNumberDefault(q->AskPrice) : std::string();
        case 23: return q->LastPrice > 0 ? std::to_string(q->CumVolume) : std::string();
        case 24: return q->LastPrice > 0 ? g.FormatNumberDefault(q->NetChange) : std::string();
        case 25: return q->LastPrice > 0 ? g.FormatNumberDefault(q->Vwap) : std::string();
        default: return {};
        }
    };
    // The same six values unformatted and with zeros kept. An empty optional means there is no
    // quote record, which differs from a record whose prices are still 0.
    s->QuoteValues = [&g](const COrderUpdateItem& o) -> std::optional<tvl::desk::DeskQuoteValues> {
        const CQuoteInfo* q = DeskQuoteOf(g, o);
        if (!q)
            return std::nullopt;
        return tvl::desk::DeskQuoteValues{q->LastPrice, q->BidPrice, q->AskPrice, double(q->CumVolume), q->NetChange, q->Vwap};
    };
    // Stamped with the order connection's source as every maintenance request of the program.
    s->SendToServer = [&g](CBaseFrame* frame, CBaseMsg& msg) {
        CDataSocket* socket = g.GetOrderSocket();
        if (!socket)
            return false;
        // Must come before the origin fields are filled: they are copied from the message's source
        // host and address, and would otherwise take what stood there before this call.
        socket->SetSourceInfo(msg);
        // The two maintenance requests have their own origin fields and need a branch each. A
        // message of another type goes out with the source information alone.
        if (auto* m = dynamic_cast<COrderMaintRqstMsg*>(&msg)) {
            m->OriginPid = g.m_strTraderId;
            m->OriginHostName = msg.SourceHostName;
            m->OriginIp = msg.SourceIp;
        } else if (auto* t = dynamic_cast<CTradeMaintRqstMsg*>(&msg)) {
            t->OriginPid = g.m_strTraderId;
            t->OriginHostName = msg.SourceHostName;
            t->OriginIp = msg.SourceIp;
        }
        msg.SourceThreadId = frame ? static_cast<int>(frame->GetIdentity()) : 0;
        return g.SendToServer(msg);
    };
    // The account list is read from the cache at each call, for switching on and off alike. The
    // frame must not be null, as it is dereferenced here; RequestQuote below does accept a null
    // frame and then does nothing.
    s->RegisterForUpdates = [&g](CBaseFrame* frame, bool on) {
        RegisterKeys(g, *frame, DeskAccountsOf(g),
                     {static_cast<int>(MsgTypes::OrderUpdateMsg), static_cast<int>(MsgTypes::OptionsOrderUpdateMsg),
                      static_cast<int>(MsgTypes::OrderIdMsg)},
                     on);
    };
    s->RequestQuote = [&g](CBaseFrame* frame, const std::string& sym, char cls, bool on) {
        if (CBaseCache* cache = g.ClientCache(); cache && frame && !sym.empty())
            SubscribeQuote(g, *frame, cache->GetCacheSymbol(sym, cls), on);
    };
    // The pointers are not const, so the desk can edit a staged order in place; the cache's map
    // keeps the objects. Do not hold a pointer across RemoveStaged.
    s->StagedOrders = [&g] {
        std::vector<CDeskStageOrder*> out;
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& [id, o] : cache->m_mapDeskStageOrders)
                out.push_back(o.get());
        return out;
    };
    // Ownership passes to the cache. With no cache the order is destroyed when this call returns.
    s->AddStaged = [&g](std::unique_ptr<CDeskStageOrder> o) {
        if (CBaseCache* cache = g.ClientCache())
            cache->AddStageOrder(std::move(o));
    };
    s->RemoveStaged = [&g](int stageId) {
        if (CBaseCache* cache = g.ClientCache())
            cache->RemoveStageOrder(stageId);
    };
    // For edits made directly through a pointer from StagedOrders: the cache is told of them here.
    s->StagedEdited = [&g](CDeskStageOrder& o) {
        if (CBaseCache* cache = g.ClientCache())
            cache->NotifyStageOrderEdited(o);
    };
    s->SendOrder = [&g](COrderMsg& o, CBaseFrame* frame) {
        CBaseCache* cache = g.ClientCache();
        // The quote may be null, with no cache or no streamed record, and the order is still
        // passed on for sending.
        CQuoteInfo* q = cache ? cache->FindStreamedQuote(o.Sym, o.Instrument) : nullptr;
        if (!g.SendOrder(o, frame, q, 1).empty())
            return true;
        // A cancel or a replace gives back no client order id: the gate says whether it went.
        const COrderSender* gate = g.OrderSender();
        return gate != nullptr && gate->Took(o);
    };
    s->Text = [](unsigned id) { return ::LoadResString(id); };
    s->Warn = [&g](const std::string& text, unsigned caption) {
        XMessageBox(nullptr, text, caption ? ::LoadResString(caption) : g.m_strAppTitle, MB_OK | MB_ICONWARNING);
    };
    s->ServerNow = [&g] {
        // The cast drops fractions of a second after the server offset is added. The result is
        // then broken down in this machine's local time zone, so the text is server time on the
        // local clock.
        const std::time_t t = static_cast<std::time_t>(tvl::CurrentClock().WallTime() + g.GetServerClockOffset());
        std::tm tm{};
        localtime_r(&t, &tm);
        char buf[32];
        // Always year, month, day, hour, minute and second without separators, 14 characters for a
        // four-digit year: half past nine in the evening ends in 213000.
        std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
        return std::string(buf);
    };
    s->Destinations = [&g] {
        std::vector<std::string> names;
        // Keeps the cache's order and takes each name once, since the list can hold several
        // records with one name. Names A, "*", B, A give A and B, provided neither has type 'A'.
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Dest != "*" && d->Type != 'A' &&
                    std::find(names.begin(), names.end(), d->Dest) == names.end())
                    names.push_back(d->Dest);
        return names;
    };
    s->OpenOrderHistory = [&g](int rid, char cls) { g.Windows().Opener().OpenOrderHistory(rid, 0, cls); };
    s->RunMainCommand = [&g](unsigned id) { g.Windows().PostMainCommand(id); };
    s->StartDollarOrder = [&g](const COrderUpdateItem& o) {
        CBaseCache* cache = g.ClientCache();
        // Stays empty when the account is not known, so that case remains distinct from an account
        // whose rates are 0. Instrument 'O' takes the account's options set of name, rate, minimum
        // and unit, and all others take the plain set.
        std::optional<tvl::desk::CommValues> account;
        if (const CAcctItem* a = cache ? cache->IsKnownAccount(o.Acct) : nullptr) {
            const bool option = o.Instrument == 'O';
            account = tvl::desk::CommValues{option ? a->OptionsCommName : a->CommName, option ? a->OptionsRate : a->Rate,
                                            option ? a->OptionsMin : a->Min, option ? a->OptionsUnit : a->Unit};
        }
        // A named commission is looked up among the cache's schedules.
        const tvl::desk::DollarCommission c = tvl::desk::ResolveDollarCommission(
            o.CommName, account, [cache](const std::string& name) -> std::optional<tvl::desk::CommValues> {
                // Find gives a pointer to the map's slot, and the slot itself can be empty, so
                // both are tested before the schedule is read.
                const auto* item = cache ? cache->m_mapCommItems.Find(name) : nullptr;
                if (!item || !*item)
                    return std::nullopt;
                return tvl::desk::CommValues{name, (*item)->Rate, (*item)->Min, (*item)->Unit};
            });
        if (!g.Peers().StartApp(tvl::shell::AppStart{"Notionix", tvl::desk::DollarOrderArgs(o, c), {}}))
        {
            // Reached when the application could not be started; the user is told in the status
            // pane, not by a message box. The 2 is the length of "%s", and a text without that
            // mark is shown unchanged.
            std::string text = ::LoadResString(62614);
            if (const auto at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, "Notionix");
            g.SetStatusPane(0, text);
        }
    };
    s->PriceDescription = [&g](const COrderUpdateItem& o, std::string& price, double& number, std::string& kind) {
        g.ItemPriceDescription(o, price, number, kind);
    };
    s->ApplyPriceType = [&g](COrderMsg& o, const std::string& price, const std::string& type, double second) {
        CBaseCache* cache = g.ClientCache();
        const CQuoteInfo* q = cache ? cache->FindStreamedQuote(o.Sym, o.Instrument) : nullptr;
        tvl::shell::hosts::CGlobalGateHost gate(g);
        // Id 3064 stands in both lists, so its text is recognised as a price and as a type. A
        // keyword missing from its list would reach the price rules with id 0, as free text.
        tvl::ordersend::ApplyPriceType(gate, o, DeskLabelOf(price, {2879, 3063, 3064, 2880, 3065, 2817}),
                                       DeskLabelOf(type, {2823, 2712, 3064, 2701}), second, q);
    };
    // Bit 30 of the second entitlement word, read at each call, so a change takes effect in a desk
    // that is already open.
    s->MayChangeOrders = [&g] { return (g.m_TraderEntitlement[1] & 0x40000000u) != 0; };
    // Bit 6 of the second feature word, copied once: a later change shows only in a desk opened
    // after it. ExtraPriceTypes below works the same way with bit 3 of the first word.
    s->LocateOption = (g.m_StationCfg.Features[1] & 0x40) != 0;
    s->DefaultDestination = [&g](const std::string& sym, char cls) {
        CBaseCache* cache = g.ClientCache();
        CQuoteInfo* q = cache ? cache->FindStreamedQuote(sym, cls) : nullptr;
        // Looks for the entry of the symbol's listing exchange, then for the "*" entry, and gives
        // an empty text if neither exists. With no streamed quote the exchange is empty and "*" is
        // asked for at once. An entry that is found is used even when its Dest is empty.
        const std::string exch = q ? g.GetListingExchange(q, false) : std::string();
        if (const CListExchInfo* info = g.FindListExchInfo(exch.empty() ? "*" : exch, cls))
            return info->Dest;
        const CListExchInfo* info = g.FindListExchInfo("*", cls);
        return info ? info->Dest : std::string();
    };
    s->DestDisplay = [&g](const std::string& dest, char cls) {
        // The display lookup takes an order message, so a temporary one carries the two fields
        // known here; the rest keep their defaults.
        COrderMsg o;
        o.Dest = dest;
        o.Instrument = cls;
        return g.GetDestinationDisplay(o);
    };
    s->IsDeskDestination = [&g](const std::string& dest, char cls) {
        const CPropDestItemEx* d = g.FindDestination(dest, cls);
        return d && d->RealDest == "DESK";
    };
    s->Accounts = [&g] { return DeskAccountsOf(g); };
    s->MarketMode = [&g] { return g.GetLiteMode(); };
    s->ExtraPriceTypes = (g.m_StationCfg.Features[0] & 0x8) != 0;
    // With defaultNo the second button, No, has the focus, so pressing Enter does not agree by
    // accident. Any result other than IDYES counts as no. A caption of 0 shows the application's
    // title.
    s->Ask = [&g](const std::string& text, unsigned caption, bool defaultNo) {
        return XMessageBox(nullptr, text, caption ? ::LoadResString(caption) : g.m_strAppTitle,
                           MB_YESNO | MB_ICONQUESTION | (defaultNo ? MB_DEFBUTTON2 : 0)) == IDYES;
    };
    s->AskTitled = [](const std::string& text, const std::string& caption, bool defaultNo) {
        return XMessageBox(nullptr, text, caption, MB_YESNO | MB_ICONQUESTION | (defaultNo ? MB_DEFBUTTON2 : 0)) == IDYES;
    };
    s->CancelConfirm = [&g] { return g.GlobalSettings() && g.GlobalSettings()->MultiCxlConfirm; };
    // An order without a station counts as the trader's own. The alternate station counts only
    // while its flag is set.
    s->IsTraderOrder = [&g](const std::string& station) {
        return station.empty() || station == g.m_strTraderId || (g.m_bAltStation && station == g.m_strAltStation);
    };
    // An empty batch id is never in use, so orders without a batch do not clash with each other.
    s->BatchIdInUse = [&g](const std::string& batch) {
        CBaseCache* cache = g.ClientCache();
        return cache && !batch.empty() && cache->IsBatchIdInUse(batch);
    };
    s->LoadDeskChecks = [&g] {
        // Without a settings object the caller gets the structure's own initial values.
        CDeskServices::DeskChecks c;
        if (CGlobalSettings* gs = g.GlobalSettings()) {
            c.EnforceQty = gs->EnforceQty;
            c.EnforcePrice = gs->EnforcePrice;
            c.ShowOrders = gs->ShowOrders;
            c.L2ShowOrders = gs->L2ShowOrders;
            c.DragQty = gs->DragQty;
        }
        return c;
    };
    s->StoreDeskChecks = [&g](const CDeskServices::DeskChecks& c) {
        if (CGlobalSettings* gs = g.GlobalSettings()) {
            gs->EnforceQty = c.EnforceQty;
            gs->EnforcePrice = c.EnforcePrice;
            gs->ShowOrders = c.ShowOrders;
            gs->L2ShowOrders = c.L2ShowOrders;
            gs->DragQty = c.DragQty;
            // SaveSetting is given a section and a key but no value, so the fields above must be
            // assigned first. A new check needs its key in this list as well as its assignment,
            // and its line in LoadDeskChecks.
            for (const char* key : {"EnforceQty", "EnforcePrice", "ShowOrders", "L2ShowOrders", "DragQty"})
                gs->SaveSetting("OES-Desk", key);
        }
        // Sent after the assignments, so a window that reads the settings in response finds the
        // new values.
        g.Frames().BroadcastSettingsChanged(0, 0);
    };
    s->OpenOrderWindow = [&g](bool levelOne, const CDeskServices::OrderWindowTexts& t) {
        // An option order goes to the options order window, which takes it as a dropped desk order.
        if (t.Instrument == 'O') {
            auto* w = static_cast<CBaseFrame*>(g.Windows().Opener().OpenOptionsOe(
                false, t.Sym, t.Side, 0, 0.0, 0, t.Acct, t.Qty, nullptr, t.NoForward ? 1 : 0, t.Acct, t.Tif, t.Price, t.Dest));
            // The desk record is dropped only if the opener returned an options frame whose view
            // and orders part both exist; otherwise the window keeps just the texts it was opened
            // with.
            if (auto* ooe = dynamic_cast<tvl::optoe::COptionsOeFrame*>(w); ooe && ooe->View() && ooe->View()->Orders())
                ooe->View()->Orders()->DropDeskText(t.DeskRecord);
            return;
        }
        // Level one gets side, quantity and the no-forward mark as arguments. Level two is opened
        // without them and receives the desk record afterwards.
        if (levelOne)
            g.Windows().Opener().OpenLevelOne(false, t.Sym, t.Side, t.Qty, 0, t.Acct, t.Qty, 0, 0, 0, t.NoForward, t.Tif,
                                              t.Price, nullptr, 0, 1, t.Dest, false);
        else if (auto* l2 = dynamic_cast<tvl::level2::CLevelTwoFrame*>(static_cast<CBaseFrame*>(
                     g.Windows().Opener().OpenLevelTwo(false, t.Sym, t.Acct, nullptr, 0, t.Tif, t.Price, t.Dest))))
            // The window works on the order it was opened for: its desk bar shows and holds it.
            l2->DropText(t.DeskRecord);
    };
    // The frame gives the link group and is also passed as the window the change comes from, so it
    // must not be null.
    s->LinkSymbol = [&g](CBaseFrame* frame, const std::string& sym, const std::string& underlying) {
        g.Frames().BroadcastLinkedSymbol(sym, underlying, frame->GetLinkGroup(), nullptr, frame, 0, 0.0, 0);
    };
    s->SendEmptyLinkSymbol = [&g](CBaseFrame* frame) { g.Frames().NotifyLinkGroup(nullptr, frame, ""); };
    s->OpenStockChart = [&g](const std::string& sym) { g.Windows().Opener().OpenStockChart(false, sym); };
    s->StartChart = [&g](const std::string& sym) { g.Peers().StartChart(false, sym); };
    s->HotKeys = [&g] { return tvl::shell::hosts::EnabledHotKeys(g); };
    s->RunGlobalHotkeyAction = [&g](CBaseFrame* frame, const CHotKeyRow& row) {
        tvl::shell::hosts::RunGlobalHotkeyAction(g, row, frame);
    };
    s->FilterHost = std::make_shared<tvl::shell::hosts::CGlobalCacheHost>(g);
    s->Trader = g.m_strTraderId;
    s->SettingsFile = g.Windows().Layouts().m_strSettingsFile;
    s->TemplateFile = tvl::settings::kDefIni;
    // Counted before CreateLiveDesk constructs the new frame, so the window being opened is not
    // included: the first desk gets false, and a second one opened beside it gets true.
    s->OtherDeskOpen = g.CountOpenWindows(CDeskFrame::kWindowKind) > 0;
    return s;
}

} // namespace

CBaseFrame* CreateLiveDesk(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    std::shared_ptr<CDeskServices> services = MakeDeskServices(global);
    // Has to be set before the move below, which leaves this pointer empty.
    services->Restore = args.Restore;
    auto* frame = new CDeskFrame(std::move(services), args.SectionNumber, nullptr);
    // The frame has no parent, so Qt deletes it when it closes. The caller gets a plain pointer
    // that it must not delete after the close or use from then on.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
