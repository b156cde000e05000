// The position window's shell, gate and data over the global object. The services are a child
// object of the window, so they outlive everything the window's destruction calls.
#include "FrontEnd/Zari/shell/windowhosts/PositionHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "FrontEnd/Zari/positions/core/PosData.h"
#include "FrontEnd/Zari/positions/core/PosPermissions.h"
#include "FrontEnd/Zari/positions/core/PosShell.h"
#include "FrontEnd/Zari/positions/optionsrisk/RiskFrame.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelOneKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderConfirm.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "gui/format/NumberFormat.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace tvl::windowhosts {

namespace {

using tvl::positions::CloseRequest;
using tvl::hotkeyorders::AccountOrder;
using tvl::positions::PosOrderSettings;

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A label as the order gate reads it: the resource id of a keyword the window showed, else the text.
tvl::ordersend::PriceLabel LabelOf(const std::string& text, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (text == ::LoadResString(static_cast<unsigned>(id)))
            return {id, text};
    return {0, text};
}

PosOrderSettings OrderSettingsOf(const CGlobal& global)
{
    PosOrderSettings s;
    if (const CGlobalSettings* g = global.GlobalSettings()) {
        s.QtyToOpen = g->QtyToOpen;
        s.QtyToClose = g->QtyToClose;
        s.QtyToInc = g->QtyToInc;
        s.QtyPerSym = g->QtyPerSym;
        s.AcctByPos = g->AcctByPos;
        s.RoundUp = g->RoundUp;
        s.HkRepeatBox = g->HkRepeatBox;
        s.AutoTstp = g->AutoTstp;
        s.TrailAmt = g->TrailAmt;
        s.TrailInc = g->TrailInc;
        s.OrderConfirm = g->OrderConfirm;
        s.QtyIsClose = g->QtyIsClose;
        s.TakeJoin = g->TakeJoin;
        s.FlatPrice = g->FlatPrice;
        s.GeneralPriceDef = g->PriceDef;
        s.BuyPrice = g->BuyPrice;
        s.SellPrice = g->SellPrice;
        s.BuyPricePre = g->BuyPricePre;
        s.SellPricePre = g->SellPricePre;
        s.BuyInc = g->BuyInc;
        s.SellInc = g->SellInc;
        s.BuyIncPre = g->BuyIncPre;
        s.SellIncPre = g->SellIncPre;
        s.BuyStp = g->BuyStp;
        s.SellStp = g->SellStp;
        s.BuyStpPre = g->BuyStpPre;
        s.SellStpPre = g->SellStpPre;
        s.OptionPriceDef = g->OoePriceDef;
        s.OptBuyPrice = g->OoeBuyPrice;
        s.OptSellPrice = g->OoeSellPrice;
        s.OptBuyInc = g->OoeBuyInc;
        s.OptSellInc = g->OoeSellInc;
        s.OptBuyStp = g->OoeBuyStp;
        s.OptSellStp = g->OoeSellStp;
        s.Covered = g->Covered;
        s.OptionDefQty = g->OoeDefQty;
        s.FutureDefQty = g->FoeDefQty;
        s.LevelOne = g->HotKeysLevelOne;
        s.OeWnd = g->OeWnd;
    }
    // The prepared-order list takes several rows' orders when the "ListOE" switch offers it.
    s.LoeAvailable = global.m_CmdInfo.m_bListOE;
    s.StationType = global.m_cStationType;
    tvl::positions::StationGrants grants;
    const CStationCfg& st = global.m_StationCfg;
    for (std::size_t i = 0; i < grants.features.size(); ++i)
        grants.features[i] = st.Features[i];
    for (std::size_t i = 0; i < grants.permissions.size(); ++i)
        grants.permissions[i] = st.QuoteEntitlement[i];
    grants.optionsEnabled = global.IsOptionsEnabled();
    grants.algoHotkeys = global.IsAlgoHotkeysEnabled();
    grants.accountMaint = global.m_bAllowAcctMaint;
    tvl::positions::ApplyStationGrants(s, grants);
    return s;
}

// The order-entry price defaults as the cache's closing rule reads them.
CBaseCache::ClosePriceDefaults ClosePriceDefaultsOf(const PosOrderSettings& s)
{
    CBaseCache::ClosePriceDefaults d;
    d.GeneralOn = s.GeneralPriceDef;
    d.OptionOn = s.OptionPriceDef;
    d.Buy = {s.BuyStp, s.BuyInc, s.BuyPrice};
    d.Sell = {s.SellStp, s.SellInc, s.SellPrice};
    d.BuyPre = {s.BuyStpPre, s.BuyIncPre, s.BuyPricePre};
    d.SellPre = {s.SellStpPre, s.SellIncPre, s.SellPricePre};
    d.OptBuy = {s.OptBuyStp, s.OptBuyInc, s.OptBuyPrice};
    d.OptSell = {s.OptSellStp, s.OptSellInc, s.OptSellPrice};
    return d;
}

class CPositionServices final : public QObject, public tvl::positions::IPosShell, public tvl::positions::IPosOrderGate {
public:
    CPositionServices(CGlobal& global, CBaseCache& cache)
        : m_Global(global), m_Data(cache), m_Settings(OrderSettingsOf(global)), m_CacheHost(global)
    {
    }
    const tvl::cache::ICacheHost& CacheHost() const { return m_CacheHost; }
    void SetFrame(CBaseFrame* frame)
    {
        m_pFrame = frame;
        setParent(frame);
    }
    tvl::positions::IPositionData& Data() { return m_Data; }

    // The window's accounts under the position message type.
    void RegisterPositions(const std::vector<std::string>& accounts, bool reg)
    {
        if (m_pFrame)
            for (const std::string& a : accounts)
                RegisterKey(m_Global, *m_pFrame, a, static_cast<int>(MsgTypes::PositionMsg), reg);
    }
    void RequestQuote(const std::string& symbol, bool reg)
    {
        if (m_pFrame)
            SubscribeQuote(m_Global, *m_pFrame, symbol, reg);
    }

    // ---- IPosOrderGate: the checks alone, or the checks and the send ----
    bool SendOrder(COrderMsg& order, const CQuoteInfo* quote, bool send) override
    {
        if (send)
            return !m_Global.SendOrder(order, m_pFrame, const_cast<CQuoteInfo*>(quote), 0).empty();
        COrderSender* sender = m_Global.OrderSender();
        return sender && !sender->SubmitOrder(order, nullptr, m_pFrame, false, quote).empty();
    }

    // ---- IPosShell ----
    std::string ResString(int id) const override { return ::LoadResString(static_cast<unsigned>(id)); }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    void Warn(const std::string& text, int captionId) override
    {
        XMessageBox(m_pFrame, text, Caption(captionId), MB_OK | MB_ICONWARNING);
    }
    void WarnCaption(const std::string& text, const std::string& caption) override
    {
        XMessageBox(m_pFrame, text, caption, MB_OK | MB_ICONWARNING);
    }
    void ErrorBox(const std::string& text, int captionId) override
    {
        XMessageBox(m_pFrame, text, Caption(captionId), MB_OK | MB_ICONERROR);
    }
    bool AskYesNo(const std::string& text, int captionId) override
    {
        return XMessageBox(m_pFrame, text, Caption(captionId), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
    bool AskYesNoCaptioned(const std::string& text, const std::string& caption) override
    {
        return XMessageBox(m_pFrame, text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    }
    // The description names an option's contract beside its symbol.
    bool ConfirmOrder(COrderMsg& order, const std::string& description) override
    {
        return RunOrderConfirm(m_Global, order, m_pFrame, description);
    }
    // Read afresh at every use, so an open window follows the settings sheet's OK. Equal texts are
    // assigned in place, so a reference taken by an earlier call stays good.
    const PosOrderSettings& OrderSettings() const override
    {
        m_Settings = OrderSettingsOf(m_Global);
        return m_Settings;
    }
    bool IsKnownAccount(const std::string& acct) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache && cache->IsKnownAccount(acct) != nullptr;
    }
    std::string DestDefaultAccount(const std::string& dest, char instrument) override
    {
        const CPropDestItemEx* d = m_Global.FindDestination(dest, instrument);
        return d && d->DefAcct != "*" ? d->DefAcct : std::string();
    }
    std::string DestDefaultTif(const std::string& dest, char instrument) override
    {
        const std::string tif = m_Global.GetDestinationDefaultTif(dest, instrument);
        return tif.empty() ? "DAY" : tif;
    }
    std::string DefaultDest(char instrument) override
    {
        const CListExchInfo* info = m_Global.FindListExchInfo("*", instrument);
        return info ? info->Dest : std::string();
    }
    std::string ListingExchangeDest(const CQuoteInfo& quote, char instrument) override
    {
        const std::string exchange = m_Global.GetListingExchange(&quote, false);
        const CListExchInfo* info = exchange.empty() ? nullptr : m_Global.FindListExchInfo(exchange, instrument);
        return info != nullptr && !info->Dest.empty() ? info->Dest : DefaultDest(instrument);
    }
    int SymbolDefaultQty(const std::string& sym) override { return m_Global.GetQuoteDefaultQty(sym); }
    int SymbolLotSize(const std::string& sym) override { return m_Global.GetBoardLot(sym); }
    // The order gate's price rule: the type label makes a stop (7) of the price, a stop limit (8)
    // with the second price as its limit, or a trailing stop (flag 0x20000) trailing by it.
    void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& typeText, double second,
                        const CQuoteInfo* quote) override
    {
        tvl::shell::hosts::CGlobalGateHost gate(m_Global);
        tvl::ordersend::ApplyPriceType(gate, order, LabelOf(Trimmed(priceText), {2879, 3063, 3064, 2880, 3065, 2817}),
                                       LabelOf(Trimmed(typeText), {2824, 2823, 2713, 2712, 2714, 3064}), second, quote);
    }
    double PriceTextValue(const std::string& text, double offset, const CQuoteInfo* quote) override
    {
        return m_Global.ParsePriceText(text, offset, quote);
    }
    // The listing exchange's destination for the symbol's quote; none without a quote or a route of
    // its own exchange (the instrument's default destination follows).
    std::string SymbolDest(const std::string& sym) override
    {
        const CQuoteInfo* q = QuoteOf(sym);
        if (q == nullptr)
            return {};
        const std::string exch = m_Global.GetListingExchange(q, false);
        const CListExchInfo* info = exch.empty() ? nullptr : m_Global.FindListExchInfo(exch, q->Instrument);
        return info && info->Dest != "*" ? info->Dest : std::string();
    }
    // by design: the station keeps no account per symbol (the Level 1 host answers none as well);
    // the position rule and the destination's account follow.
    std::string SymbolAccount(const std::string&) override { return {}; }
    // The first account the cache lists for the instrument, as an order window opened on the symbol
    // shows it.
    std::string InstrumentAccount(const std::string&, char instrument) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty() && (item->Instrument == instrument || item->Instrument == 0))
                    return item->Acct;
        return {};
    }
    AccountOrder DefaultAccountOrder() const override { return m_AccountOrder; }
    void SetAccountOrder(AccountOrder order) { m_AccountOrder = order; }
    // [OES-General] AcctByPos: 0 the account that traded the symbol most, 1 the one holding its
    // largest opening position; the cache's main account by that rule.
    std::string PositionAccount(const std::string& sym) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const int byPos = OrderSettings().AcctByPos;
        if (!cache || sym.empty() || (byPos != 0 && byPos != 1))
            return {};
        return cache->GetMainAccount(sym, byPos == 1);
    }
    std::string DefaultCurrency(const std::string& dest, char instrument) override
    {
        return m_Global.GetOrderCurrency(dest, instrument, nullptr);
    }
    // The cache's per-symbol quantity: the last quantity ordered in the symbol.
    int SymbolTableQty(const std::string& sym) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const auto* info = cache ? cache->m_mapSymInfo.Find(sym) : nullptr;
        return info && *info && (*info)->LastQty > 0 ? (*info)->LastQty : 0;
    }
    // The commission schedule of the account record; none for an unknown account.
    std::string CommissionName(const std::string& acct) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* item = cache && !acct.empty() ? cache->IsKnownAccount(acct) : nullptr;
        return item ? item->CommName : std::string();
    }
    void OpenLevelOne(const std::string& sym, const std::string& side, const std::string& acct, int qty,
                      const CQuoteInfo*) override
    {
        m_Global.Windows().Opener().OpenLevelOne(false, sym, side, qty, 0, acct, 0, 0, 0, 0, false, "", "", nullptr, 0,
                                                 1, "", false);
    }
    // A failed equity hotkey order completed in a Level 1 window.
    void HandOrderToLevelOne(const COrderMsg& order, int repeat) override { OpenLevelOneForOrder(m_Global, order, repeat); }
    int PositionQty(const std::string& sym, const std::string& acct, char instrument) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        return cache ? cache->GetPositionQty(sym, acct, instrument, false) : 0;
    }
    void OpenTas(const std::string& sym) override { m_Global.Windows().Opener().OpenTas(false, sym); }
    void StartChart(const std::string& sym) override { m_Global.Peers().StartChart(false, sym); }
    void OpenStockChart(const std::string& sym) override { m_Global.Windows().Opener().OpenStockChart(false, sym); }
    void OpenLevelTwo(const std::string& sym) override
    {
        m_Global.Windows().Opener().OpenLevelTwo(false, sym, "", nullptr, 0, "", "", "");
    }
    void OpenOptionsOe(const std::string& sym, const std::string& side, const std::string& acct, int qty) override
    {
        // The position names the series by its root: the window takes it with its option class.
        const std::string series = sym.empty() ? sym : m_Global.JoinSymbol(sym, 'O', false);
        m_Global.Windows().Opener().OpenOptionsOe(false, series, side, 0, 0.0, 0, acct, qty, nullptr, 0, "", "", "", "");
    }
    void OpenDome(const std::string& sym, const std::string& side, const std::string& acct, int qty) override
    {
        m_Global.Windows().Opener().OpenDome(sym, side, acct, qty);
    }
    // Several rows at once: one prepared-order list with the action's side and their symbols, its
    // corner where the first selected row stands on the screen (not left of or above it).
    void OpenLoe(const std::string& action, const std::vector<std::string>& symbols) override
    {
        int x = -1, y = -1;
        if (auto* ps = dynamic_cast<tvl::positions::CPositionSummaryFrame*>(m_pFrame); ps && ps->View()) {
            QTableView* view = ps->View();
            int first = -1;
            if (view->selectionModel())
                for (const QModelIndex& i : view->selectionModel()->selectedIndexes())
                    if (first < 0 || i.row() < first)
                        first = i.row();
            if (first >= 0) {
                const QRect r = view->visualRect(view->model()->index(first, 0));
                const QPoint at = view->viewport()->mapToGlobal(QPoint(0, r.top()));
                x = std::max(0, at.x());
                y = std::max(0, at.y());
            }
        }
        m_Global.Windows().Opener().OpenLoe(action, 0, x, y, symbols);
    }
    // The row's trades: its symbol, account and class become the new monitor's start filter.
    void OpenSingleMonitor(const std::string& sym, const std::string& acct, char instrument) override
    {
        m_Global.Windows().Opener().OpenSingleMonitor("SingleMonitor-0", sym, 0, instrument, acct);
    }
    bool IsWindowKindBuilt(int kind) const override { return tvl::windows::FindWindowFactory(kind) != nullptr; }
    void CancelOrders(const std::string& acct, char instrument, const std::string& sym, int category) override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelOrders(sym, category, acct, instrument, nullptr, nullptr);
    }
    // The cache picks the positions and builds one closing order each; they go out through this
    // window's order gate, so every pre-send check and confirmation applies.
    void ClosePositions(const CloseRequest& request) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        if (!cache)
            return;
        CBaseCache::ClosePositionRequest r;
        r.Instrument = request.instrument;
        r.PutCall = request.putCall;
        r.Percent = request.percent;
        r.MarketOnClose = request.marketOnClose;
        r.UsePriceDefaults = request.priced;
        r.PriceDefaults = ClosePriceDefaultsOf(OrderSettings());
        r.Sym = request.sym;
        r.Acct = request.acct;
        r.Dest = request.dest;
        r.Tif = request.tif;
        struct Gate final : CBaseCache::IClosingGate {
            explicit Gate(CPositionServices& s) : services(s) {}
            void ApplyPriceType(COrderMsg& order, const std::string& label, double inc, const std::string& typeText,
                                const CQuoteInfo* quote) override
            {
                services.ApplyPriceType(order, PriceAndIncToStr(label, inc), typeText, 0.0, quote);
            }
            bool Send(COrderMsg& order, const CQuoteInfo* quote) override { return services.SendOrder(order, quote, true); }
            CPositionServices& services;
        } gate(*this);
        cache->ClosePositions(r, request.kind, gate);
    }
    // The settings store's multi-destination list named by the destination: equity lists for 'E',
    // option lists for 'O'.
    std::vector<std::string> DestinationList(const std::string& dest, char instrument) override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        if (!g || (instrument != 'E' && instrument != 'O'))
            return {};
        const auto* list = (instrument == 'E' ? g->m_mapMultiLists : g->m_mapOptMultiLists).Find(dest);
        return list ? *list : std::vector<std::string>{};
    }
    // Links: the symbol to the window's link group, or to every window; other actions go to the
    // application's global hotkey actions.
    void LinkSymbol(const std::string& sym, const std::string& underlying, int group) override
    {
        if (m_pFrame)
            m_Global.Frames().BroadcastLinkedSymbol(sym, underlying, group, nullptr, m_pFrame, 0, 0.0, 0);
    }
    void NotifyAllWindows(const std::string& sym) override
    {
        if (m_pFrame)
            m_Global.Frames().NotifyLinkGroup(nullptr, m_pFrame, sym);
    }
    void DoGlobalAction(const CHotKeyRow& row) override { m_Global.DoGlobalAction(row, m_pFrame); }
    bool SendToServer(CBaseMsg& msg) override
    {
        if (m_pFrame)
            msg.SourceThreadId = static_cast<int>(m_pFrame->GetIdentity());
        return m_Global.SendToServer(msg);
    }

private:
    const CQuoteInfo* QuoteOf(const std::string& sym) const
    {
        CBaseCache* cache = m_Global.ClientCache();
        auto* q = cache && !sym.empty() ? cache->m_mapQuotes.Find(sym) : nullptr;
        return q != nullptr ? q->get() : nullptr;
    }
    std::string Caption(int captionId) const
    {
        return captionId > 0 ? ::LoadResString(static_cast<unsigned>(captionId)) : m_Global.m_strAppTitle;
    }

    CGlobal& m_Global;
    tvl::positions::CCachePositionData m_Data;
    mutable PosOrderSettings m_Settings;
    // The position window's own order; a quote list's services are told theirs.
    AccountOrder m_AccountOrder = AccountOrder::SymbolFirst;
    CBaseFrame* m_pFrame = nullptr;
    tvl::shell::hosts::CGlobalCacheHost m_CacheHost; // the column filter's date and time texts
};

// The options risk window's reach into the program: the cache's groups and quotes, the hedge
// through the cache (whose orders pass the order gate), and the filter's texts.
class CRiskServices final : public QObject {
public:
    explicit CRiskServices(CGlobal& global) : m_CacheHost(global) {}
    tvl::shell::hosts::CGlobalCacheHost m_CacheHost;
};

} // namespace

// The station's hotkey row of a command, copied: the order rules may adjust the row they run
// (repeat count, currency).
std::function<CHotKeyRow*(unsigned)> HotkeyFinder(CHotKeyFilter::TableSource tables)
{
    auto pressed = std::make_shared<CHotKeyRow>();
    return [tables, pressed](unsigned command) -> CHotKeyRow* {
        const CHotKeyTable* table = tables();
        const CHotKeyRow* row = table != nullptr ? table->FindByCommand(command) : nullptr;
        if (row == nullptr)
            return nullptr;
        *pressed = *row;
        return pressed.get();
    };
}

// The accelerators of both command ranges of the table in force at key time, turned into the
// window's hotkey commands.
void FilterHotkeys(CBaseFrame* window, CHotKeyFilter::TableSource tables, std::function<void(unsigned, bool)> run)
{
    new CHotKeyFilter(window, tables, [tables, run = std::move(run)](unsigned id) { // a child of the window
        const CHotKeyTable* table = tables();
        if (table == nullptr)
            return;
        if (id >= table->Range2Low() && id <= table->Range2High())
            run(id, true);
        else if (id >= table->Range1Low() && id <= table->Range1High())
            run(id, false);
    });
}

HotkeyOrderServices CreateHotkeyOrderServices(CGlobal& global, CBaseFrame& window, AccountOrder accounts)
{
    CBaseCache* cache = global.ClientCache();
    if (!cache)
        return {};
    auto* services = new CPositionServices(global, *cache);
    services->SetAccountOrder(accounts);
    services->SetFrame(&window); // a child of the window from here
    return {services, services};
}

CBaseFrame* CreateLivePositionSummary(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    CBaseCache* cache = global.ClientCache();
    if (!cache)
        return nullptr;
    auto services = std::make_unique<CPositionServices>(global, *cache);
    CPositionServices* s = services.get();
    tvl::positions::PsFrameServices ps;
    ps.data = &s->Data();
    ps.shell = s;
    ps.gate = s;
    ps.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    ps.globalFile = ".\\$TvlGlobal.ini";
    ps.instance = args.SectionNumber; // 0 names the defaults section, as for every kind
    ps.managerMode = global.IsManagerMode();
    if (const CGlobalSettings* g = global.GlobalSettings()) {
        ps.clickDrag = g->ClickDrag;
        ps.priceDecimals = g->Precision;
        ps.averageDecimals = g->AvgPricePrec;
        ps.tickArrow = g->ShowLastTick;
    }
    ps.listOE = global.m_CmdInfo.m_bListOE;
    ps.otherWindowOpen = global.CountOpenWindows(tvl::positions::CPositionSummaryFrame::kWindowKind) > 0;
    // The session's allocation choices go to the global file with every save of the window.
    ps.allocationValues = [&global] {
        tvl::positions::PsAllocationValues a;
        if (const CGlobalSettings* g = global.GlobalSettings()) {
            a.OldClear = g->AllocOldClear;
            a.EnforceTotalQty = g->AllocEnforceTotalQty;
            a.NewClear = g->AllocNewClear;
            a.NonClear = g->AllocNonClear;
            a.AutoBuyToCvr = g->AllocAutoBuyToCvr;
            a.Template = g->AllocTemplate;
        }
        return a;
    };
    ps.registerPositions = [s](std::uint32_t, const std::vector<std::string>& accounts, bool reg) {
        s->RegisterPositions(accounts, reg);
    };
    ps.requestQuote = [s](std::uint32_t, const std::string& symbol, char, bool reg) { s->RequestQuote(symbol, reg); };
    ps.filterHost = &s->CacheHost();
    ps.mainCommand = [&global](unsigned id) { global.Windows().PostMainCommand(static_cast<int>(id)); };
    // The opener's lists (the options risk window's positions command hands its row's account and
    // underlying): copied, they live as long as the opener's call.
    if (args.Record != nullptr)
        ps.start = *static_cast<const tvl::positions::PsStartLists*>(args.Record);
    // The station's hotkeys: order hotkeys send for the selected row, action hotkeys act on the window.
    // Asked at each key: hotkeys switched on or edited while the window is open reach it.
    const CHotKeyFilter::TableSource table = [&global] { return tvl::shell::hosts::EnabledHotKeys(global); };
    ps.findHotkey = HotkeyFinder(table);
    CBaseFrame* frame = tvl::positions::CreatePositionSummaryFrame(ps, nullptr);
    if (!frame)
        return nullptr;
    auto* summary = static_cast<tvl::positions::CPositionSummaryFrame*>(frame);
    FilterHotkeys(frame, table, [summary](unsigned id, bool second) { summary->OnHotkeyCommand(id, second); });
    s->SetFrame(frame);
    services.release(); // owned by the window from here
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

CBaseFrame* CreateLiveOptionsRisk(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    CBaseCache* cache = global.ClientCache();
    if (!cache)
        return nullptr;
    auto services = std::make_unique<CRiskServices>(global);
    CRiskServices* s = services.get();
    // Hotkey orders take the position window's shell and order gate.
    auto orders = std::make_unique<CPositionServices>(global, *cache);
    auto frame = std::make_shared<CBaseFrame*>(nullptr);
    tvl::positions::OrFrameServices os;
    os.groups = [cache] {
        std::vector<std::pair<std::string, CItemInfo*>> groups;
        for (auto& [key, group] : cache->m_mapHedgeItemInfo)
            groups.emplace_back(key, group.get());
        return groups;
    };
    os.findQuote = [cache](const std::string& underlying) -> std::optional<tvl::positions::RiskQuote> {
        auto* q = cache->m_mapQuotes.Find(underlying);
        if (q == nullptr || !*q)
            return std::nullopt;
        tvl::positions::RiskQuote r;
        r.hasLastSale = (*q)->LastPrice > 0;
        r.last = (*q)->LastPrice;
        r.netChange = (*q)->NetChange;
        r.volatility = (*q)->ServerVolatility();
        r.lastTick = (*q)->LastTick;
        r.priceDisplay = (*q)->PriceDisplay;
        return r;
    };
    // The group is re-totalled from its positions' current values and its hedge forced: no full
    // pass, which would add the positions to the per-symbol totals again and run the account's
    // risk rules over one underlying's share of it.
    os.hedgeNow = [cache, s](CItemInfo& group) { group.Recalculate(*cache, s->m_CacheHost, false, false, true); };
    os.broadcast = [&global, frame] { global.Frames().BroadcastOptionsRiskViewChanged(*frame); };
    os.accounts = [cache] { return tvl::positions::CCachePositionData(*cache).AccountNames(); };
    os.registerPositions = [&global, frame](const std::vector<std::string>& accounts, bool reg) {
        if (*frame)
            for (const std::string& a : accounts)
                RegisterKey(global, **frame, a, static_cast<int>(MsgTypes::PositionMsg), reg);
    };
    os.openPositions = [&global](const std::string& acct, const std::string& underlying) {
        tvl::positions::PsStartLists lists;
        lists.accounts = {acct};
        lists.underlyings = {underlying};
        global.Windows().Opener().OpenPositionSummary(&lists, 0, nullptr);
    };
    os.traderId = [&global] { return global.m_strTraderId; };
    os.warn = [frame](const std::string& text, const std::string& caption) {
        XMessageBox(*frame, text, caption, MB_OK | MB_ICONWARNING);
    };
    os.mainCommand = [&global](unsigned id) { global.Windows().PostMainCommand(static_cast<int>(id)); };
    os.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    os.instance = args.SectionNumber;
    os.managerMode = global.IsManagerMode();
    os.otherWindowOpen = global.CountOpenWindows(tvl::positions::COptionsRiskFrame::kWindowKind) > 0;
    if (const CGlobalSettings* g = global.GlobalSettings()) {
        os.clickDrag = g->ClickDrag;
        os.priceDecimals = g->Precision;
        os.tickArrow = g->ShowLastTick;
    }
    os.hedgePermitted = (static_cast<std::uint32_t>(global.m_StationCfg.Features[0]) & (1u << 23)) != 0;
    os.account = args.Symbol;
    os.filterHost = &s->m_CacheHost;
    os.shell = orders.get();
    os.gate = orders.get();
    os.findQuoteRecord = [cache](const std::string& underlying) -> CQuoteInfo* {
        auto* q = cache->m_mapQuotes.Find(underlying);
        return q != nullptr && *q ? q->get() : nullptr;
    };
    const CHotKeyFilter::TableSource table = [&global] { return tvl::shell::hosts::EnabledHotKeys(global); };
    os.findHotkey = HotkeyFinder(table);
    CBaseFrame* made = tvl::positions::CreateOptionsRiskFrame(os, nullptr);
    if (!made)
        return nullptr;
    *frame = made;
    services.release()->setParent(made); // owned by the window from here
    orders.release()->SetFrame(made);
    auto* risk = static_cast<tvl::positions::COptionsRiskFrame*>(made);
    FilterHotkeys(made, table, [risk](unsigned id, bool second) { risk->OnHotkeyCommand(id, second); });
    made->setAttribute(Qt::WA_DeleteOnClose);
    return made;
}

} // namespace tvl::windowhosts
