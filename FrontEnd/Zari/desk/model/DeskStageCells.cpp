// The stage pane's cells for staged and live rows, their edits, marks and sort order.
#include "FrontEnd/Zari/desk/model/DeskStageCells.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "utility/convert/OrderCodes.h"

namespace tvl::desk {

namespace {

// The price-type and locate columns take headings of their own words: the locate window's and the
// limit price's ids read otherwise over these cells.
constexpr StageColumnInfo kColumns[kStageColumns] = {
    {2894, false, true, 0},   {2723, false, true, 't'},  {2724, true, false, 'i'},  {2619, false, true, 't'},
    {2781, false, false, 't'}, {2729, false, false, 't'}, {2728, false, false, 't'}, {4542, false, false, 't'},
    {4993, true, false, 'd'},  {4976, false, false, 't'}, {2785, false, false, 't'}, {4994, false, false, 't'},
    {2746, false, false, 't'}, {2722, false, true, 't'},  {2725, true, true, 'i'},   {2727, true, true, 'i'},
    {2740, true, true, 'd'},   {6100, false, false, 't'}, {2743, false, false, 'i'}, {6095, true, false, 'i'},
    {6097, false, false, 't'}, {4593, false, true, 't'}};

// Ten significant digits without trailing zeros: 12.50 gives "12.5" and 100 gives "100".
std::string Num(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// An absent tag and an empty value both come back as an empty string, so callers of either
// overload need no null check.
std::string FieldOf(const CDeskStageOrder& s, int tag)
{
    const std::string* v = s.Field(tag);
    return v ? *v : std::string();
}

std::string FieldOf(const std::map<int, std::string>& m, int tag)
{
    const auto it = m.find(tag);
    return it == m.end() ? std::string() : it->second;
}

// Side and time in force are single letters kept as text; an empty value becomes code 0, which
// stands for none.
char CodeOf(const std::string& v) { return v.empty() ? '\0' : v[0]; }

// A code other than 'O' and 'E' shows as its own letter, and code 0 shows as an empty cell,
// because the string is then built with a length of zero.
std::string InstrumentText(char code)
{
    return code == 'O' ? "Option" : code == 'E' ? "Equity" : std::string(code ? 1 : 0, code);
}

// A negative display quantity means the order has none of its own and shows as resource text 3537.
// Zero is a real value and shows as "0".
std::string DisplayText(int display, const DeskStageContext& c)
{
    return display < 0 ? c.T(3537) : std::to_string(display);
}

// An empty field has to read as -1, not as the 0 that atoi would give, since DisplayText and the
// edit marks treat 0 as a quantity.
int StagedDisplay(const std::string& v) { return v.empty() ? -1 : std::atoi(v.c_str()); }

// Only the last six characters count, so "20093000" shows as "09:30:00". A shorter text is shown
// as it stands, which also keeps an empty time empty.
std::string TimeShown(const std::string& hhmmss)
{
    if (hhmmss.size() < 6)
        return hhmmss;
    const std::string t = hhmmss.substr(hhmmss.size() - 6);
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

// The tag a staged column keeps its value under (0: a desk field or none).
int TagOf(int id)
{
    // Columns listed here are read, compared and written as plain field text by the default
    // branches of StageCellText, StageCellChanged and ApplyStageEdit. A new plain text column
    // needs its tag here, and one with its own format also needs its own case in those methods.
    switch (id) {
    case 5: return 54;
    case 6: return 68;
    case 10: return 122;
    case 12: return 377;
    case 17: return 444;
    case 19: return 567;
    case 20: return 568;
    default: return 0;
    }
}

} // namespace

const StageColumnInfo& StageColumn(int id)
{
    // An id outside 0 to 21 gets this neutral entry, which is not read-only and sorts as text.
    // Code that writes must therefore check the range of the id itself, as ApplyStageEdit does.
    static const StageColumnInfo none{};
    return id >= 0 && id < kStageColumns ? kColumns[id] : none;
}

COrderUpdateItem StagedAsItem(const CDeskStageOrder& s)
{
    // Absent numeric fields become 0 and absent codes become 0, since atoi and atof read an empty
    // text as zero. The tags read here must agree with those MakeStagedOrder writes and
    // BuildStagedOrder reads.
    COrderUpdateItem o;
    o.Sym = s.Sym;
    o.Qty = s.Qty;
    o.Instrument = s.Instrument;
    o.Acct = FieldOf(s, 54);
    o.Side = CodeOf(FieldOf(s, 58));
    o.LmtPrice = std::atof(FieldOf(s, 62).c_str());
    o.StpPrice = std::atof(FieldOf(s, 63).c_str());
    o.PriceType = std::atoi(FieldOf(s, 64).c_str());
    o.Tif = CodeOf(FieldOf(s, 66));
    o.Dest = FieldOf(s, 68);
    o.ExecBroker = FieldOf(s, 122);
    o.OrderFlags = std::atoi(FieldOf(s, 323).c_str());
    o.BatchId = FieldOf(s, 377);
    o.LocateBroker = FieldOf(s, 444);
    o.ParentRecordId = std::atoi(s.Reference.c_str());
    return o;
}

void FillDeskFields(CDeskStageOrder& s, const DeskStageContext& c)
{
    // The desk fields are derived only once; a second call leaves the trader's later edits alone.
    if (!s.DeskFieldsSet) {
        const COrderUpdateItem o = StagedAsItem(s);
        // A price text the record already holds wins over the description worked out from its
        // order terms.
        if (s.PriceText.empty() && c.PriceDescription)
            c.PriceDescription(o, s.PriceText, s.SecondPrice, s.PriceTypeText);
        s.NoForward = (o.OrderFlags & kNoForwardFlag) != 0;
        s.DeskFieldsSet = true;
    }
    // The snapshot comes after the derived fields, so that filling them does not mark their cells
    // as edited. An existing snapshot is kept, as it is the base that StageCellChanged compares
    // with.
    if (!s.Snapshot)
        s.TakeSnapshot();
}

char StagedSide(const CDeskStageOrder& s) { return CodeOf(FieldOf(s, 58)); }

std::string StageCellText(const CDeskStageOrder& s, int id, const DeskStageContext& c)
{
    // Price, price type, second price and the forwarding choice come from the desk fields, so
    // FillDeskFields has to run before these cells show the order's terms. The remaining values
    // come from the record's own members, its tagged fields or fixed texts.
    switch (id) {
    case 1: return OrderSideCodeToString(StagedSide(s));
    case 2: return std::to_string(s.Qty);
    case 3: return s.Sym;
    case 4: return s.PriceText;
    case 7: return s.PriceTypeText;
    case 8: return s.SecondPrice > 0 ? Num(s.SecondPrice) : std::string();
    case 9: return TifCodeToString(CodeOf(FieldOf(s, 66)), std::atoi(FieldOf(s, 323).c_str()), 0);
    case 11: return c.T(s.NoForward ? 4987 : 4988);
    case 13: return c.T(4989);
    // A staged row shows zero for the three columns that LiveCellText fills with the leaves
    // quantity, the executed quantity and the average price.
    case 14: case 15: case 16: return "0";
    case 18: return DisplayText(StagedDisplay(FieldOf(s, 145)), c);
    case 19: return std::to_string(std::atoi(FieldOf(s, 567).c_str()));
    case 20: return TimeShown(FieldOf(s, 568));
    case 21: return InstrumentText(s.Instrument);
    // TagOf gives 0 for an id that keeps no field, and the cell is then empty.
    default: return TagOf(id) ? FieldOf(s, TagOf(id)) : std::string();
    }
}

std::string LiveCellText(const COrderUpdateItem& o, int id, const DeskStageContext& c)
{
    std::string price, kind;
    double number = 0;
    // One description call yields the price, the second price and the type together, so it is made
    // only for the three columns that use a part of it. Without the callback these cells stay
    // empty.
    if ((id == 4 || id == 7 || id == 8) && c.PriceDescription)
        c.PriceDescription(o, price, number, kind);
    char buf[64];
    switch (id) {
    case 1: return OrderSideCodeToString(o.Side);
    case 2: return std::to_string(o.Qty);
    case 3: return o.Sym;
    case 4: return price;
    case 5: return o.Acct;
    case 6: return o.Dest;
    case 7: return kind;
    case 8: return number > 0 ? Num(number) : std::string();
    case 9: return TifCodeToString(o.Tif, o.OrderFlags, 0);
    case 10: return o.ExecBroker;
    case 11: return c.T((o.OrderFlags & kNoForwardFlag) != 0 ? 4987 : 4988);
    case 12: return o.BatchId;
    // Without a status callback the raw status number is shown.
    case 13: return c.StatusText ? c.StatusText(o) : std::to_string(o.Status);
    case 14: return std::to_string(o.LvsQty);
    case 15: return std::to_string(o.CumExecQty);
    case 16:
        std::snprintf(buf, sizeof buf, "%.*f", c.PriceDecimals, o.AvgExecPrice + (o.AvgExecPrice != 0 ? 1e-15 : 0));
        return buf;
    case 17: return o.LocateBroker;
    case 18: return DisplayText(o.Display, c);
    case 19: return {};
    // Shown in the same form as TimeShown gives, so staged and live rows sort together as text in
    // this column.
    case 20: return "00:00:00";
    case 21: return InstrumentText(o.Instrument);
    default: return {};
    }
}

bool StageCellChanged(const CDeskStageOrder& s, int id)
{
    // Without a snapshot there is nothing to compare with, so no cell counts as edited.
    if (!s.Snapshot)
        return false;
    const CDeskStageOrder::Values& v = *s.Snapshot;
    switch (id) {
    case 2: return s.Qty != v.Qty;
    case 4: return s.PriceText != v.PriceText;
    case 7: return s.PriceTypeText != v.PriceTypeText;
    case 8: return s.SecondPrice != v.SecondPrice;
    case 9: return FieldOf(s, 66) != FieldOf(v.Fields, 66);
    case 11: return s.NoForward != v.NoForward;
    // Compared as display numbers, so that an absent field and one holding "-1" count as the same
    // choice.
    case 18: return StagedDisplay(FieldOf(s, 145)) != StagedDisplay(FieldOf(v.Fields, 145));
    default: {
        const int tag = TagOf(id);
        // Tag 0 marks columns that keep no field, such as the symbol; they never show as changed.
        return tag != 0 && FieldOf(s, tag) != FieldOf(v.Fields, tag);
    }
    }
}

bool IsLiveEditable(int id)
{
    switch (id) {
    case 2: case 4: case 7: case 8: case 9: case 11: case 18: return true;
    default: return false;
    }
}

bool LiveCellChanged(const COrderUpdateItem& o, int id, const std::string& typed, const DeskStageContext& c)
{
    // Text typed into any other column is ignored here, whatever it holds.
    if (!IsLiveEditable(id))
        return false;
    // Compared as numbers, so with a stop price of 12.5 the text "12.50" is no change. When the
    // order has no positive stop price, the second price its cell shows is used instead, and an
    // empty cell counts as 0.
    if (id == 8)   // the second price against the order's stop price
        return std::atof(typed.c_str()) != (o.StpPrice > 0 ? o.StpPrice : std::atof(LiveCellText(o, 8, c).c_str()));
    return typed != LiveCellText(o, id, c);
}

bool ApplyStageEdit(CDeskStageOrder& s, int id, const std::string& text, const DeskStageContext& c)
{
    // The range test is needed beside ReadOnly, because StageColumn answers an unknown id with an
    // entry that is not read-only.
    if (StageColumn(id).ReadOnly || id <= 0 || id >= kStageColumns)
        return false;
    // Checked before anything is written, so a refused text leaves the record as it was.
    if (text.find_first_of("~|") != std::string::npos)
        return false;
    auto upper = [](std::string t) {
        for (char& ch : t)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return t;
    };
    switch (id) {
    case 2: s.Qty = std::atoi(text.c_str()); break;
    case 4: s.PriceText = text; break;
    case 7: s.PriceTypeText = text; break;
    case 8: s.SecondPrice = std::atof(text.c_str()); break;
    case 9: {
        // The trader types the shown word, while the record keeps its one-letter code. A word that
        // gives no code is refused and the old value stays.
        const char tif = TifStringToCode(text);
        if (tif == '?' || tif == 0)
            return false;
        s.SetField(66, std::string(1, tif));
        break;
    }
    case 11: {
        // The choice is kept twice, as the desk field and as bit 0x100 of tag 323, and both must
        // change together. Setting it on flags 1024 stores "1280"; clearing it on flags 256 leaves
        // 0, which is stored as an empty field.
        s.NoForward = text == c.T(4987);
        const int flags = std::atoi(FieldOf(s, 323).c_str());
        const int now = s.NoForward ? (flags | kNoForwardFlag) : (flags & ~kNoForwardFlag);
        s.SetField(323, now ? std::to_string(now) : std::string());
        break;
    }
    // Resource text 3537 is stored as "-1", the value DisplayText turns back into that text. Other
    // input is stored as the number it begins with, or 0 when it begins with none.
    case 18: s.SetField(145, text == c.T(3537) ? std::string("-1") : std::to_string(std::atoi(text.c_str()))); break;
    case 19: s.SetField(567, std::to_string(std::atoi(text.c_str()))); break;
    case 20: {
        const std::string t = LocateTimeOf(text);
        // An empty text clears the locate time, while a text that does not read as a time is
        // refused.
        if (t.empty() && !text.empty())
            return false;
        s.SetField(568, t);
        break;
    }
    // These two fields are kept in capitals, so "abc" is stored as "ABC".
    case 10: case 12: s.SetField(TagOf(id), upper(text)); break;
    // Only ids 5, 6 and 17 get here, since the other editable ids have a case above and the
    // read-only ones were refused. Each of the three has a tag in TagOf.
    default: s.SetField(TagOf(id), text); break;
    }
    return true;
}

bool PriceTypeCellOpen(const std::string& priceText, char decimalSep)
{
    // A single matching character is enough: "12" and "(" open the cell, while a text of letters
    // alone does not.
    for (char ch : priceText)
        if (ch == '(' || ch == ')' || ch == decimalSep || std::isdigit(static_cast<unsigned char>(ch)))
            return true;
    return false;
}

bool SecondPriceCellOpen(const std::string& typeText, const DeskStageContext& c)
{
    // The empty test keeps the cell closed when no type is chosen, even if the resource text
    // itself is empty.
    return !typeText.empty() && typeText == c.T(2712);
}

int CompareStageCells(int id, const std::string& a, const std::string& b)
{
    // The cells' shown texts are compared after conversion by kind, so in an integer column "9"
    // comes before "10", which a text comparison would reverse. Column 0 has sort kind 0 and finds
    // all rows equal.
    switch (StageColumn(id).Sort) {
    case 'i': {
        const long x = std::atol(a.c_str()), y = std::atol(b.c_str());
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case 'd': {
        const double x = std::atof(a.c_str()), y = std::atof(b.c_str());
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case 't': return a < b ? -1 : a > b ? 1 : 0;
    default: return 0;
    }
}

bool IsBuySide(char side) { return side == 'B' || side == 'C' || side == 'M'; }

std::string LocateTimeOf(const std::string& typed)
{
    std::string digits;
    for (char ch : typed)
        if (std::isdigit(static_cast<unsigned char>(ch)))
            digits += ch;
        else if (ch != ':' && ch != ' ')
            return {};
    // Each part needs its leading zero: "9:30:00" has only five digits and is refused, while
    // "09:30:00" gives "093000".
    if (digits.size() < 6)
        return {};
    // Of a longer run of digits only the last six are read, as TimeShown does.
    digits = digits.substr(digits.size() - 6);
    const int h = std::atoi(digits.substr(0, 2).c_str()), m = std::atoi(digits.substr(2, 2).c_str()),
              sec = std::atoi(digits.substr(4, 2).c_str());
    return h < 24 && m < 60 && sec < 60 ? digits : std::string();
}

} // namespace tvl::desk
