// Building a staged row's parent order and checking it.
#include "FrontEnd/Zari/aoe/model/AoeSend.h"

#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "gui/format/CodeText.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Numbers.h"
#include "platform/core/ResFormat.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/OrderCodes.h"
#include "utility/enums/MsgReasons.h"

namespace tvl::aoe {

namespace {

// Builds the order message of a staged row and checks it. BuildRowOrder copies the cells into the
// message and leaves the strategy parameters to ApplyStrategyCells; many fields are taken only
// from editable cells, so the row rules must have run on the current texts first. CheckOrder then
// trims and tests the message and passes it on to CheckDestStrategy. Both checks stop at the first
// failure, append its text to the caller's error and return false.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    // A text of blanks alone must leave here, because substr with npos as its start would throw.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A date and time of a time cell: empty for midnight.
std::string WireDateTime(const std::string& cell)
{
    // A cell TimeOfCell cannot read also comes back as the zero time, so it gives an empty text
    // just as midnight does.
    const CTime t = TimeOfCell(cell);
    return t.IsZero() ? std::string() : ToDateTimeString(t);
}

} // namespace

int AggressionOfText(const std::string& text, const CAoeRowContext& ctx)
{
    // The context gives an empty text when it has no text source, so an empty cell would otherwise
    // match the first id and come back as 1.
    if (text.empty())
        return 0;
    for (unsigned id = 4674; id <= 4683; ++id)
        if (ctx.T(id) == text)
            return static_cast<int>(id - 4673);
    return 0;
}

// The reverse of AggressionOfText: code 3 is text 4676. A code outside 1 to 10 gives an empty
// text, which reads back as 0.
std::string AggressionText(int code, const CAoeRowContext& ctx)
{
    return code >= 1 && code <= 10 ? ctx.T(static_cast<unsigned>(4673 + code)) : std::string();
}

// Reduces the risk texts to three levels, 1, 5 and 10, with two texts sharing 10. An unknown or
// empty text gives 0.
int AggressionOfRisk(const std::string& risk, const CAoeRowContext& ctx)
{
    if (risk.empty())
        return 0;
    if (risk == ctx.T(2839))
        return 1;
    if (risk == ctx.T(3050))
        return 5;
    if (risk == ctx.T(2838) || risk == ctx.T(3051))
        return 10;
    return 0;
}

// Writes a field only when its cell is editable; the fields of closed cells keep whatever the
// caller already had in the message.
void ApplyStrategyCells(const CAoeRow& row, const CAoeRowContext& rowCtx, COrderMsg& o)
{
    const auto& t = row.Text;
    auto on = [&](int c) { return row.Editable[static_cast<std::size_t>(c)]; };
    auto num = [&](int c) { return tvl::Atoi(t[static_cast<std::size_t>(c)]); };
    auto dbl = [&](int c) { return tvl::Atof(t[static_cast<std::size_t>(c)]); };
    if (on(ColDuration)) o.Duration = num(ColDuration);
    if (on(ColMaxVol)) o.MaxPctVolume = num(ColMaxVol);
    if (on(ColMinVol)) o.MinPctVolume = num(ColMinVol);
    if (on(ColAgg)) o.ExecAggression = AggressionOfText(t[ColAgg], rowCtx);
    if (on(ColRefresh)) o.RefreshInterval = num(ColRefresh);
    if (on(ColPing)) o.PingInterval = num(ColPing);
    if (on(ColPremium)) o.Premium = dbl(ColPremium);
    if (on(ColRatio)) o.Ratio = dbl(ColRatio);
    if (on(ColCash)) o.CashComponent = dbl(ColCash);
    if (on(ColPriceTol)) o.PriceTolerance = num(ColPriceTol);
    if (on(ColIgnSize)) o.IgnorePrintsSize = num(ColIgnSize);
    if (on(ColIgnPct)) o.IgnorePrintsPct = num(ColIgnPct);
    if (on(ColTilt)) o.Tilt = dbl(ColTilt);
    if (on(ColQtyTolSize)) o.QtyToleranceSize = num(ColQtyTolSize);
    if (on(ColMktStruct)) o.MarketStructure = num(ColMktStruct);
    if (on(ColOrderCompl)) o.OrderCompletion = num(ColOrderCompl);
    if (on(ColAuction)) o.Auction = num(ColAuction);
    if (on(ColTargetVol)) o.TargetPctVolume = dbl(ColTargetVol);
    if (on(ColTargetPrice)) o.TargetPrice = dbl(ColTargetPrice);
    if (on(ColEspPriceType)) o.EspAoePriceType = t[ColEspPriceType];
    if (on(ColReactPrice)) o.ReactPrice = dbl(ColReactPrice);
    if (on(ColQtyTolPct)) o.QtyTolerancePct = num(ColQtyTolPct);
    if (on(ColSor)) o.SorPreference = t[ColSor];
    if (on(ColMaxHighDev)) o.MaxHighPctDeviation = dbl(ColMaxHighDev);
    if (on(ColMaxLowDev)) o.MaxLowPctDeviation = dbl(ColMaxLowDev);
    if (on(ColExecPriceLmt)) o.ExecPriceLmt = dbl(ColExecPriceLmt);
    if (on(ColAvgPriceLmt)) o.AvgPriceLmt = dbl(ColAvgPriceLmt);
    if (on(ColPegDiff)) o.PegDiff = dbl(ColPegDiff);
    if (on(ColDiscretion)) o.Discretion = dbl(ColDiscretion);
    // The yes/no cells are compared with this text. Were it empty, an empty cell would equal it
    // and switch the flag on, so each test below requires it to be filled.
    const std::string yes = rowCtx.T(4689);
    if (on(ColMoo)) o.Moo = !yes.empty() && t[ColMoo] == yes;
    if (on(ColMoc)) o.Moc = !yes.empty() && t[ColMoc] == yes;
    if (on(ColOpportunistic)) o.OpportunisticTrade = !yes.empty() && t[ColOpportunistic] == yes;
    if (on(ColTakeLiq)) o.TakeLiquidity = !yes.empty() && t[ColTakeLiq] == yes;
    if (on(ColSizeLow)) o.SizeLow = num(ColSizeLow);
    if (on(ColSizeMax)) o.SizeMax = num(ColSizeMax);
    if (on(ColLocateBroker)) o.LocateBroker = t[ColLocateBroker];
}

// Side, quantity, symbol, account, destination and strategy are read even from closed cells, while
// most other cells count only when editable. keepMinQty tells the caller whether MinQty was taken
// from the row.
void BuildRowOrder(const CAoeRow& row, const CAoeSendContext& ctx, COrderMsg& o, bool& keepMinQty)
{
    const auto& t = row.Text;
    auto on = [&](int c) { return row.Editable[static_cast<std::size_t>(c)]; };
    auto num = [&](int c) { return tvl::Atoi(t[static_cast<std::size_t>(c)]); };
    o.AddReason(MsgReasons::Create);
    o.OrderFlags |= kAoeOrderFlag;
    o.Side = TvlGuiOrderSideStringToCode(t[ColSide]);
    o.Qty = num(ColQty);
    o.Sym = t[ColSym];
    o.Acct = t[ColAcct];
    o.ListingExch = ctx.ListingExch;
    o.User = row.Data.User;
    o.Dest = t[ColDest];
    o.Strategy = t[ColStrategy];
    o.ExecBroker.clear();
    // A closed time in force cell is not read: the order goes as DAY whatever the cell shows.
    o.Tif = on(ColTif) ? TifStringToCode(t[ColTif]) : TifStringToCode("DAY");
    if (on(ColStart))
        o.StartTime = WireDateTime(t[ColStart]);
    if (on(ColEnd))
        o.EndTime = WireDateTime(t[ColEnd]);
    if (on(ColRcvdTime)) {
        const CTime rcvd = TimeOfCell(t[ColRcvdTime]);
        o.OrderRcvdTime = rcvd.IsZero() ? std::string() : ToTimeString(rcvd);
    }
    if (on(ColLocateTime))
        o.LocateTime = WireDateTime(t[ColLocateTime]);
    if (on(ColDisplay)) o.Display = num(ColDisplay);
    ApplyStrategyCells(row, ctx.Row, o);
    if (on(ColLocateQty)) o.LocateQty = num(ColLocateQty);
    keepMinQty = on(ColMinQty);
    if (keepMinQty)
        o.MinQty = num(ColMinQty);
    // Runs after the strategy and destination are set, since RiskValue takes both. The risk text
    // decides the aggression only when the aggression cell is closed, so a choice made there is
    // not overwritten.
    if (on(ColRisk)) {
        o.RiskFactor = ctx.RiskValue ? ctx.RiskValue(t[ColRisk], o.Strategy, o.Dest) : t[ColRisk];
        if (!on(ColAgg))
            o.ExecAggression = AggressionOfRisk(t[ColRisk], ctx.Row);
    }
    if (on(ColPairId)) o.PairId = Trim(t[ColPairId]);
    if (on(ColUser)) o.User = Trim(t[ColUser]);
    // An empty peg cell, or a text that gives no peg letter, leaves ExecInst as it was.
    if (on(ColPeg) && !t[ColPeg].empty()) {
        const char peg = PegTypeToChar(t[ColPeg]);
        if (peg && peg != ' ')
            o.ExecInst = std::string(1, peg);
    }
    if (on(ColPctSlice)) o.PctPerSlice = num(ColPctSlice);
    // The price and price type cells reach the message only through this callback; without it the
    // message keeps the price it came with.
    if (ctx.ApplyPriceType)
        ctx.ApplyPriceType(o, t[ColPrice], t[ColPriceType]);
    o.BatchId = row.Data.BatchId;
    o.ParentRecordId = row.Data.ParentRecordId;
    // Each parent flag is set or cleared explicitly, so a bit already in the message cannot
    // outlive a row without it. The other bits stay.
    o.OrderFlags = row.Data.ParentFlag100 ? (o.OrderFlags | 0x100) : (o.OrderFlags & ~0x100);
    o.OrderFlags = row.Data.ParentFlag1000000 ? (o.OrderFlags | 0x1000000) : (o.OrderFlags & ~0x1000000);
}

// Trims symbol and account in the message itself, so blanks alone count as empty. The first
// failing test picks the text. Volume limits are compared only when both are at least 1: minimum
// 30 with maximum 20 fails, with maximum 0 it passes. An IgnorePrintsSize of 0 or 100 passes, 1 to
// 99 does not.
bool CheckOrder(COrderMsg& o, const CAoeRowContext& ctx, std::string& error)
{
    o.Sym = Trim(o.Sym);
    o.Acct = Trim(o.Acct);
    // A side text that names no side gives '?', and an empty editable time in force '?' too:
    // neither may reach the wire.
    const unsigned failed = o.Side == 0 || o.Side == '?'           ? 4752
                            : o.Tif == '?' || o.Tif == 0           ? 63200
                            : o.Qty <= 0                           ? 4753
                            : o.Sym.empty()                        ? 4754
                            : o.Acct.empty()                       ? 4755
                            : o.Dest.empty()                       ? 4756
                            : o.Strategy.empty()                   ? 4757
                            : o.Display > o.Qty                    ? 4758
                            : o.Duration > 1000                    ? 4759
                            : o.MaxPctVolume > 100                 ? 4760
                            : o.MinPctVolume > 100                 ? 4761
                            : o.PctPerSlice > 100.0                ? 4762
                            : o.PingInterval > 10                  ? 4763
                            : o.PriceType == 5 && o.LmtPrice <= 0  ? 4764
                            : o.PriceTolerance > 10000             ? 4765
                            : o.IgnorePrintsSize >= 1 && o.IgnorePrintsSize <= 99 ? 4766
                            : o.IgnorePrintsPct > 100              ? 4711
                            : o.MinPctVolume >= 1 && o.MaxPctVolume >= 1 && o.MinPctVolume > o.MaxPctVolume ? 4774
                                                                   : 0;
    if (failed) {
        error += ctx.T(failed);
        return false;
    }
    return CheckDestStrategy(o, ctx, error);
}

// The named destination and strategy pair needs a maximum volume of at least 1 and is settled by
// that alone. For other pairs, price type 14 needs an ExecInst, which BuildRowOrder can fill from
// the peg cell.
bool CheckDestStrategy(const COrderMsg& o, const CAoeRowContext& ctx, std::string& error)
{
    if (o.Dest == AlgoName(4827) && o.Strategy == AlgoName(4855)) {
        if (o.MaxPctVolume >= 1)
            return true;
        error += tvl::FormatResText(ctx.T(4818), {o.Dest, o.Strategy});
        return false;
    }
    if (o.PriceType == 14 && o.ExecInst.empty()) {
        error += tvl::FormatResText(ctx.T(4825), {o.Dest, o.Strategy});
        return false;
    }
    return true;
}

} // namespace tvl::aoe
