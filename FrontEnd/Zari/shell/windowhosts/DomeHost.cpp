// The ladder's feed, services and gate over the global object. They are a child object of the
// window, so they outlive everything the window's destruction calls (its unsubscriptions).
#include "FrontEnd/Zari/shell/windowhosts/DomeHost.h"

#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/OrderCodes.h"

#include <QObject>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace tvl::windowhosts {

namespace {

using tvl::ladder::DomeEntrySettings;
using tvl::ladder::DomeOrder;
using tvl::ladder::PositionFacts;

bool Bit(std::uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }

// A blank or "*" names no value of its own.
bool Names(const std::string& s) { return !s.empty() && s != "*" && s != " "; }

// A label the window shows as the keyword's resource id, so no translation changes what it means.
tvl::ordersend::PriceLabel LabelOf(const std::string& text, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (text == ::LoadResString(static_cast<unsigned>(id)))
            return {id, text};
    return {0, text};
}

tvl::ladder::HotkeyDefaultPrice DefaultPrice(const std::string& price, double inc, int typeIndex)
{
    return {price, inc, typeIndex};
}

class CDomeServices final : public QObject,
                            public tvl::ladder::IDomeFeed,
                            public tvl::ladder::IDomeServices,
                            public IOrderGate {
public:
    explicit CDomeServices(CGlobal& global) : m_Global(global) {}
    void SetFrame(CBaseFrame* frame)
    {
        m_pFrame = frame;
        setParent(frame);
    }

    // ---- IDomeFeed: each key is recorded for the window before the request goes out ----
    void RequestQuote(CBaseFrame* frame, CQuoteRqstMsg& request) override
    {
        if (!frame)
            return;
        if (request.Registering)
            for (const std::string& key : request.SymList)
                m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, frame);
        m_Global.Requests().RequestQuote(request, frame);
    }
    void RequestBook(CBaseFrame* frame, CBookRqstMsg& request) override
    {
        if (frame)
            m_Global.Requests().RequestBook(request, frame);
    }
    void RegisterKeys(CBaseFrame* frame, const std::vector<int>& types, const std::vector<std::string>& accounts,
                      bool on) override
    {
        if (!frame)
            return;
        for (const std::string& a : accounts)
            for (int type : types)
                RegisterKey(m_Global, *frame, a, type, on);
    }

    // ---- IDomeServices ----
    std::string LoadResString(int id) const override { return ::LoadResString(static_cast<unsigned>(id)); }
    bool ManagerMode() const override { return m_Global.IsManagerMode(); }
    bool GetFuturesTickInfo(const std::string& symbol, double& tickSize, int& decimals) const override
    {
        // A contract the futures table does not hold has no tick: the ladder then adds no rows
        // of its own and keeps those its prices and orders give.
        m_Global.GetFuturesTickInfo(symbol, tickSize, decimals);
        return tickSize > 0;
    }
    // The contract picker and the symbol test read the futures lists of the last login's replies.
    bool IsFuturesSymbol(const std::string& symbol) const override { return m_Global.IsFuturesSymbol(symbol, true); }
    std::map<std::string, tvl::ladder::FuturesProduct> FuturesProducts() const override
    {
        std::map<std::string, tvl::ladder::FuturesProduct> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [root, item] : cache->m_mapFutureSymItems)
                if (item)
                    out[root] = {item->Category, item->CompanyName};
        return out;
    }
    std::function<std::string(const std::string&)> SymbolNormalizer() const override
    {
        return [this](const std::string& s) { return m_Global.NormalizeSymbol(s); };
    }
    std::function<bool(const std::string&)> InternationalTest() const override
    {
        return [this](const std::string& s) { return m_Global.IsInternationalSymbol(s); };
    }
    std::map<std::string, std::string> FuturesContracts() const override
    {
        std::map<std::string, std::string> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [contract, year] : cache->m_mapFutureRoots)
                out[contract] = year;
        return out;
    }
    // The station's ladder-layout bit as the last station record set it.
    bool LadderLayout() const override { return m_Global.m_bPriceLadderMode; }
    // Every non-zero position of the contract, all accounts, closed at the market to the default
    // futures destination with its default time in force (the view's code: a destination without
    // one closes for the day, where the "*" text would leave the order without a time in force).
    void ClosePositions(const std::string& symbol, const std::string& destination, char tif) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || symbol.empty())
            return;
        CBaseCache::ClosePositionRequest r;
        r.Instrument = 'F';
        r.Percent = 100;
        r.Sym = symbol;
        r.Dest = destination;
        r.Tif = TifCodeToString(tif != 0 ? tif : 'D', 0, 0);
        struct Gate final : CBaseCache::IClosingGate {
            explicit Gate(CDomeServices& s) : services(s) {}
            void ApplyPriceType(COrderMsg&, const std::string&, double, const std::string&, const CQuoteInfo*) override {}
            bool Send(COrderMsg& order, const CQuoteInfo* quote) override { return services.SendOrder(order, quote); }
            CDomeServices& services;
        } gate(*this);
        cache->ClosePositions(r, 19, gate);
    }
    std::vector<std::string> FuturesAccounts() const override
    {
        std::vector<std::string> futures, all;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty()) {
                    all.push_back(item->Acct);
                    if (item->Instrument == 'F')
                        futures.push_back(item->Acct);
                }
        // A trader without futures accounts trades the ladder's symbols in the accounts there are.
        return futures.empty() ? all : futures;
    }
    std::vector<std::string> AllAccounts() const override
    {
        std::vector<std::string> all;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    all.push_back(item->Acct);
        return all;
    }
    std::vector<std::string> FuturesDestinations() const override
    {
        std::vector<std::string> names;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'F' && d->Dest != "*" && d->Type != 'A' && d->Switch4)
                    names.push_back(d->Dest);
        return names;
    }
    // The listing table's futures destination, else the first futures destination the server
    // offers: without one every click order after the first asked for a destination again.
    std::string DefaultDestination() const override
    {
        if (const CListExchInfo* info = m_Global.FindListExchInfo("*", 'F'); info && !info->Dest.empty())
            return info->Dest;
        const std::vector<std::string> dests = FuturesDestinations();
        return dests.empty() ? std::string() : dests.front();
    }
    // A replace starts from the cache's record of the order, its destination included.
    bool CopyOrderToMsg(int recordId, COrderMsg& out) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const COrderUpdateItem* item = cache ? cache->FindOrderByRecordId(recordId) : nullptr;
        if (item == nullptr)
            return false;
        m_Global.ItemToOrderMsg(&out, item);
        return true;
    }
    std::string DefaultAccount(const std::string& destination) const override
    {
        // "*" defers to the class defaults and a blank names no account.
        // Without one, the first futures account, as the other order windows take their first
        // account: a trader with one futures account was asked for it after every click order.
        const CPropDestItemEx* d = m_Global.FindDestination(destination, 'F');
        if (d && !d->DefAcct.empty() && d->DefAcct != "*" && d->DefAcct != " ")
            return d->DefAcct;
        const std::vector<std::string> accounts = FuturesAccounts();
        return accounts.empty() ? std::string() : accounts.front();
    }
    char DefaultTif(const std::string& destination) const override
    {
        // The record names its time in force as a text ("GTX") or a code; none, "*" or one not
        // known is the day.
        const std::string tif = m_Global.GetDestinationDefaultTif(destination, 'F');
        if (tif.empty() || tif[0] == ' ' || tif[0] == '*')
            return 'D';
        if (tif.size() == 1)
            return tif[0];
        const char code = TifStringToCode(tif);
        return code == '?' ? 'D' : code;
    }
    const PositionFacts* FindPosition(const std::string& symbol, const std::string& account) const override
    {
        // The account's own position records; the cache's position lists only hold records
        // waiting for an underlying's quote.
        CBaseCache* cache = m_Global.ClientCache();
        const auto* info = cache ? cache->m_mapItemInfo.Find(account) : nullptr;
        const CPositionItemEx* p = info && *info ? (*info)->Find(symbol, account, 'F') : nullptr;
        if (!p)
            return nullptr;
        // The record's averages are prices; its dollar amounts of a future carry the multiplier.
        m_Position = PositionFacts{p->Sym,       p->Acct,      p->OpeningPosition, p->SharesBot,
                                   p->SharesSld, p->AvgBuy,    p->AvgSell,         p->Real};
        return &m_Position;
    }
    DomeEntrySettings EntrySettings() const override
    {
        DomeEntrySettings s;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            s.leftClick = g->LeftClick;
            s.lastSzDisplay = g->LastSzDisplay;
            s.domeConfirm = g->DomeConfirm;
            s.orderConfirm = g->OrderConfirm;
            s.cursorClick = g->CursorClick;
            s.rClickCursor = g->RClickCursor;
            s.displayOrders = g->DisplayOrders;
            s.mineCxl = g->MineCxl;
            s.priceRecenter = g->PriceRecenter;
            s.afterAction = g->FoeAfterAction;
            s.afterFocus = g->FoeAfterFocus;
            s.posChg = g->FoePosChg != 0;
            s.symAcctChg = g->FoeSymAcctChg != 0;
            s.alphaSym = g->AlphaSym;
            s.defaultQuantity = g->FoeDefQty;
            s.symAutoComplete = g->SymAutoComplete;
            s.textTips = g->TextTips;
            s.symOnLeft = g->SymOnLeft;
            s.tickSign = g->ShowLastTick;
        }
        return s;
    }
    bool AccountKnown(const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache && cache->IsKnownAccount(account) != nullptr;
    }
    void CancelOrders(const std::string& symbol, int category) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelOrders(symbol, category, "", 'F', nullptr, nullptr);
    }
    void CancelMostAggressive(const std::string& symbol, int mode) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelMostAggressive(symbol, 'F', mode);
    }
    bool MultiCancelConfirm() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return !g || g->MultiCxlConfirm;
    }
    bool MultiCoverConfirm() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return !g || g->MultiCoverConfirm;
    }

    bool IsBrazilSymbol(const std::string& symbol) const override { return m_Global.IsBrazilSymbol(symbol, false); }
    void QuotePermissions(int entitlement, bool& last, bool& book) const override
    {
        last = book = false;
        m_Global.m_StationCfg.IsPermitted(entitlement, last, book);
    }
    std::string BrokerName(const std::string& symbol, const std::string& code) const override
    {
        return m_Global.GetBrokerName(symbol, code);
    }
    bool FullBrazil() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->FullBrazil;
    }

    // ---- orders of the cache ----
    // Working futures orders of the symbol; orders the ladder never shows (flag 0x10 of the
    // second flag word) and orders with nothing left stay out, as the live updates leave them.
    std::vector<DomeOrder> OpenFuturesOrders(const std::string& symbol) const override
    {
        std::vector<DomeOrder> out;
        CBaseCache* cache = m_Global.ClientCache();
        auto* open = cache && !symbol.empty() ? cache->GetOpenOrderMap('F') : nullptr;
        if (open == nullptr)
            return out;
        for (const auto& [key, item] : *open) {
            if (item == nullptr || item->Sym != symbol || item->LvsQty <= 0 || (item->OrderFlags2 & 0x10) != 0)
                continue;
            DomeOrder o;
            o.id = item->RecordId;
            o.side = item->Side;
            o.qty = item->Qty;
            o.lvsQty = item->LvsQty;
            o.lmtPrice = item->LmtPrice;
            o.stpPrice = item->StpPrice;
            o.priceType = item->PriceType;
            o.sym = item->Sym;
            o.acct = item->Acct;
            out.push_back(o);
        }
        return out;
    }
    void ConfirmAndCancelOrder(const std::string& symbol, bool lifo) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->ConfirmAndCancelOrder(symbol, 'F', m_pFrame, lifo);
    }
    void CancelLeastAggressive(const std::string& symbol) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelLeastAggressive(symbol, 'F');
    }
    std::string CommissionName(const std::string& account) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* item = cache && !account.empty() ? cache->IsKnownAccount(account) : nullptr;
        return item ? item->CommName : std::string();
    }
    std::string DefaultCurrency(const std::string& destination) const override
    {
        const std::string currency = m_Global.GetOrderCurrency(destination, 'F', nullptr);
        return Names(currency) ? currency : std::string();
    }

    // ---- the station's permission words ----
    // The restriction code exists only on a restricted (lite) station.
    char RestrictedOrderMode() const override { return m_Global.GetLiteMode(); }
    tvl::ladder::DomeChoices EntryChoices() const override
    {
        tvl::ladder::DomeChoices c;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            c.fromSettings = true;
            c.tifs.assign(g->m_lstTifs.begin(), g->m_lstTifs.end());
            c.priceTypes.assign(g->m_lstPriceTypes.begin(), g->m_lstPriceTypes.end());
            c.prices.assign(g->m_lstPrices.begin(), g->m_lstPrices.end());
        }
        return c;
    }
    bool CanReplace() const override { return Bit(m_Global.m_StationCfg.Features[3], 30); }
    bool CanRepeatHotkeys() const override { return Bit(m_Global.m_StationCfg.Features[0], 25); }
    bool CanTrailStop() const override { return Bit(m_Global.m_StationCfg.Features[0], 16); }
    bool CanUseHotkeyCurrency() const override { return Bit(m_Global.m_StationCfg.Features[1], 15); }

    // ---- hotkeys ----
    // The application's one table while hotkeys are on; the settings sheet's OK rebuilds it in place.
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    tvl::ladder::DomeHotkeySettings HotkeySettings() const override
    {
        tvl::ladder::DomeHotkeySettings s;
        if (const CGlobalSettings* g = m_Global.GlobalSettings()) {
            s.hkRepeatBox = g->HkRepeatBox;
            s.roundUp = g->RoundUp;
            s.autoTstp = g->AutoTstp;
            s.trailAmt = g->TrailAmt;
            s.trailInc = g->TrailInc;
            s.priceDef = g->PriceDef;
            s.priceAsNum = g->PriceAsNum;
            s.cxlSeqLifo = g->CxlSeqLifo;
            s.buy = DefaultPrice(g->BuyPrice, g->BuyInc, g->BuyStp);
            s.sell = DefaultPrice(g->SellPrice, g->SellInc, g->SellStp);
            s.buyPre = DefaultPrice(g->BuyPricePre, g->BuyIncPre, g->BuyStpPre);
            s.sellPre = DefaultPrice(g->SellPricePre, g->SellIncPre, g->SellStpPre);
        }
        return s;
    }
    // A keyword price ("(Bid) + .25") over the cache's quote record of the symbol, or a number;
    // false when there is nothing to price it from.
    bool PriceTextValue(const std::string& text, const std::string& symbol, double& value) const override
    {
        value = m_Global.ParsePriceEntry(text, QuoteOf(symbol), nullptr);
        return value > 0;
    }
    // The order entry's rule over the cache's quote record, so a keyword price ("(Bid) - .50")
    // is priced from the quote; an empty price stays a market order, as the window's own rule has it.
    void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText,
                        double secondPrice) const override
    {
        if (priceText.empty()) {
            IDomeServices::ApplyPriceType(order, priceText, typeText, secondPrice);
            return;
        }
        const auto price = LabelOf(priceText, {2879, 3063, 3064, 2880, 3065, 2817});
        const auto type = LabelOf(typeText, {2824, 2823, 2713, 2712, 2714, 3064});
        tvl::shell::hosts::CGlobalGateHost gate(m_Global);
        tvl::ordersend::ApplyPriceType(gate, order, price, type, secondPrice, QuoteOf(order.Sym));
    }
    void DoGlobalAction(int action) override
    {
        CHotKeyRow row;
        row.Action = action;
        m_Global.DoGlobalAction(row, m_pFrame);
    }

    // ---- IOrderGate: the gate's popup has said why when it refuses ----
    bool SendOrder(COrderMsg& order, const CQuoteInfo* quote) override
    {
        return !m_Global.SendOrder(order, m_pFrame, const_cast<CQuoteInfo*>(quote), 0).empty();
    }

private:
    // The cache's quote record of a futures contract, or null.
    const CQuoteInfo* QuoteOf(const std::string& symbol) const
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache || symbol.empty())
            return nullptr;
        if (const CQuoteInfo* q = cache->FindQuoteInfo(symbol, 'F'))
            return q;
        if (const CQuoteInfo* q = cache->FindStreamedQuote(symbol, 'F'))
            return q;
        return WindowQuote(symbol);
    }
    // The cache keeps no record of a contract without a position: the window's own quote of its
    // symbol then prices the keywords (it passed the entitlement test to be shown at all).
    const CQuoteInfo* WindowQuote(const std::string& symbol) const
    {
        auto* dome = dynamic_cast<tvl::ladder::CDomeFrame*>(m_pFrame);
        const tvl::ladder::DomeQuote* q =
            dome && dome->Symbol() == symbol && dome->View() ? dome->View()->Ladder().Quote() : nullptr;
        if (q == nullptr)
            return nullptr;
        m_WindowQuote = CQuoteInfo();
        m_WindowQuote.Sym = symbol;
        m_WindowQuote.BidPrice = q->bid;
        m_WindowQuote.AskPrice = q->ask;
        m_WindowQuote.LastPrice = q->last;
        m_WindowQuote.ClosePrice = q->close;
        m_WindowQuote.OpenPrice = q->open;
        return &m_WindowQuote;
    }

    CGlobal& m_Global;
    CBaseFrame* m_pFrame = nullptr;
    mutable PositionFacts m_Position;
    mutable CQuoteInfo m_WindowQuote;
};

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

CBaseFrame* CreateLiveDome(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_unique<CDomeServices>(global);
    tvl::ladder::CDomeEnv env;
    env.feed = services.get();
    env.services = services.get();
    env.gate = services.get();
    env.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    env.number = args.SectionNumber; // 0 names the defaults section, as for every kind
    const std::string symbol = Trimmed(args.Symbol);
    env.symbol = symbol == "-" ? std::string() : symbol;
    env.side = args.Texts.size() > 0 ? args.Texts[0] : std::string();
    env.account = args.Texts.size() > 1 ? args.Texts[1] : std::string();
    env.quantity = args.Numbers.empty() ? 0 : static_cast<int>(args.Numbers[0]);
    if (const CGlobalSettings* g = global.GlobalSettings())
        env.alphaSym = g->AlphaSym;
    // The shell shows and starts the window; it deletes itself when closed.
    auto* frame = new tvl::ladder::CDomeFrame(env, nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    services.release()->SetFrame(frame);
    return frame;
}

} // namespace tvl::windowhosts
