// Running values and server amounts of the cache's position record.
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/PositionSums.h"

namespace {
// The slot order is shared with RestoreAmounts and with readers of ServerValues; a change to one
// must be made in the others. It is a template so that a message and a record can both be the
// source.
template <class Src>
void SaveAmounts(double* v, const Src& s) {
    v[0] = s.Real;
    v[1] = s.DollarsBot;
    v[2] = s.DollarsSld;
    v[3] = s.DollarsSldLong;
    v[4] = s.DollarsSldShort;
    v[5] = s.PositionCost;
    v[6] = s.DayPositionCost;
    v[7] = s.MarginReq;
    v[8] = s.MarginRelease;
}
template <class Dst>
void RestoreAmounts(Dst& d, const double* v) {
    d.Real = v[0];
    d.DollarsBot = v[1];
    d.DollarsSld = v[2];
    d.DollarsSldLong = v[3];
    d.DollarsSldShort = v[4];
    d.PositionCost = v[5];
    d.DayPositionCost = v[6];
    d.MarginReq = v[7];
    d.MarginRelease = v[8];
}
// Serves both directions, message to record and record to message, so a field added here travels
// both ways. Running values and ServerValues are not part of it.
template <class Dst, class Src>
void CopyPositionFields(Dst& d, const Src& s) {
    d.Acct = s.Acct;
    d.Sym = s.Sym;
    d.SharesBot = s.SharesBot;
    d.SharesSld = s.SharesSld;
    d.TicketsBot = s.TicketsBot;
    d.TicketsSld = s.TicketsSld;
    d.DollarsBot = s.DollarsBot;
    d.DollarsSld = s.DollarsSld;
    d.Real = s.Real;
    d.PositionCost = s.PositionCost;
    d.DayPositionCost = s.DayPositionCost;
    d.RecordId = s.RecordId;
    d.OpeningPosition = s.OpeningPosition;
    d.DayOpeningPos = s.DayOpeningPos;
    d.ClosePrice = s.ClosePrice;
    d.SharesSldLong = s.SharesSldLong;
    d.SharesSldShort = s.SharesSldShort;
    d.TicketsSldLong = s.TicketsSldLong;
    d.TicketsSldShort = s.TicketsSldShort;
    d.DollarsSldLong = s.DollarsSldLong;
    d.DollarsSldShort = s.DollarsSldShort;
    d.Locate = s.Locate;
    d.LocateBroker = s.LocateBroker;
    d.MarkToMkt = s.MarkToMkt;
    d.MarginReq = s.MarginReq;
    d.MarginRelease = s.MarginRelease;
    d.Flags = s.Flags;
    d.Instrument = s.Instrument;
}
// An amount per unit of price: a futures or options amount holds the contract multiplier as well.
double PerUnit(double num, double den, double multiplier) {
    // An amount of 500 over 2 units with multiplier 100 gives 2.5. A zero den gives 0, and a
    // multiplier of zero or less counts as 1.
    return den != 0 ? num / (den * (multiplier > 0 ? multiplier : 1.0)) : 0.0;
}
} // namespace

CPositionItemEx::CPositionItemEx(const CPositionItem& item) : CPositionItem(item) {
    SaveServerValues(item);
    ComputeRunningValues();
}

// Derives the counts and averages from the fields as they stand, so it has to run again after the
// shares, tickets, amounts or AmountMultiplier change.
void CPositionItemEx::ComputeRunningValues() {
    using tvl::cache::ClampCount;
    Position = tvl::cache::NetPosition(*this);
    // Widening to long long before the arithmetic keeps two large counts from overflowing int
    // before ClampCount sees the result.
    DayNet = ClampCount(static_cast<long long>(SharesBot) - SharesSld);
    Tickets = ClampCount(static_cast<long long>(TicketsBot) + TicketsSld);
    SharesTraded = ClampCount(static_cast<long long>(SharesBot) + SharesSld);
    // PositionCost has the opposite sign to the position, hence the negation: 100 long at a cost
    // of -2500 and 100 short at 2500 both average 25. A flat position gives 0.
    AvgCost = PerUnit(PositionCost, -static_cast<double>(Position), AmountMultiplier);
    AvgBuy = SharesBot > 0 ? PerUnit(DollarsBot, SharesBot, AmountMultiplier) : 0.0;
    AvgSell = SharesSld > 0 ? PerUnit(DollarsSld, SharesSld, AmountMultiplier) : 0.0;
    AvgLongSell = SharesSldLong > 0 ? PerUnit(DollarsSldLong, SharesSldLong, AmountMultiplier) : 0.0;
    AvgShortSell = SharesSldShort > 0 ? PerUnit(DollarsSldShort, SharesSldShort, AmountMultiplier) : 0.0;
    // Set on every call, even when the values come out the same.
    Changed = true;
}

// The amounts saved or restored are the server's, which carry no contract multiplier.
void CPositionItemEx::SaveServerValues(const CPositionMsg& msg) {
    // Only the saved copy is written, not the record's own amounts. As the multiplier is reset as
    // well, those amounts must be the server's at this point, or the averages would come out
    // scaled.
    SaveAmounts(ServerValues, msg);
    AmountMultiplier = 1.0;
}
void CPositionItemEx::SaveServerValues(const CPositionItem& item) {
    SaveAmounts(ServerValues, item);
    AmountMultiplier = 1.0;
}
// The averages are not refreshed here; ComputeRunningValues does that from the restored amounts.
void CPositionItemEx::RestoreServerValues() {
    RestoreAmounts(*this, ServerValues);
    AmountMultiplier = 1.0;
}

void CPositionItemEx::FillPositionMsg(CPositionMsg& msg, bool useServerValues) const {
    CopyPositionFields(msg, *this);
    // Must follow the full copy, since it overwrites nine of the copied amounts. Without it the
    // message carries the record's current amounts, including any contract multiplier.
    if (useServerValues)
        RestoreAmounts(msg, ServerValues);
}

namespace tvl::cache {
// Leaves ServerValues and the running values of a CPositionItemEx as they were; SaveServerValues
// and ComputeRunningValues bring them up to date.
void CopyPositionMsg(CPositionItem& record, const CPositionMsg& msg) { CopyPositionFields(record, msg); }
}
