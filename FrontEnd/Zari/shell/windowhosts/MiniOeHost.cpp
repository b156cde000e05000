// The mini order entry window's services over the global object: orders through the same gate
// and look-ups as the Level 1 window, quotes through the window requests, pushes routed in.
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/shell/windowhosts/MiniOeHost.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelOneServices.h"
#include "gui/format/NumberFormat.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "platform/core/Profile.h"
#include "msg/station/StationConfigMsg.h"
#include "utility/enums/PriceTypes.h"

namespace tvl::windowhosts {

// The Level 1 services with what the mini window asks beyond them.
class CMiniOeServices final : public CLevelOneServices, public IMoeHost {
public:
    using CLevelOneServices::CLevelOneServices;

    // The mini window's order takes its destination's minimum quantity only once, and only when it
    // is not all-or-none already; the gate sets the flag again after that one order.
    bool SendOrder(COrderMsg& order, const CQuoteInfo* quote) override
    {
        if (COrderSender* sender = m_Global.OrderSender())
            sender->m_bDestMinPending = false;
        return CLevelOneServices::SendOrder(order, quote);
    }

    CMoeFrameServices MakeMoe(int openWindows)
    {
        const CL1FrameServices l1 = Make();
        CMoeFrameServices s;
        s.Gate = this;
        s.Context = this;
        s.App = this;
        s.Moe = this;
        s.RequestQuote = l1.RequestQuote;
        s.IsPermitted = [self = shared_from_this(), this](int id, bool& permitted, bool& display) {
            m_Global.m_StationCfg.IsPermitted(id, permitted, display);
        };
        s.BroadcastLinkedSymbol = [self = shared_from_this(), this](const std::string& symbol, int group) {
            m_Global.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, m_pFrame, 0, 0.0, 0);
        };
        s.FireLinkedSymbolEvent = [self = shared_from_this(), this](int group, const std::string& first,
                                                                    const std::string& third) {
            m_Global.Frames().PostSymbolEvent(group, first, third);
        };
        // The same hotkey table, cancels, questions and application-wide actions as the Level 1
        // window's keys.
        s.HotKeys = l1.HotKeys;
        s.FormatNumberDefault = [self = shared_from_this(), this](double v, int priceCode) {
            const CGlobalSettings* g = m_Global.GlobalSettings();
            return m_Global.CGlobalTexts::FormatNumber(v, QuotePriceDecimals(priceCode, g ? g->Precision : 2));
        };
        s.FindHotkey = [self = shared_from_this(), this](int id) { return m_Global.FindHotkey(static_cast<unsigned>(id)); };
        s.CancelOrders = [self = shared_from_this(), this](const std::string& symbol, int filter) {
            Keys().CancelOrders(symbol, filter, 'E');
        };
        s.CancelMostAggressive = [self = shared_from_this(), this](const std::string& symbol, int mode) {
            Keys().CancelMostAggressive(symbol, 'E', mode);
        };
        s.CancelLeastAggressive = [self = shared_from_this(), this](const std::string& symbol) {
            Keys().CancelLeastAggressive(symbol, 'E');
        };
        s.ConfirmAndCancelOrder = [self = shared_from_this(), this](const std::string& symbol) {
            const CGlobalSettings* g = m_Global.GlobalSettings();
            Keys().ConfirmAndCancelOrder(symbol, 'E', g && g->CxlSeqLifo);
        };
        s.Ask = [self = shared_from_this(), this](const std::string& text, int captionId) {
            return Keys().AskYesNo(text, captionId);
        };
        s.GlobalAction = [self = shared_from_this(), this](const CHotKeyRow& row) { Keys().DoGlobalAction(row); };
        s.ActivateNextInLinkGroup = [self = shared_from_this(), this](int group) { Keys().ActivateNextInLinkGroup(group); };
        s.ActivateNextWindow = [self = shared_from_this(), this](bool previous) { Keys().ActivateNextWindow(previous); };
        s.ActivateWindow = [self = shared_from_this(), this](void* window) { Keys().ActivateWindow(window); };
        // The Level 1 window's attribute dialog; the gate applies its values to the next send.
        s.RunOrderAttributes = [self = shared_from_this(), this](const CL1AttribRequest& rq) {
            return Keys().RunOrderAttributes(rq);
        };
        s.ResetOrderAttributes = [self = shared_from_this(), this] { Keys().ResetOrderAttributes(); };
        s.SettingsFile = l1.SettingsFile;
        s.ExitApplication = l1.ExitApplication;
        s.QuickKeys = &m_QuickKeys;
        s.NoOtherWindow = openWindows == 0;
        s.SymbolPriceStep = [self = shared_from_this(), this](const std::string& symbol, double def) {
            return m_Global.GetTickSize(symbol, def);
        };
        TakeGlobals(s);
        // A settings change brings the store's values of the moment into the open window.
        s.ReadGlobals = [self = shared_from_this(), this](CMoeFrameServices& into) { TakeGlobals(into); };
        return s;
    }

    // The store's order-entry defaults, switches, keys and steps as they stand now.
    void TakeGlobals(CMoeFrameServices& s)
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        if (g == nullptr)
            return;
        s.GlobalDefaults = GlobalOrderOptions(*g);
        s.SymOnLeft = g->SymOnLeft;
        s.Switches.Order.AfterAction = g->L2AfterAction;
        s.Switches.Order.PosChg = g->L2PosChg;
        s.Switches.SymAcctChg = g->L2SymAcctChg;
        s.Switches.AutoTstp = g->AutoTstp;
        s.Switches.TrailAmt = g->TrailAmt;
        s.Switches.TrailInc = g->TrailInc;
        s.Switches.HotkeyLevelOne = g->HotKeysLevelOne;
        s.Keys.NumPadQty = g->NumPadQty;
        s.Keys.QuickOeQty = g->QuickOeQty;
        s.Keys.ExactQty = g->ExactQty;
        s.Keys.ShiftThousands = g->ShiftThousands;
        s.Keys.AlphaSym = g->AlphaSym;
        s.Keys.TransmitKey = g->TransmitKey;
        s.Keys.EnterXmit = g->EnterXmit;
        s.Keys.EnterXmitSymbol = g->EnterXmitSymbol;
        s.AutoEnable = g->AutoEnable;
        s.MultiCxlConfirm = g->MultiCxlConfirm;
        // Quick order-entry mode's keys, with the same switches as the Level 1 window's.
        tvl::frames::QuickKeySettings& q = m_QuickKeys.m_Settings;
        q.TransmitKey = g->TransmitKey;
        q.EnterXmit = g->EnterXmit;
        q.RoundUp = g->RoundUp;
        q.ExactQty = g->ExactQty;
        q.ShiftThousands = g->ShiftThousands;
        q.AltDisplayQty = g->AltDisplayQty;
        q.QtyUnits = g->QtyUnits;
        m_QuickKeys.LoadDestMap(GetPrivateProfileString("OES-QuickOE", "DestMap", "", tvl::settings::kLastIni));
        s.DestCycle.assign(g->m_lstQuickOeDests.begin(), g->m_lstQuickOeDests.end());
        s.Steps = {g->PriceInc, g->PriceIncLR, g->PriceIncShift, g->PriceIncLRShift, g->QtyInc};
        s.SizeHundreds = g->SizeHundreds;
    }

    // Position messages of every cached account, and the station configuration under the trader.
    void RegisterPushes()
    {
        if (!m_pFrame)
            return;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    RegisterKey(m_Global, *m_pFrame, item->Acct, static_cast<int>(MsgTypes::PositionMsg), true);
        RegisterKey(m_Global, *m_pFrame, m_Global.m_strTraderId, static_cast<int>(MsgTypes::StationConfigMsg), true);
    }

    tvl::frames::CQuickKeys m_QuickKeys;

    bool Entitled(int bit) const
    {
        if (bit == 127)
            return true;
        bool allowed = false, display = false;
        m_Global.m_StationCfg.IsPermitted(bit, allowed, display);
        return allowed;
    }

    // ---- IMoeHost ----
    // Algo hotkeys are sent only by a trader whose station allows them, as in the Level 1 window.
    bool IsAlgoEnabled() const override { return m_Global.IsAlgoHotkeysEnabled(); }
    // A quote keyword with its offset ("(Ask) + .01") becomes the number it names now; a market
    // keyword or a text without a quote price stays as typed, for the gate to take or refuse.
    std::string ResolvePrice(const std::string& expression, const CQuoteInfo* quote) const override
    {
        COrderMsg scratch;
        ApplyOrderPriceText(scratch, expression, quote);
        if (scratch.PriceType != static_cast<int>(PriceTypes::Lmt) || scratch.LmtPrice <= 0.0)
            return expression;
        return QuoteToString(scratch.LmtPrice, false, 2, 0, false, true);
    }
};

namespace {
CMoeFrameServices MoeServicesOf(CMiniOeServices& s, CGlobal& g, int number)
{
    CMoeFrameServices services = s.MakeMoe(g.CountOpenWindows(CMiniOeFrame::kWindowKind));
    services.WindowNumber = number;
    return services;
}
} // namespace

CLiveMiniOeFrame::CLiveMiniOeFrame(std::shared_ptr<CMiniOeServices> services, int number, const std::string& symbol,
                                   const std::string& acct, QWidget* parent)
    : CMiniOeFrame(MoeServicesOf(*services, *GetGlobal(), number), symbol, acct, parent), m_pServices(std::move(services))
{
    m_pServices->SetFrame(this);
    m_pServices->RegisterPushes();
}

CLiveMiniOeFrame::~CLiveMiniOeFrame() = default;

void CLiveMiniOeFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg: {
        auto* q = dynamic_cast<CQuoteMsg*>(msg);
        if (!q || q->Level == 2 || !m_pServices->Entitled(q->QuoteEntitlement0))
            return;
        // One scratch record per window: its text buffers are reused push after push.
        m_Update.Sym = q->Sym;
        m_Update.Market = q->Market;
        m_Update.BidPrice = q->BidPrice;
        m_Update.AskPrice = q->AskPrice;
        m_Update.BidSize = q->BidSize;
        m_Update.AskSize = q->AskSize;
        m_Update.LastPrice = (q->PriceFlags & CQuoteMsg::kLast) ? q->LastPrice : -1.0;
        OnQuotePush(m_Update, q->PriceFlags & (CQuoteMsg::kBid | CQuoteMsg::kAsk));
        break;
    }
    case MsgTypes::PositionMsg:
        if (auto* p = dynamic_cast<CPositionMsg*>(msg)) {
            std::string root, cls;
            if (!GetGlobal() || !GetGlobal()->CGlobalCore::SplitSymbol(p->Sym, root, cls))
                root = p->Sym;
            OnPositionMsg(root, p->Acct, tvl::cache::NetPosition(*p));
        }
        break;
    case MsgTypes::StationConfigMsg: OnStationConfig(); break;
    default: break;
    }
}

CBaseFrame* CreateLiveMiniOe(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto text = [&](std::size_t i) { return i < args.Texts.size() ? Trimmed(args.Texts[i]) : std::string(); };
    std::string symbol = text(0);
    if (symbol.empty() || symbol == "-")
        symbol = Trimmed(args.Symbol) == "-" ? std::string() : Trimmed(args.Symbol);
    auto services = std::make_shared<CMiniOeServices>(global);
    auto* frame = new CLiveMiniOeFrame(std::move(services), args.SectionNumber, symbol, text(1), nullptr);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
