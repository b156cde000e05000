// The position window's dialog commands over the global object: locate, opening-position and
// exercise requests, trade allocation of the selected positions, and the commission rates with the
// recalculation that follows them.
#include "FrontEnd/Zari/shell/PositionDialogCommands.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "msg/account/AcctItem.h"

#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/positions/allocation/AllocationDlgs.h"
#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"
#include "FrontEnd/Zari/positions/commrates/CommRatesDlg.h"
#include "FrontEnd/Zari/positions/requests/PositionRequestDlgs.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/positions/ui/PsDialogHook.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <ctime>
#include <set>
#include <utility>

namespace tvl::shell {

namespace {

using namespace tvl::positions;

// Ties the position window's command ids to the request, exercise, allocation and rate dialogs.
// InstallPositionDialogCommands registers two callbacks with the dialog hooks; a command then
// enters RunPositionDialog, which builds a request sender and a context of the window's rows on
// its stack and hands what is needed to one Run function. The dialogs reach the order connection,
// the trader ids and the server time through that sender. Both callbacks refer to the global
// object without owning it, so RemovePositionDialogCommands has to run before that object goes
// away.
constexpr unsigned kIdsNoAllocRows = 6472, kIdsNoAllocTrades = 6473, kIdsPositionsCaption = 3016;

// The order connection as the position dialogs send through it.
class CGlobalRequestSender final : public IPositionRequestSender {
public:
    explicit CGlobalRequestSender(CGlobal& global) : m_Global(global) {}
    bool HasOrderConnection() const override { return m_Global.GetOrderSocket() != nullptr; }
    // Lets the order socket write its source fields into the message and returns those same
    // fields, so the stamp and the message agree. Without an order connection the message stays
    // untouched and the stamp is empty.
    SourceStamp StampSource(CBaseMsg& msg) override
    {
        CDataSocket* order = m_Global.GetOrderSocket();
        if (!order)
            return {};
        order->SetSourceInfo(msg);
        return {msg.SourceHostName, msg.SourceIp};
    }
    bool SendToServer(CBaseMsg& msg) override { return m_Global.SendToServer(msg); }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    std::string OriginId() const override { return m_Global.ManagerLoginId(); }
    bool ManagerMode() const override { return m_Global.IsManagerMode(); }
    std::string ServerTimeStamp() const override
    {
        // The offset is added as seconds to the local clock before the conversion to local time:
        // at 09:30:00 with an offset of 90 the text ends in 093130. Its 14 digits and the
        // terminating null fit the 16 bytes.
        const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(m_Global.GetServerTimeOffset());
        std::tm tm{};
        localtime_r(&t, &tm);
        char text[16];
        std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
        return text;
    }

private:
    CGlobal& m_Global;
};

PositionKey KeyOf(const CPositionItemEx& p)
{
    return {p.Acct, p.Sym, p.Instrument, p.Locate, p.LocateBroker, p.OpeningPosition, p.ClosePrice};
}

// Takes each name from the account record, not from the map key, and skips null records; a null
// cache gives an empty list.
std::vector<std::string> AccountNames(const CBaseCache* cache)
{
    std::vector<std::string> names;
    if (cache)
        for (const auto& [name, item] : cache->m_mapAccounts)
            if (item)
                names.push_back(item->Acct);
    return names;
}

// Gathers what a request dialog needs from the window and the cache. The context holds a plain
// pointer to the sender, and its account lookup holds one to the cache, so it must not outlive
// either.
PositionRequestContext RequestContext(CGlobal& global, CPositionSummaryFrame& frame, IPositionRequestSender& sender)
{
    PositionRequestContext ctx;
    CBaseCache* cache = global.ClientCache();
    ctx.sender = &sender;
    ctx.ownerThreadId = static_cast<std::int32_t>(frame.GetIdentity());
    ctx.accounts = AccountNames(cache);
    CPosListModel& model = frame.Model();
    if (const CPosRow* r = model.GetSelectedRow(); r && r->Pos)
        ctx.currentAcct = r->Pos->Acct;
    for (int i = 0; i < model.ItemCount(); ++i)
        if (const CPosRow* r = model.Item(i); r && r->Pos && !r->Pos->Sym.empty())
            ctx.rows.push_back(KeyOf(*r->Pos));
    // Find gives a pointer to the map's entry, which may itself be null, hence the two tests. An
    // unknown account, like a missing cache, yields 0 as its instrument.
    ctx.accountInstrument = [cache](const std::string& acct) -> char {
        if (!cache)
            return 0;
        auto* item = cache->m_mapAccounts.Find(acct);
        return item && *item ? (*item)->Instrument : 0;
    };
    return ctx;
}

// The destination an exercise leg goes to: the symbol's own, the instrument's default, or the first
// usable destination of the server's list for the instrument (at once, for a symbol without a quote record).
std::string ExerciseDest(CGlobal& global, const std::string& sym, char instrument, bool quoted = true)
{
    std::vector<DestChoice> list;
    if (CBaseCache* cache = global.ClientCache())
        for (const auto& d : cache->m_lstPropDests)
            if (d)
                list.push_back({d->Dest, d->Instrument, d->Type, d->Switch4});
    // The name "*" looks up the instrument's default. For an unquoted symbol both lookups are
    // skipped, so PickDest gets two empty names and has only the list to choose from.
    const CListExchInfo* own = quoted ? global.FindListExchInfo(sym, instrument) : nullptr;
    const CListExchInfo* def = quoted ? global.FindListExchInfo("*", instrument) : nullptr;
    return PickDest(own ? own->Dest : std::string(), def ? def->Dest : std::string(), list, instrument);
}

// Needs a selected row with both a position and a quote, because the contract's terms come from
// the quote; otherwise it returns without a message.
void RunExercise(CGlobal& global, CPositionSummaryFrame& frame, const PositionRequestContext& ctx)
{
    const CPosRow* r = frame.Model().GetSelectedRow();
    if (!r || !r->Pos || !r->Quote)
        return;
    const CQuoteInfo& q = *r->Quote;
    ExerciseInput in;
    in.acct = r->Pos->Acct;
    in.sym = r->Pos->Sym;
    in.underlying = q.Underlying();
    in.maturity = q.Maturity;
    in.strike = q.StrikePrice;
    in.putCall = q.PutCall;
    // A multiplier of 0 or less counts as not given and becomes 100, while one of 10 stays 10.
    in.contractSize = q.ContractMultiplier > 0 ? static_cast<int>(q.ContractMultiplier) : 100;
    // The setting is stored as display text, so it is compared with the resource string and not
    // with a flag.
    if (const CGlobalSettings* g = global.GlobalSettings())
        in.covered = g->Covered == LoadResString(4604);
    in.optionDest = ExerciseDest(global, in.sym, 'O');
    CBaseCache* cache = global.ClientCache();
    const bool underlyingQuoted = cache && cache->FindUnderlyingRecord(q) != nullptr;
    in.underlyingDest = ExerciseDest(global, in.underlying, 'E', underlyingQuoted);
    RunExerciseCommand(&frame, ctx, in, r->Pos->Position);
}

// Reduces the selected rows to distinct symbol and account pairs, then offers the cached trades of
// those pairs for allocation. Two selected rows that share symbol and account make one pair, so
// their trades are collected once.
void RunAllocation(CGlobal& global, CPositionSummaryFrame& frame, IPositionRequestSender& sender)
{
    CBaseCache* cache = global.ClientCache();
    if (!cache)
        return;
    CPosListModel& model = frame.Model();
    std::set<std::pair<std::string, std::string>> equities, options;
    for (int i : model.SelectedItems()) {
        // Rows without a position or symbol and rows in a spread context are left out; if nothing
        // else is selected, both sets stay empty and the user gets the message below.
        const CPosRow* r = model.Item(i);
        if (!r || !r->Pos || r->Pos->Sym.empty() || model.IsSpreadContext(r))
            continue;
        (r->Pos->Instrument == 'O' ? options : equities).insert({r->Pos->Sym, r->Pos->Acct});
    }
    if (equities.empty() && options.empty()) {
        XMessageBox(&frame, LoadResString(kIdsNoAllocRows), LoadResString(kIdsPositionsCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::vector<const CTradeUpdateItem*> trades;
    // The collected pointers still belong to the cache's map, so they hold only while the cache
    // keeps those trades. Trades with a quantity of 0 or less are passed over.
    auto collect = [&](const tvl::cache::TradeMap& map, const std::set<std::pair<std::string, std::string>>& pairs) {
        for (const auto& [id, t] : map)
            if (t && t->Qty > 0 && pairs.count({t->Sym, t->Acct}))
                trades.push_back(t.get());
    };
    collect(cache->m_mapTradesE, equities);
    collect(cache->m_mapTradesO, options);
    if (trades.empty()) {
        XMessageBox(&frame, LoadResString(kIdsNoAllocTrades), LoadResString(kIdsPositionsCaption),
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    AllocContext ctx;
    ctx.sender = &sender;
    ctx.ownerThreadId = static_cast<std::int32_t>(frame.GetIdentity());
    const CTvCmdLineInfo& cmd = global.m_CmdInfo;
    ctx.origin = {cmd.m_bMgr, cmd.m_strPid, cmd.m_strOriginPid};
    ctx.store = global.GlobalSettings();
    if (ctx.store)
        ctx.avgPricePrec = ctx.store->AvgPricePrec;
    // The call fills two outputs, but only the marker one is used here.
    bool marker = false, shown = false;
    global.m_StationCfg.IsPermitted(30, marker, shown); // the allocation permission also allows markers
    ctx.markerPermitted = marker;
    ctx.Take(AllocChoicesOf(*cache));
    RunNewAllocationDlg(&frame, ctx, std::move(trades));
    // Both variants of the view settings are saved once the dialog call returns, whatever the user
    // did in it.
    frame.SaveViewSettings(false);
    frame.SaveViewSettings(true);
}

void RunFees(CGlobal& global, CPositionSummaryFrame& frame)
{
    CGlobalSettings* store = global.GlobalSettings();
    if (!store)
        return;
    // The callback's order matters: the cache recalculates first, so that the rows and then the
    // totals work from the new commissions, and the redraw and the broadcast to other windows come
    // after.
    RunCommRatesDlg(&frame, *store, [&global, &frame] {
        // The new rates reach every position's fees, the window's totals and every other window.
        if (CBaseCache* cache = global.ClientCache())
            cache->RecalcCommissions();
        frame.Model().UpdateRows(true);
        frame.Model().ComputeTotals();
        frame.RefreshView();
        global.Frames().BroadcastPositionSettingsChanged();
    });
}

// The sender and the context live on this stack frame, so a command has to be done with them when
// its Run function returns.
void RunPositionDialog(CGlobal& global, CPositionSummaryFrame& frame, unsigned id)
{
    CGlobalRequestSender sender(global);
    const PositionRequestContext ctx = RequestContext(global, frame, sender);
    const CPosRow* one = frame.Model().GetSelectedRow();
    // The key is built before the dialog opens and kept in a local, which gives the edit commands
    // a pointer that does not depend on the row. With nothing selected they receive null; the
    // new-entry commands pass null in any case.
    const PositionKey row = one && one->Pos ? KeyOf(*one->Pos) : PositionKey{};
    const PositionKey* selected = one && one->Pos ? &row : nullptr;
    switch (id) {
    case kNewLocate: RunLocateCommand(&frame, ctx, true, nullptr); break;
    case kEditLocate: RunLocateCommand(&frame, ctx, false, selected); break;
    case kNewOpening: RunOpeningCommand(&frame, ctx, true, nullptr); break;
    case kEditOpening: RunOpeningCommand(&frame, ctx, false, selected); break;
    case kExercise: RunExercise(global, frame, ctx); break;
    case kAllocate: RunAllocation(global, frame, sender); break;
    case kFees: RunFees(global, frame); break;
    default: break;
    }
}

} // namespace

void InstallPositionDialogCommands(CGlobal& global)
{
    SetPsDialogRunner([&global](CPositionSummaryFrame& frame, unsigned id) { RunPositionDialog(global, frame, id); });
    // Their dialogs run with every other window disabled.
    SetPosDialogRunner([&global](QDialog& dlg) { return tvl::dialogs::RunModal(&global.Frames(), &dlg); });
}

// Replaces both runners with empty ones, which drops the references to the global object they
// captured.
void RemovePositionDialogCommands()
{
    SetPsDialogRunner({});
    SetPosDialogRunner({});
}

} // namespace tvl::shell
