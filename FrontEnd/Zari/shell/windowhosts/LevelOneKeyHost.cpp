// The Level 1 key host over the global object: boxes owned by the window, the cache's cancels, the
// frame list's activation and links, the shell's actions, and the attribute dialog's one send.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneKeyHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/dialogs/OrderAttribDlg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/enums/PriceTypes.h"

#include <cstdlib>
#include <utility>

namespace tvl::windowhosts {

namespace {
// The window words of the order sides, as a new window's side field takes them.
std::string SideWord(char side)
{
    // The ids pair with the same codes in CLevelOneServices::SideTextToChar, which turns the word
    // back into the side when the new window sends. A side added to one table must be added to the
    // other, or the word will not convert back. An unlisted code gives an empty side.
    static constexpr std::pair<char, unsigned> kWords[] = {{'B', 2709}, {'S', 2710}, {'T', 2711},
                                                           {'M', 2906}, {'P', 2907}, {'E', 2908}};
    for (const auto& [code, id] : kWords)
        if (code == side)
            return LoadResString(id);
    return {};
}
} // namespace

bool CLevelOneKeyHost::AskYesNo(const std::string& text, int captionId)
{
    const std::string caption = captionId > 0 ? LoadResString(static_cast<unsigned>(captionId)) : m_Global.m_strAppTitle;
    // The second button, No, is the default, so pressing Enter straight away declines. A closed
    // box also counts as no, since only IDYES gives true.
    return XMessageBox(m_pFrame, text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CLevelOneKeyHost::Warn(const std::string& text, const std::string& caption)
{
    XMessageBox(m_pFrame, text, caption.empty() ? m_Global.m_strAppTitle : caption, MB_OK | MB_ICONWARNING);
}

// Like the three cancel methods below, this does nothing without a client cache, and the caller
// gets no sign of it.
void CLevelOneKeyHost::CancelOrders(const std::string& sym, int filter, char instrument)
{
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->CancelOrders(sym, filter, std::string(), instrument, nullptr, nullptr);
}

void CLevelOneKeyHost::CancelMostAggressive(const std::string& sym, char instrument, int mode)
{
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->CancelMostAggressive(sym, instrument, mode);
}

void CLevelOneKeyHost::CancelLeastAggressive(const std::string& sym, char instrument)
{
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->CancelLeastAggressive(sym, instrument);
}

void CLevelOneKeyHost::ConfirmAndCancelOrder(const std::string& sym, char instrument, bool newestFirst)
{
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->ConfirmAndCancelOrder(sym, instrument, m_pFrame, newestFirst);
}

void CLevelOneKeyHost::DoGlobalAction(const CHotKeyRow& row) { m_Global.DoGlobalAction(row, m_pFrame); }

void CLevelOneKeyHost::ActivateNextWindow(bool previous)
{
    if (previous)
        m_Global.Frames().ActivatePrevWindow(nullptr, m_pFrame);
    else
        m_Global.Frames().ActivateNextWindow(nullptr, m_pFrame, 0, false);
}

void CLevelOneKeyHost::ActivateNextInLinkGroup(int group)
{
    m_Global.Frames().FlashNextLinkedWindow(group, nullptr, m_pFrame);
}

// The frame list finds the target among the live satellites and windows, so a window closed since
// its symbol came is never touched.
void CLevelOneKeyHost::ActivateWindow(void* window) { m_Global.Frames().ActivateWindow(window); }
void CLevelOneKeyHost::OpenNews(const std::string& sym) { m_Global.Windows().Opener().OpenNews(sym); }
void CLevelOneKeyHost::OpenImbalances(const std::string& sym) { m_Global.Windows().Opener().OpenMdx(sym); }
void CLevelOneKeyHost::OpenAlerts() { m_Global.Windows().Opener().OpenAlerts(true); }

void CLevelOneKeyHost::BroadcastLinkedSymbol(const std::string& sym, int group)
{
    m_Global.Frames().BroadcastLinkedSymbol(sym, "", group, nullptr, m_pFrame, 0, 0.0, 0);
}

void CLevelOneKeyHost::FireLinkedSymbolEvent(int group, const std::string& first, const std::string& third)
{
    m_Global.Frames().PostSymbolEvent(group, first, third);
}

std::string CLevelOneKeyHost::StepDestination(const std::string& current, int step) const
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    if (!g || g->m_lstQuickOeDests.empty())
        return {};
    const auto& cycle = g->m_lstQuickOeDests;
    const std::size_t n = cycle.size();
    // The match is exact, and the first one counts when a name is listed twice. Stepping back adds
    // n - 1 because the index is unsigned and i - 1 would wrap at 0. With A, B, C, a step back
    // from A gives (0 + 2) % 3 = 2, which is C, and a step on from C gives (2 + 1) % 3 = 0, which
    // is A.
    for (std::size_t i = 0; i < n; ++i)
        if (cycle[i] == current)
            return cycle[(i + (step > 0 ? 1 : n - 1)) % n];
    return step > 0 ? cycle.front() : cycle.back();
}

// The refused order in a new window to correct: its side, account, price, destination and quantity
// as the opener's values, near this window.
void CLevelOneKeyHost::OpenLevelOneWithOrder(const COrderMsg& order, int count)
{
    OpenLevelOneForOrder(m_Global, order, count);
}

void OpenLevelOneForOrder(CGlobal& global, const COrderMsg& order, int count)
{
    // A limit price of zero or less leaves the price field empty. Ten significant digits without
    // trailing zeros turn 12.50 into "12.5".
    const std::string price = order.LmtPrice > 0 ? Format("%.10g", order.LmtPrice) : std::string();
    // The order travels by pointer beside the texts taken from it, so it must stay valid for the
    // whole call. A count below 1 is raised to 1.
    global.Windows().Opener().OpenLevelOne(false, order.Sym, SideWord(order.Side), 0, 0, order.Acct, order.Qty, 0, 0,
                                             0, false, std::string(), price, &order, 0, count < 1 ? 1 : count,
                                             order.Dest, false);
}

// Gathers the settings and the window's current entries, works out the presets, runs the dialog
// and stores its result as pending. Nothing is sent here; the values wait for the window's next
// SendOrder.
bool CLevelOneKeyHost::RunOrderAttributes(const CL1AttribRequest& rq)
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    tvl::dialogs::OrderAttribEnv env;
    // Without a settings store the increments and the locate broker keep the defaults of
    // OrderAttribEnv.
    if (g) {
        env.QtyInc = g->QtyInc;
        env.PriceInc = g->PriceInc;
        env.DefLocateBroker = g->DefLocateBroker;
    }
    env.LocateFeature = (m_Global.m_StationCfg.Features[1] & 0x40) != 0;
    // An unknown destination, or one without a real destination of its own, stands for itself. The
    // function captures this host, so it must not be kept beyond the host's life.
    env.RealDest = [this](const std::string& dest) {
        const CPropDestItemEx* d = m_Global.FindDestination(dest, 'E');
        return d && !d->RealDest.empty() ? d->RealDest : dest;
    };
    tvl::dialogs::AttribPresetInput in;
    in.Destination = rq.Dest;
    in.PriceText = rq.Price;
    in.StopTypeText = rq.StopType;
    in.CheckStopType = true;
    in.AllOrNoneBox = rq.AllOrNone;
    in.QtyText = rq.Qty;
    in.TrailingFeature = rq.TrailingOffered;
    in.AutoTstp = rq.AutoTstp;
    in.TrailAmt = rq.TrailAmt;
    in.TrailInc = rq.TrailInc;
    tvl::dialogs::OrderAttribFields presets;
    tvl::dialogs::PresetAttribs(
        presets, in, m_Global.FindDestination(rq.Dest, 'E'), [](unsigned id) { return LoadResString(id); },
        [this, quote = rq.Quote](const std::string& text, double offset) {
            return m_Global.ParsePriceText(text, offset, quote); // a number, or a keyword of the quote
        });
    // A request with its own position array uses that; otherwise the host's pair is used, which
    // starts at -1, -1. The dialog gets addresses in both cases, so a position it writes there is
    // still present at the next run.
    int* x = rq.DlgPos ? &rq.DlgPos[0] : &m_nDlgX;
    int* y = rq.DlgPos ? &rq.DlgPos[1] : &m_nDlgY;
    const auto result = tvl::dialogs::AskOrderAttribs(&m_Global.Frames(), m_pFrame, x, y, env, presets);
    // Cancelling leaves values pending from an earlier run as they were.
    if (!result)
        return false;
    SetPendingAttributes(*result);
    return true;
}

void CLevelOneKeyHost::SetPendingAttributes(const tvl::dialogs::OrderAttribFields& fields)
{
    // New values replace the old set as a whole. They stay pending until ResetOrderAttributes
    // clears them; neither PendingExtras nor ApplyWindowAttributes does so.
    m_Attribs = fields;
    m_bAttribs = true;
}

// The dialog's values as the gate's one-send extras: the gate applies them to a new order in
// place of the destination's defaults.
tvl::ordersend::EntryExtras CLevelOneKeyHost::PendingExtras() const
{
    // Present is set even when nothing is pending, so the caller has to check AttributesPending
    // first; CLevelOneServices::SendOrder passes no extras when it is false.
    const tvl::dialogs::OrderAttribFields& a = m_Attribs;
    tvl::ordersend::EntryExtras e;
    e.Present = true;
    // -1 shows the whole quantity; any other value the trader left in the dialog, 0 too, is the
    // display.
    e.Display = a.DisplayQty >= -1 ? a.DisplayQty : -2;
    // The value -1 is kept, as it is the mark DestAonPreset looks for in a destination's minimum
    // quantity. Other negative values become 0: -1 stays -1, 200 stays 200 and -5 gives 0.
    e.MinQty = a.MinQty == -1 || a.MinQty > 0 ? a.MinQty : 0;
    e.Discretion = a.Discretion;
    e.PegDiff = a.PegOffset;
    e.PegLimit = a.PegPrice;
    e.PegLetter = PegTypeToChar(a.PegTypeText);
    e.LocateBroker = a.LocateBroker;
    e.LocateQty = a.LocateQty;
    e.LocateTime = a.LocateTime;
    e.RcvdTimePresent = a.RcvdTimeOn;
    e.RcvdTime = a.RcvdTime;
    e.AutoTrailingStop = a.AutoTrailingStop;
    e.TrailAmt = a.TrailAmt;
    e.TrailInc = a.TrailInc;
    return e;
}

// The automatic trailing stop is the window's own rule; the gate knows nothing of it.
void CLevelOneKeyHost::ApplyWindowAttributes(COrderMsg& order) const
{
    // SendOrder calls this before the order goes to the gate, so the order already carries the
    // stop when it gets there. The flag is added with OR to keep the order's other flags, and the
    // trail fields are left alone when the stop is off.
    if (m_bAttribs && m_Attribs.AutoTrailingStop) {
        order.OrderFlags |= 0x40000;
        order.TrailAmt = m_Attribs.TrailAmt;
        order.TrailInc = m_Attribs.TrailInc;
    }
}

CL1KeyOptions LevelOneKeyOptions(const CGlobalSettings& g)
{
    // The result is a copy, not a view of the store: TakeGlobals calls this again through
    // ReadGlobals to bring changed settings into an open window. A new key switch has to be copied
    // here to reach the window.
    CL1KeyOptions o;
    o.TransmitKey = g.TransmitKey;
    o.EnterXmit = g.EnterXmit;
    o.EnterXmitSymbol = g.EnterXmitSymbol;
    o.NumPadQty = g.NumPadQty;
    o.QuickOeQty = g.QuickOeQty;
    o.ExactQty = g.ExactQty;
    o.ShiftThousands = g.ShiftThousands;
    o.QtyUnits = g.QtyUnits;
    o.AlphaSym = g.AlphaSym;
    o.MultiCxlConfirm = g.MultiCxlConfirm;
    o.CxlSeqLifo = g.CxlSeqLifo;
    o.HotKeysLevelOne = g.HotKeysLevelOne;
    o.AutoEnable = g.AutoEnable;
    // Cycling is derived from the list and has no switch of its own; StepDestination returns an
    // empty text for that same empty list.
    o.DestCycling = !g.m_lstQuickOeDests.empty();
    o.AutoTstp = g.AutoTstp;
    o.TrailAmt = g.TrailAmt;
    o.TrailInc = g.TrailInc;
    o.ClearAction = g.L1ClearAction;
    return o;
}

} // namespace tvl::windowhosts
