// The order services of the Level 1 style windows over the global object: the order gate, the
// order context and the send host that the Level 1 and mini order entry windows share.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include <algorithm>

#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/ordersend/OneSendExtras.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelOneKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderConfirm.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/format/NumberFormat.h"
#include "msg/account/AcctItem.h"

#include <utility>
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationItem.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include <cstdio>
#include <cstdlib>
#include <set>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tvl::windowhosts {

inline std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// [OES-General], [OES-Misc] and [OES-LevelOne] as the window's order defaults.
inline CL1OrderOptions GlobalOrderOptions(const CGlobalSettings& g)
{
    CL1OrderOptions o;
    o.QtyToOpen = g.QtyToOpen;
    o.QtyToClose = g.QtyToClose;
    o.QtyToInc = g.QtyToInc;
    o.QtyIsClose = g.QtyIsClose;
    o.RoundUp = g.RoundUp;
    o.QtyPerSym = g.QtyPerSym;
    o.AcctByPos = g.AcctByPos;
    o.FlatPrice = g.FlatPrice;
    o.BuyPrice = g.BuyPrice;
    o.SellPrice = g.SellPrice;
    o.BuyInc = g.BuyInc;
    o.SellInc = g.SellInc;
    o.BuyStp = g.BuyStp;
    o.SellStp = g.SellStp;
    o.PriceAsNum = g.PriceAsNum;
    o.PriceDef = g.PriceDef;
    o.BuyPricePre = g.BuyPricePre;
    o.SellPricePre = g.SellPricePre;
    o.BuyIncPre = g.BuyIncPre;
    o.SellIncPre = g.SellIncPre;
    o.BuyStpPre = g.BuyStpPre;
    o.SellStpPre = g.SellStpPre;
    o.AfterAction = g.L1AfterAction;
    o.AfterFocus = g.L1AfterFocus;
    o.PosChg = g.L1PosChg;
    o.SymAcctChg = g.L1SymAcctChg;
    return o;
}

// Everything the window asks of the application, answered from the global object of the moment.
class CLevelOneServices : public std::enable_shared_from_this<CLevelOneServices>,
                                public IOrderGate, public IL1OrderContext, public IL1SendHost {
public:
    explicit CLevelOneServices(CGlobal& global) : m_Global(global), m_Keys(global) {}
    void SetFrame(CBaseFrame* frame)
    {
        m_pFrame = frame;
        m_Keys.SetFrame(frame);
    }
    CLevelOneKeyHost& Keys() { return m_Keys; }
    // The window's section number and whether another Level 1 stood open, as the opener gave them.
    int windowNumber = 0;
    bool noOtherWindow = true;

    CL1FrameServices Make()
    {
        CL1FrameServices s;
        s.Gate = this;
        s.Context = this;
        s.App = this;
        // The window unsubscribes while it is destroyed: the call keeps these services alive.
        s.RequestQuote = [self = shared_from_this()](const std::string& symbol, bool subscribe) {
            if (self->m_pFrame)
                SubscribeQuote(self->m_Global, *self->m_pFrame, symbol, subscribe);
        };
        s.RequestStationList = [self = shared_from_this()](const std::string& acct) {
            return self->RequestStationList(acct);
        };
        s.SendBorrowRequest = [self = shared_from_this()](const std::string& text, const std::string& acct) {
            return self->SendBorrowRequest(text, acct);
        };
        s.DestinationNames = [self = shared_from_this()] { return self->DestinationNames(); };
        s.DestinationsFor = [self = shared_from_this()](const std::string& symbol) {
            return self->DestinationNames(symbol);
        };
        s.ReadStation = [self = shared_from_this()](CL1FrameServices& into) { self->ReadStation(into); };
        s.FindMarketRecord = [self = shared_from_this()](const std::string& key) -> const CMdxInfo* {
            CBaseCache* cache = self->m_Global.ClientCache();
            return cache ? cache->FindMdxInfo(key) : nullptr;
        };
        s.PositionOf = [self = shared_from_this()](const std::string& root, const std::string& acct, char instrument) {
            CBaseCache* cache = self->m_Global.ClientCache();
            const CPositionItemEx* p = cache && !root.empty() && !acct.empty() ? cache->FindPosition(root, acct, instrument) : nullptr;
            return tvl::cache::NetPosition(p);
        };
        s.PriceTextToNumber = [self = shared_from_this()](const std::string& text, const CQuoteInfo* quote) {
            std::string base = text;
            double offset = 0.0;
            if (text.find('(') != std::string::npos)
                ParsePriceStr(text, base, offset);
            return self->m_Global.ParsePriceText(base, offset, quote);
        };
        s.FindEquityOrder = [self = shared_from_this()](int recordId) -> const COrderUpdateItem* {
            CBaseCache* cache = self->m_Global.ClientCache();
            tvl::cache::OrderMap* orders = cache && recordId > 0 ? cache->GetOrderMap('E') : nullptr;
            auto* found = orders ? orders->Find(std::to_string(recordId)) : nullptr;
            return found && *found ? found->get() : nullptr;
        };
        s.ManagerMode = [self = shared_from_this()] { return self->m_Global.IsManagerMode(); };
        s.QuotePermitted = [self = shared_from_this()](int bit) {
            bool allowed = false, display = false;
            self->m_Global.m_StationCfg.IsPermitted(bit, allowed, display);
            return allowed;
        };
        // The enabled TIF texts of the settings store, read each time the list is filled.
        s.EnabledTifs = [self = shared_from_this()] {
            const CGlobalSettings* g = self->m_Global.GlobalSettings();
            return g ? std::vector<std::string>(g->m_lstTifs.begin(), g->m_lstTifs.end()) : std::vector<std::string>{};
        };
        s.EnabledStopTypes = [self = shared_from_this()] {
            const CGlobalSettings* g = self->m_Global.GlobalSettings();
            return g ? std::vector<std::string>(g->m_lstPriceTypes.begin(), g->m_lstPriceTypes.end())
                     : std::vector<std::string>{};
        };
        s.AccountNames = [self = shared_from_this()] {
            std::vector<std::string> names;
            if (CBaseCache* cache = self->m_Global.ClientCache())
                for (const auto& [key, item] : cache->m_mapAccounts)
                    if (item && !item->Acct.empty())
                        names.push_back(item->Acct);
            return names;
        };
        s.CommissionNames = [self = shared_from_this()] {
            std::vector<std::string> names;
            if (CBaseCache* cache = self->m_Global.ClientCache())
                for (const auto& [name, item] : cache->m_mapCommItems)
                    if (item)
                        names.push_back(name);
            return names;
        };
        s.IsJapanSymbol = [self = shared_from_this()](const std::string& symbol) {
            return self->m_Global.IsJapanSymbol(symbol, false);
        };
        s.EnabledPrices = [self = shared_from_this()] {
            const CGlobalSettings* g = self->m_Global.GlobalSettings();
            return g ? std::vector<std::string>(g->m_lstPrices.begin(), g->m_lstPrices.end()) : std::vector<std::string>{};
        };
        s.TabOrder = [self = shared_from_this()] {
            std::vector<std::array<int, 2>> table;
            if (const CGlobalSettings* g = self->m_Global.GlobalSettings())
                for (const auto& pair : g->m_aLevelOneTabOrder)
                    table.push_back({pair[0], pair[1]});
            return table;
        };
        s.SettingsFile = m_Global.Windows().Layouts().m_strSettingsFile;
        s.WindowNumber = windowNumber;
        s.NoOtherWindow = noOtherWindow;
        // "Exit Application" of the window menu: the main window's exit command, with its questions.
        s.ExitApplication = [self = shared_from_this()] { self->m_Global.Windows().PostMainCommand(57665); };
        s.OpenMail = [self = shared_from_this()] { self->m_Global.Windows().PostMainCommand(32782); };
        // The application's one hotkey table: the settings sheet's OK rebuilds it in place.
        s.HotKeys = &m_Global.HotKeyTable();
        s.Keys = &m_Keys;
        s.SymbolPriceStep = [self = shared_from_this()](const std::string& symbol, double def) {
            return self->m_Global.GetTickSize(symbol, def);
        };
        s.SymAutoComplete = [self = shared_from_this()] {
            const CGlobalSettings* g = self->m_Global.GlobalSettings();
            return g == nullptr || g->SymAutoComplete;
        };
        TakeGlobals(s);
        // A settings change brings the store's values of the moment into the open window.
        s.ReadGlobals = [self = shared_from_this()](CL1FrameServices& into) { self->TakeGlobals(into); };
        return s;
    }

    // The store's order-entry defaults, steps, title switches, quote format and key switches.
    void TakeGlobals(CL1FrameServices& s) const
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        if (g == nullptr)
            return;
        s.Steps = {g->PriceInc, g->PriceIncLR, g->PriceIncShift, g->PriceIncLRShift, g->QtyInc};
        s.GlobalDefaults = GlobalOrderOptions(*g);
        s.AcctInTitle = g->AcctInTitle;
        s.SymOnLeft = g->SymOnLeft;
        s.QuoteFormat.Precision = g->Precision;
        s.QuoteFormat.MinPrecision = g->MinPrecision;
        s.QuoteFormat.SizeHundreds = g->SizeHundreds;
        s.QuoteFormat.ShowLastTick = g->ShowLastTick;
        s.KeyOptions = LevelOneKeyOptions(*g);
    }

    // The station's values the window's lists follow, as they stand now: the market code (the
    // station's mode character while its mode flag is on), the good-till-date bit (RegionFlags
    // 0x8: the GTD time in force and the closing price keywords) and the login's second stop-type
    // switch, which it keeps among the special values.
    void ReadStation(CL1FrameServices& into) const
    {
        into.MarketCode = m_Global.GetLiteMode();
        into.GtdTifOffered = (m_Global.m_StationCfg.RegionFlags & 0x8u) != 0;
        into.ServerStopType = GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini") != 0;
    }

    // The equity destinations of the server's list that the trader keeps in use, of the symbol's
    // market when the multi-market entitlement gives the symbol one (none given or 255: every
    // market); then, with the station's extra-destination bit (Features 0x1), the equity
    // multi-destination lists as "[name]"; then "SWIPE" with the swipe entitlement (Features 0x20000).
    std::vector<std::string> DestinationNames(const std::string& symbol = std::string()) const
    {
        const int market = symbol.empty() ? 255 : m_Global.MarketOfSymbol(symbol);
        std::vector<std::string> names;
        auto add = [&names](const std::string& name) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        };
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'E' && d->Dest != "*" && d->Type != 'A' && d->Switch4 &&
                    (market < 0 || market == 255 || d->Region == market))
                    add(d->Dest);
        const unsigned features = m_Global.m_StationCfg.Features[0];
        if (const CGlobalSettings* g = m_Global.GlobalSettings(); g && (features & 0x1))
            for (const std::string& list : CGlobalTexts::MultiListEntries(*g, 'E'))
                add(list);
        if (features & 0x20000)
            add("SWIPE");
        return names;
    }

    // The window takes the order, trade, log and position messages of every cached account, and
    // the alerts.
    void RegisterAccounts()
    {
        if (!m_pFrame)
            return;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item)
                    RegisterAccount(item->Acct);
        RegisterKey(m_Global, *m_pFrame, "-ALERT-", static_cast<int>(MsgTypes::Alert2Msg), true);
    }

    // The trader's station configuration reaches the window: the entitlements its lists and boxes follow.
    void RegisterStationConfig()
    {
        if (m_pFrame)
            RegisterKey(m_Global, *m_pFrame, m_Global.m_strTraderId, static_cast<int>(MsgTypes::StationConfigMsg), true);
    }

    // An account the trader works in joins the registrations (a typed one the cache may not know).
    void RegisterAccount(const std::string& acct)
    {
        if (!m_pFrame || acct.empty() || !m_Registered.insert(acct).second)
            return;
        for (MsgTypes type : {MsgTypes::LogMsg, MsgTypes::PositionMsg, MsgTypes::OrderUpdateMsg, MsgTypes::TradeUpdateMsg})
            RegisterKey(m_Global, *m_pFrame, acct, static_cast<int>(type), true);
    }

    // The extended form's station list for an account: the cache's list when it holds one (handed to
    // the window at once), else a request on the order connection whose reply comes back to the
    // window. The station type of the logged-in trader says which stations the server lists.
    bool RequestStationList(const std::string& acct)
    {
        auto* l1 = dynamic_cast<CLevelOneFrame*>(m_pFrame);
        if (!l1 || acct.empty())
            return false;
        if (CBaseCache* cache = m_Global.ClientCache())
            if (const auto* known = cache->m_mapAcctStations.Find(acct)) {
                l1->OnStationListReply(acct, *known);
                return true;
            }
        if (!m_Global.GetOrderSocket())
            return false;
        CStationListRqstMsg rqst;
        rqst.Acct = acct;
        switch (m_Global.m_cStationType) {
        case 'M': rqst.Trader = true, rqst.Manager = true, rqst.SuperManager = false; break;
        case 'S': rqst.Trader = rqst.Manager = rqst.SuperManager = true; break;
        case 'T': rqst.Trader = true, rqst.Manager = false, rqst.SuperManager = false; break;
        default: break;
        }
        rqst.FullRecord = false;
        rqst.Compressed = false;
        rqst.SourceThreadId = static_cast<int>(m_pFrame->GetIdentity());
        return m_Global.SendToServer(rqst);
    }

    // The borrow-status request on the order connection; its reply comes back to the window.
    bool SendBorrowRequest(const std::string& text, const std::string& acct)
    {
        RegisterAccount(acct);
        if (!m_pFrame || !m_Global.GetOrderSocket())
            return false;
        CGeneralMsg rqst;
        rqst.MsgType = static_cast<int>(MsgTypes::EtbInfoRqstMsg);
        rqst.Value = text;
        rqst.SourceThreadId = static_cast<int>(m_pFrame->GetIdentity());
        return m_Global.SendToServer(rqst);
    }

    // ---- IOrderGate ----
    bool SendOrder(COrderMsg& order, const CQuoteInfo* quote) override
    {
        // The gate answers the order's TempId when it sent it and nothing when it refused; a refusal
        // has already been shown by the gate, in front of this window.
        // The attribute dialog's values, for this one send.
        m_Keys.ApplyWindowAttributes(order);
        const tvl::ordersend::EntryExtras extras = m_Keys.PendingExtras();
        tvl::ordersend::OneSendExtras held(m_Global.OrderSender(), m_Keys.AttributesPending() ? &extras : nullptr);
        return !m_Global.SendOrder(order, m_pFrame, const_cast<CQuoteInfo*>(quote), 0).empty();
    }
    void TakeDestMinQtyOnce() override
    {
        if (COrderSender* sender = m_Global.OrderSender())
            sender->m_bDestMinPending = false;
    }

    // ---- IL1OrderContext: from the client cache and the shell's look-ups; none without a cache ----
    std::string DefaultDestForSymbol(const std::string&) const override { return {}; }
    std::string DefaultAcctForSymbol(const std::string&) const override { return {}; }
    int SymbolOrderQty(const std::string& symbol) const override { return m_Global.GetQuoteDefaultQty(symbol); }
    int SymbolTradingUnit(const std::string& symbol) const override { return m_Global.GetBoardLot(symbol); }
    // The cache's per-symbol quantity: the last quantity ordered in the symbol, which the cache
    // keeps in its symbol information file.
    int PerSymbolQty(const std::string& symbol) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const auto* info = cache ? cache->m_mapSymInfo.Find(symbol) : nullptr;
        return info && *info && (*info)->LastQty > 0 ? (*info)->LastQty : 0;
    }
    std::string MostTradedAcct(const std::string& root) const override
    {
        return BestPositionAcct(root, [](const CPositionItemEx& p) { return p.TicketsBot + p.TicketsSld; });
    }
    std::string LargestPositionAcct(const std::string& root) const override
    {
        return BestPositionAcct(root, [](const CPositionItemEx& p) { return tvl::cache::AbsCount(p.OpeningPosition); });
    }
    // The destination's own default account, else the cache's first account.
    std::string DefaultAcctForDest(const std::string& dest) const override
    {
        if (const CPropDestItemEx* d = m_Global.FindDestination(dest, 'E'); d && !d->DefAcct.empty() && d->DefAcct != "*")
            return d->DefAcct;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    return item->Acct;
        return {};
    }
    bool DestAonPreset(const std::string& dest) const override
    {
        const CPropDestItemEx* d = m_Global.FindDestination(dest, 'E');
        return d && d->DefMinQty == -1;
    }
    bool PriceBaseValue(const std::string& base, double offset, const CQuoteInfo* quote, double& value) const override
    {
        value = m_Global.ParsePriceText(Trimmed(base), offset, quote);
        return true;
    }
    // The listing exchange's default destination for equities.
    std::string DefaultDestForQuote(const CQuoteInfo* quote) const override
    {
        const std::string exch = m_Global.GetListingExchange(quote, false);
        if (const CListExchInfo* info = m_Global.FindListExchInfo(exch.empty() ? "*" : exch, 'E'))
            return info->Dest;
        if (const CListExchInfo* info = m_Global.FindListExchInfo("*", 'E'))
            return info->Dest;
        return {};
    }

    // ---- IL1SendHost ----
    void Warn(const std::string& text, int captionId) override
    {
        const std::string caption = captionId > 0 ? LoadResString(static_cast<unsigned>(captionId)) : m_Global.m_strAppTitle;
        XMessageBox(m_pFrame ? static_cast<QWidget*>(m_pFrame) : nullptr, text, caption, MB_OK | MB_ICONWARNING);
    }
    // [OES-Misc] OrderConfirm asks before each order, with the order's price and routing.
    bool ConfirmOrder(COrderMsg& order) override { return RunOrderConfirm(m_Global, order, m_pFrame); }
    bool OrderConfirmOn() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->OrderConfirm;
    }
    // Without the client cache every account the trader types is passed to the gate, which checks it.
    bool AccountKnown(const std::string& acct) const override
    {
        if (CBaseCache* cache = m_Global.ClientCache())
            return cache->IsKnownAccount(acct) != nullptr;
        return !Trimmed(acct).empty();
    }
    // The account's commission schedule from the cache's account map; none for an unknown account.
    std::string CommissionName(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CAcctItem* item = cache && !acct.empty() ? cache->IsKnownAccount(acct) : nullptr;
        return item ? item->CommName : std::string();
    }
    // The symbol's own currency when its quote carries one, else the destination's.
    std::string DefaultCurrency(const std::string& dest, const CQuoteInfo* quote) const override
    {
        return m_Global.GetOrderCurrency(dest, 'E', quote ? &quote->Currency : nullptr);
    }
    unsigned Features() const override { return m_Global.m_StationCfg.Features[0]; }
    // A bracketed "[name]" is a multi-destination list (the Level 1 window's form); a plain name is
    // a swipe list (the mini window's). An unknown name is no list: the text is sent as it stands.
    std::vector<std::string> DestList(const std::string& text) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        const std::string name = Trimmed(text);
        if (!g || name.empty())
            return {};
        if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
            for (const auto* map : {&g->m_mapMultiLists, &g->m_mapOptMultiLists})
                if (const auto* list = map->Find(name))
                    return *list;
            return {};
        }
        if (const auto* list = g->m_mapSwipeLists.Find(name))
            return *list;
        return {};
    }
    unsigned Features2() const override { return m_Global.m_StationCfg.Features[1]; }
    unsigned Features5() const override { return m_Global.m_StationCfg.Features[4]; }
    char DefaultTif(const std::string& dest) const override
    {
        const std::string tif = m_Global.GetDestinationDefaultTif(dest, 'E');
        return tif.empty() ? 'D' : tif[0];
    }
    bool IsListedSymbol(const std::string& root) const override { return m_Global.IsListedSymbol(root, nullptr); }
    // The windows show the long side words (BUY, SELL, SSHRT and the three variants); the global
    // look-up knows only the short codes, which a window's side text never matched, so every order
    // left with side '?'.
    char SideTextToChar(const std::string& side) const override
    {
        static constexpr std::pair<unsigned, char> kWindowWords[] = {{2709, 'B'}, {2710, 'S'}, {2711, 'T'},
                                                                     {2906, 'M'}, {2907, 'P'}, {2908, 'E'}};
        for (const auto& [id, code] : kWindowWords)
            if (side == LoadResString(id))
                return code;
        return m_Global.SideTextToChar(side);
    }
    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        if (!m_Global.CGlobalCore::SplitSymbol(symbol, root, cls)) {
            root = symbol;
            cls.clear();
        }
    }
    void ApplyPriceType(COrderMsg& order, const std::string& priceText, const CQuoteInfo* quote) override
    {
        ApplyOrderPriceText(order, priceText, quote);
    }
    // The extended form's stop type and second price go through the order gate's price rule; the
    // type travels as the id of the text the form showed.
    void ApplyStopPriceType(COrderMsg& order, const std::string& priceText, const std::string& stopType,
                            double stopLimit, const CQuoteInfo* quote) override
    {
        const std::string type = Trimmed(stopType);
        if (type.empty() || type == ::LoadResString(2681)) {
            ApplyPriceType(order, priceText, quote);
            return;
        }
        auto labelOf = [](const std::string& text, std::initializer_list<int> ids) {
            for (int id : ids)
                if (text == ::LoadResString(static_cast<unsigned>(id)))
                    return tvl::ordersend::PriceLabel{id, text};
            return tvl::ordersend::PriceLabel{0, text};
        };
        tvl::shell::hosts::CGlobalGateHost gate(m_Global);
        tvl::ordersend::ApplyPriceType(gate, order, labelOf(Trimmed(priceText), {2879, 3063, 3064, 2880, 3065, 2817}),
                                       labelOf(type, {2824, 2823, 2713, 2712, 2714, 3064}), stopLimit, quote);
    }
    // The window answers these itself.
    void CloseWindow() override {}
    void ClearSymbol() override {}
    void ApplySymbolDefaults() override {}

protected:
    // The account whose equity position in the root scores highest (ties keep the first); none
    // without one. The accounts' own position records are searched: the cache's pending list holds
    // only positions still waiting for their quote.
    template <class Score>
    std::string BestPositionAcct(const std::string& root, Score score) const
    {
        CBaseCache* cache = m_Global.ClientCache();
        std::string best;
        int bestScore = 0;
        if (cache)
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (const CPositionItemEx* p = item && !item->Acct.empty() ? cache->FindPosition(root, item->Acct, 'E') : nullptr;
                    p && score(*p) > bestScore) {
                    bestScore = score(*p);
                    best = p->Acct;
                }
        return best;
    }

    CGlobal& m_Global;
    CBaseFrame* m_pFrame = nullptr; // the window these services belong to
    std::set<std::string> m_Registered;
    CLevelOneKeyHost m_Keys;
};

} // namespace tvl::windowhosts
