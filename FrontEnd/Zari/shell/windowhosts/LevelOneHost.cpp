// The Level 1 window's services over the global object: quotes through the window requests,
// orders through CGlobal::SendOrder (the gate shows a refusal), defaults from the shell's look-ups.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneHost.h"
#include "FrontEnd/Zari/shell/windowhosts/LevelOneServices.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windowhosts/OrderPriceText.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace tvl::windowhosts {

namespace {
// Builds Level 1 windows from open operations and feeds them the messages their subscriptions
// deliver. CreateLiveLevelOne makes the shared services first, then the frame, then hands over the
// order to change or replace. The frame's base takes its callbacks from those services, while the
// frame keeps a shared reference to them. Pushed messages enter through OnSubscribedData and
// replies through OnReply; both sort them by type and pass plain values to the base window's
// handlers. Quotes are first merged into a scratch copy of the quote row.
CL1FrameServices ServicesOf(CLevelOneServices& s) { return s.Make(); }
} // namespace

// The services must already be owned by a shared_ptr here, because Make() calls shared_from_this.
// The base is built before the member, so services is still filled when ServicesOf reads it and is
// moved from only afterwards.
CLiveLevelOneFrame::CLiveLevelOneFrame(std::shared_ptr<CLevelOneServices> services, const CL1Opener* opener,
                                       QWidget* parent)
    : CLevelOneFrame(ServicesOf(*services), opener, parent), m_pServices(std::move(services))
{
    // SetFrame comes first: both registration calls return without doing anything while the
    // services have no frame.
    m_pServices->SetFrame(this);
    m_pServices->RegisterAccounts();
    m_pServices->RegisterStationConfig();
}

CLiveLevelOneFrame::~CLiveLevelOneFrame() = default;

CL1QuotePush CLiveLevelOneFrame::PushOf(const CQuoteMsg& q) const
{
    CL1QuotePush push;
    push.Changed = q.PriceFlags;
    push.Source = q.SourceNo();
    push.Volume = q.CumVolume;
    push.Bid = q.BidPrice;
    push.Ask = q.AskPrice;
    // Without the global object the permission and the pre/post switch keep the defaults of
    // CL1QuotePush. Only the first answer of IsPermitted is used; display is just there to receive
    // the second.
    if (CGlobal* g = GetGlobal()) {
        bool allowed = false, display = false;
        g->m_StationCfg.IsPermitted(push.Source, allowed, display);
        push.SourcePermitted = allowed;
        if (const CGlobalSettings* s = g->GlobalSettings())
            push.PrePostTrades = s->PrePostTrades;
    }
    return push;
}

void CLiveLevelOneFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg: {
        auto* q = dynamic_cast<CQuoteMsg*>(msg);
        // Level 2 quotes and quotes of another symbol are dropped, as is everything that comes
        // before the row has a quote to build on.
        if (!q || !Row().Quote || q->Sym != Row().Quote->Sym || q->Level == 2)
            return;
        // One scratch record per window: assigning into it reuses its text buffers push after push.
        m_Update = *Row().Quote;
        CQuoteInfo::UpdateOptions options;
        options.UseClosePrice = GetGlobal() && GetGlobal()->m_bUseClosePrice;
        m_Update.UpdateFromQuote(*q, options);
        // The row's own record is not written here: the base receives the merged copy together
        // with the change bits of the raw message.
        OnQuotePush(m_Update, PushOf(*q));
        break;
    }
    case MsgTypes::OrderUpdateMsg:
        if (auto* o = dynamic_cast<COrderUpdateMsg*>(msg))
            OnOrderUpdate(o->Sym, o->LogMsg, o->Action);
        break;
    case MsgTypes::TradeUpdateMsg:
        if (auto* t = dynamic_cast<CTradeUpdateMsg*>(msg))
            OnTradeUpdate(t->Sym, t->LogMsg, t->Action, t->Side);
        break;
    case MsgTypes::LogMsg:
        if (auto* l = dynamic_cast<CLogMsg*>(msg))
            OnLogMsg(l->LogMsg, l->Type, static_cast<unsigned>(l->Flags));
        break;
    case MsgTypes::PositionMsg:
        // The full symbol decides whether the position belongs to this window, but the handler is
        // given the root. When the symbol cannot be split, the whole symbol serves as the root.
        if (auto* p = dynamic_cast<CPositionMsg*>(msg); p && Row().Quote && p->Sym == Row().Quote->Sym) {
            std::string root, cls;
            if (!GetGlobal() || !GetGlobal()->CGlobalCore::SplitSymbol(p->Sym, root, cls))
                root = p->Sym;
            OnPositionMsg(root, p->Acct, tvl::cache::NetPosition(*p));
        }
        break;
    case MsgTypes::StationConfigMsg: OnStationConfig(); break;
    case MsgTypes::Alert2Msg:
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg))
            OnAlert2(*a);
        break;
    default: break;
    }
}

void CLiveLevelOneFrame::Resubscribe()
{
    CLevelOneFrame::Resubscribe();
    if (!Row().Symbol.empty() && GetGlobal())
        SubscribeQuote(*GetGlobal(), *this, Row().Symbol, true);
}

void CLiveLevelOneFrame::OnReply(CBaseMsg* msg)
{
    // A null message fails this cast and the test below, and so ends up in the base's OnReply.
    if (auto* list = dynamic_cast<CStationListRplyMsg*>(msg)) {
        std::vector<std::string> stations;
        for (const auto& item : list->StationList)
            if (item && !item->Station.empty())
                stations.push_back(item->Station);
        OnStationListReply(list->Acct, stations);
        return;
    }
    // CGeneralMsg is a general carrier, so the type number has to identify the borrow reply; other
    // general messages go on to the base.
    if (msg && static_cast<MsgTypes>(msg->MsgType) == MsgTypes::EtbInfoRplyMsg) {
        if (auto* g = dynamic_cast<CGeneralMsg*>(msg))
            OnBorrowReply(g->Value);
        return;
    }
    CLevelOneFrame::OnReply(msg);
}

CL1Opener LevelOneOpener(const tvl::windows::CWindowArgs& args, bool& given)
{
    // Indexes past the end read as an empty text or 0, so an opener may pass shorter lists.
    auto text = [&](std::size_t i) { return i < args.Texts.size() ? Trimmed(args.Texts[i]) : std::string(); };
    auto number = [&](std::size_t i) { return i < args.Numbers.size() ? static_cast<int>(args.Numbers[i]) : 0; };
    CL1Opener o;
    const std::string symbol = Trimmed(args.Symbol);
    o.Symbol = symbol == "-" ? std::string() : symbol;
    // The opener's texts: side, account, TIF, price, destination; its numbers: quantity, quote,
    // order record, flag, count, centre-mouse flag.
    o.Side = text(0);
    o.Acct = text(1);
    o.Tif = text(2);
    o.Price = text(3);
    o.Dest = text(4);
    o.Qty = number(0);
    o.Flag = number(3) != 0;
    // A missing count means 1, not 0, since given treats every count other than 1 as a value.
    // Numbers of {100, 0, 0, 0, 3} give quantity 100, count 3 and no centre-mouse flag.
    o.Count = args.Numbers.size() > 4 ? number(4) : 1;
    o.CentreMouse = number(5) != 0;
    // Flag is left out of this test: an operation that sets nothing else opens the window without
    // an opener.
    given = !o.Symbol.empty() || !o.Side.empty() || !o.Acct.empty() || !o.Tif.empty() || !o.Price.empty() ||
            !o.Dest.empty() || o.Qty != 0 || o.Count != 1 || o.CentreMouse;
    return o;
}

CBaseFrame* CreateLiveLevelOne(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto services = std::make_shared<CLevelOneServices>(global);
    // Both values must be set before the frame is constructed, because Make() copies them during
    // construction. The count is also taken while the new window does not exist yet, so it cannot
    // count itself.
    services->windowNumber = args.SectionNumber;
    services->noOtherWindow = global.CountOpenWindows(CLevelOneFrame::kWindowKind) == 0;
    bool given = false;
    const CL1Opener opener = LevelOneOpener(args, given);
    auto* frame = new CLiveLevelOneFrame(std::move(services), given ? &opener : nullptr, nullptr);
    // The order message of an open with an order: the window replaces it (a refused order to correct).
    // The opener's order record id: the open order the window changes, found in the order cache.
    const int editedId = args.Numbers.size() > 2 ? static_cast<int>(args.Numbers[2]) : 0;
    CBaseCache* cache = global.ClientCache();
    auto* open = editedId > 0 && cache ? cache->GetOpenOrderMap('E') : nullptr;
    if (!args.Record && editedId > 0)
        frame->SetEditedRecordId(editedId);  // found again when the order list comes
    // A record handed in takes precedence over the id. The frame gets its own copy of the cached
    // order, so it does not depend on the cache keeping that entry.
    if (!args.Record && open)
        if (COrderUpdateItem** item = open->Find(std::to_string(editedId)); item && *item)
            frame->SetEditedOrder(std::make_unique<COrderUpdateItem>(*item));
    if (args.Record) {
        auto copy = std::make_unique<COrderMsg>();
        global.CopyOrderMsg(copy.get(), const_cast<COrderMsg*>(static_cast<const COrderMsg*>(args.Record)));
        frame->SetReplaceOrder(std::move(copy));
    }
    // The frame has no parent, so Qt deletes it when it closes; a caller must not delete it after
    // that or keep the pointer.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
