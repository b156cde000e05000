// The stage pane's column types and the values its rows offer to the conditions.
#include "FrontEnd/Zari/desk/model/DeskStageFilter.h"

#include <cstdlib>
#include <memory>

#include "utility/convert/OrderCodes.h"

namespace tvl::desk {

int CDeskStageFilter::GetColumnType(int id) const
{
    // The type decides which member of the tested value matters, so it has to agree with
    // StagedValue and LiveValue. Ids 2, 8, 14, 15, 16, 18 and 19 fall to the default type 1 and
    // are given a number there.
    switch (id) {
    case 1: case 3: case 5: case 6: case 7: case 9: case 13: case 21: return 3;
    case 10: case 12: case 17: return 2;
    case 4: return 8;
    case 11: return 6;
    case 20: return 5;
    default: return id >= 1 && id < kStageColumns ? 1 : 0;
    }
}

int CDeskStageFilter::GetListKind(int id) const
{
    // Each column of type 3 has a list kind except the symbol, id 3, which IsSymbolColumn singles
    // out.
    switch (id) {
    case 1: return 6;
    case 5: return 1;
    case 6: return 3;
    case 7: return 11;
    case 9: return 4;
    case 13: return 7;
    case 21: return 12;
    default: return 0;
    }
}

DeskTestValue CDeskStageFilter::StagedValue(const CDeskStageOrder& s, int id, const DeskStageContext& c)
{
    DeskTestValue v;
    switch (id) {
    case 2: v.Number = s.Qty; break;
    // The price fills both members: the whole text as shown and the number it begins with.
    case 4: v.Text = s.PriceText; v.Number = DeskLeadingNumber(s.PriceText); break;
    case 8: v.Number = s.SecondPrice; break;
    case 11: v.Number = s.NoForward ? 1 : 0; break;
    // Nothing is set for these three, so a condition sees the value a new DeskTestValue starts
    // with.
    case 14: case 15: case 16: break;
    case 18: {
        const std::string* d = s.Field(145);
        // A record without the field counts as -1, the number behind the text DisplayText shows
        // for it.
        v.Number = d ? std::atoi(d->c_str()) : -1;
        break;
    }
    case 19: {
        const std::string* q = s.Field(567);
        v.Number = q ? std::atoi(q->c_str()) : 0;
        break;
    }
    // The locate time is kept as "HHMMSS": the time condition compares it whole.
    case 20: {
        const std::string* t = s.Field(568);
        v.Text = t ? *t : std::string();
        break;
    }
    // The remaining columns are tested on the text their cell shows, so a change to StageCellText
    // also changes what their conditions match.
    default: v.Text = StageCellText(s, id, c); break;
    }
    return v;
}

DeskTestValue CDeskStageFilter::LiveValue(const COrderUpdateItem& o, int id, const DeskStageContext& c)
{
    DeskTestValue v;
    switch (id) {
    case 2: v.Number = o.Qty; break;
    case 4: {
        v.Text = LiveCellText(o, 4, c);
        v.Number = DeskLeadingNumber(v.Text);
        break;
    }
    // The second price is read back from the cell text, so an empty cell counts as 0.
    case 8: v.Number = std::atof(LiveCellText(o, 8, c).c_str()); break;
    case 11: v.Number = (o.OrderFlags & kNoForwardFlag) != 0 ? 1 : 0; break;
    case 14: v.Number = o.LvsQty; break;
    case 15: v.Number = o.CumExecQty; break;
    // The condition sees the unrounded average: with two decimals 10.126 shows as "10.13" but is
    // tested as 10.126.
    case 16: v.Number = o.AvgExecPrice; break;
    case 18: v.Number = o.Display; break;
    case 19: break;
    // The time that LiveCellText shows as "00:00:00", without its colons, to match the stored form
    // of a staged row.
    case 20: v.Text = "000000"; break;
    default: v.Text = LiveCellText(o, id, c); break;
    }
    return v;
}

bool CDeskStageFilter::MatchesRow(const CDeskStageOrder& s, const DeskStageContext& c) const
{
    for (const auto& [id, cond] : conditions_) {
        // Conditions under keys outside 1 to 21 belong to no column of this pane and are passed
        // over instead of failing the row.
        if (id <= 0 || id >= kStageColumns)
            continue;
        const DeskTestValue v = StagedValue(s, id, c);
        // The first condition that fails decides the row. The last argument tells the condition
        // that it tests the symbol column.
        if (!cond->Matches(v.Text, v.Number, id == 3))
            return false;
    }
    return true;
}

bool CDeskStageFilter::MatchesOrderRow(const COrderUpdateItem& o, const DeskStageContext& c) const
{
    // Same rule as MatchesRow, with the values taken from the live order, so both kinds of row
    // answer to one set of conditions.
    for (const auto& [id, cond] : conditions_) {
        if (id <= 0 || id >= kStageColumns)
            continue;
        const DeskTestValue v = LiveValue(o, id, c);
        if (!cond->Matches(v.Text, v.Number, id == 3))
            return false;
    }
    return true;
}

void CDeskStageFilter::FilterByCell(int id, const std::string& cellText, const std::string& time,
                                    const std::string& yesText)
{
    SetCellCondition(id, cellText, std::string(), time, yesText);
}

} // namespace tvl::desk
