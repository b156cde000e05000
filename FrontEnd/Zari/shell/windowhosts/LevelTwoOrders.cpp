// The Level 2 order host and gate over the global object. They are a child object of the window,
// so they outlive everything the window's destruction calls.
#include "FrontEnd/Zari/shell/windowhosts/LevelTwoOrders.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/core/AlgoParams.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/core/TextServices.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/model/L2DialogRules.h"
#include "FrontEnd/Zari/ordersend/OneSendExtras.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderConfirm.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "platform/core/Profile.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/station/StationListMsgs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QObject>

#include <algorithm>
#include <map>
#include <memory>

namespace tvl::windowhosts {

namespace {

using tvl::level2::L2Destination;

// Serves the Level 2 window's order entry by turning its requests into calls on the global object,
// the client cache and the settings store. FillLevelTwoOrders creates one CLevelTwoOrders and puts
// it into the environment as gate, order host and desk orders; AttachLevelTwoOrders then gives it
// the window, which becomes its parent, the owner of its message boxes and the sender of its
// orders. The cache and the settings store are fetched anew at each use and tested for null, so
// without them look-ups give empty results and cancels do nothing. LevelTwoOeGlobals builds the
// option values separately, as a copy that can be taken again later.
class CLevelTwoOrders final : public QObject, public tvl::level2::IL2OrderHost, public IOrderGate,
                               public tvl::level2::IL2DeskOrders {
public:
    explicit CLevelTwoOrders(CGlobal& global) : m_Global(global) {}
    void SetFrame(CBaseFrame* frame)
    {
        // The pointer has three uses: owner of the message boxes, sending window for the gate, and
        // source of the symbol in ParsePriceText. It is null until this call.
        m_pFrame = frame;
        // Qt deletes a child object with its parent, so from here on the window owns this object
        // and nothing else may delete it. Before this call it has no parent and belongs to whoever
        // called FillLevelTwoOrders.
        setParent(frame);
    }

    // ---- IOrderGate: the gate's popup has said why when it refuses ----
    bool SendOrder(COrderMsg& order, const CQuoteInfo* quote) override
    {
        // A reserve order's values stand over the destination's defaults for this one send.
        const tvl::level2::L2ReserveBlock& block = tvl::level2::GlobalReserveBlock();
        // Declared before held, because held is given a pointer to it and locals are destroyed in
        // reverse order; swapping the two lines would leave that pointer dangling.
        const tvl::ordersend::EntryExtras extras = block.Extras(order);
        // This has to be a named object that lives to the end of the method: a temporary would be
        // gone before the send on the next line. With the reserve block inactive it gets a null
        // pointer instead of the extras.
        tvl::ordersend::OneSendExtras held(m_Global.OrderSender(), block.active ? &extras : nullptr);
        // The gate answers with a text, and a text that is not empty counts as sent. The cast is
        // needed because the gate takes a quote that is not const.
        return !m_Global.SendOrder(order, m_pFrame, const_cast<CQuoteInfo*>(quote), 0).empty();
    }

    // ---- IL2DeskOrders: the desk bar's orders, from the cache's order maps ----
    const tvl::level2::L2DeskOrderFacts* FindByRecordId(int recordId) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const COrderUpdateItem* o = cache != nullptr ? cache->FindOrderByRecordId(recordId) : nullptr;
        if (o == nullptr)
            return nullptr;
        // Creates the entry at the first look-up of an id and reuses it later. Map nodes do not
        // move when others are added, so pointers handed out earlier stay valid, but a second
        // look-up of the same id overwrites the facts the first pointer shows. Entries are not
        // removed when an order leaves the cache; the null return above covers that case.
        tvl::level2::L2DeskOrderFacts& f = m_DeskFacts[recordId];
        f.recordId = o->RecordId;
        f.side = o->Side;
        f.instrument = o->Instrument;
        f.quantity = o->Qty;
        f.leaves = o->LvsQty;
        f.symbol = o->Sym;
        f.priceText = CGlobalTexts::OrderItemPriceText(*o, 2);
        f.dest = o->Dest;
        f.acct = o->Acct;
        return &f;
    }

    // ---- IL2OrderHost ----
    std::string Text(int id) const override { return ::LoadResString(static_cast<unsigned>(id)); }
    std::vector<std::string> TextInEveryLanguage(int id) const override { return m_Global.ResStringInEveryLanguage(id); }
    std::vector<std::string> Accounts() const override
    {
        // An account is listed under the name in its own record, not under its map key, and only
        // when it is of class 'E'. The order is that of the cache's map.
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty() && item->Instrument == 'E')
                    names.push_back(item->Acct);
        return names;
    }
    bool AccountKnown(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache && !acct.empty() && cache->IsKnownAccount(acct) != nullptr;
    }
    // The server's equity destinations; without a list from it, the listing exchanges' default
    // destinations of the settings store, where the gate routes anyway.
    std::vector<L2Destination> Destinations() const override
    {
        // Two passes: the server's list first, then, only if nothing in it qualified, the exchange
        // defaults. A server list holding nothing but "*" or other instrument classes therefore
        // also leads to the defaults.
        std::vector<L2Destination> list;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Dest != "*" && (d->Instrument == 'E' || d->Instrument == 0)) {
                    L2Destination l;
                    l.name = d->Dest;
                    l.kind = d->Type;
                    l.enabled = d->Switch4;
                    // A default of "*" or an empty one becomes "DAY"; anything else is kept as it
                    // is, so "GTC" stays "GTC".
                    l.tif = d->DefTif == "*" || d->DefTif.empty() ? "DAY" : d->DefTif;
                    l.display = d->DefDisplay;
                    l.currency = d->Currency;
                    list.push_back(l);
                }
        if (list.empty())
            for (const char* exch : {"*", "N", "Q", "A", "T"})
                if (const CListExchInfo* info = m_Global.FindListExchInfo(exch, 'E'); info && !info->Dest.empty()) {
                    // Several exchanges can share one default destination. If "*" and "N" both
                    // route to the same name, the second is found here and the name is listed
                    // once.
                    const bool seen = std::any_of(list.begin(), list.end(),
                                                  [&](const L2Destination& d) { return d.name == info->Dest; });
                    if (!seen) {
                        // Only the name is known in this case; kind, time in force and the other
                        // members keep the defaults of L2Destination.
                        L2Destination l;
                        l.name = info->Dest;
                        list.push_back(l);
                    }
                }
        return list;
    }
    std::string MakerDestination(const std::string& maker) const override
    {
        // The maker's name is returned unchanged when it is itself an equity destination; an empty
        // string means that there is no direct route to that maker.
        return !maker.empty() && m_Global.FindDestination(maker, 'E') ? maker : std::string();
    }
    // The listing exchange's route for the symbol's quote (a symbol without a quote takes the
    // route of every exchange).
    std::string SymbolDestination(const std::string& symbol) const override
    {
        return m_Global.GetListExchText3(QuoteOf(symbol), 'E');
    }
    double SymbolPriceStep(const std::string& symbol, double def) const override
    {
        return symbol.empty() ? def : m_Global.GetTickSize(symbol, def);
    }
    int SymbolQty(const std::string& symbol, int which) const override
    {
        // Only 1 selects the symbol's default quantity; every other value gives the board lot.
        return which == 1 ? m_Global.GetQuoteDefaultQty(symbol) : m_Global.GetBoardLot(symbol);
    }
    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        // The qualified name calls the CGlobalCore version directly, past any function of the same
        // name in CGlobal. If the split fails, the whole text becomes the root and the class is
        // emptied, so the caller does not go on with a class left from an earlier symbol.
        if (!m_Global.CGlobalCore::SplitSymbol(symbol, root, cls)) {
            root = symbol;
            cls.clear();
        }
    }
    // The order entry's price rule over the symbol's quote: quote keywords ("(Bid) - .25"), market
    // and special types; a stop price the window worked out makes a limit order a stop limit.
    void ApplyPriceType(COrderMsg& order, const std::string& price, const std::string& typeText,
                        double second) const override
    {
        // Turns a displayed text back into its resource id by comparing it with the loaded
        // strings, so the match follows the language in use. A text that matches none, such as a
        // plain number, keeps its wording with id 0.
        auto labelOf = [](const std::string& text, std::initializer_list<int> ids) {
            for (int id : ids)
                if (text == ::LoadResString(static_cast<unsigned>(id)))
                    return tvl::ordersend::PriceLabel{id, text};
            return tvl::ordersend::PriceLabel{0, text};
        };
        // A price such as "(Bid) - .25" with no type text takes this path. "12.50", or any price
        // that comes with a type text, takes the other one, even if the price contains a
        // parenthesis.
        if (typeText.empty() && price.find('(') != std::string::npos) {
            ApplyOrderPriceText(order, price, QuoteOf(order.Sym));  // a quote keyword and its offset
        } else {
            tvl::shell::hosts::CGlobalGateHost gate(m_Global);
            tvl::ordersend::ApplyPriceType(gate, order, labelOf(price, {2879, 3063, 3064, 2880, 3065, 2817}),
                                           labelOf(typeText, {2824, 2823, 2713, 2712, 2714, 3064}), 0.0,
                                           QuoteOf(order.Sym));
        }
        // Must follow the price rules above, because it tests the type they leave in the order.
        // With second at 10.25, an order of type 5 gets StpPrice 10.25 and becomes type 7; an
        // order of another type gets the stop price and keeps its type. Zero or a negative value
        // leaves the order alone.
        if (second > 0) {
            order.StpPrice = second;
            if (order.PriceType == 5)
                order.PriceType = 7;
        }
    }
    std::string SymbolDescription(const std::string& symbol) const override
    {
        const CQuoteInfo* q = QuoteOf(symbol);
        return q != nullptr ? q->Description : std::string();
    }
    std::string ExchangeName(char letter) const override
    {
        return CGlobalTexts::ExchangeCodeToString(letter, 'E');
    }
    void Warn(const std::string& text, const std::string& caption) override
    {
        XMessageBox(m_pFrame, text, caption.empty() ? m_Global.m_strAppTitle : caption, MB_OK | MB_ICONWARNING);
    }
    bool Ask(const std::string& text, const std::string& caption) override
    {
        // The second button, No, is the default, so pressing Enter without reading does not agree.
        // Any result other than Yes counts as a refusal.
        return XMessageBox(m_pFrame, text, caption.empty() ? m_Global.m_strAppTitle : caption,
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
    bool ConfirmOrder(COrderMsg& order) override { return RunOrderConfirm(m_Global, order, m_pFrame); }
    void CancelMostAggressive(const std::string& symbol, const std::string&, int mode) override
    {
        // The unnamed second argument is not passed on: the cache chooses by symbol, class 'E' and
        // mode alone. CancelLeastAggressive works the same way, without a mode.
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelMostAggressive(symbol, 'E', mode);
    }
    void CancelOrders(const std::string& symbol, const std::string& acct, int category) override
    {
        // The cache takes the category before the account, the reverse of this method's own order;
        // keep that in mind when changing either call.
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelOrders(symbol, category, acct, 'E', nullptr, nullptr);
    }
    void CancelLeastAggressive(const std::string& symbol, const std::string&) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelLeastAggressive(symbol, 'E');
    }
    void OpenTicket(const std::string& symbol, const std::string& side, const std::string& acct,
                    const std::string& dest, const std::string& price, int qty, const std::string& tif) override
    {
        // The arguments are matched by position, and many are plain zeros or flags that the
        // compiler would accept in a neighbour's place. Count them against the declaration before
        // adding or moving one.
        m_Global.Windows().Opener().OpenLevelOne(false, symbol, side, qty, 0, acct, 0, 0, 0, 0, false, tif, price,
                                                 nullptr, 0, 1, dest, false);
    }
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which takes only one argument.
    void FormatAlgoParams(COrderMsg& order) const override { ::FormatAlgoParams(m_Global.ClientCache(), order); }
    bool IsEquityOrder(int recordId) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // Ids of zero or below are not looked up. An order that the cache no longer finds among
        // the open ones gives false, even if it was an equity order.
        const COrderUpdateItem* order = cache && recordId > 0 ? cache->FindOpenOrderByRecordId(recordId) : nullptr;
        return order && order->Instrument == 'E';
    }

    // ---- the entry bar's lists and look-ups, as Level 1's services give them ----
    std::string AccountCommission(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* item = cache && !acct.empty() ? cache->IsKnownAccount(acct) : nullptr;
        return item ? item->CommName : std::string();
    }
    std::vector<std::string> Commissions() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapCommItems)
                if (item)
                    names.push_back(name);
        return names;
    }
    std::vector<std::string> Currencies() const override
    {
        std::vector<std::string> codes;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [code, name] : cache->m_mapCurrencies)
                codes.push_back(code);
        return codes;
    }
    std::optional<std::vector<std::string>> CachedStations(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        // An empty optional means that nothing is cached for the account, which differs from a
        // cached list with no stations in it. RequestStations is the way to ask the server for the
        // list.
        if (const auto* known = cache && !acct.empty() ? cache->m_mapAcctStations.Find(acct) : nullptr)
            return *known;
        return std::nullopt;
    }
    // The account's station list on the order connection; the reply comes back to the window. The
    // logged-in trader's station type says which stations the server lists.
    void RequestStations(const std::string& acct, int windowId) override
    {
        // Without an account or an order connection nothing is sent, so no reply will come and the
        // caller must not wait for one.
        if (acct.empty() || !m_Global.GetOrderSocket())
            return;
        CStationListRqstMsg rqst;
        rqst.Acct = acct;
        // Each type sets all three flags: 'T' asks for traders only, 'M' adds managers and 'S'
        // adds super managers. Any other type leaves the flags as the message's constructor set
        // them.
        switch (m_Global.m_cStationType) {
        case 'M': rqst.Trader = true, rqst.Manager = true, rqst.SuperManager = false; break;
        case 'S': rqst.Trader = rqst.Manager = rqst.SuperManager = true; break;
        case 'T': rqst.Trader = true, rqst.Manager = false, rqst.SuperManager = false; break;
        default: break;
        }
        rqst.FullRecord = false;
        rqst.Compressed = false;
        // Carries the window's id in the request, by which the reply finds its way back.
        rqst.SourceThreadId = windowId;
        m_Global.SendToServer(rqst);
    }
    // The equity multi-destination lists, each as "[name]", in the settings store's order.
    std::vector<std::string> MultiDestEntries() const override
    {
        std::vector<std::string> names;
        if (const CGlobalSettings* g = m_Global.GlobalSettings())
            for (const auto& [name, list] : g->m_mapMultiLists)
                names.push_back(name);
        return names;
    }
    std::vector<std::string> MultiDestList(const std::string& entry) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // The entry must be spelled exactly as MultiDestEntries returns it, since both use the
        // same map's keys. An unknown entry gives an empty list.
        const auto* list = g ? g->m_mapMultiLists.Find(entry) : nullptr;
        return list ? *list : std::vector<std::string>{};
    }
    // A destination's display name as the server's id for it.
    std::string DestId(const std::string& display) const override
    {
        const CPropDestItemEx* d = m_Global.FindDestination(display, 'E');
        // A name that is not a known equity destination is returned unchanged, so the result can
        // be text that is no server id.
        return d ? d->Dest : display;
    }
    // A price keyword valued from the window's quote, or a number, plus the offset.
    double ParsePriceText(const std::string& label, double offset) const override
    {
        // The cast gives null both before the window is attached and when the frame is of another
        // type; the price text is then parsed without a quote.
        auto* l2 = dynamic_cast<tvl::level2::CLevelTwoFrame*>(m_pFrame);
        return m_Global.ParsePriceText(label, offset, l2 ? QuoteOf(l2->Symbol()) : nullptr);
    }
    // The cache's per-symbol quantity: the last quantity ordered in the symbol.
    // The account that holds the largest position in the symbol (the cache's per-symbol rule).
    std::string SymbolAccount(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache && !symbol.empty() ? cache->GetMainAccount(symbol) : std::string();
    }
    int PerSymbolTableQty(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const auto* info = cache ? cache->m_mapSymInfo.Find(symbol) : nullptr;
        // A missing record, a null one and a last quantity of zero or less all give 0, so callers
        // can read 0 as "no quantity known".
        return info && *info && (*info)->LastQty > 0 ? (*info)->LastQty : 0;
    }

private:
    const CQuoteInfo* QuoteOf(const std::string& symbol) const
    {
        tvl::shell::hosts::CGlobalGateHost gate(m_Global);
        // Returns null for an empty symbol without a look-up. Callers must allow for null, as
        // SymbolDescription does.
        return symbol.empty() ? nullptr : gate.FindQuote(symbol, 'E');
    }

    CGlobal& m_Global;
    CBaseFrame* m_pFrame = nullptr;
    // The desk bar's facts by record id, refreshed at each look-up; kept so the pointers stay valid.
    mutable std::map<int, tvl::level2::L2DeskOrderFacts> m_DeskFacts;
};


} // namespace

// Copies the options as they stand at the call; later changes to the settings do not reach a copy
// already taken. Members whose source is absent keep the defaults of L2OeGlobals.
tvl::level2::L2OeGlobals LevelTwoOeGlobals(const CGlobal& global)
{
    tvl::level2::L2OeGlobals oe;
    const auto& features = global.m_StationCfg.Features;
    // The member numbers are one higher than the array index: features4 is element 3. Element 2 is
    // not copied.
    oe.features1 = features[0];
    oe.features2 = features[1];
    oe.features4 = features[3];
    oe.features5 = features[4];
    // A manager's station watches other traders' orders: its own are hidden application-wide.
    oe.hideOwnOrders = global.IsManagerMode();
    // The station's values the bar's lists follow, as Level 1 reads them: the market code, the
    // good-till-date region bit (the date time in force and the closing price keywords) and the
    // login's second stop-type switch.
    oe.marketCode = global.GetLiteMode();
    // Tests a single bit: flags of 0x0A give true, flags of 0x02 give false.
    oe.entitlement131 = (global.m_StationCfg.RegionFlags & 0x8u) != 0;
    // The file is read at each call, so an edit shows up the next time the options are built. A
    // missing file or key gives 0 and leaves the switch off; the leading ".\\" means the current
    // directory.
    oe.extraStopType = GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini") != 0;
    if (const CGlobalSettings* g = global.GlobalSettings()) {
        oe.orderConfirm = g->OrderConfirm;
        oe.confirmCancel = g->CxlConfirm;
        oe.roundUp = g->RoundUp;
        oe.qtyPerSym = g->QtyPerSym;
        oe.exemptBtn = g->ExemptBtn;
        oe.buyOnLeft = g->BuyOnLeft;
        oe.afterAction = g->L2AfterAction;
        oe.afterFocus = g->L2AfterFocus;
        oe.hkRepeatBox = g->HkRepeatBox;
        oe.hkLevelOne = g->HotKeysLevelOne;
        oe.l1Click = g->L1Click;
        oe.doubleClickAct = g->DoubleClickAct;
        oe.autoTstp = g->AutoTstp;
        oe.trailAmt = g->TrailAmt;
        oe.trailInc = g->TrailInc;
        oe.buyPricePre = g->BuyPricePre;
        oe.sellPricePre = g->SellPricePre;
        oe.buyIncPre = g->BuyIncPre;
        oe.sellIncPre = g->SellIncPre;
        oe.buyStpPre = g->BuyStpPre;
        oe.sellStpPre = g->SellStpPre;
        oe.enterXmit = g->EnterXmit;
        oe.transmitKey = g->TransmitKey;
        oe.disableSides = g->DisableSides;
        oe.takeJoin = g->TakeJoin;
        oe.autoEnable = g->AutoEnable;
        oe.disableQty = g->DisableQty;
        oe.disablePrices = g->DisablePrices;
        oe.defLocateBroker = g->DefLocateBroker;
        // The lists the trader enabled in the order-entry settings: time in force, the order
        // types the bar's time-in-force list also offers (stops, close, trailing) and the prices.
        oe.permittedTifs.assign(g->m_lstTifs.begin(), g->m_lstTifs.end());
        // The names cross over here: the store's price types feed the second time-in-force list,
        // while permittedPriceTypes below is filled from the store's prices.
        oe.permittedTifs2.assign(g->m_lstPriceTypes.begin(), g->m_lstPriceTypes.end());
        oe.permittedPriceTypes.assign(g->m_lstPrices.begin(), g->m_lstPrices.end());
    }
    // Uses the same filter and map order as Accounts(), so the default is the first account in
    // that list.
    if (CBaseCache* cache = global.ClientCache())
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (item && item->Instrument == 'E' && !item->Acct.empty()) {
                oe.defaultAccount = item->Acct;
                break;
            }
    // The entry for every exchange wins if it names a destination. If it is missing or its
    // destination is empty, the entry for "N" is used, even when that one is empty too.
    if (const CListExchInfo* info = global.FindListExchInfo("*", 'E'); info && !info->Dest.empty())
        oe.defaultDest = info->Dest;
    else if (const CListExchInfo* listed = global.FindListExchInfo("N", 'E'))
        oe.defaultDest = listed->Dest;
    return oe;
}

QObject* FillLevelTwoOrders(CGlobal& global, tvl::level2::CLevelTwoEnv& env)
{
    auto* orders = new CLevelTwoOrders(global);
    // One object stands behind all three pointers, so they become invalid together when the window
    // deletes it.
    env.gate = orders;
    env.orders = orders;
    env.deskOrders = orders;
    env.oe = LevelTwoOeGlobals(global);
    // Unlike the copy in oe above, this reads the options anew at each call. Both lambdas hold a
    // reference to the global object, which must outlive the environment.
    env.oeGlobals = [&global] { return LevelTwoOeGlobals(global); };
    env.hotkeys = [&global] { return tvl::shell::hosts::EnabledHotKeys(global); };
    // Without a settings store the member keeps the value it came in with.
    if (CGlobalSettings* settings = global.GlobalSettings())
        env.settingsHost = &settings->Host();
    return orders;
}

void AttachLevelTwoOrders(QObject* orders, CBaseFrame* frame)
{
    // A null pointer or an object of another class is ignored without a message, and the window
    // then owns nothing.
    if (auto* o = dynamic_cast<CLevelTwoOrders*>(orders))
        o->SetFrame(frame);
}

} // namespace tvl::windowhosts
