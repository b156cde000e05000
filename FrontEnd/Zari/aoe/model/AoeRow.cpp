// Filling and reading staged rows and the strategy rules that open their parameter cells.
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

#include <algorithm>
#include <cmath>

namespace tvl::aoe {

// Turns a staged order into a row of cell texts and back, and decides which cells may be edited.
// RowFromStaged and StagedFromRow walk the same column table and convert by cell kind, so a text
// and its order field stay paired. The row rules then work on the filled row in the order
// ApplyAllRules gives: the strategy list may clear the strategy, the strategy rules open parameter
// cells for what is left, and the slicing rule narrows what they opened.
std::uint32_t SideColourOf(const std::string& side, const CAoeRowContext& ctx)
{
    const std::string buy = ctx.T(2709), sell = ctx.T(2710);
    // A search for an empty text succeeds at position 0, so without the empty test a missing text
    // 2709 would colour every side as a buy.
    if (!buy.empty() && side.find(buy) != std::string::npos)
        return kBuyColour;
    if (!sell.empty() && side.find(sell) != std::string::npos)
        return kSellColour;
    return kOtherSideColour;
}

// The product is taken in double, so total times percent cannot overflow an int. The cast
// truncates, hence the 0.5: 150 at 25 percent is 37.5, then 38.
int TemplateQty(int total, double listPct)
{
    return static_cast<int>(static_cast<double>(total) * listPct / 100.0 + 0.5);
}

std::string TimeCellText(CTime t)
{
    if (t.IsZero())
        return "00:00:00";
    return ToTimeDisplay(ToTimeString(t));
}

// Keeps the digits alone, so "09:30:00" and "093000" read alike. Any count but six gives the zero
// time, as midnight does: "9:30:00" has five digits and is not read as a time.
CTime TimeOfCell(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.size() != 6 || digits == "000000")
        return CTime();
    return ToTimeCTime(digits);
}

CAoeRow RowFromStaged(const CStagedOrder& o, const CStageOverride* ov, const CAoeRowContext& ctx)
{
    CAoeRow row;
    row.Data.User = o.User;
    row.Data.BatchId = o.BatchId;
    row.Data.ParentRecordId = o.ParentRecordId;
    row.Data.ParentFlag100 = o.ParentFlag100;
    row.Data.ParentFlag1000000 = o.ParentFlag1000000;
    row.Checked = o.Selected;
    for (int c = 1; c < kAoeColumns; ++c) {
        const AoeColumn& col = ColumnOf(c);
        std::string& t = row.Text[static_cast<std::size_t>(c)];
        switch (col.Kind) {
        case CellKind::Check: break;
        case CellKind::Text: t = o.*col.S; break;
        case CellKind::Int: t = std::to_string(o.*col.I); break;
        case CellKind::Dbl2: t = Format("%.2f", o.*col.D); break;
        case CellKind::Dbl4: t = Format("%.4f", o.*col.D); break;
        case CellKind::Time: t = TimeCellText(o.*col.T); break;
        }
    }
    // Comes after the column loop because it replaces texts the loop wrote. The staged percentage
    // still counts: 25 percent of a total of 1000 shows 250.
    if (ov) {
        row.Text[ColSide] = ov->SideText;
        row.Text[ColSym] = ov->Sym;
        row.Text[ColPrice] = ov->PriceText;
        row.Text[ColDest] = ov->Dest;
        row.Text[ColStrategy] = ov->Strategy;
        row.Text[ColQty] = std::to_string(TemplateQty(ov->TotalQty, o.ListPct));
    }
    // Upper case is applied after the override, so a destination from either source is folded. The
    // side colour below likewise follows the final side text.
    std::string& dest = row.Text[ColDest];
    std::transform(dest.begin(), dest.end(), dest.begin(), [](unsigned char ch) { return std::toupper(ch); });
    row.SideColour = static_cast<int>(SideColourOf(row.Text[ColSide], ctx));
    return row;
}

CStagedOrder StagedFromRow(const CAoeRow& row, int listTotal)
{
    CStagedOrder o;
    o.Clear();
    o.Selected = row.Checked;
    for (int c = 1; c < kAoeColumns; ++c) {
        const AoeColumn& col = ColumnOf(c);
        const std::string& t = row.Text[static_cast<std::size_t>(c)];
        switch (col.Kind) {
        case CellKind::Check: break;
        case CellKind::Text: o.*col.S = t; break;
        case CellKind::Int: o.*col.I = tvl::Atoi(t); break;
        case CellKind::Dbl2:
        case CellKind::Dbl4: o.*col.D = tvl::Atof(t); break;
        case CellKind::Time: o.*col.T = TimeOfCell(t); break;
        }
    }
    // The user cell is not kept: the row's own user is.
    o.User = row.Data.User;
    o.BatchId = row.Data.BatchId;
    o.ParentRecordId = row.Data.ParentRecordId;
    o.ParentFlag100 = row.Data.ParentFlag100;
    o.ParentFlag1000000 = row.Data.ParentFlag1000000;
    // The reverse of TemplateQty: 250 of a list of 1000 gives 25. Multiplying in double keeps the
    // fraction, and the test on listTotal avoids a division by zero.
    o.ListPct = listTotal >= 1 ? static_cast<double>(o.Qty) * 100.0 / listTotal : 0.0;
    return o;
}

namespace {

// Switching a cell on also records in CanEnable that it may be open; switching it off leaves that
// record alone. ApplySlicingRules relies on it to reopen a cell it closed earlier.
void SetEnable(CAoeRow& row, int col, bool on)
{
    row.Editable[static_cast<std::size_t>(col)] = on;
    if (on)
        row.CanEnable[static_cast<std::size_t>(col)] = true;
}

std::string DestKey(const CAoeRow& row, const CAoeRowContext& ctx)
{
    return ctx.RealDest ? ctx.RealDest(row.Text[ColDest]) : std::string();
}

void Colour(CAoeRow& row, int col)
{
    row.Colour[static_cast<std::size_t>(col)] =
        row.Editable[static_cast<std::size_t>(col)] ? kEditableColour : kReadOnlyColour;
}

} // namespace

void FillStrategyChoices(CAoeRow& row, const CAoeRowContext& ctx)
{
    std::vector<std::string> list = StrategiesOf(DestKey(row, ctx));
    std::string& s = row.Text[ColStrategy];
    // A strategy the destination does not offer is cleared, so that ApplyStrategyRules does not
    // look up a rule for it. The search must come before the list is moved away.
    if (std::find(list.begin(), list.end(), s) == list.end())
        s.clear();
    row.Options[ColStrategy] = std::move(list);
}

void ApplyStrategyRules(CAoeRow& row, const CAoeRowContext& ctx)
{
    const bool hasOrder = row.Data.RecordId != 0;
    SetEnable(row, ColPrice, true);
    for (int c : {ColDest, ColAcct, ColRcvdTime, ColTif})
        SetEnable(row, c, !hasOrder);
    const std::string shortSide = ctx.T(2711);
    const bool locate = !hasOrder && !shortSide.empty() && row.Text[ColSide].find(shortSide) != std::string::npos &&
                        ctx.LocateOption;
    SetEnable(row, ColLocateBroker, locate);
    SetEnable(row, ColLocateQty, locate);
    SetEnable(row, ColLocateTime, locate);
    SetEnable(row, ColPriceType, !hasOrder);
    SetEnable(row, ColSel, true);
    // Both arrays are reset by hand, since SetEnable with false would keep CanEnable and the
    // slicing rule could then reopen a cell of the previous strategy.
    for (int c : ParameterColumns()) {
        row.Editable[static_cast<std::size_t>(c)] = false;
        row.CanEnable[static_cast<std::size_t>(c)] = false;
    }
    // A finished order is shown as it went, in the light colour, with nothing left to change.
    if (hasOrder && row.Finished) {
        for (int c : {ColStrategy, ColQty, ColPrice, ColLocateBroker, ColLocateQty, ColLocateTime, ColPriceType})
            row.Editable[static_cast<std::size_t>(c)] = false;
        row.Colour[ColPrice] = kEditableColour;
        for (int c : ParameterColumns())
            row.Colour[static_cast<std::size_t>(c)] = kEditableColour;
        // Returning here also skips Colour, which would paint these closed cells in
        // kReadOnlyColour.
        return;
    }
    SetEnable(row, ColStrategy, true);
    SetEnable(row, ColQty, true);
    std::vector<std::string> agg;
    for (unsigned id = 4674; id <= 4683; ++id)
        agg.push_back(ctx.T(id));
    row.Options[ColAgg] = std::move(agg);
    const StrategyRule rule = RuleOf(DestKey(row, ctx), row.Text[ColStrategy]);
    // Each set bit of the rule names a parameter; a bit with no column gives a negative index and
    // is passed over.
    for (int bit = 0; bit < 64; ++bit)
        if (rule.Params & (1ull << bit))
            if (const int col = ColumnOfParam(1ull << bit); col >= 0)
                SetEnable(row, col, true);
    if (rule.RiskOptions) {
        std::vector<std::string> risk{ctx.T(2839), ctx.T(3050), ctx.T(2838)};
        if (rule.RiskOptions == 'B')
            risk.push_back(ctx.T(3051));
        row.Options[ColRisk] = std::move(risk);
    }
    if (rule.PegOptions)
        row.Options[ColPeg] = {ctx.T(6538), ctx.T(6539), ctx.T(6540)};
    if (rule.ForceHighRisk)
        row.Text[ColRisk] = ctx.T(2838);
    Colour(row, ColPrice);
    for (int c : ParameterColumns())
        Colour(row, c);
}

// Percent per slice and duration exclude each other: a nonzero value in an open cell closes the
// other. With both open, a slice of 10 and a duration of 0, the slice stays open and the duration
// closes; setting the slice back to 0 opens the duration again if CanEnable allows it.
void ApplySlicingRules(CAoeRow& row)
{
    if (row.Data.RecordId != 0 && row.Finished) {
        for (int c : {ColPctSlice, ColDuration, ColStart, ColEnd}) {
            row.Editable[static_cast<std::size_t>(c)] = false;
            row.Colour[static_cast<std::size_t>(c)] = kEditableColour;
        }
        return;
    }
    const int p = tvl::Atoi(row.Text[ColPctSlice]);
    const int d = tvl::Atoi(row.Text[ColDuration]);
    // Worked out before the next line overwrites the slice cell's Editable, which this test must
    // see as it was on entry.
    const bool durationMay = p == 0 || !row.Editable[ColPctSlice];
    row.Editable[ColPctSlice] = (d == 0 || !row.Editable[ColDuration]) && row.CanEnable[ColPctSlice];
    row.Editable[ColDuration] = durationMay && row.CanEnable[ColDuration];
    Colour(row, ColPctSlice);
    Colour(row, ColDuration);
}

void ApplyPriceRule(CAoeRow& row, const CAoeRowContext& ctx)
{
    const std::string& price = row.Text[ColPrice];
    // One digit, bracket or decimal separator is enough to count as a number. An empty price, or
    // one of letters alone, loses its price type and closes that cell.
    const bool numeric =
        std::any_of(price.begin(), price.end(), [](char c) { return c == '(' || c == ')' || (c >= '0' && c <= '9'); }) ||
        (!ctx.DecimalSeparator.empty() && price.find(ctx.DecimalSeparator) != std::string::npos);
    if (!numeric)
        row.Text[ColPriceType].clear();
    row.Editable[ColPriceType] = numeric;
}

// Walking the fixed list rather than the offered one sets the order and drops duplicates and
// unknown names: {"IOC", "DAY"} gives DAY, IOC. Mode 'L' ignores the offered list.
std::vector<std::string> TifChoicesOf(char marketMode, const std::vector<std::string>& offered)
{
    if (marketMode == 'L')
        return {"DAY"};
    std::vector<std::string> out;
    for (const char* t : {"DAY", "GTC", "GTX", "IOC", "OPG", "EXT", "NOW", "FOK"})
        if (std::find(offered.begin(), offered.end(), t) != offered.end())
            out.emplace_back(t);
    return out;
}

void ApplyAllRules(CAoeRow& row, const CAoeRowContext& ctx)
{
    FillStrategyChoices(row, ctx);
    ApplyStrategyRules(row, ctx);
    ApplySlicingRules(row);
    ApplyPriceRule(row, ctx);
}

} // namespace tvl::aoe
