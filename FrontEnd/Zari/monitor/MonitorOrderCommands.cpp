// The monitor's order and trade commands over the list model, sent through the monitor's shell.
#include "FrontEnd/Zari/monitor/MonitorOrderCommands.h"

#include <cstdlib>
#include <ctime>
#include <set>

#include "FrontEnd/Zari/cache/FilterItem.h"
#include "FrontEnd/Zari/monitor/CellColors.h"
#include "FrontEnd/Zari/monitor/CellFilter.h"
#include "FrontEnd/Zari/monitor/DialogRules.h"
#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorShell.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/monitor/RecordMessages.h"
#include "msg/basket/OcoMsgs.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "platform/core/ResFormat.h"

namespace tvl::monitor {

namespace {

// Turns menu commands, hotkeys and order id updates into cancel, replace, status and maintenance
// messages for the rows of one list model. Run checks Query and dispatches to one handler. A
// handler typically reads the selection, tests the rows, asks through the prompts or dialogs,
// builds a message from the order or trade record and hands it to the shell. Larger maintenance
// jobs are queued in batch_ and paced by RunBatch, while price moves that need a quote wait in the
// model's PendingRows with their mode and increment kept in members. Dialogs can run the event
// loop, so the flags for open dialogs guard against re-entry, and several handlers work on copies
// of a record.
struct MassCancelSpec {
    unsigned id;
    const char* sides;  // empty: any side
    // Text ids: the notice when no order qualifies, then the confirmation question and its
    // caption.
    int none, question, caption;
};
// The side letters count and cancel alike, so the count always names the orders the loop cancels.
constexpr MassCancelSpec kMassCancels[] = {
    {cmd::CancelAll, "", 3870, 3869, 2865},        {cmd::CancelBuys, "BM", 3872, 3871, 2866},
    {cmd::CancelSells, "SP", 3874, 3873, 2868},    {cmd::CancelShorts, "TE", 3876, 3875, 2870},
    {cmd::CancelSellsAndShorts, "SPTE", 3878, 3877, 2872},
};

// Tests one side letter against a set written as a string. SideIn('P', "SPTE") is true and
// SideIn('P', "BM") is false, while an empty set accepts any side.
bool SideIn(char side, const char* letters) {
    if (*letters == 0)
        return true;
    for (const char* p = letters; *p != 0; ++p)
        if (*p == side)
            return true;
    return false;
}

std::string Int(int v) { return std::to_string(v); }

// Formats a time in UTC, whatever the machine's zone. With "%Y%m%d" a time of 0 gives "19700101".
// The result, with its terminator, has to fit the 32 byte buffer.
std::string UtcStamp(std::time_t t, const char* format) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32] = {};
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

// PendingRows holds non-const row pointers while the row lookups return const ones, so the const
// is cast away here to queue a row.
CTmOrderRow* Mutable(const CTmOrderRow* r) { return const_cast<CTmOrderRow*>(r); }

} // namespace

// The model, shell, prompts and dialogs are kept by reference, so they must outlive this object.
CMonitorOrderCommands::CMonitorOrderCommands(CSingleMonitorModel& model, IMonitorShell& shell,
                                             IMonitorPrompts& prompts, IMonitorDialogs& dialogs,
                                             std::uint32_t window)
    : model_(model), shell_(shell), prompts_(prompts), dialogs_(dialogs), window_(window) {}

std::string CMonitorOrderCommands::Res(int id) const { return model_.Texts().ResString(id); }
// Id 0 stands for the standard Title; other ids are looked up as resource text.
std::string CMonitorOrderCommands::Caption(int id) const { return id == 0 ? Title : Res(id); }

// Tells the user through the status text when there is no order connection, so callers can simply
// return on false.
bool CMonitorOrderCommands::OrderConnection() {
    if (shell_.HasOrderConnection())
        return true;
    prompts_.StatusText(Res(3364));
    return false;
}

// The manager login is used only when the caller asks for it and the shell is in manager mode.
// Otherwise the trader id is the origin, even for a manager.
std::string CMonitorOrderCommands::OriginPid(bool managerWhenManager) const {
    return managerWhenManager && shell_.IsManager() ? shell_.ManagerLoginId() : shell_.TraderId();
}

// Stamps the window id on the request as its source before sending, so callers need not set it.
void CMonitorOrderCommands::SendMaint(CBaseMsg& request) {
    request.SourceThreadId = static_cast<std::int32_t>(window_);
    shell_.SendMaintenance(window_, request);
}

// Runs one queued step, then schedules itself for the next. With three steps and Later set, the
// first runs at once and the others follow after one pause each. The queue stays non-empty during
// a pause, which is how AdjustOrders and ChangeTrades know that a run is already under way.
void CMonitorOrderCommands::RunBatch() {
    if (batch_.empty())
        return;
    // The step is moved out and popped before it runs, because the queue must no longer own it
    // when the emptiness test below decides whether to go on.
    auto step = std::move(batch_.front());
    batch_.pop_front();
    step();
    if (batch_.empty())
        return;
    // Without a timer callback the remaining steps run straight away by recursion, with no pause.
    if (Later)
        Later(kBatchPauseMs, [this] { RunBatch(); });
    else
        RunBatch();
}

// Returns false both for a command that Query reports as disabled and for an id not handled here,
// so the caller can't tell the two apart from the result.
bool CMonitorOrderCommands::Run(unsigned id) {
    const CommandState state = Query(id);
    if (!state.enabled)
        return false;
    switch (id) {
    case cmd::CancelAll:
    case cmd::CancelBuys:
    case cmd::CancelSells:
    case cmd::CancelShorts:
    case cmd::CancelSellsAndShorts:
    case cmd::CancelSelected: MassCancel(id); break;
    case cmd::CancelGroupOrders: KeyCancel(true); break;
    case cmd::CancelAcctOrders: KeyCancel(false); break;
    case cmd::ReplaceUnchanged: ReplaceUnchanged(); break;
    case cmd::QuickFill: QuickFill(); break;
    case cmd::CreateOco: CreateOco(); break;
    case cmd::CancelOco: DissolveOco(); break;
    case cmd::AdjustOrders: AdjustOrders(); break;
    case cmd::ChangeSelectedTrades: ChangeTrades(); break;
    case cmd::ChangeSelected: ChangeSelected(); break;
    case cmd::Allocate: Allocate(); break;
    case cmd::PriorDate: PriorDate(); break;
    case cmd::FilterOnCell: FilterOnCell(); break;
    case cmd::CancelOrder: CancelWithConfirm(); break;
    case cmd::RequestStatus:
        // Station type 'S' with more than one row selected asks for all of them under one
        // question; otherwise the single selected order is used.
        if (Env.StationType == 'S' && SelectedInOrder(model_).size() > 1)
            RequestStatusSelected();
        else
            RequestStatus();
        break;
    case cmd::QuickChange: QuickChange(); break;
    case cmd::OrderHistory: OpenHistoryForSelected(); break;
    case cmd::Maintenance: OpenMaintForSelected(); break;
    case cmd::ChangeOrder: ChangeSelectedOrder(false, false); break;
    default: return false;  // the window's own commands (filter, exports, printing, settings)
    }
    return true;
}

// The result says whether the key was consumed, not whether something was sent. Keys 9 to 12
// return true even when the order isn't ready, but the keys that go through Run return false when
// their command is disabled.
bool CMonitorOrderCommands::Hotkey(int action) {
    const CTmOrderRow* single = SingleSelectedOrder(model_);
    // The null test comes first because the later tests read the row. Status 1 and the legs of a
    // complex order are ruled out for both cancel and change.
    const bool orderReady = single != nullptr && RowOpen(single) && single->Item->Status != 1 && !RowLeg(single);
    switch (action) {
    case 9:
    case 10:
        if (orderReady)
            CancelWithConfirm();
        return true;
    case 11:
    case 12:
        // A change is refused for status 2 as well, although a cancel is still let through. Action
        // 12 differs from 11 only in opening the dialog with the focus on the price.
        if (orderReady && single->Item->Status != 2)
            ChangeSelectedOrder(false, action == 12);
        return true;
    case 16:
        if (OrderConnection()) {
            CGeneralMsg m;
            m.Action = 14;
            SendMaint(m);
        }
        return true;
    case 22: return Run(cmd::CancelAll);
    case 23: return Run(cmd::CancelBuys);
    case 24: return Run(cmd::CancelSells);
    case 25: return Run(cmd::CancelShorts);
    case 26: return Run(cmd::CancelSellsAndShorts);
    case 34: return Run(cmd::QuickChange);
    case 35: return false;  // the filter toggle: the window's
    case 66: CancelSelectedSymbols(); return true;
    // Actions not listed above are passed to the shell and count as consumed.
    default: shell_.DoGlobalAction(window_, action); return true;
    }
}

// Collects the orders first, so that the question can state their number, and sends the cancels
// afterwards. The default text ids serve the selected-orders command; the other commands take
// theirs from kMassCancels.
void CMonitorOrderCommands::MassCancel(unsigned id) {
    const auto& items = model_.Items();
    std::vector<const CTmOrderRow*> targets;
    int none = 3865, question = 3867, caption = 3868;
    if (id == cmd::CancelSelected) {
        for (int i : SelectedInOrder(model_)) {
            // Trade rows and other rows without an order don't become targets. Legs are skipped,
            // so a complex order is cancelled through its parent.
            const CTmOrderRow* r = OrderRowAt(model_, i);
            if (RowOpen(r) && !RowLeg(r))
                targets.push_back(r);
        }
    } else {
        const MassCancelSpec* spec = nullptr;
        for (const auto& s : kMassCancels)
            if (s.id == id)
                spec = &s;
        if (spec == nullptr)
            return;
        none = spec->none, question = spec->question, caption = spec->caption;
        // Walks from the bottom of the list to the top, so the cancels go out in that order.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            const CTmOrderRow* r = OrderRowAt(model_, i);
            // The openness test must stay first, as the side and station tests read r->Item.
            // Unlike the selection branch, this one takes only orders that belong to the own
            // station.
            if (RowOpen(r) && !RowLeg(r) && SideIn(r->Item->Side, spec->sides) &&
                IsOwnStationOrder(r->Item->Station, Env))
                targets.push_back(r);
        }
    }
    if (targets.empty()) {
        prompts_.Inform(Res(none), Title);
        return;
    }
    // With MultiCxlConfirm off the cancels go out without a question.
    if (Env.MultiCxlConfirm &&
        !prompts_.Confirm(FormatResText(Res(question), {Int(static_cast<int>(targets.size()))}), Res(caption)))
        return;
    for (const CTmOrderRow* r : targets)
        SendCancel(r->Item->RecordId, r->Item->Acct, 'X', r->Item->Instrument);
}

// Takes the key from the single selected order, either its BoGroupId or its account, and works on
// the open orders in the list that share it.
void CMonitorOrderCommands::KeyCancel(bool byGroup) {
    const CTmOrderRow* single = SingleSelectedOrder(model_);
    if (single == nullptr || single->Item == nullptr)
        return;
    // The key is copied, so it doesn't depend on the selected row while the list is walked and the
    // question is up.
    const std::string key = byGroup ? single->BoGroupId : single->Item->Acct;
    auto matches = [&](const CTmOrderRow* r) {
        return RowOpen(r) && !RowLeg(r) && (byGroup ? r->BoGroupId : r->Item->Acct) == key;
    };
    int count = 0;
    for (int i = 0; i < static_cast<int>(model_.Items().size()); ++i)
        count += matches(OrderRowAt(model_, i)) ? 1 : 0;
    if (count == 0) {
        prompts_.Inform(FormatResText(Res(3881), {key}), Title);
        return;
    }
    if (Env.MultiCxlConfirm &&
        !prompts_.Confirm(FormatResText(Res(3879), {Int(count), key}), FormatResText(Res(3880), {key})))
        return;
    for (int i = static_cast<int>(model_.Items().size()) - 1; i >= 0; --i) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        if (matches(r) && IsOwnStationOrder(r->Item->Station, Env))
            SendCancel(r->Item->RecordId, r->Item->Acct, 'X', r->Item->Instrument);
    }
}

// Sends a replace that carries the order's present values. Statuses 1 and 2 are refused, as they
// are for the other replaces that start from a selected order.
void CMonitorOrderCommands::ReplaceUnchanged() {
    const CTmOrderRow* r = SingleSelectedOrder(model_);
    if (!RowOpen(r) || RowLeg(r) || r->Item->Status == 1 || r->Item->Status == 2)
        return;
    COrderMsg m;
    ReplaceFromRecord(m, *r->Item);
    KeepLeavesInStep(m, *r->Item);
    shell_.SendOrder(window_, m, true);
}

// Records a fill entered by hand: the order supplies the identifying fields and terms, the dialog
// supplies quantity, price, contra, time and clear flag. A complex parent is refused, so the fill
// has to be entered on another row.
void CMonitorOrderCommands::QuickFill() {
    const CTmOrderRow* r = SingleSelectedOrder(model_);
    if (!RowOpen(r) || RowComplexParent(r))
        return;
    const COrderUpdateItem& o = *r->Item;
    QuickFillAnswer a;
    if (!dialogs_.QuickFill(o, a))
        return;
    CTradeMaintRqstMsg t;
    t.Action = 'A';
    t.Acct = o.Acct, t.SeqNo = o.SeqNo, t.ClOrdId = o.ClOrdId, t.ExchClOrdId = o.ExchClOrdId;
    t.ExchOrderId = o.ExchOrderId, t.ExchOrderId2 = o.ExchOrderId2, t.Side = o.Side, t.Sym = o.Sym;
    t.LmtPrice = o.LmtPrice, t.StpPrice = o.StpPrice, t.PriceType = o.PriceType, t.Tif = o.Tif;
    t.TifSeconds = o.TifSeconds, t.ExecInst = o.ExecInst, t.Dest = o.Dest, t.ExecBroker = o.ExecBroker;
    t.OrderTime = o.OrderTime;
    t.Instrument = o.Instrument;
    t.Qty = a.qty;
    // The leaves are reduced by the fill being entered: an order with 500 left and a fill of 200
    // sends 300.
    t.LvsQty = o.LvsQty - a.qty;
    t.ExecPrice = std::strtod(a.price.c_str(), nullptr);
    t.Contra = a.contra;
    // The eight digit UTC date of Env.Now is put in front of the time from the dialog, so the
    // dialog must supply the time part alone.
    t.TradeTime = UtcStamp(Env.Now, "%Y%m%d") + a.time;
    // Links the trade to its order by record id. Allocate matches cached trades to orders through
    // the field of the same name.
    t.OrderRecordId = o.RecordId;
    t.RecordId = 0;
    t.Source = 'T';
    t.PossDupe = false;
    t.ClearFlag = a.clear;
    // The bit is added with an or, so other flags already in the message stay as they are.
    t.Flags |= 0x1000;
    if (!OrderConnection())
        return;
    t.OriginPid = OriginPid(true);
    SendMaint(t);
}

// Groups the selected orders under one request. It is all or nothing: a single row that doesn't
// qualify stops the command before anything is sent.
void CMonitorOrderCommands::CreateOco() {
    if ((Env.Features3 & kFeature3Oco) == 0 || !IsOrderList(model_.CurrentList))
        return;
    COcoMaintRqstMsg m;
    m.Action = 'C';
    m.Flags = Env.OcoPartFill ? 1 : 0;
    for (int i : SelectedInOrder(model_)) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        // An OcoId of 1 or more means that the order already belongs to a group, so it can't join
        // another. Legs and complex parents can't join either.
        if (!RowOpen(r) || r->Item->OcoId >= 1 || RowLeg(r) || RowComplexParent(r)) {
            prompts_.Inform(Res(3911), Title);
            return;
        }
        auto item = std::make_unique<COcoItem>();
        item->Instrument = r->Item->Instrument;
        item->OrderRecordId = r->Item->RecordId;
        // The message's list takes ownership of the item, so item must not be used after this
        // line.
        m.OcoItemList.Add(std::move(item));
        m.Acct = r->Item->Acct;
    }
    // A group needs at least two orders, so an empty selection ends here as well as a single row.
    if (m.OcoItemList.GetCount() < 2) {
        prompts_.Inform(Res(3912), Title);
        return;
    }
    if (!OrderConnection())
        return;
    m.OriginPid = shell_.TraderId();
    SendMaint(m);
}

// Dissolves one group per call. The selection may hold several of its orders, but one row from
// another group, or from none, refuses the whole request.
void CMonitorOrderCommands::DissolveOco() {
    if ((Env.Features3 & kFeature3Oco) == 0 || !IsOrderList(model_.CurrentList))
        return;
    const auto sel = SelectedInOrder(model_);
    if (sel.empty())
        return;
    COcoMaintRqstMsg m;
    m.Action = 'D';
    const CTmOrderRow* first = OrderRowAt(model_, sel.front());
    // Falls back to 0 when the first row isn't an order. The loop then refuses the selection,
    // since it demands an OcoId of at least 1.
    const int group = first != nullptr && first->Item != nullptr ? first->Item->OcoId : 0;
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        if (!RowOpen(r) || r->Item->OcoId < 1 || r->Item->OcoId != group || RowLeg(r)) {
            prompts_.Inform(Res(3913), Title);
            return;
        }
        // The group is named once, by its id, however many of its orders are selected. Three rows
        // of group 7 give one item with OcoId 7.
        if (m.OcoItemList.GetCount() == 0) {
            auto item = std::make_unique<COcoItem>();
            item->Instrument = r->Item->Instrument;
            item->OcoId = group;
            m.OcoItemList.Add(std::move(item));
            m.Acct = r->Item->Acct;
        }
    }
    if (m.OcoItemList.GetCount() == 0 || !OrderConnection())
        return;
    m.OriginPid = shell_.TraderId();
    SendMaint(m);
}

// Closes the selected orders' records through maintenance requests, one per order, spread out by
// the batch. Rows that are closed, are legs or fail PassesAdjustmentTest are passed over without a
// message.
void CMonitorOrderCommands::AdjustOrders() {
    if ((Env.Features & kFeatureMaint) == 0)
        return;
    const auto sel = SelectedInOrder(model_);
    if (sel.empty()) {
        prompts_.Inform(Res(3887), Res(3888));
        return;
    }
    if (!prompts_.Confirm(FormatResText(Res(3885), {Int(static_cast<int>(sel.size()))}), Res(3886)))
        return;
    // The records are copied because the steps run after pauses, when the rows may have changed or
    // gone.
    std::vector<COrderUpdateItem> records;
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        if (RowOpen(r) && !RowLeg(r) && PassesAdjustmentTest(r->Item->OrderFlags))
            records.push_back(*r->Item);
    }
    // Must be read before the new steps are queued. If the queue wasn't empty, a run is already
    // scheduled and will reach the new steps; starting a second one would break the pacing.
    const bool wasIdle = batch_.empty();
    for (const COrderUpdateItem& o : records)
        batch_.push_back([this, o] {
            COrderMaintRqstMsg m;
            OrderMaintFromRecord(m, o);
            // The four settings belong together: the record is changed to status 16, not open and
            // with nothing left to execute.
            m.Action = 'C';
            m.Status = 16;
            m.Open = false;
            m.LvsQty = 0;
            // Checked when the step runs, since the connection may drop during a pause. The order
            // of that step is then skipped, and the batch goes on to the next one.
            if (!OrderConnection())
                return;
            m.OriginPid = shell_.ManagerLoginId();
            SendMaint(m);
        });
    if (wasIdle)
        RunBatch();
}

// Applies the dialog's switched-on fields to the selected trades. Trades that already hold the
// chosen values are counted and left out, so no request goes out that would change nothing.
void CMonitorOrderCommands::ChangeTrades() {
    if ((Env.Features & kFeatureMaint) == 0)
        return;
    const auto sel = SelectedInOrder(model_);
    if (sel.empty()) {
        prompts_.Inform(Res(3884), Title);
        return;
    }
    TradeChangeAnswer a;
    if (!dialogs_.ChangeTrades(a))
        return;
    const std::string noComm = Res(2861);
    // The list entry with the text of id 2861 stands for no commission name and is turned into an
    // empty string, both for the comparison and for the message.
    const std::string newComm = a.commName == noComm ? std::string() : a.commName;
    // Both choices are lists whose first entry, index 0, means on.
    const bool newClear = a.clearChoice == 0;
    const bool newFlag = a.flagChoice == 0;
    int unchanged = 0;
    std::vector<CTradeUpdateItem> changed;
    for (int i : sel) {
        const CTmTradeRow* r = TradeRowAt(model_, i);
        if (r == nullptr || r->Item == nullptr)
            continue;
        const CTradeUpdateItem& t = *r->Item;
        // A field counts only if its switch is on. With just the account switched on and "A1"
        // entered, a trade in "A1" is unchanged even if its contra differs. The contra is compared
        // after ContraToSend, because that is the value the request would carry.
        const bool differs = (a.acctOn && a.acct != t.Acct) || (a.clearOn && newClear != t.ClearFlag) ||
                             (a.commOn && newComm != t.CommName) ||
                             (a.flagOn && newFlag != ((t.TradeFlags & 1) != 0)) ||
                             (a.contraOn && !a.contra.empty() && ContraToSend(a.contras, a.contra, t.Contra) != t.Contra);
        if (differs)
            changed.push_back(t);
        else
            ++unchanged;
    }
    const bool manager = shell_.IsManager();
    const bool wasIdle = batch_.empty();
    // Each step captures its trade and the answers by value, since the locals of this method are
    // gone by the time a delayed step runs.
    for (const CTradeUpdateItem& t : changed)
        batch_.push_back([this, t, a, newComm, newClear, newFlag, manager] {
            CTradeMaintRqstMsg m;
            // The whole record goes in first and the switched-on fields overwrite it afterwards;
            // in the other order the new values would be lost.
            TradeMaintFromRecord(m, t);
            m.Action = 'C';
            m.Source = manager ? 'M' : 'S';
            if (a.acctOn)
                m.Acct = a.acct;
            if (a.clearOn)
                m.ClearFlag = newClear;
            if (a.commOn)
                m.CommName = newComm;
            // Only the lowest bit is touched. Flags of 0x1001 become 0x1000 when it is switched
            // off, and the rest is kept.
            if (a.flagOn)
                m.Flags = newFlag ? (m.Flags | 1) : (m.Flags & ~1);
            if (a.contraOn && !a.contra.empty())
                m.Contra = ContraToSend(a.contras, a.contra, t.Contra);
            if (!OrderConnection())
                return;
            m.OriginPid = OriginPid(true);
            SendMaint(m);
        });
    if (wasIdle)
        RunBatch();
    if (unchanged > 0)
        prompts_.Warn(FormatResText(Res(3883), {Int(unchanged)}), Title);
}

// Starts a price move for the selected open orders. The rows go into PendingRows and are replaced
// either at once or when their quotes are in.
void CMonitorOrderCommands::ChangeSelected() {
    // The mode and increment are shared by the pending rows, so a new move must wait until the
    // earlier one has drained.
    if (!model_.PendingRows.empty())
        return;
    int open = 0;
    const auto sel = SelectedInOrder(model_);
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        open += RowOpen(r) && !RowLeg(r) ? 1 : 0;
    }
    if (open == 0) {
        prompts_.Inform(Res(3865), Title);
        return;
    }
    ChangeSelectedAnswer a;
    if (!dialogs_.ChangeSelected(a))
        return;
    // Kept in members because ReplaceByIncrement may need them after this method has returned.
    moveMode_ = a.base;
    increment_ = a.amount;
    std::vector<std::string> symbols;
    std::set<std::string> seen;
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        if (!RowOpen(r) || RowLeg(r))
            continue;
        model_.PendingRows.push_back(Mutable(r));
        // A symbol is requested once even if several orders share it, as insert reports true only
        // for the first. A complex parent is queued without a request, since
        // ProcessPendingPriceMoves takes it without a quote.
        if (!RowComplexParent(r) && seen.insert(r->Item->Sym + "@*").second)
            symbols.push_back(r->Item->Sym);
    }
    // The rows are tested again after the dialog, so it is possible that none is open by now.
    if (model_.PendingRows.empty())
        return;
    pendingSince_ = Env.Now;
    // Mode 0 needs no quote, and without symbols there is none to wait for, so the rows are
    // processed at once. Otherwise they stay pending until ProcessPendingPriceMoves is called
    // later.
    if (moveMode_ == 0 || symbols.empty())
        ProcessPendingPriceMoves(false);
    else
        shell_.RequestQuotes(window_, symbols);
}

void CMonitorOrderCommands::Allocate() {
    // The executed equity and option orders of the selection, then their trades in the cache.
    std::vector<const COrderUpdateItem*> orders;
    // Rows without executions are passed over, and only instruments 'E' and 'O' are taken. A
    // closed order still qualifies, because its openness isn't tested.
    for (int i : SelectedInOrder(model_))
        if (const CTmOrderRow* r = OrderRowAt(model_, i); r != nullptr && r->Item != nullptr && r->Item->CumExecQty > 0 &&
                                                           (r->Item->Instrument == 'E' || r->Item->Instrument == 'O'))
            orders.push_back(r->Item);
    if (orders.empty()) {
        prompts_.Inform(Res(3904), Title);
        return;
    }
    std::vector<const CTradeUpdateItem*> trades;
    for (const COrderUpdateItem* o : orders)
        model_.Data().ForEachTrade(o->Instrument, [&](CTradeUpdateItem& t) {
            if (t.OrderRecordId == o->RecordId && t.Qty > 0)
                trades.push_back(&t);
        });
    if (trades.empty()) {
        prompts_.Inform(Res(3905), Title);
        return;
    }
    // A false result means that no allocation was started, so the settings are saved only after a
    // successful run.
    if (!shell_.RunAllocation(window_, trades)) {
        if (Log)
            Log("Monitor: no trade allocation dialog; allocation not started");
        return;
    }
    if (SaveOwnSettings)
        SaveOwnSettings();
}

// Works for lists 3 and 4 only. The date kept for that list, if there is one, is offered first,
// and the dialog writes its answer into the same string.
void CMonitorOrderCommands::PriorDate() {
    const int list = model_.CurrentList;
    if (list != 3 && list != 4)
        return;
    std::string date = KeptPriorDate ? KeptPriorDate(list) : std::string();
    if (!dialogs_.PriorDate(date))
        return;
    // The rows of the old date are removed before the new date is announced, so the two don't mix
    // in the list.
    model_.DeleteAllItems();
    if (PriorDateChosen)
        PriorDateChosen(list, date);
}

// Builds a filter condition from the clicked cell and refills the list with it. Both callbacks are
// needed up front: one gives the column's filter kind, the other takes the new condition.
void CMonitorOrderCommands::FilterOnCell() {
    if (!FilterKind || !AddFilterCondition)
        return;
    const int id = model_.ColumnIdAt(Env.ClickedColumn);
    const std::string text = model_.CellText(Env.ClickedRow, Env.ClickedColumn);
    const CTmOrderRow* order = OrderRowAt(model_, Env.ClickedRow);
    const CTmTradeRow* trade = TradeRowAt(model_, Env.ClickedRow);
    // A column that has a condition gets it anew, its twin with it; the filter counts as changed.
    const bool existing = FilterCondition && FilterCondition(id) != nullptr;
    auto made = std::make_unique<CFilterItem>();
    // When the cell can't be turned into a condition, the filter and the list stay as they were.
    if (!FillFilterFromCell(*made, FilterKind(id), id, text, order, trade, model_.Options().AbbrevSide, model_))
        return;
    // An existing condition is overwritten from a reference, while a new one is handed over with
    // its ownership. Without a SetFilterCondition callback the add path serves both cases.
    if (existing && SetFilterCondition)
        SetFilterCondition(id, *made);
    else
        AddFilterCondition(id, std::move(made));
    model_.FillList();
}

// Cancels by symbol, not by order. The rows only supply symbols, so selected trades work as well
// as orders, and the shell finds the orders to cancel.
void CMonitorOrderCommands::CancelSelectedSymbols() {
    std::vector<std::pair<std::string, char>> symbols;
    for (int i : SelectedInOrder(model_)) {
        std::string sym;
        char cls = 0;
        if (const CTmOrderRow* r = OrderRowAt(model_, i); r != nullptr && r->Item != nullptr)
            sym = r->Item->Sym, cls = r->Item->Instrument;
        else if (const CTmTradeRow* t = TradeRowAt(model_, i); t != nullptr && t->Item != nullptr)
            sym = t->Item->Sym, cls = t->Item->Instrument;
        else
            continue;
        // Keeps each symbol once, in the order of first appearance and with the instrument of that
        // first row. Rows in XYZ, ABC and XYZ give two symbols, and the question says 2.
        bool known = false;
        for (const auto& s : symbols)
            known = known || s.first == sym;
        if (!known)
            symbols.emplace_back(sym, cls);
    }
    if (symbols.empty()) {
        prompts_.Inform("There are no symbols currently selected.", Title);
        return;
    }
    const std::string question = FormatResText(
        "Are you sure you want to cancel the open orders for the %d currently selected symbols?",
        {Int(static_cast<int>(symbols.size()))});
    // This question has its own setting, apart from the MultiCxlConfirm used by the other mass
    // cancels.
    if (Env.ConfirmCancelBySymbol &&
        !prompts_.Confirm(question, "Cancel Open Orders For Selected Symbols Confirmation"))
        return;
    for (const auto& [sym, cls] : symbols)
        shell_.CancelSymbolOrders(window_, sym, cls);
}

// Cancels by record id go out only while an order list is shown; for other lists the call does
// nothing.
void CMonitorOrderCommands::SendCancel(int recordId, const std::string& acct, char side, char instrument) {
    if (!IsOrderList(model_.CurrentList))
        return;
    shell_.SendCancel(window_, recordId, acct, side, instrument);
}

// Describes the option inside a confirmation text. Both results start and end with a space, so the
// piece separates its neighbours whether or not the order is an option.
std::string CMonitorOrderCommands::OptionText(const COrderUpdateItem& o) const {
    if (o.Instrument != 'O')
        return " ";
    return FormatResText(" (%s %s %s %s) ", {o.Underlying, o.Maturity, model_.Texts().DoubleText(o.StrikePrice),
                                             Res(o.PutCall == 'C' ? 2940 : 2941)});
}

// Cancels the single selected order by sending an order request instead of the record id cancel
// used by MassCancel.
void CMonitorOrderCommands::CancelWithConfirm() {
    const CTmOrderRow* r = SingleSelectedOrder(model_);
    if (!RowOpen(r) || RowLeg(r))
        return;
    const COrderUpdateItem& o = *r->Item;
    // Status 1 blocks another cancel until PendingTooLong says that the order has been pending too
    // long, after which the user may try again.
    if (o.Status == 1 && !PendingTooLong(*r, Env.Now))
        return;
    if (Env.CxlConfirm) {
        const std::string text = FormatResText(
            Res(2942), {model_.Texts().OrderSideCode(o.Side), Int(o.Qty), o.Sym, OptionText(o),
                        model_.Texts().OrderPriceText(o, true), o.Dest, o.ExecBroker});
        if (!prompts_.Confirm(text, Res(2752)))
            return;
    }
    COrderMsg m;
    // The last argument is true for a cancel; the two status requests pass false to the same
    // builder.
    OrderRequestFromRecord(m, o, true);
    shell_.SendOrder(window_, m, true);
}

// Openness isn't required, so the status of a closed order can be asked for too.
void CMonitorOrderCommands::RequestStatus() {
    const CTmOrderRow* r = SingleSelectedOrder(model_);
    if (r == nullptr || r->Item == nullptr)
        return;
    const COrderUpdateItem& o = *r->Item;
    if (Env.StatusConfirm) {
        const std::string text = FormatResText(
            Res(3907), {model_.Texts().OrderSideCode(o.Side), Int(o.Qty), o.Sym, OptionText(o),
                        model_.Texts().OrderPriceText(o, true), o.Dest, o.ExecBroker});
        if (!prompts_.Confirm(text, Res(3908)))
            return;
    }
    COrderMsg m;
    OrderRequestFromRecord(m, o, false);
    shell_.SendOrder(window_, m, true);
}

void CMonitorOrderCommands::RequestStatusSelected() {
    const auto sel = SelectedInOrder(model_);
    if (sel.empty()) {
        prompts_.Inform(Res(3887), Res(3888));
        return;
    }
    // One question covers the whole selection, and then each order gets its own request.
    if (Env.StatusConfirm &&
        !prompts_.Confirm(FormatResText(Res(3909), {Int(static_cast<int>(sel.size()))}), Res(3910)))
        return;
    for (int i : sel) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        if (r == nullptr || r->Item == nullptr)
            continue;
        COrderMsg m;
        OrderRequestFromRecord(m, *r->Item, false);
        shell_.SendOrder(window_, m, true);
    }
}

// Sends a replace with prices moved by the current mode and increment. False means that nothing
// was sent, either because the row has no record or because no new price could be worked out;
// ProcessPendingPriceMoves counts these as failures.
bool CMonitorOrderCommands::ReplaceByIncrement(const CTmOrderRow& row) {
    if (row.Item == nullptr)
        return false;
    const COrderUpdateItem& o = *row.Item;
    QuotePrices q;
    // A quote is looked up only for modes 1 to 3. In other modes, or when none is found,
    // MovePrices gets a null pointer and decides by its result whether the move is possible.
    const bool haveQuote = moveMode_ >= 1 && moveMode_ <= 3 && Quote && Quote(o.Sym, q);
    const PriceMove mv = MovePrices(o, moveMode_, increment_, haveQuote ? &q : nullptr);
    if (!mv.ok)
        return false;
    COrderMsg m;
    ReplaceFromRecord(m, o);
    KeepLeavesInStep(m, o);
    // The moved prices must go in after the record has been copied, which would otherwise
    // overwrite them with the old ones.
    m.LmtPrice = mv.lmtPrice;
    m.StpPrice = mv.stpPrice;
    m.PriceType = mv.priceType;
    shell_.SendOrder(window_, m, true);
    return true;
}

// Moves one order to a quote price without an offset, hence the increment of 0. A complex parent
// is replaced at once, while other rows wait in PendingRows for the requested quote.
void CMonitorOrderCommands::QuoteReplace(CTmOrderRow& row, int mode) {
    if (row.Item == nullptr)
        return;
    moveMode_ = mode;
    increment_ = 0;
    if (RowComplexParent(&row)) {
        ReplaceByIncrement(row);
        return;
    }
    model_.PendingRows.push_back(&row);
    pendingSince_ = Env.Now;
    shell_.RequestQuotes(window_, {row.Item->Sym});
}

void CMonitorOrderCommands::ProcessPendingPriceMoves(bool quotesOnly) {
    // A row whose quote never comes gives up after kQuoteWaitSeconds instead of holding the batch.
    const bool expired = Env.Now - pendingSince_ >= kQuoteWaitSeconds;
    int failed = 0;
    auto& rows = model_.PendingRows;
    // Runs from the end, so erasing a row doesn't shift those still to be visited.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        CTmOrderRow* r = rows[static_cast<std::size_t>(i)];
        QuotePrices q;
        const bool quoted = r->Item != nullptr && Quote && Quote(r->Item->Sym, q);
        // With quotesOnly false each pending row is taken. With it true, a row needs a quote
        // unless it is a complex parent; a row without one stays until the wait expires and is
        // then dropped as failed.
        const bool take = !quotesOnly || RowComplexParent(r) || quoted;
        if (!take && !expired)
            continue;
        rows.erase(rows.begin() + i);
        // An expired row that wasn't taken counts as failed without a replace being tried, because
        // the first test cuts off the second.
        if (!take || !ReplaceByIncrement(*r))
            ++failed;
    }
    if (failed > 0)
        prompts_.Warn(FormatResText(Res(3866), {Int(failed)}), Title);
}

// Changes only quantity and price of a limit order, in a small box. The order must be open, not a
// leg, and not in status 1 or 2.
void CMonitorOrderCommands::QuickChange() {
    if ((Env.Features4 & kFeature4Change) == 0 || quickChangeActive_)
        return;
    const CTmOrderRow* r = SingleSelectedOrder(model_);
    if (!RowOpen(r) || (r->Item->OrderFlags & 0x8) != 0 || !CSingleMonitorModel::IsLimitOrder(r) || RowLeg(r) ||
        r->Item->Status == 1 || r->Item->Status == 2)
        return;
    // A copy, because the row may be updated or removed while the box is up.
    const COrderUpdateItem o = *r->Item;
    // Price type 7 edits the stop price; the other types edit the limit price. The same choice
    // decides below which field receives the answer.
    const bool stop = o.PriceType == 7;
    const double price = stop ? o.StpPrice : o.LmtPrice;
    // Blocks a second box and lets OnOrderIdUpdate ask for this one to be closed when its order
    // gets an update.
    quickChangeActive_ = true;
    // The box watches the order's quote while it is up; the watch ends with it, OK or not.
    shell_.SubscribeQuote(window_, o.Sym, true);
    QuickChangeAnswer a;
    const bool ok = dialogs_.QuickChange(o, price, a);
    shell_.SubscribeQuote(window_, o.Sym, false);
    quickChangeActive_ = false;
    if (ok) {
        // The exact comparison works because price is the value the box was given: if it comes
        // back untouched it is equal. The user is then warned and no replace is sent.
        if (a.qty == o.Qty && a.price == price) {
            prompts_.Warn(Res(3550), Res(3551));
        } else {
            COrderMsg m;
            ReplaceFromRecord(m, o);
            // The new quantity goes in before KeepLeavesInStep, which sees both the message and
            // the old record and so can take the change into account.
            m.Qty = a.qty;
            KeepLeavesInStep(m, o);
            (stop ? m.StpPrice : m.LmtPrice) = a.price;
            shell_.SendOrder(window_, m, true);
        }
    }
}

// Takes new ids into the listed order and, for an Ioi update of an order that still has quantity
// left, queues a prompt.
void CMonitorOrderCommands::OnOrderIdUpdate(const COrderIdMsg& msg) {
    // An open change dialog, or else the quick change box, of this order ends before any prompt.
    if ((changeUp_ || quickChangeActive_) && CloseChangeIfRecord)
        CloseChangeIfRecord(msg.RecordId);
    // OrderRows is keyed by the record id as decimal text. An order that isn't in the map is
    // ignored, though an open change dialog for it has already been told to close.
    auto* row = model_.OrderRows.Find(std::to_string(msg.RecordId));
    if (row == nullptr || (*row)->Item == nullptr)
        return;
    // A reference on purpose: the ids are written into the record that the row shows.
    COrderUpdateItem& o = *(*row)->Item;
    if (Env.CopyOrderIds) {
        o.ExchClOrdId = msg.ExchClOrdId;
        o.ExchOrderId = msg.ExchOrderId;
        o.ExchOrderId2 = msg.ExchOrderId2;
        o.MsgConfirm = msg.MsgConfirm;
        o.SenderPid = msg.SenderPid;
    }
    if (msg.IsReason(MsgReasons::Ioi) && o.LvsQty > 0 && o.Status != 1 && o.Status != 2) {
        stagecoach_.push_back(msg.RecordId);
        StagecoachNext();
    }
}

// Works through the queued record ids and asks about each one. On OK it sends a replace with the
// executing broker set to "F".
void CMonitorOrderCommands::StagecoachNext() {
    // One prompt at a time: a prompt that arrives while one is up waits its turn.
    if (stagecoachUp_)
        return;
    while (!stagecoach_.empty()) {
        const int id = stagecoach_.front();
        stagecoach_.pop_front();
        // The order is looked up again by id, because it may have left the map while it waited its
        // turn.
        auto* row = model_.OrderRows.Find(std::to_string(id));
        if (row == nullptr || (*row)->Item == nullptr)
            continue;
        // The copy stays valid while the dialog runs the event loop, during which the record can
        // change.
        const COrderUpdateItem o = *(*row)->Item;
        // The conditions checked on arrival are repeated, as the order may have been filled or
        // changed status in the meantime.
        if (o.LvsQty <= 0 || o.Status == 1 || o.Status == 2)
            continue;
        // While this is set, a nested OnOrderIdUpdate only adds its id and returns; the loop here
        // picks it up after the present dialog.
        stagecoachUp_ = true;
        const bool ok = dialogs_.Stagecoach(o);
        stagecoachUp_ = false;
        if (ok) {
            COrderMsg m;
            ReplaceFromRecord(m, o);
            KeepLeavesInStep(m, o);
            m.ExecBroker = "F";
            shell_.SendOrder(window_, m, true);
        }
    }
}

// Finds an order's current row by its key, so a caller can recover it after the list has been
// rebuilt. Null means that it is no longer listed or that no order list is shown.
const CTmOrderRow* CMonitorOrderCommands::ListedOrderRow(const std::string& key) const {
    if (!IsOrderList(model_.CurrentList))
        return nullptr;
    for (int i = 0; i < static_cast<int>(model_.Items().size()); ++i)
        if (const CTmOrderRow* r = OrderRowAt(model_, i); r != nullptr && r->Item != nullptr &&
                                                        CSingleMonitorModel::OrderKey(*r->Item) == key)
            return r;
    return nullptr;
}

// Takes the highest record id as the newest and returns its index, not the id. Eligible ids 12, 40
// and 31 give index 1. Ids of 0 or less don't count, and -1 means that none qualified.
int CMonitorOrderCommands::FindNewestOpenOrder() const {
    int best = -1, bestId = 0;
    for (int i = 0; i < static_cast<int>(model_.Items().size()); ++i) {
        const CTmOrderRow* r = OrderRowAt(model_, i);
        if (!RowOpen(r) || RowLeg(r) || r->Item->Status == 1 || r->Item->Status == 2)
            continue;
        if (r->Item->RecordId > 0 && r->Item->RecordId > bestId)
            best = i, bestId = r->Item->RecordId;
    }
    return best;
}

// Returns the leg rows of a complex order, found by its BatchId, and an empty list for other
// orders. The vector is a copy, but the row pointers in it still belong to the model.
std::vector<CTmOrderRow*> CMonitorOrderCommands::Legs(const CTmOrderRow& row) const {
    if (row.Item == nullptr || !IsComplexOrder(*row.Item) || !IsOrderList(model_.CurrentList))
        return {};
    // The prior orders list keeps its legs in a separate map, so the lookup must follow the list
    // that is shown.
    auto& lists = model_.CurrentList == kPriorOrders ? model_.PriorLegLists : model_.LegLists;
    const auto* legs = lists.Find(row.Item->BatchId);
    return legs != nullptr ? *legs : std::vector<CTmOrderRow*>{};
}

// Sends a replace for each leg ahead of the parent. An order without legs gives true, so the
// caller goes on to send its single replace.
bool CMonitorOrderCommands::ReplaceComplexLegs(const CTmOrderRow& row, const COrderMsg& parent) {
    for (CTmOrderRow* leg : Legs(row)) {
        if (leg->Item == nullptr)
            continue;
        COrderMsg m;
        ReplaceFromRecord(m, *leg->Item);
        // A leg's leaves follow the parent's by its ratio: ratio 2 with 100 left on the parent
        // gives 200.
        m.LvsQty = leg->Item->LegRatioQty * parent.LvsQty;
        // An empty result from SendOrder counts as failure and stops the run, and the caller then
        // holds back the parent.
        if (shell_.SendOrder(window_, m, false).empty())
            return false;  // the legs sent before stay sent
    }
    return true;
}

// Opens the change dialog for the marked row, or for the newest open order when newest is set, and
// sends the replace on OK. changeUp_ keeps a second dialog from opening over the first.
void CMonitorOrderCommands::ChangeSelectedOrder(bool newest, bool focusPrice) {
    if ((Env.Features4 & kFeature4Change) == 0 || changeUp_ || !IsOrderList(model_.CurrentList))
        return;
    const int index = newest ? FindNewestOpenOrder() : model_.SelectionMark;
    const CTmOrderRow* row = OrderRowAt(model_, index);
    if (!RowOpen(row))
        return;
    const COrderUpdateItem order = *row->Item;
    // Orders with this flag go to the shell's own change window, so no quotes are subscribed and
    // no replace is built here.
    if ((order.OrderFlags & 0x4000) != 0) {
        shell_.OpenAlgoChange(order);
        return;
    }
    // Every symbol subscribed for the dialog is unsubscribed once after it, legs included.
    std::vector<std::string> symbols{order.Sym};
    for (CTmOrderRow* leg : Legs(*row))
        if (leg->Item != nullptr)
            symbols.push_back(leg->Item->Sym);
    for (const auto& s : symbols)
        shell_.SubscribeQuote(window_, s, true);
    // start stays untouched as the baseline, while out receives the edits, so BuildChangeReplace
    // can tell which values the user changed.
    const ChangeValues start = ChangeValuesFromOrder(order, model_.Texts());
    ChangeValues out = start;
    changeUp_ = true;
    const bool ok = dialogs_.ChangeOrder(order, focusPrice, start, out);
    changeUp_ = false;
    // The dialog ran the event loop: the list may have been rebuilt meanwhile, so the row is found
    // again by its order, and the replace is built from what its record holds now.
    row = ok ? ListedOrderRow(CSingleMonitorModel::OrderKey(order)) : nullptr;
    if (row != nullptr) {
        const COrderUpdateItem& now = *row->Item;
        COrderMsg m;
        ChangeReplaceInputs in;
        in.applyPriceType = [this](COrderMsg& msg, const std::string& p, const std::string& t, double off) {
            shell_.ApplyPriceType(msg, p, t, off);
        };
        in.destination = shell_.FindDestinationDefaults(order.Dest, order.Instrument);
        in.trailingAllowed = (Env.Features & 0x10000) != 0;
        BuildChangeReplace(m, now, out, start, in, model_.Texts());
        // Legs go first, and the parent is sent only if they all went out.
        if (ReplaceComplexLegs(*row, m))
            shell_.SendOrder(window_, m, true);
    }
    // Uses the saved symbols and not the row, which may be gone by now. A symbol shared by two
    // legs was subscribed twice and is released twice.
    for (const auto& s : symbols)
        shell_.SubscribeQuote(window_, s, false);
}

// Needs exactly one selected row. For a trade, the history opened is that of its order, hence
// OrderRecordId and not the trade's own id.
void CMonitorOrderCommands::OpenHistoryForSelected() {
    if (model_.SelectionMark < 0 || SelectedInOrder(model_).size() != 1)
        return;
    if (const CTmOrderRow* r = OrderRowAt(model_, model_.SelectionMark); r != nullptr && r->Item != nullptr)
        shell_.OpenOrderHistory(window_, r->Item->RecordId, r->Item->Instrument);
    else if (const CTmTradeRow* t = TradeRowAt(model_, model_.SelectionMark); t != nullptr && t->Item != nullptr)
        shell_.OpenOrderHistory(window_, t->Item->OrderRecordId, t->Item->Instrument);
}

// The marked row decides which window opens: an order opens order maintenance, a trade opens trade
// maintenance under its own record id.
void CMonitorOrderCommands::OpenMaintForSelected() {
    if (const CTmOrderRow* r = OrderRowAt(model_, model_.SelectionMark); r != nullptr && r->Item != nullptr)
        shell_.OpenOrderMaint(window_, r->Item->RecordId, r->Item->Acct, r->Item->Instrument);
    else if (const CTmTradeRow* t = TradeRowAt(model_, model_.SelectionMark); t != nullptr && t->Item != nullptr)
        shell_.OpenTradeMaint(window_, t->Item->RecordId, t->Item->Acct, t->Item->Instrument);
}

} // namespace tvl::monitor
