// The basket window's services over the global object: the order settings' defaults and lists,
// the cache's accounts, destinations and quotes, the order gate and the order connection.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/BasketHost.h"

#include "FrontEnd/Zari/basket/ui/BasketFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "platform/ui/ResourceText.h"

#include <algorithm>
#include <cstdlib>

namespace tvl::windowhosts {

namespace {

using namespace tvl::basket;

// Pairs the text with the id of the first resource word it equals, or with 0 if none does. The
// caller's id list therefore decides which words are known: the word of 3055 gets its id in
// BasketPriceType but 0 in ApplyPriceType, whose list lacks it.
tvl::ordersend::PriceLabel BasketLabelOf(const std::string& text, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (text == ::LoadResString(static_cast<unsigned>(id)))
            return {id, text};
    return {0, text};
}

// Matches a whole entry, not part of one. The lists hold the words themselves, so callers load the
// resource text of an id before asking.
bool Listed(const CGlobalSettings::StringList& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// One object plays two parts: the window reads settings, lists and quotes through IBasketShell,
// and the sending code gets the same object through SendHost as IBasketSendHost. Nearly everything
// is read from the global object at the time of the call, so settings changed later are seen. A
// missing cache or missing settings gives empty or default answers, not an error.
class CShellBasketShell final : public IBasketShell, public IBasketSendHost {
public:
    explicit CShellBasketShell(CGlobal& global) : m_Global(global) {}
    // Set by the factory before the window is built and not updated here afterwards, so it tells
    // the state at opening.
    bool m_bOther = false;

    // ---- IBasketShell ----
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string DefaultsFile() const override { return tvl::settings::kDefIni; }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    bool OtherBasketOpen() const override { return m_bOther; }
    // Without settings the defaults of BasketDefaults go back unchanged.
    BasketDefaults Defaults() const override
    {
        BasketDefaults d;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            d.side = g->BasketSide;
            d.acct = g->BasketAcct;
            d.dest = g->BasketDest;
            d.tif = g->BasketTif;
            d.price = g->BasketPrice;
            d.priceType = g->BasketPriceType;
            d.stopPrice = g->BasketStopPrice;
            d.mult = g->BasketMult;
            d.delta = g->BasketDelta;
            d.qty = g->BasketQty;
            // The round lot is stored as text. atoi gives 0 for blank or non-numeric text and
            // stops at the first character that is no digit, so "100 x" gives 100.
            d.lot = std::atoi(g->BasketRound.c_str());
            d.qtyInc = g->QtyInc;
            // Filled by position: plain step, LR step, shift step, LR shift step. Swapping two of
            // them would still compile.
            d.priceInc = {g->PriceInc, g->PriceIncLR, g->PriceIncShift, g->PriceIncLRShift};
        }
        return d;
    }
    // Each limit travels with its own switch, multOver with multOn and deltaOver with deltaOn, so
    // that a limit can be kept while its check is off.
    BasketSendChecks SendChecks() const override
    {
        BasketSendChecks c;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            c.orderConfirm = g->OrderConfirm;
            c.multOn = g->EnableMultOverCfrm;
            c.multOver = g->MultOverCfrm;
            c.deltaOn = g->EnableDeltaOverCfrm;
            c.deltaOver = g->DeltaOverCfrm;
            c.cxlConfirm = g->CxlConfirm;
            c.multiCxlConfirm = g->MultiCxlConfirm;
        }
        return c;
    }
    std::vector<std::string> AccountNames() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [key, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    names.push_back(item->Acct);
        return names;
    }
    // The server's destinations the trader keeps in use, "*" and the kind 'A' ones left out.
    std::vector<std::string> DestinationNames() const override
    {
        // The instrument is not tested here, so one name may come from several entries; the search
        // keeps the first.
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Dest != "*" && d->Type != 'A' && d->Switch4 &&
                    std::find(names.begin(), names.end(), d->Dest) == names.end())
                    names.push_back(d->Dest);
        return names;
    }
    // The order of the ids here is the order of the result, whatever the order of the trader's own
    // list. Without settings nothing counts as listed, and just 2697 to 2700 remain.
    std::vector<int> PriceWords() const override
    {
        std::vector<int> ids;
        const CGlobalSettings* g = m_Global.GlobalSettings();
        auto listed = [&](int id) { return g && Listed(g->m_lstPrices, ::LoadResString(static_cast<unsigned>(id))); };
        for (int id : {2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707})
            if (listed(id))
                ids.push_back(id);
        // These four are added without asking the trader's list, so the result is never empty.
        for (int id : {2697, 2698, 2699, 2700})
            ids.push_back(id);
        // The last two need both the station's feature bit and an entry in the trader's list.
        if (m_Global.m_StationCfg.Features[0] & 0x08)
            for (int id : {3065, 3064})
                if (listed(id))
                    ids.push_back(id);
        return ids;
    }
    std::vector<int> OrderTypes() const override
    {
        // 2695 is always present and always first, whatever the settings say.
        std::vector<int> ids{2695};
        // The second stop types need the station's feature and the server's stop switch.
        const bool second = (m_Global.m_StationCfg.Features[0] & 0x100) &&
                            GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini") != 0;
        const CGlobalSettings* g = m_Global.GlobalSettings();
        auto listed = [&](int id) { return g && Listed(g->m_lstPriceTypes, ::LoadResString(static_cast<unsigned>(id))); };
        // Restricted mode ends here with at most two types. 2824 then depends on the station and
        // server switches alone; in the normal mode below it must also be in the trader's list.
        if (RestrictedOrderMode()) {
            if (second)
                ids.push_back(2824);
            return ids;
        }
        for (int id : {2823, 2712, 3064})
            if (listed(id))
                ids.push_back(id);
        if (second)
            for (int id : {2824, 2713})
                if (listed(id))
                    ids.push_back(id);
        return ids;
    }
    bool RestrictedOrderMode() const override { return m_Global.GetLiteMode() == 'L'; }
    std::vector<std::string> Tifs() const override
    {
        // Restricted mode offers DAY even when there are no settings.
        if (RestrictedOrderMode())
            return {"DAY"};
        std::vector<std::string> tifs;
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // The result follows this fixed order, and a setting outside these eight is not offered.
        for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
            if (g && Listed(g->m_lstTifs, t))
                tifs.push_back(t);
        return tifs;
    }
    // Returns a copy of the values as they stand now. The leading true marks a found record, so a
    // price of zero in a known quote can be told from no quote.
    BasketQuote QuoteOf(const std::string& symbol) const override
    {
        const CQuoteInfo* q = FindQuote(symbol);
        if (!q)
            return {};
        return {true, q->LastPrice, q->BidPrice, q->AskPrice, q->Permitted};
    }
    // Subscribes under the symbol as given, which is also the first key FindQuote tries.
    void RequestQuotes(CBaseFrame& window, const std::vector<std::string>& symbols, bool subscribe) override
    {
        for (const std::string& s : symbols)
            if (!s.empty())
                SubscribeQuote(m_Global, window, s, subscribe);
    }
    IBasketSendHost& SendHost() override { return *this; }
    // Returns false before touching the message when there is no order connection.
    bool SendBasketMessage(CBaseFrame& window, CBasketOrderMsg& msg) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (!socket)
            return false;
        // Must come before the origin fields, which are copied from the source host name and
        // address.
        socket->SetSourceInfo(msg);
        msg.OriginPid = m_Global.m_strTraderId;
        msg.OriginHostName = msg.SourceHostName;
        msg.OriginIp = msg.SourceIp;
        // Carries the window's identity, not a thread number. Set after SetSourceInfo so that this
        // value is the last one written.
        msg.SourceThreadId = static_cast<int>(window.GetIdentity());
        return m_Global.SendToServer(msg);
    }
    // The gate takes a quote it may change, while FindQuote hands out a const one, hence the cast.
    // The quote can be null. A non-empty result counts as sent.
    bool SendOrder(CBaseFrame& window, COrderMsg& order) override
    {
        return !m_Global.SendOrder(order, &window, const_cast<CQuoteInfo*>(FindQuote(order.Sym)), 1).empty();
    }
    // DragQty picks the quantity. For a drag of 200 from an order with Qty 1000, LvsQty 400 and
    // 300 in child orders, setting 1 gives 400, setting 2 gives 1000 - 300 = 700, and other
    // settings give 200. The dragged quantity also stands when the order or the settings can't be
    // found. The cache needs no second test, since an order can only have come from it.
    int DeskDropQty(int recordId, int dragged) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CGlobalSettings* g = m_Global.GlobalSettings();
        const COrderUpdateItem* o = cache && recordId > 0 ? cache->FindOrderByRecordId(recordId) : nullptr;
        if (!o || !g)
            return dragged;
        if (g->DragQty == 1)
            return o->LvsQty;
        if (g->DragQty == 2)
            return o->Qty - cache->GetChildOrderQty(recordId, o->Instrument);
        return dragged;
    }
    // Looks for another open basket window that already holds the file. The asking window is
    // skipped, as it would otherwise find itself. True means a window was brought forward.
    bool BringForwardWindowWith(const std::string& path, const CBaseFrame& asking) override
    {
        for (CBaseFrame* f : m_Global.m_FrameList)
            if (auto* other = dynamic_cast<CBasketFrame*>(f); other && other != &asking && m_Global.IsOpenFrame(f) &&
                                                               other->Book().FindByPath(path)) {
                other->raise();
                other->activateWindow();
                return true;
            }
        return false;
    }
    // Size argument 96 and key "Font" must stay the same as in WriteGridFont, or a saved font
    // would not be read back. False means no font was read, also when there are no settings.
    bool ReadGridFont(const std::string& section, const std::string& file, tvl::settings::LogFont& font) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && const_cast<CGlobalSettings*>(g)->GetProfileFont(section.c_str(), file.c_str(), font, 96, "Font");
    }
    void WriteGridFont(const std::string& section, const std::string& file, const tvl::settings::LogFont& font) override
    {
        if (CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings()))
            g->WriteProfileFont(section.c_str(), file.c_str(), font, 96, "Font");
    }
    void NotifyDrop(int windowNumber, const std::string& text1, const std::string& text2) override
    {
        m_Global.Frames().PostSymbolEvent(windowNumber, text1, text2);
    }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModal(&dialog, 0, true); }

    // Two kinds of key are used: account names for order and trade updates, and the trader id with
    // "-S" for basket updates, so trader ABC listens on "ABC-S". The accounts are those in the
    // cache at this call.
    void RegisterServerUpdates(CBaseFrame& window, bool on) override
    {
        std::vector<std::string> accounts;
        for (const std::string& a : AccountNames())
            if (!a.empty())
                accounts.push_back(a);
        RegisterKeys(m_Global, window, accounts,
                     {static_cast<int>(MsgTypes::OrderUpdateMsg), static_cast<int>(MsgTypes::TradeUpdateMsg)}, on);
        RegisterKey(m_Global, window, m_Global.m_strTraderId + "-S", static_cast<int>(MsgTypes::BasketUpdateMsg), on);
    }
    // The other station's name is used only when its flag is on and the name is not blank;
    // otherwise the trader id serves.
    std::string StationId() const override
    {
        return m_Global.m_bAltStation && !m_Global.m_strAltStation.empty() ? m_Global.m_strAltStation
                                                                           : m_Global.m_strTraderId;
    }
    // Stamps the message like SendBasketMessage, but leaves the origin fields alone, which
    // CBaseMsg requests sent this way don't get here.
    bool SendServerRequest(CBaseFrame& window, CBaseMsg& msg) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (!socket)
            return false;
        socket->SetSourceInfo(msg);
        msg.SourceThreadId = static_cast<int>(window.GetIdentity());
        return m_Global.SendToServer(msg);
    }
    const IBasketOrderSource& OrderSource() const override { return m_Orders; }
    std::string OrderStatusText(int status, int orderFlags) const override
    {
        return ::LoadResString(static_cast<unsigned>(OrderStatusTextId(status, orderFlags, 0)));
    }
    // An empty result can mean no cache, a blank or unknown account, or an account without a
    // group.
    std::string AccountGroup(const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* a = cache && !account.empty() ? cache->IsKnownAccount(account) : nullptr;
        return a ? a->GroupId : std::string();
    }
    std::string OrderPriceText(const COrderUpdateItem& order) const override
    {
        return CGlobalTexts::OrderItemPriceText(order, 2);
    }
    bool StationOption() const override { return (m_Global.m_StationCfg.Features[0] & 0x1000000u) != 0; }
    void OpenOrderHistory(int recordId, int basketRecordId, char instrument) override
    {
        m_Global.Windows().Opener().OpenOrderHistory(recordId, basketRecordId, instrument);
    }

    // ---- IBasketSendHost ----
    std::string Text(int id) const override { return ::LoadResString(static_cast<unsigned>(id)); }
    // The class decides where to look: "O" goes to source 'O', everything else to 'E'. The full
    // symbol is tried first and the root second, so a record of the exact symbol wins over the
    // root's. The result is borrowed from the cache and may be null.
    const CQuoteInfo* FindQuote(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || symbol.empty())
            return nullptr;
        std::string root, cls;
        // When the symbol doesn't split, the root is set to the whole symbol, so that the second
        // lookup still has a key.
        if (!m_Global.CGlobalCore::SplitSymbol(symbol, root, cls))
            root = symbol;
        const char source = cls == "O" ? 'O' : 'E';
        if (CQuoteInfo* q = cache->FindStreamedQuote(symbol, source))
            return q;
        return cache->FindStreamedQuote(root, source);
    }
    std::string RootOf(const std::string& symbol) const override
    {
        std::string root, cls;
        return m_Global.CGlobalCore::SplitSymbol(symbol, root, cls) ? root : symbol;
    }
    // An empty id means there was no order sender to make one.
    std::string NewClOrdId() override
    {
        COrderSender* sender = m_Global.OrderSender();
        return sender ? sender->NewTempId() : std::string();
    }
    // The gate object is a short-lived adapter that lets the shared price code work over the
    // global object.
    int BasketPriceType(const std::string& priceText) const override
    {
        tvl::shell::hosts::CGlobalGateHost gate(m_Global);
        return tvl::ordersend::PriceTypeFromLabel(gate, BasketLabelOf(priceText, {3055, 3056, 3057, 3058, 2879, 3063,
                                                                                  3064, 2880, 3065}));
    }
    // 3064 stands in both id lists, so that word is known as a price and as a type. Changes are
    // made in the order passed in; text that matches no word goes on with id 0.
    void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                        double secondPrice, const CQuoteInfo* quote) const override
    {
        tvl::shell::hosts::CGlobalGateHost gate(m_Global);
        tvl::ordersend::ApplyPriceType(gate, order, BasketLabelOf(priceText, {2879, 3063, 3064, 2880, 3065, 2817}),
                                       BasketLabelOf(typeText, {2824, 2823, 2713, 2712, 2714, 3064}), secondPrice, quote);
    }
    // Blank text gives 0.0 without being parsed, so a caller can't tell it from an entered zero.
    double PriceFromText(const std::string& text, const CQuoteInfo* quote) const override
    {
        return text.empty() ? 0.0 : m_Global.ParsePriceEntry(text, quote, nullptr);
    }
    bool IsKnownAccount(const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache && cache->IsKnownAccount(account) != nullptr;
    }
    // An unknown account, or no cache, counts as one that doesn't take open and close.
    bool AccountTakesOpenClose(const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* a = cache ? cache->IsKnownAccount(account) : nullptr;
        return a && (a->Flags & 0x200);
    }
    // NetPosition is called even when there is no cache or no position, so it is relied on to take
    // null.
    int PositionQty(const std::string& symbol, const std::string& account, char instrument) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CPositionItemEx* p = cache ? cache->FindPosition(symbol, account, instrument) : nullptr;
        return tvl::cache::NetPosition(p);
    }
    // The setting is stored as a word and compared with resource 4604, so the two texts must agree
    // exactly.
    bool CoverOptions() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->Covered == ::LoadResString(4604);
    }
    // Needs settings, the trader's switch and the station's feature bit together. On false, amount
    // and increment are left untouched, so the caller must check the result before using them.
    bool AutoTrailing(double& amount, double& increment) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        if (!g || !g->AutoTstp || !(m_Global.m_StationCfg.Features[0] & 0x10000))
            return false;
        amount = g->TrailAmt;
        increment = g->TrailInc;
        return true;
    }

private:
    // The cache's equity orders as the basket window reads them.
    class COrders final : public IBasketOrderSource {
    public:
        explicit COrders(CGlobal& global) : m_Global(global) {}
        // The order map is keyed by the record id written as decimal text, so 4711 is looked up as
        // "4711". The pointer is borrowed from the map and null when the order isn't there.
        COrderUpdateItem* FindEquityOrder(int recordId) const override
        {
            CBaseCache* cache = m_Global.ClientCache();
            tvl::cache::OrderMap* map = cache ? cache->GetOrderMap('E') : nullptr;
            tvl::cache::OrderPtr* o = map ? map->Find(std::to_string(recordId)) : nullptr;
            return o ? o->get() : nullptr;
        }
        // Builds a new list at each call, but the orders themselves stay the cache's. A change
        // made through a pointer changes the cached order.
        std::vector<COrderUpdateItem*> EquityOrders() const override
        {
            std::vector<COrderUpdateItem*> all;
            CBaseCache* cache = m_Global.ClientCache();
            if (tvl::cache::OrderMap* map = cache ? cache->GetOrderMap('E') : nullptr)
                for (auto& entry : *map)
                    all.push_back(entry.second.get());
            return all;
        }
        // False covers no cache, no list state and a list still loading.
        bool EquityOrderListComplete() const override
        {
            CBaseCache* cache = m_Global.ClientCache();
            const auto* state = cache ? cache->OrderListState('E') : nullptr;
            return state && state->Complete;
        }

    private:
        CGlobal& m_Global;
    };

    CGlobal& m_Global;
    // Must stay declared after m_Global, because members are initialised in order of declaration
    // and this one is built from it.
    COrders m_Orders{m_Global};
};

// Ties the shell's lifetime to the window: the base class works through the shell by reference,
// and this class owns it.
class CLiveBasketFrame final : public CBasketFrame {
public:
    // The base is built first, while the parameter still owns the shell. The move afterwards
    // changes only the owner, not the object's address, so a reference taken by the base stays
    // good.
    CLiveBasketFrame(std::unique_ptr<CShellBasketShell> shell, int number, const BasketHandOver* handOver)
        : CBasketFrame(*shell, number, handOver), m_pShell(std::move(shell))
    {
    }

private:
    std::unique_ptr<CShellBasketShell> m_pShell;
};

CBaseFrame* CreateLiveBasket(const tvl::windows::CWindowArgs& args)
{
    // Without a global object no window is made, and callers get null.
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    auto shell = std::make_unique<CShellBasketShell>(*global);
    // Counted before the new window exists, so it doesn't count itself: the first basket window
    // gets false, a second one true.
    shell->m_bOther = global->CountOpenWindows(CBasketFrame::kWindowKind) > 0;
    // Record is untyped. For this window kind it must point to a BasketHandOver, or be null when
    // nothing is handed over.
    auto* frame = new CLiveBasketFrame(std::move(shell), args.SectionNumber,
                                       static_cast<const BasketHandOver*>(args.Record));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

// Registers two callbacks for the basket's window kind: one makes a window, the other passes a
// record to a window that already exists. It has to run before the first basket window is asked
// for.
void RegisterBasketHost()
{
    tvl::windows::RegisterWindowFactory(
        CBasketFrame::kWindowKind, &CreateLiveBasket, [](CBaseFrame* window, const tvl::windows::CWindowArgs& args) {
            // The cast yields null for a window of another class, and a missing record leaves
            // nothing to hand over; both cases are passed over silently.
            auto* basket = dynamic_cast<CBasketFrame*>(window);
            if (basket && args.Record)
                basket->HandOver(*static_cast<const BasketHandOver*>(args.Record));
        });
}

} // namespace tvl::windowhosts
