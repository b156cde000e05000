// Enabling and running the position list's commands.
#include "FrontEnd/Zari/positions/core/PosCommands.h"

#include <cmath>
#include <cstdio>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/Conversion.h"
#include "msg/account/OpeningPosition.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeUpdateItem.h"
#include "gui/format/NumberFormat.h"

namespace tvl::positions {
namespace {
// Replaces the first %s and leaves later ones as they are; a format without one comes back
// unchanged. The argument is inserted as plain text, so a percent sign in it, as in " (50%)", has
// no effect.
std::string FormatText(const std::string& format, const std::string& arg) {
    const std::size_t at = format.find("%s");
    return at == std::string::npos ? format : format.substr(0, at) + arg + format.substr(at + 2);
}
// Covers three cases at once: no row, a row without a position record, and a row with an empty
// symbol such as a separator. After it returns true, r->Pos can be read without a further test.
bool HasSymbol(const CPosRow* r) { return r != nullptr && r->Pos != nullptr && !r->Pos->Sym.empty(); }
} // namespace

bool CPosCommands::OneRowWithSymbol(bool allowSpreadContext) const {
    const CPosRow* r = model_.GetSelectedRow();
    return HasSymbol(r) && (allowSpreadContext || !model_.IsSpreadContext(r));
}

// One qualifying row is enough, so an enabled command may still meet unsuitable rows in the
// selection. The loops that carry out the command therefore test the rows again.
bool CPosCommands::AnySelectedWithSymbol(bool excludeSpreadContext, bool excludeLegOnly) const {
    for (int i : model_.SelectedItems()) {
        const CPosRow* r = model_.Item(i);
        if (!HasSymbol(r))
            continue;
        if (excludeSpreadContext && model_.IsSpreadContext(r))
            continue;
        if (excludeLegOnly && r->IsSpreadLeg())
            continue;
        return true;
    }
    return false;
}

// Used for enabling and also by Run before it acts, so the tests here are preconditions of the
// code in Run. Run reads one->Pos for the monitor command without a check because this function
// has required HasSymbol. Loosening a case here means adding the test there.
bool CPosCommands::IsEnabled(unsigned id, const PsCommandState& st) const {
    const PosOrderSettings& s = shell_.OrderSettings();
    const bool notS = s.StationType != 'S';
    const CPosRow* one = model_.GetSelectedRow();
    const bool positionsTab = model_.Tab() == 0;
    const int items = model_.ItemCount();
    const std::size_t selected = model_.SelectedItems().size();
    switch (id) {
    case kCloseHalf:
    case kCloseQuarter:
    case kCloseWhole:
        // A spread row qualifies even with a position of 0, because Run closes it through its
        // legs. A single leg is refused, as it is closed with its spread.
        return HasSymbol(one) && (one->Pos->Position != 0 || one->SpreadRow) && !one->IsSpreadLeg();
    case kOpenBuy:
    case kOpenSell:
    case kOpenShort:
        // With LoeAvailable any selection will do, several rows included. Otherwise there must be
        // a selected row that has a symbol and lies outside a spread context.
        return s.LoeAvailable ? selected > 0 : OneRowWithSymbol(false);
    case kClose100: case kClose75: case kClose50: case kClose25: case kCloseMoc: case kClosePriced:
        return AnySelectedWithSymbol(true, false);
    case kCloseAll: case kCloseAllMoc: case kCloseAllPriced: case kCloseLongs: case kCloseShorts:
    case kCloseCalls: case kClosePuts:
        // The selection is not looked at, because Run selects all rows before it closes them.
        return notS && positionsTab;
    case kCancelAll: case kCancelBuys: case kCancelSells: case kCancelClass3: case kCancelClass4:
        return AnySelectedWithSymbol(false, true);
    case kCancelAccount:
    case kCancelGroup: return one != nullptr && !one->IsSpreadLeg();
    case kOpenMonitor: return HasSymbol(one);
    case kLinkSymbol: return st.linkGroup > 0 && HasSymbol(one);
    case kSymbolToAll: return true;
    case kInsertSeparator: return positionsTab && one != nullptr && model_.SelectionMark() > 0;
    // A separator is recognised by its empty symbol together with its empty account; a row with
    // either one filled cannot be deleted.
    case kDeleteSeparator: return positionsTab && one != nullptr && one->Pos != nullptr && one->Pos->Sym.empty() &&
                                  one->Pos->Acct.empty();
    case kMoveUp: return positionsTab && items > 1 && one != nullptr && model_.SelectionMark() > 0;
    // The last row cannot move down: with 5 items, mark 4 is refused and mark 3 is allowed. Moving
    // up excludes mark 0 in the same way.
    case kMoveDown: return positionsTab && items > 1 && one != nullptr && model_.SelectionMark() < items - 1;
    case kHideRows: return positionsTab && selected > 0;
    case kShowHidden: return positionsTab && model_.HiddenCount() > 0;
    // The reset needs the pass-through flag for one row as well as for several.
    case kConversionReset: return s.PassThrough && (selected >= 2 || HasSymbol(one));
    case kNewLocate: return true;
    case kEditLocate:
        // OneRowWithSymbol stands before the instrument test because it proves that one and its
        // position record exist. The opening and exercise cases depend on the same order.
        return st.managerMode && OneRowWithSymbol(false) && one->Pos->Instrument == 'E';
    case kNewOpening: return st.managerMode && s.OpeningPositionPermitted;
    case kEditOpening: return st.managerMode && OneRowWithSymbol(false) && s.OpeningPositionPermitted;
    // Exercise needs the exercise permission, in the menu and as a command.
    case kExercise:
        return s.ExercisePermitted && OneRowWithSymbol(false) && one->Pos->Position > 0 &&
               one->Pos->Instrument == 'O' && one->Quote != nullptr;
    case kAllocate: {
        // Takes the row at the selection mark, not the selected row the other cases use, and so
        // needs its own null test.
        const CPosRow* r = model_.Item(model_.SelectionMark());
        return r != nullptr && s.AllocationPermitted && !model_.IsSpreadContext(r);
    }
    case kFees: return notS;
    case kSettings: return true;
    case kEditCondition: return st.headerColumn >= 1 && st.headerColumn <= 91;
    case kRemoveCondition: return st.headerColumn >= 1 && st.headerColumn <= 91 && st.headerColumnFiltered;
    case kFilterOnCell: return st.clickedItem >= 0 && st.clickedColumn >= 0 && st.clickedColumn != 42;
    case kClearFilter: return st.filterHasConditions;
    case kLoadFilter: case kSaveFilter: case kSaveFilterAs: case kReloadFilter: return true;
    case kCopy: return selected > 0;
    case kSelectAll: case kPrint: case kPrintPreview: return items > 0;
    case kPrintDirect: return true;
    // An id without a case is disabled, so a new command stays off, and Run refuses it, until it
    // gets a case here.
    default: return false;
    }
}

// The destination set for the symbol wins, and the listing exchange is the fallback. Without a
// quote record the result is empty.
std::string CPosCommands::DefaultCloseDestination(const CQuoteInfo* quote) {
    if (quote == nullptr)
        return {};
    std::string dest = shell_.SymbolDest(quote->Sym);
    return dest.empty() ? shell_.ListingExchangeDest(*quote, quote->Instrument) : dest;
}

// Sends one close request for each suitable selected row, after a single question for all of them.
// A kind without a text of its own, such as 19, puts a blank into the question. Refusing the
// question sends nothing.
void CPosCommands::ClosePositions(int percent, int kind, bool marketOnClose, bool priced) {
    int kindText = 0;
    switch (kind) {
    case 20: kindText = 6474; break;
    case 21: kindText = 2978; break;
    case 59: kindText = 6475; break;
    case 58: kindText = 6476; break;
    default: break;
    }
    std::string what = kindText == 0 ? std::string(" ") : shell_.ResString(kindText);
    // A full close is not spelled out; for 50 the text gains " (50%)". This affects just the
    // question, as the percentage itself goes into each request.
    if (percent != 100) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " (%d%%)", percent);
        what += buf;
    }
    // The caption names the kind of close as the question does.
    if (multiConfirm &&
        !shell_.AskYesNoCaptioned(FormatText(shell_.ResString(6478), what), FormatText(shell_.ResString(6477), what)))
        return;
    // Works on a copy of the selection, so a change of selection during sending does not disturb
    // the loop. It runs from the last entry to the first; with ascending entries, a row that
    // disappears does not shift the ones still to come.
    const std::vector<int> sel = model_.SelectedItems();
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        const CPosRow* r = model_.Item(*it);
        // Flat rows have nothing to close, and the quote record is read below for putCall and the
        // destination. The kind is not tested here: with kind 20 a short row passes too, and its
        // request carries the kind on to the shell.
        if (r == nullptr || r->Pos == nullptr || r->Pos->Position == 0 || r->Quote == nullptr || r->IsSpreadLeg())
            continue;
        // Priced closes are limited to 'E' positions; other rows in the selection are passed over
        // without a message.
        if (priced && r->Pos->Instrument != 'E')
            continue;
        CloseRequest req;
        req.sym = r->Pos->Sym;
        req.acct = r->Pos->Acct;
        req.instrument = r->Pos->Instrument;
        req.kind = kind;
        req.putCall = r->Quote->PutCall;
        req.percent = percent;
        req.marketOnClose = marketOnClose;
        req.priced = priced;
        req.dest = shell_.SymbolDest(r->Pos->Sym);
        // The destination is looked up by the position's symbol first, then by the quote's symbol,
        // then by listing exchange. It may still be empty when the request is sent.
        if (req.dest.empty())
            req.dest = DefaultCloseDestination(r->Quote);
        req.tif = "DAY";
        shell_.ClosePositions(req);
    }
}

void CPosCommands::CancelBySide(unsigned id) {
    static const int kinds[] = {0, 2976, 2977, 2978, 2979};
    // The distance from kCancelAll picks both the text and the cancel code, so the five cancel ids
    // must stay consecutive and in the order of kinds. An id two above kCancelAll gives k 2, text
    // 2977 and code 61. A larger distance than 4 would read past the table.
    const int k = static_cast<int>(id - kCancelAll);
    const std::string what = k == 0 ? std::string(" ") : shell_.ResString(kinds[k]);
    if (multiCancelConfirm &&
        !shell_.AskYesNoCaptioned(FormatText(shell_.ResString(2937), what), FormatText(shell_.ResString(6471), what)))
        return;
    const std::vector<int> sel = model_.SelectedItems();
    for (auto it = sel.rbegin(); it != sel.rend(); ++it) {
        const CPosRow* r = model_.Item(*it);
        if (HasSymbol(r) && !r->IsSpreadLeg())
            shell_.CancelOrders(r->Pos->Acct, r->Pos->Instrument, r->Pos->Sym, 59 + k);
    }
}

// The selected row just supplies the account or group. The cancels then go to each matching row of
// the list, selected or not, apart from spread legs and rows without a symbol.
void CPosCommands::CancelByAccountOrGroup(bool group) {
    const CPosRow* one = model_.GetSelectedRow();
    if (one == nullptr || one->Pos == nullptr)
        return;
    // A copy, so the key stays the same through the question and the loop even if the row it came
    // from changes.
    const std::string key = group ? one->GroupId : one->Pos->Acct;
    if (multiCancelConfirm &&
        !shell_.AskYesNoCaptioned(FormatText(shell_.ResString(3880), key), FormatText(shell_.ResString(7362), key)))
        return;
    for (int i = 0; i < model_.ItemCount(); ++i) {
        const CPosRow* r = model_.Item(i);
        if (!HasSymbol(r) || r->IsSpreadLeg())
            continue;
        // Code 59 is the one CancelBySide sends for k 0, so orders are cancelled without a choice
        // of side.
        if ((group ? r->GroupId : r->Pos->Acct) == key)
            shell_.CancelOrders(r->Pos->Acct, r->Pos->Instrument, r->Pos->Sym, 59);
    }
}

// Closes a spread as one order. The first leg's first trade leads to the order that opened it,
// which supplies destination, time in force and ratio. Each usable leg is then checked with the
// gate, and the spread is sent last.
bool CPosCommands::CloseSpread(CPosRow& row, const std::string& actionText) {
    // The share to close is recognised by comparing with the language texts, so callers must pass
    // the result of the same ResString ids. The number is a divisor: 1 closes all, 2 half, 4 a
    // quarter, and 0 marks an unknown text, which closes nothing.
    const int whole = actionText == shell_.ResString(2612) ? 1 : actionText == shell_.ResString(6347) ? 2
                      : actionText == shell_.ResString(7484)                                         ? 4
                                                                                                     : 0;
    if (whole == 0 || row.Pos == nullptr)
        return false;
    const std::vector<CPosRow*> legs = model_.Data().SpreadLegs(row.SpreadKey);
    if (legs.empty() || legs.front() == nullptr || legs.front()->Pos == nullptr || legs.front()->Trades.empty())
        return false;
    const COrderUpdateItem* opening = model_.Data().FindOrderByRecordId(legs.front()->Trades.front()->OrderRecordId);
    // A leg ratio of 0 gives no quantity to close.
    if (opening == nullptr || opening->LegRatioQty == 0)
        return false;
    const PosOrderSettings& s = shell_.OrderSettings();
    COrderMsg spread;
    spread.SetRequestKind(MsgReasons::Create);
    spread.Source = model_.managerMode ? 'M' : 'S';
    spread.Instrument = 'O';
    spread.Sym = row.Pos->Sym;
    // Takes the symbol up to its first blank. Without a blank, find returns npos and the whole
    // symbol is used.
    spread.Underlying = row.Pos->Sym.substr(0, row.Pos->Sym.find(' '));
    spread.Side = 'B';
    spread.Acct = row.Pos->Acct;
    spread.Dest = opening->Dest;
    spread.Tif = opening->Tif;
    spread.SpreadId = row.SpreadKey;
    spread.CoverUncover = s.Covered == shell_.ResString(4604) ? 'C' : 'U';
    shell_.ApplyPriceType(spread, std::string(), shell_.ResString(2879), 0.0, nullptr);
    // Turns the first leg's position into a number of spreads. A position of -20 with ratio 2
    // gives 10 spreads, of which a half close takes 5. abs removes the sign, since the direction
    // is carried by the side of each leg.
    spread.Qty = std::abs(legs.front()->Pos->Position / opening->LegRatioQty) / whole;
    // Every leg through the gate's checks, without sending: one refusal sends nothing.
    for (CPosRow* leg : legs) {
        if (leg == nullptr || leg->Quote == nullptr || leg->Pos == nullptr || leg->Trades.empty())
            continue;
        const COrderUpdateItem* legOrder = model_.Data().FindOrderByRecordId(leg->Trades.front()->OrderRecordId);
        if (legOrder == nullptr)
            continue;
        auto* item = new COrderLegItem();
        item->LegInstrument = leg->Quote->Instrument;
        item->LegSym = leg->Quote->Sym;
        item->LegMaturity = leg->Quote->Maturity;
        item->LegStrikePrice = leg->Quote->StrikePrice;
        item->LegPutCall = leg->Quote->PutCall;
        item->LegRatioQty = legOrder->LegRatioQty;
        // The opposite of the position held: a leg of -3 is bought back and a leg of 3 is sold.
        item->LegSide = leg->Pos->Position < 1 ? 'B' : 'S';
        // item is still read below, so the list must keep this object alive after Add.
        spread.LegList.Add(item);
        // A separate order for this leg alone, used for the check and then dropped. Its quantity
        // is the number of spreads times the leg's ratio: 5 spreads at ratio 2 are checked as 10.
        COrderMsg check;
        check.SetRequestKind(MsgReasons::Create);
        check.Instrument = item->LegInstrument;
        check.Sym = item->LegSym;
        check.Side = item->LegSide;
        check.Acct = spread.Acct;
        check.Dest = spread.Dest;
        check.Tif = spread.Tif;
        check.Qty = spread.Qty * std::abs(item->LegRatioQty);
        if (!gate_.SendOrder(check, leg->Quote, false))
            return false;
    }
    // The spread order itself goes out once, through the gate.
    return gate_.SendOrder(spread, nullptr, true);
}

// Sends two messages per row, the conversion first and then the opening position set to 0. The
// result counts the rows for which both went out.
int CPosCommands::ResetConversion() {
    int sent = 0;
    for (int i : model_.SelectedItems()) {
        const CPosRow* r = model_.Item(i);
        // Rows with an opening position of 0 or below are passed over, as are rows in a spread
        // context.
        if (!HasSymbol(r) || r->Pos->OpeningPosition <= 0 || model_.IsSpreadContext(r))
            continue;
        CConversionMaintRqstMsg conv;
        conv.Acct = r->Pos->Acct;
        conv.Sym = r->Pos->Sym;
        conv.Conversion = r->Pos->OpeningPosition;
        conv.Instrument = r->Pos->Instrument;
        conv.OriginPid = shell_.TraderId();
        // A failed send ends the whole loop, not just this row. Messages already sent for earlier
        // rows stand.
        if (!shell_.SendToServer(conv))
            break;
        COpeningPositionMaintRqstMsg open;
        open.Acct = r->Pos->Acct;
        open.Sym = r->Pos->Sym;
        open.Position = 0;
        // The close price and mark are sent back unchanged, so the message carries a new value for
        // the position alone.
        open.ClosePrice = r->Pos->ClosePrice;
        open.MarkToMkt = r->Pos->MarkToMkt;
        open.Instrument = r->Pos->Instrument;
        open.OriginPid = shell_.TraderId();
        if (!shell_.SendToServer(open))
            break;
        ++sent;
    }
    return sent;
}

// Checks IsEnabled again, so a command that arrives without the menu obeys the same conditions.
// True means the command was handled, not that an order went out: a refused question, a failed
// spread close or a reset that sent nothing still returns true.
bool CPosCommands::Run(unsigned id, const PsCommandState& st) {
    if (!IsEnabled(id, st))
        return false;
    // A spread row is closed at once through CloseSpread, which takes its share from the text. Any
    // other row opens an order window with that text.
    auto openForRow = [this](int text, bool single) {
        CPosRow* one = model_.GetSelectedRow();
        if (one != nullptr && one->SpreadRow)
            CloseSpread(*one, shell_.ResString(text));
        else
            hotkeys_.OpenOrderWindowForRow(shell_.ResString(text), single);
    };
    // ClosePositions works from the selection, so this has to run before it. The question comes
    // after, so answering no does not bring the earlier selection back.
    auto allRows = [this] { model_.SelectAll(); };
    const CPosRow* one = model_.GetSelectedRow();
    switch (id) {
    case kCloseHalf: openForRow(6347, true); return true;
    case kCloseQuarter: openForRow(7484, true); return true;
    case kCloseWhole: openForRow(2612, true); return true;
    case kOpenBuy: hotkeys_.OpenOrderWindowForRow(shell_.ResString(2709), false); return true;
    case kOpenSell: hotkeys_.OpenOrderWindowForRow(shell_.ResString(2710), false); return true;
    case kOpenShort: hotkeys_.OpenOrderWindowForRow(shell_.ResString(2711), false); return true;
    case kClose100: ClosePositions(100, 19, false, false); return true;
    case kClose75: ClosePositions(75, 19, false, false); return true;
    case kClose50: ClosePositions(50, 19, false, false); return true;
    case kClose25: ClosePositions(25, 19, false, false); return true;
    case kCloseMoc: ClosePositions(100, 19, true, false); return true;
    case kClosePriced: ClosePositions(100, 19, false, true); return true;
    case kCloseAll: allRows(); ClosePositions(100, 19, false, false); return true;
    case kCloseAllMoc: allRows(); ClosePositions(100, 19, true, false); return true;
    case kCloseAllPriced: allRows(); ClosePositions(100, 19, false, true); return true;
    case kCloseLongs: allRows(); ClosePositions(100, 20, false, false); return true;
    case kCloseShorts: allRows(); ClosePositions(100, 21, false, false); return true;
    case kCloseCalls: allRows(); ClosePositions(100, 59, false, false); return true;
    case kClosePuts: allRows(); ClosePositions(100, 58, false, false); return true;
    case kCancelAll: case kCancelBuys: case kCancelSells: case kCancelClass3: case kCancelClass4:
        CancelBySide(id);
        return true;
    case kCancelAccount: CancelByAccountOrGroup(false); return true;
    case kCancelGroup: CancelByAccountOrGroup(true); return true;
    case kOpenMonitor:
        // Other instruments open nothing, yet the command still counts as handled.
        if (one->Pos->Instrument == 'E' || one->Pos->Instrument == 'F' || one->Pos->Instrument == 'O' ||
            one->Pos->Instrument == 'X')
            shell_.OpenSingleMonitor(one->Pos->Sym, one->Pos->Acct, one->Pos->Instrument);
        return true;
    case kLinkSymbol:
        // The link needs the underlying from the quote record, so a row without one is left
        // unlinked.
        if (one->Quote != nullptr)
            shell_.LinkSymbol(one->QuoteKey, one->Quote->Underlying(), st.linkGroup);
        return true;
    case kSymbolToAll: shell_.NotifyAllWindows(model_.GetSelectedSymbol()); return true;
    case kInsertSeparator: return model_.InsertSeparator();
    case kDeleteSeparator: return model_.DeleteSeparator();
    case kMoveUp: return model_.MoveSelectedRow(-1);
    case kMoveDown: return model_.MoveSelectedRow(1);
    case kHideRows: model_.HideSelected(); return true;
    case kShowHidden: model_.ShowHidden(); return true;
    case kConversionReset: ResetConversion(); return true;
    case kNewLocate: case kEditLocate: case kNewOpening: case kEditOpening: case kExercise: case kAllocate:
    case kFees:
        shell_.RunDialogCommand(id);
        return true;
    case kSelectAll: model_.SelectAll(); return true;
    // Some ids that IsEnabled accepts, such as copy, print and the filter commands, end here.
    // False tells the caller that nothing was done for them.
    default: return false;
    }
}

} // namespace tvl::positions
