// The prepared-order list's services over the global object.
#include "FrontEnd/Zari/shell/windowhosts/LoeHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/OrderCodes.h"

#include <cstdlib>
#include <memory>

namespace tvl::windowhosts {

namespace {

// Builds the set of functions that a prepared-order list window runs on, and creates that window.
// CreateLiveLoe calls MakeServices, which fills one shared CLoeServices with label texts from the
// resource library, the settings as ReadSettings finds them, and lambdas that go to the global
// object when called. Settings therefore change only when Reload runs, while quotes, positions and
// accounts are looked up afresh. The lambdas hold the global object by reference, so it has to
// outlive the windows made here.
std::string Res(unsigned id) { return ::LoadResString(id); }

// Entry b means the same keyword in all three id tables. An id of 0 (entries 0, 4 and 5) marks a
// keyword without a resource, so the text CLoeTexts was built with stays.
tvl::loe::CLoeTexts TextsFromLibrary()
{
    tvl::loe::CLoeTexts t;
    // An empty resource text is not stored, so a string absent from the library leaves the label
    // as CLoeTexts built it.
    auto set = [](std::string& into, unsigned id) {
        if (std::string s = Res(id); !s.empty())
            into = s;
    };
    const unsigned keywords[12] = {0, 2702, 2703, 2704, 0, 0, 2705, 5042, 5045, 5048, 2706, 2707};
    const unsigned finds[12] = {0, 2834, 2836, 2837, 0, 0, 3059, 3060, 2838, 2839, 3061, 3062};
    const unsigned plus[12] = {0, 5032, 5034, 5036, 0, 0, 5038, 5040, 5043, 5046, 5049, 5051};
    for (std::size_t b = 0; b < 12; ++b) {
        if (keywords[b])
            set(t.Keyword[b], keywords[b]);
        if (finds[b])
            set(t.Find[b], finds[b]);
        // The minus text sits one id after its plus text: entry 1 loads 5032 into Plus and 5033
        // into Minus. A new entry needs two neighbouring ids.
        if (plus[b]) {
            set(t.Plus[b], plus[b]);
            set(t.Minus[b], plus[b] + 1);
        }
    }
    set(t.StopLimitFmt, 5028);
    set(t.SmartStopLimitFmt, 5029);
    set(t.TrailFmt, 5030);
    set(t.SwipeFmt, 5031);
    set(t.Mkt, 2879);
    set(t.Peg, 2880);
    set(t.Clo, 3064);
    set(t.Mtl, 3065);
    set(t.Current, 2817);
    set(t.StopLimit, 2712);
    set(t.SmartStopLimit, 2713);
    set(t.Trail, 2714);
    set(t.Stop, 2823);
    set(t.SmartStop, 2824);
    set(t.None, 2701);
    set(t.Default, 2694);
    set(t.Buy, 2709);
    set(t.Sell, 2710);
    return t;
}

// The keyword label of a text: the resource id among the ids given whose text it is, 0 otherwise.
tvl::ordersend::PriceLabel LabelOf(const std::string& text, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (text == Res(static_cast<unsigned>(id)))
            return {id, text};
    // A typed price such as 25.10 matches no word and goes on as {0, "25.10"}.
    return {0, text};
}

// The cache keeps a quote record under the symbol as the quote list names it ("XYZ.B" with its class).
const CQuoteInfo* QuoteOf(CGlobal& g, const std::string& symbol)
{
    CBaseCache* cache = g.ClientCache();
    if (!cache || symbol.empty())
        return nullptr;
    const auto* slot = cache->m_mapQuotes.Find(symbol);
    return slot ? slot->get() : nullptr;
}

// Position look-ups go by root, so a symbol is cut down first. One that cannot be split, or whose
// root comes out empty, is used whole.
std::string RootOf(CGlobal& g, const std::string& symbol)
{
    std::string root, code;
    if (!g.CGlobalCore::SplitSymbol(symbol, root, code) || root.empty())
        return symbol;
    return root;
}

// The account holding the root: by tickets traded, or by the largest absolute position.
std::string BestPositionAcct(CGlobal& g, const std::string& root, bool byTraded)
{
    CBaseCache* cache = g.ClientCache();
    if (!cache)
        return {};
    std::string best;
    // Starting at 0 with a strict comparison means an account without a position or tickets is not
    // chosen, and a tie keeps the account met first. Positions of 300, -500 and 500 pick the
    // second account, since size counts and not sign. If no score exceeds 0, the answer is empty.
    int bestScore = 0;
    for (const auto& [name, item] : cache->m_mapAccounts) {
        if (!item || item->Acct.empty())
            continue;
        const CPositionItemEx* p = cache->FindPosition(root, item->Acct, 'E');
        const int score = !p ? 0 : byTraded ? p->TicketsBot + p->TicketsSld : std::abs(p->Position);
        if (score > bestScore) {
            bestScore = score;
            best = item->Acct;
        }
    }
    return best;
}

// A quote's permission bit as the station grants it (127 needs none).
bool Entitled(CGlobal& g, int bit)
{
    if (bit == 127)
        return true;
    bool allowed = false, display = false;
    g.m_StationCfg.IsPermitted(bit, allowed, display);
    return allowed;
}

std::vector<std::string> AccountsOf(CGlobal& g)
{
    std::vector<std::string> out;
    if (CBaseCache* cache = g.ClientCache())
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (item && !item->Acct.empty())
                out.push_back(item->Acct);
    return out;
}

// The order-entry settings and station bits the list reads; again after the settings sheet's OK.
void ReadSettings(CGlobal& g, CLoeServices& s)
{
    const CGlobalSettings* gs = g.GlobalSettings();
    s.Prices.PriceAsNum = gs && gs->PriceAsNum;
    s.Prices.FindQuote = [&g](const std::string& sym) { return QuoteOf(g, sym); };
    s.Prices.Permitted = [&g](int bit) { return Entitled(g, bit); };
    s.Prices.FindAuction = [&g](const CQuoteInfo& q, tvl::loe::CLoeAuction& a) {
        // The key is symbol, underscore and market: a quote XYZ with Exch "*" and Market 'N' is
        // looked up as "XYZ_N". An Exch that is set and not "*" takes precedence over Market.
        const std::string market = (!q.Exch.empty() && q.Exch != "*") ? q.Exch : std::string(1, q.Market);
        CMdxOpenPrices mdx;
        if (!g.FindMdxOpenPrices(q.Sym + "_" + market, mdx))
            return false;
        a.First = mdx.OpenPrice1;
        a.Second = mdx.OpenPrice2;
        // The prices are filled in whether or not the station grants their bit. The verdict
        // travels separately in Permitted, so a caller has to check it as well as the return
        // value.
        a.Permitted = Entitled(g, mdx.QuoteEntitlement);
        return true;
    };
    s.Prices.FormatNumber = [&g](double v) { return g.FormatNumberDefault(v); };
    if (gs) {
        tvl::loe::CLoeDefaultSettings& d = s.Defaults;
        d.QtyToOpen = gs->QtyToOpen;
        d.QtyToClose = gs->QtyToClose;
        d.QtyToInc = gs->QtyToInc;
        d.QtyPerSym = gs->QtyPerSym;
        d.RoundUp = gs->RoundUp;
        d.AcctByPos = gs->AcctByPos;
        d.PriceDef = gs->PriceDef;
        d.BuyPrice = gs->BuyPrice;
        d.SellPrice = gs->SellPrice;
        d.BuyPricePre = gs->BuyPricePre;
        d.SellPricePre = gs->SellPricePre;
        d.BuyInc = gs->BuyInc;
        d.SellInc = gs->SellInc;
        d.BuyIncPre = gs->BuyIncPre;
        d.SellIncPre = gs->SellIncPre;
        d.BuyStp = gs->BuyStp;
        d.SellStp = gs->SellStp;
        d.BuyStpPre = gs->BuyStpPre;
        d.SellStpPre = gs->SellStpPre;
        s.Send.AutoTstp = gs->AutoTstp;
        s.Send.TrailAmt = gs->TrailAmt;
        s.Send.TrailInc = gs->TrailInc;
        s.TransmitKey = gs->TransmitKey;
        s.EnterXmit = gs->EnterXmit;
        s.OrderConfirm = gs->OrderConfirm;
        s.MultiCxlConfirm = gs->MultiCxlConfirm;
        // Both steps stay above zero once settings are read: a QtyInc of 0 becomes 100, a PriceInc
        // of 0 becomes 0.01.
        s.QtyInc = gs->QtyInc > 0 ? gs->QtyInc : 100;
        s.PriceInc = gs->PriceInc > 0 ? gs->PriceInc : 0.01;
        s.PriceIncLR = gs->PriceIncLR;
        s.PriceIncShift = gs->PriceIncShift;
        s.PriceIncLRShift = gs->PriceIncLRShift;
        // Each step is replaced only by a value above zero; otherwise the entry keeps what s held
        // before. With quantities 200, 0, 500, 0 only entries 0 and 2 are written.
        for (std::size_t i = 0; i < 4; ++i) {
            if (gs->m_aQtyIncs[i] > 0)
                s.QtyIncs[i] = gs->m_aQtyIncs[i];
            if (gs->m_aPriceIncs[i] > 0)
                s.PriceIncs[i] = gs->m_aPriceIncs[i];
        }
    }
    // The station bits do not depend on the settings object and are read even when it is null. A
    // value of 0x30000 sets both flags, 0x20000 only Swipe.
    const unsigned features = g.m_StationCfg.Features[0];
    s.Send.StationTrails = (features & 0x10000) != 0;
    s.Swipe = (features & 0x20000) != 0;
}

// The lambdas capture the global object but not s. Capturing the shared pointer in one of them
// would make the object keep itself alive, and it would not be freed with its last holder.
std::shared_ptr<CLoeServices> MakeServices(CGlobal& g)
{
    auto s = std::make_shared<CLoeServices>();
    s->Prices.Texts = TextsFromLibrary();
    ReadSettings(g, *s);
    // The object to refill comes in as a parameter, so settings can be read again without
    // rebuilding the services. The label texts are not loaded again.
    s->Reload = [&g](CLoeServices& into) { ReadSettings(g, into); };
    s->StationNow = [&g] {
        CLoeServices::Station st;
        st.MarketMode = g.GetLiteMode();
        st.ServerStop = GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini") != 0;
        st.Features = g.m_StationCfg.Features[0];
        st.ClosingPrices = (g.m_StationCfg.RegionFlags & 0x8u) != 0;
        return st;
    };
    s->RunMainCommand = [&g](unsigned id) { g.Windows().PostMainCommand(id); };
    s->ActivateWindow = [&g](std::uint32_t id) {
        CBaseFrame* f = id > 0 ? CBaseFrame::FromIdentity(id) : nullptr;
        if (!f)
            return false;
        g.Frames().ActivateWindow(f);
        return true;
    };

    tvl::loe::CLoeLookups& l = s->Lookups;
    l.SymbolQty = [&g](const std::string& sym) { return g.GetQuoteDefaultQty(sym); };
    l.PerSymbolQty = [&g](const std::string& sym) {
        CBaseCache* cache = g.ClientCache();
        const auto* info = cache ? cache->m_mapSymInfo.Find(sym) : nullptr;
        return info && *info && (*info)->LastQty > 0 ? (*info)->LastQty : 0;
    };
    // Cuts the symbol to its root and searches class 'E' only. An empty account is not looked up;
    // that case, a missing cache and a missing record all read as a position of 0.
    l.Position = [&g](const std::string& acct, const std::string& sym) {
        CBaseCache* cache = g.ClientCache();
        const CPositionItemEx* p = cache && !acct.empty() ? cache->FindPosition(RootOf(g, sym), acct, 'E') : nullptr;
        return p ? p->Position : 0;
    };
    l.AccountFromPosition = [&g](const std::string& root, int byPos) { return BestPositionAcct(g, root, byPos == 0); };
    // The destination's own default account comes first. An empty one or "*" names no account, so
    // the first known account stands in; the result is empty only when no account is known.
    l.DestinationAccount = [&g](const std::string& dest) {
        if (const CPropDestItemEx* d = g.FindDestination(dest, 'E'); d && !d->DefAcct.empty() && d->DefAcct != "*")
            return d->DefAcct;
        const std::vector<std::string> accounts = AccountsOf(g);
        return accounts.empty() ? std::string() : accounts.front();
    };
    // The listing exchange's default destination for equities.
    l.SymbolDestination = [&g](const std::string& sym) {
        // Three steps, each tried only when the one before gave no destination: the symbol's
        // listing exchange, the "*" entry, then the first entry of the destination list that
        // passes the filter. With no listing exchange, the first step already asks for "*".
        const std::string exch = g.GetListingExchange(QuoteOf(g, sym), false);
        if (const CListExchInfo* info = g.FindListExchInfo(exch.empty() ? "*" : exch, 'E'); info && !info->Dest.empty())
            return info->Dest;
        if (const CListExchInfo* info = g.FindListExchInfo("*", 'E'); info && !info->Dest.empty())
            return info->Dest;
        // Without a listing-exchange default: the first equity destination the trader may use.
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'E' && d->Dest != "*" && d->Type != 'A' && d->Switch4)
                    return d->Dest;
        return std::string();
    };
    l.DefaultTif = [&g](const std::string& dest) {
        const std::string code = g.GetDestinationDefaultTif(dest, 'E');
        const char* text = TifCodeToString(code.empty() ? '0' : code[0], 0, 0);
        return std::string(text && std::string(text) != "???" ? text : "DAY");
    };
    l.RootOf = [&g](const std::string& sym) { return RootOf(g, sym); };
    l.Halve = [](int q, bool roundUp) { return CGlobalCore::HalveQuantity(q, roundUp); };

    s->Send.ApplyPriceType = [&g](COrderMsg& o, const std::string& price, const std::string& type, double aux,
                                  const CQuoteInfo* q) {
        // LabelOf turns the window's words back into resource ids before the price rules see them:
        // the text of 2879 arrives with id 2879, a text outside the list with id 0. A new price or
        // type word has to join its list here to be recognised.
        tvl::shell::hosts::CGlobalGateHost gate(g);
        tvl::ordersend::ApplyPriceType(gate, o, LabelOf(price, {2879, 3063, 3064, 2880, 3065, 2817}),
                                       LabelOf(type, {2824, 2823, 2713, 2712, 2714, 3064}), aux, q);
    };
    s->Send.IsAccount = [&g](const std::string& acct) {
        CBaseCache* cache = g.ClientCache();
        return cache && cache->IsKnownAccount(acct) != nullptr;
    };
    // The window's side words (BUY, SELL, SSHRT and the three variants) by their ids.
    s->Send.SideCode = [&g](const std::string& side) {
        // The window's own words are compared first, by resource text, so the text of 2709 gives
        // 'B'. Other texts fall through to SideTextToChar.
        static constexpr std::pair<unsigned, char> kWords[] = {{2709, 'B'}, {2710, 'S'}, {2711, 'T'},
                                                               {2906, 'M'}, {2907, 'P'}, {2908, 'E'}};
        for (const auto& [id, code] : kWords)
            if (side == Res(id))
                return code;
        return g.SideTextToChar(side);
    };
    s->Send.TifCode = [](const std::string& tif) { return TifStringToCode(tif); };

    s->Files.Settings = g.Windows().Layouts().m_strSettingsFile;
    s->Files.Template = tvl::settings::kDefIni;
    s->Trader = g.m_strTraderId;
    // The gate answers the order's id when it sent it, nothing when it refused (and said why).
    s->SendOrder = [&g](COrderMsg& o, CBaseFrame* frame, const CQuoteInfo* q) {
        return !g.SendOrder(o, frame, const_cast<CQuoteInfo*>(q), 1).empty();
    };
    s->RequestQuotes = [&g](CBaseFrame* frame, const std::vector<std::string>& symbols, bool on) {
        for (const std::string& sym : symbols)
            SubscribeQuote(g, *frame, sym, on);
    };
    s->RegisterForUpdates = [&g](CBaseFrame* frame, bool on) {
        RegisterKeys(g, *frame, AccountsOf(g), {static_cast<int>(MsgTypes::OrderUpdateMsg)}, on);
        RegisterKey(g, *frame, "-ALERT-", static_cast<int>(MsgTypes::Alert2Msg), on);
        RegisterKey(g, *frame, g.m_strTraderId, static_cast<int>(MsgTypes::StationConfigMsg), on);
    };
    s->Accounts = [&g] { return AccountsOf(g); };
    s->Destinations = [&g] {
        std::vector<std::string> names;
        if (CBaseCache* cache = g.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'E' && d->Dest != "*" && d->Type != 'A' && d->Switch4)
                    names.push_back(d->Dest);
        return names;
    };
    s->Text = [](unsigned id) { return Res(id); };
    s->Ask = [&g](const std::string& text, unsigned caption) {
        return XMessageBox(nullptr, text, caption ? Res(caption) : g.m_strAppTitle, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    // Asks like Ask, but the second button, No, is the default, so pressing Enter by habit does
    // not confirm.
    s->AskDefaultNo = [&g](const std::string& text, unsigned caption) {
        return XMessageBox(nullptr, text, caption ? Res(caption) : g.m_strAppTitle,
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    };
    s->Warn = [&g](const std::string& text, unsigned caption) {
        XMessageBox(nullptr, text, caption ? Res(caption) : g.m_strAppTitle, MB_OK | MB_ICONWARNING);
    };
    s->ActivateNextWindow = [&g](CBaseFrame* from, bool previous) {
        if (previous)
            g.Frames().ActivatePrevWindow(nullptr, from);
        else
            g.Frames().ActivateNextWindow(nullptr, from, 0, false);
    };
    return s;
}

} // namespace

CBaseFrame* CreateLiveLoe(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    std::string side = args.Texts.empty() ? std::string() : args.Texts[0];
    auto* frame = new CLoeFrame(MakeServices(global), args.SectionNumber, side, args.Symbols, nullptr);
    // The given place is applied only when both coordinates are 0 or more and the frame's section
    // is a template one; otherwise the frame stays where it put itself. The test reads the frame's
    // own section, so it has to follow construction.
    if (args.X >= 0 && args.Y >= 0 && tvl::loe::IsTemplateSection(frame->m_strSection))
        frame->move(args.X, args.Y);
    // The station's application-wide hotkeys work from the list; the table in force is asked at
    // each key, so hotkeys switched on later reach the open window.
    CHotKeyFilter::TableSource tables = [&global] { return tvl::shell::hosts::EnabledHotKeys(global); };
    // Runs with the command id of a key. The table is asked for again here because it may have
    // changed since the window opened; null means there is nothing to run.
    new CHotKeyFilter(frame, tables, [&global, frame, tables](unsigned id) {
        const CHotKeyTable* table = tables();
        if (!table)
            return;
        // Ids of the second range are first-range ids plus a fixed offset. Taking the offset off
        // lets one row look-up serve both ranges.
        if (table->InCommandRange2(id))
            id -= hk::kSecondRangeOffset;
        const CHotKeyRow* row = table->FindByCommand(id);
        // Only application-wide actions act here; the list has no order hotkeys of its own.
        // Action 30 brings back the window the trader came from, when the list is the focus window.
        if (!row || row->Kind != hk::kKindAction)
            return;
        if (row->Action == 30)
            frame->ActivateFocusTarget();
        else
            tvl::shell::hosts::RunGlobalHotkeyAction(global, *row, frame);
    });
    // Qt deletes the frame once it has closed, so the returned pointer must not be used after
    // that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
