// The column catalogues, sort codes and cell texts of the monitor's order and trade lists.
#include "FrontEnd/Zari/monitor/MonitorColumns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "platform/core/Format.h"
#include "utility/convert/OptionsSymDesc.h"

namespace tvl::monitor {
namespace {

// Maps numeric column ids to headers, sort codes and the text shown in a row's cell. Two constant
// tables describe the order and trade columns, and a third pairs sort codes with the column of
// each list that they sort. The cell functions look the id up in their list's table first, so an
// unknown id or a closed gate yields empty text before any field of the record is read. Otherwise
// one switch on the id picks the field and the formatter, with locale and resource text coming
// from the caller's texts object. Apart from one id list built on first use, nothing here is kept
// between calls.
constexpr ColumnDef kOrderColumns[] = {
    {1, 2679, nullptr, 'L', 0},    {2, 2730, nullptr, 'L', 0},    {3, 2734, nullptr, 'R', 0},
    {4, 2735, nullptr, 'L', 0},    {5, 2723, nullptr, 'L', 0},    {6, 2724, nullptr, 'R', 0},
    {7, 2725, nullptr, 'R', 0},    {8, 2619, nullptr, 'L', 0},    {9, 2781, nullptr, 'R', 0},
    {10, 3805, nullptr, 'R', 0},   {11, 2739, nullptr, 'L', 0},   {12, 3806, nullptr, 'L', 0},
    {13, 3807, nullptr, 'L', 0},   {14, 3808, nullptr, 'L', 0},   {15, 2729, nullptr, 'L', 0},
    {16, 2728, nullptr, 'L', 0},   {17, 2722, nullptr, 'L', 0},   {18, 2727, nullptr, 'R', 0},
    {19, 2740, nullptr, 'R', 0},   {20, 2741, nullptr, 'L', 0},   {21, 2742, nullptr, 'R', 0},
    {22, 2733, nullptr, 'L', 'A'}, {23, 2738, nullptr, 'L', 0},   {24, 2736, nullptr, 'L', 0},
    {25, 2737, nullptr, 'L', 0},   {26, 2731, nullptr, 'L', 'A'}, {27, 2732, nullptr, 'L', 0},
    {28, 2721, nullptr, 'C', 0},   {29, 2743, nullptr, 'R', 0},   {30, 3810, nullptr, 'R', 0},
    {31, 6647, nullptr, 'L', 0},   {32, 2745, nullptr, 'L', 0},   {33, 3811, nullptr, 'L', 0},
    {34, 3812, nullptr, 'L', 0},   {35, 3813, nullptr, 'L', 0},   {36, 3814, nullptr, 'R', 0},
    {37, 3815, nullptr, 'R', 0},   {38, 3816, nullptr, 'R', 0},   {39, 3817, nullptr, 'R', 0},
    {40, 3818, nullptr, 'R', 0},   {41, 3819, nullptr, 'R', 0},   {42, 2746, nullptr, 'L', 0},
    {43, 3820, nullptr, 'R', 0},   {44, 3821, nullptr, 'R', 0},   {45, 3822, nullptr, 'R', 0},
    {46, 3823, nullptr, 'R', 0},   {47, 3824, nullptr, 'L', 0},   {48, 3825, nullptr, 'R', 0},
    {49, 3826, nullptr, 'R', 0},   {200, 3827, nullptr, 'R', 0},  {201, 3828, nullptr, 'L', 0},
    {202, 2714, nullptr, 'L', 0},  {203, 6098, nullptr, 'L', 'A'}, {204, 3829, nullptr, 'L', 0},
    {205, 3831, nullptr, 'R', 0},  {206, 3832, nullptr, 'C', 0},  {207, 3830, nullptr, 'L', 0},
    {208, 3833, nullptr, 'C', 0},  {209, 3834, nullptr, 'C', 0},  {210, 2747, nullptr, 'L', 0},
    {211, 3563, nullptr, 'L', 0},  {212, 3835, nullptr, 'L', 0},  {213, 3836, nullptr, 'L', 0},
    {214, 3837, nullptr, 'L', 'A'}, {215, 3839, nullptr, 'L', 0}, {216, 3840, nullptr, 'R', 0},
    {217, 3761, nullptr, 'L', 'A'}, {218, 3841, nullptr, 'L', 0}, {219, 3842, nullptr, 'R', 0},
    {220, 3843, nullptr, 'R', 0},  {221, 3838, nullptr, 'L', 'A'}, {222, 3809, nullptr, 'L', 0},
    {223, 3844, nullptr, 'R', 0},  {224, 4776, nullptr, 'L', 0},  {225, 7080, nullptr, 'L', 'A'},
    {226, 7384, nullptr, 'C', 0},  {227, 4593, nullptr, 'L', 0},  {228, 0, "Settle Date", 'L', 0},
    {229, 4736, nullptr, 'C', 0},  {230, 4785, nullptr, 'R', 0},  {231, 0, "Min XQty", 'R', 0},
    {232, 0, "Speed Price", 'R', 0}, {233, 0, "Speed Target", 'R', 0}, {234, 0, "GetDone Price", 'R', 0},
    {235, 0, "Mode", 'L', 0},      {236, 0, "Scaling", 'L', 0},   {237, 0, "XLmt Price", 'L', 0},
    {238, 0, "MOO", 'C', 0},
};

// Trade ids run from 50 to 114, in the gap the order table leaves between 49 and 200, so an id
// belongs to one list only. Rows must stay in ascending id order because the lookup is a binary
// search; a row out of place could make existing columns impossible to find. A new id also needs a
// case in the matching cell function, or its cells stay blank.
constexpr ColumnDef kTradeColumns[] = {
    {50, 2679, nullptr, 'L', 0},   {51, 2619, nullptr, 'L', 0},   {52, 2723, nullptr, 'L', 0},
    {53, 2724, nullptr, 'R', 0},   {54, 3845, nullptr, 'R', 0},   {55, 2729, nullptr, 'L', 0},
    {56, 2728, nullptr, 'L', 0},   {57, 2730, nullptr, 'L', 0},   {58, 2734, nullptr, 'R', 0},
    {59, 2735, nullptr, 'L', 0},   {60, 2725, nullptr, 'R', 0},   {61, 2781, nullptr, 'R', 0},
    {62, 2739, nullptr, 'L', 0},   {63, 3806, nullptr, 'L', 0},   {64, 3807, nullptr, 'L', 0},
    {65, 3808, nullptr, 'L', 0},   {66, 3846, nullptr, 'L', 0},   {67, 3847, nullptr, 'L', 0},
    {68, 3848, nullptr, 'L', 'A'}, {69, 2738, nullptr, 'L', 0},   {70, 3849, nullptr, 'L', 0},
    {71, 2741, nullptr, 'L', 0},   {72, 3850, nullptr, 'R', 0},   {73, 2742, nullptr, 'R', 0},
    {74, 2732, nullptr, 'L', 0},   {75, 2733, nullptr, 'L', 'A'}, {76, 2736, nullptr, 'L', 0},
    {77, 2737, nullptr, 'L', 0},   {78, 3553, nullptr, 'L', 0},   {79, 2731, nullptr, 'L', 'A'},
    {80, 3851, nullptr, 'L', 0},   {81, 3852, nullptr, 'L', 0},   {82, 3853, nullptr, 'L', 0},
    {83, 3854, nullptr, 'L', 0},   {84, 3828, nullptr, 'L', 0},   {85, 3855, nullptr, 'R', 0},
    {86, 6647, nullptr, 'L', 0},   {87, 2745, nullptr, 'L', 0},   {88, 3856, nullptr, 'L', 'A'},
    {89, 2746, nullptr, 'L', 0},   {90, 3811, nullptr, 'L', 0},   {91, 3825, nullptr, 'R', 0},
    {92, 3857, nullptr, 'L', 0},   {93, 6098, nullptr, 'L', 'A'}, {94, 3829, nullptr, 'L', 0},
    {95, 3831, nullptr, 'R', 0},   {96, 3832, nullptr, 'C', 0},   {97, 3830, nullptr, 'L', 0},
    {98, 3833, nullptr, 'C', 0},   {99, 3834, nullptr, 'C', 0},   {100, 3563, nullptr, 'L', 0},
    {101, 3835, nullptr, 'L', 0},  {102, 3836, nullptr, 'L', 0},  {103, 3858, nullptr, 'R', 0},
    {104, 3837, nullptr, 'L', 'A'}, {105, 3839, nullptr, 'L', 0}, {106, 3840, nullptr, 'R', 0},
    {107, 3809, nullptr, 'L', 0},  {108, 3761, nullptr, 'L', 'A'}, {109, 7080, nullptr, 'L', 'A'},
    {110, 7384, nullptr, 'C', 0},  {111, 7426, nullptr, 'L', 0},  {112, 4593, nullptr, 'L', 0},
    {113, 7463, nullptr, 'L', '1'}, {114, 7464, nullptr, 'R', '2'},
};

// Sort code pairs: first code, order id, trade id (-1 = none).
struct SortPair {
    // Odd number for the ascending sort; the even number right after it is the descending sort of
    // the same column. Codes run 1, 3, 5 up to 205 without gaps, so the highest valid code is 206.
    int code;
    // Column id in the order table, or -1 when only trades can be sorted by this code.
    int order;
    // Column id in the trade table, or -1 when only orders can be sorted by this code.
    int trade;
};
// Both lists share one code space, so switching between them can keep the sort where both have the
// column: code 7 is column 9 for orders and 61 for trades. Order columns 28, 201 and 202 and trade
// column 84 have no entry, so they have no sort code of their own.
constexpr SortPair kSortPairs[] = {
    {1, 1, 50},     {3, 8, 51},     {5, 5, 52},     {7, 9, 61},     {9, -1, 54},    {11, 15, 55},
    {13, 16, 56},   {15, 17, -1},   {17, 27, 74},   {19, -1, 81},   {21, -1, 82},   {23, 3, 58},
    {25, 4, 59},    {27, 6, 53},    {29, 7, 60},    {31, 10, -1},   {33, 11, 62},   {35, 12, 63},
    {37, 13, 64},   {39, 14, 65},   {41, 18, -1},   {43, 19, -1},   {45, 20, 71},   {47, 21, 73},
    {49, 22, 75},   {51, 2, 57},    {53, 23, 69},   {55, 24, 76},   {57, 25, 77},   {59, 26, 79},
    {61, -1, 67},   {63, -1, 68},   {65, -1, 70},   {67, -1, 72},   {69, -1, 80},   {71, -1, 78},
    {73, -1, 66},   {75, -1, 83},   {77, 29, -1},   {79, 30, -1},   {81, 31, 86},   {83, -1, 85},
    {85, 32, 87},   {87, -1, 88},   {89, 33, 90},   {91, 34, -1},   {93, 35, -1},   {95, 36, -1},
    {97, 37, -1},   {99, 38, -1},   {101, 39, -1},  {103, 40, -1},  {105, 41, -1},  {107, 42, 89},
    {109, 43, -1},  {111, 44, -1},  {113, 45, -1},  {115, 46, -1},  {117, 47, -1},  {119, 48, 91},
    {121, 49, -1},  {123, 200, -1}, {125, -1, 92},  {127, 203, 93}, {129, 204, 94}, {131, 207, 97},
    {133, 205, 95}, {135, 206, 96}, {137, 208, 98}, {139, 209, 99}, {141, 210, -1}, {143, 211, 100},
    {145, 212, 101}, {147, 213, 102}, {149, -1, 103}, {151, 214, 104}, {153, 215, 105}, {155, 216, 106},
    {157, 217, 108}, {159, 218, -1}, {161, 219, -1}, {163, 220, -1}, {165, 221, -1}, {167, 222, 107},
    {169, 223, -1}, {171, 224, -1}, {173, 225, 109}, {175, 226, 110}, {177, -1, 111}, {179, 227, 112},
    {181, -1, 113}, {183, -1, 114}, {185, 228, -1}, {187, 229, -1}, {189, 230, -1}, {191, 231, -1},
    {193, 232, -1}, {195, 233, -1}, {197, 234, -1}, {199, 235, -1}, {201, 236, -1}, {203, 237, -1},
    {205, 238, -1},
};

// Binary search over a table sorted by id; the array size is deduced, so adding rows needs no
// change here. The result points into the constant table and stays valid for the life of the
// program.
template <std::size_t N>
const ColumnDef* FindIn(const ColumnDef (&table)[N], int id) {
    // Finds the first entry whose id is not below the wanted one, which may be a different column.
    const auto* it = std::lower_bound(std::begin(table), std::end(table), id,
                                      [](const ColumnDef& d, int v) { return d.id < v; });
    // The end test must come before the dereference. The id test rejects near misses: asking the
    // order table for 100 lands on the entry for 200 and gives null.
    return it != std::end(table) && it->id == id ? it : nullptr;
}

std::string Int(int v) { return Format("%d", v); }
// Blank for zero and negative values, for fields where such a value is not worth showing; Int is
// used where a zero should be visible.
std::string IntAbove0(int v) { return v > 0 ? Int(v) : std::string(); }
// A zero char means the field is unset. Without the test the cell would hold a one-character
// string containing a NUL instead of being empty.
std::string Char(char c) { return c == 0 ? std::string() : std::string(1, c); }
// The instruction text is treated as a set of single-letter flags; position does not matter, but
// case does.
bool Has(const std::string& execInst, char c) { return execInst.find(c) != std::string::npos; }

} // namespace

const ColumnDef* FindOrderColumn(int id) { return FindIn(kOrderColumns, id); }
const ColumnDef* FindTradeColumn(int id) { return FindIn(kTradeColumns, id); }
// Any list that is not an order list is looked up among the trade columns. The result is null when
// the id belongs to the other list, so callers have to test it.
const ColumnDef* FindColumn(int list, int id) {
    return IsOrderList(list) ? FindOrderColumn(id) : FindTradeColumn(id);
}

// Returns the ids of both tables in one ascending array and sets count to its length. The array is
// a function-local static, so the pointer stays valid and the caller must not free it.
const int* AllColumnIds(int& count) {
    // Built once, on the first call; the language makes this initialisation safe when several
    // threads arrive together. The array size comes from the two tables, so it follows any row
    // added to them.
    static const auto ids = [] {
        std::array<int, std::size(kOrderColumns) + std::size(kTradeColumns)> a{};
        std::size_t n = 0;
        for (const ColumnDef& d : kOrderColumns)
            a[n++] = d.id;
        for (const ColumnDef& d : kTradeColumns)
            a[n++] = d.id;
        // Needed although each table is sorted already: the order ids end at 238 and the trade ids
        // appended after them start again at 50.
        std::sort(a.begin(), a.end());
        return a;
    }();
    count = static_cast<int>(ids.size());
    return ids.data();
}

// A literal wins over the resource id. Columns with a literal carry header id 0, which must not
// reach the resource lookup.
std::string HeaderText(const ColumnDef& def, const IMonitorTexts& texts) {
    return def.literal != nullptr ? std::string(def.literal) : texts.ResString(def.header);
}

// Space-separated ids in display order. The prior trades list is the trade set with the trade
// date, column 74, put in front. Every list value not named here gets the order columns.
const char* DefaultColumnIds(int list) {
    switch (list) {
    case kTrades: return "50 51 52 53 54 55 56";
    case kPriorTrades: return "74 50 51 52 53 54 55 56";
    default: return "28 1 8 5 6 7 9 18 15 16 17";
    }
}

// Gives the column a sort code refers to in the given list, or -1 when the code is out of range or
// that list has no such column. The direction is not returned; the caller reads it from whether
// the code is odd or even.
int ColumnForSortCode(int list, int code) {
    if (code <= 0 || code > 206)
        return -1;
    // Folds a descending code onto its odd partner: 8 becomes 7, which is column 9 for orders and
    // 61 for trades.
    const int first = code % 2 == 1 ? code : code - 1;
    for (const SortPair& p : kSortPairs)
        if (p.code == first)
            return IsOrderList(list) ? p.order : p.trade;
    return -1;
}

// The reverse of ColumnForSortCode. For order column 9 the result is 7 ascending and 8 descending.
int SortCodeForColumn(int list, int id, bool ascending) {
    // A column without a pair keeps this value, so asking for one sorts by the time column: order
    // column 1 or trade column 50.
    int first = 1;
    for (const SortPair& p : kSortPairs)
        if ((IsOrderList(list) ? p.order : p.trade) == id && id != -1) {
            first = p.code;
            break;
        }
    return ascending ? first : first + 1;
}

// Turns a YYYYMMDD maturity into a short date: with MAR as the abbreviation of month 3, "20240315"
// becomes "Mar 15, 24". Text that cannot be read this way is shown unchanged rather than hidden.
std::string MaturityText(const std::string& m) {
    if (m.empty())
        return std::string();
    // Text without a day part, such as "202403", is returned as it is. The test also keeps the
    // substr calls below within the string.
    if (m.size() < 8)
        return m;
    const char* month = MonthAbbreviation(std::atoi(m.substr(4, 2).c_str()));
    // A month part with no abbreviation leaves the text as it came.
    if (month == nullptr)
        return m;
    std::string b(month);
    // Starts at 1 so that the first letter keeps its case. The cast to unsigned char is required,
    // since tolower is undefined for negative char values.
    for (std::size_t i = 1; i < b.size(); ++i)
        b[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(b[i])));
    return b + " " + m.substr(6, 2) + ", " + m.substr(2, 2);
}

const char* CrossLmtPriceText(char code) {
    switch (code) {
    case 'B': return "BID";
    case 'F': return "FAR";
    case 'M': return "MID";
    case 'N': return "NEAR";
    case 'O': return "OFFER";
    case 'P': return "MARKET";
    default: return "";
    }
}

// One number to order rows by: the limit price if positive, else the stop price if positive, else
// 0. So (0, 12.5) gives 12.5, while a negative limit with no stop, (-0.25, 0), gives 0 and sorts
// with unpriced orders.
double SortPrice(double lmtPrice, double stpPrice) {
    return lmtPrice > 0.0 ? lmtPrice : stpPrice > 0.0 ? stpPrice : 0.0;
}

// Produces the text of one order cell. Most ids print a field directly; some come from the row
// object because they are derived from more than the record, and those built from several fields
// are passed to the texts object as a whole order.
std::string OrderCellText(const CTmOrderRow& row, int id, const CellContext& ctx) {
    const COrderUpdateItem* p = row.Item;
    const ColumnDef* def = FindOrderColumn(id);
    // The column pointer is tested before its gate is read. A closed gate gives the same empty
    // text as a missing record, so the caller cannot tell the two apart.
    if (p == nullptr || def == nullptr || !ctx.gates.Open(def->gate))
        return std::string();
    const COrderUpdateItem& o = *p;
    const IMonitorTexts& t = ctx.texts;
    auto yes = [&](bool v) { return v ? t.ResString(6603) : std::string(); };
    auto dbl = [&](double v) { return t.DoubleText(v); };
    auto dblAbove0 = [&](double v) { return v > 0.0 ? t.DoubleText(v) : std::string(); };
    switch (id) {
    case 1: return t.TimeText(o.OrderTime);
    case 2: return o.Station;
    case 3: return Int(o.SeqNo);
    case 4: return o.ClOrdId;
    case 5: return t.SideText(o.Side, ctx.abbrevSide);
    case 6: return Int(o.Qty);
    case 7: return Int(o.LvsQty);
    case 8: return o.Sym;
    case 9: return t.OrderPriceText(o, true);
    // Takes the whole order, not just one price field, so the text can depend on more than the
    // number.
    case 10: return o.UrStpdPrice == -1.0 ? std::string("OPG") : dbl(o.UrStpdPrice);
    // -1 is a marker and not a price, so it is shown as a word. The exact comparison works because
    // -1 has an exact floating-point form.
    case 11: return o.Tif == 'T' ? t.DateText(o.GoodTilDate) : t.TifText(o.Tif, o.OrderFlags, 0);
    // With time in force 'T' the cell shows the date the order is good until; any other code goes
    // through the general text.
    case 12: return yes(Has(o.ExecInst, 'G'));
    case 13: return yes(Has(o.ExecInst, 'F'));
    case 14: return yes(Has(o.ExecInst, 'E'));
    case 15: return o.Acct;
    case 16: return o.Dest;
    case 17: return t.OrderStatusText(o);
    case 18: return Int(o.CumExecQty);
    case 19: return t.QuoteText(o.AvgExecPrice, ctx.avgPricePrec);
    case 20: return t.TimeText(o.UpdateTime);
    case 21: return Int(o.RecordId);
    case 22: return o.ExecBroker;
    case 23: return t.OriginText(o.Source);
    case 24: return o.ExchClOrdId;
    case 25: return o.ExchOrderId;
    case 26: return row.GroupId;
    case 27: return t.DateText(o.OrderTime);
    case 28: return std::string();
    // The sign is dropped, so -300 is shown as 300.
    case 29: return Int(std::abs(o.Display));
    case 30: return Int(o.RefreshQty);
    case 31: return o.CommName;
    case 32: return o.OrderCreator;
    case 33: return o.Strategy;
    case 34: return t.TimeText(o.StartTime);
    case 35: return t.TimeText(o.EndTime);
    case 36: return IntAbove0(o.Duration);
    case 37: return IntAbove0(o.MaxPctVolume);
    case 38: return IntAbove0(o.MinPctVolume);
    case 39: return IntAbove0(o.ExecAggression);
    case 40: return dblAbove0(o.PctPerSlice);
    case 41: return IntAbove0(o.PingInterval);
    case 42: return o.BatchId;
    case 43: return IntAbove0(o.RefreshInterval);
    case 44: return dbl(o.Premium);
    case 45: return dbl(o.Ratio);
    case 46: return dbl(o.CashComponent);
    case 47: return o.PairId;
    case 48: return Int(o.AllocId);
    case 49: return Int(o.PriceTolerance);
    case 200: return Int(o.TrailId);
    case 201: return row.GetAttributes();
    case 202: return row.GetTrailText(t);
    case 203: return o.LocateBroker;
    case 204: return MaturityText(o.Maturity);
    case 205: return dbl(o.StrikePrice);
    case 206: return Char(o.PutCall);
    case 207: return o.Underlying;
    case 208: return Char(o.OpenClose);
    case 209: return Char(o.CoverUncover);
    case 210: return t.TimeText(o.OrderRcvdTime);
    case 211: return o.Currency;
    case 212: return o.SettCurrency;
    case 213: return t.DateText(o.FutSettDate);
    case 214: return o.Giveup;
    case 215: return o.BasketName;
    case 216: return Int(o.BasketRecordId);
    case 217: return row.BoAcct;
    case 218: return t.AlgoParamValueText(o.RiskFactor, o.Strategy, o.Dest);
    // The stored value is not readable alone; the strategy and destination go along to select its
    // text.
    case 219:
        // Quantity field times contract multiplier times currency rate: 100 with a multiplier of
        // 50 and a rate of 1.2 gives 6000. The rate is looked up per account as well as per
        // currency.
        return t.CurrencyText(o.Real * t.ContractMultiplier(o.Sym, o.Instrument) * t.CurrencyRate(o.Currency, o.Acct),
                              ctx.decimals);
    case 220: return IntAbove0(o.OcoId);
    case 221: return o.SenderPid;
    case 222: return o.ExchOrderId2;
    // The order's minimum quantity, or the all-or-none word where the whole quantity is the minimum.
    case 223: return o.MinQty > 0 ? std::to_string(o.MinQty) : Has(o.ExecInst, 'G') ? t.ResString(3806) : std::string();
    case 224: return o.User;
    case 225: return row.BoGroupId;
    // Tests one bit, so other flags set in the same field do not affect the cell.
    case 226: return (o.OrderFlags2 & 0x4) != 0 ? std::string("Y") : std::string();
    case 227: return t.InstrumentText(o.Instrument);
    case 228: return t.SettleText(o);
    case 229: return o.Moc ? std::string("Y") : std::string();
    case 230: return dblAbove0(o.TargetPctVolume);
    case 231: return IntAbove0(o.MinCrossQty);
    case 232: return dblAbove0(o.SpeedPrice);
    case 233: return dblAbove0(o.SpeedTarget);
    case 234: return dblAbove0(o.GetDonePrice);
    case 235: return t.BlockCodeText(o.Mode);
    case 236: return t.AlgoStyleText(o.Scaling);
    case 237: return CrossLmtPriceText(o.CrossLmtPrice);
    case 238: return o.Moo ? std::string("Y") : std::string();
    default: return std::string();
    }
}

// The trade counterpart of OrderCellText, with the same early exits. The ids differ even where the
// content matches, for example symbol is 8 there and 51 here, so a formatting change to a shared
// column has to be made in both switches.
std::string TradeCellText(const CTmTradeRow& row, int id, const CellContext& ctx) {
    const CTradeUpdateItem* p = row.Item;
    const ColumnDef* def = FindTradeColumn(id);
    if (p == nullptr || def == nullptr || !ctx.gates.Open(def->gate))
        return std::string();
    const CTradeUpdateItem& r = *p;
    const IMonitorTexts& t = ctx.texts;
    auto yes = [&](bool v) { return v ? t.ResString(6603) : std::string(); };
    auto dbl = [&](double v) { return t.DoubleText(v); };
    switch (id) {
    case 50: return t.TimeText(r.TradeTime);
    case 51: return r.Sym;
    case 52: return t.TradeSideText(r.Side, ctx.abbrevSide);
    case 53: return Int(r.Qty);
    case 54: return dbl(r.ExecPrice);
    case 55: return r.Acct;
    case 56: return r.Dest;
    case 57: return r.Station;
    case 58: return Int(r.SeqNo);
    case 59: return r.ClOrdId;
    case 60: return Int(r.LvsQty);
    case 61: return t.TradePriceText(r, true);
    case 62: return r.Tif == 'T' ? t.DateText(r.GoodTilDate) : t.TifText(r.Tif, r.TradeFlags, 0);
    case 63: return yes(Has(r.ExecInst, 'G'));
    case 64: return yes(Has(r.ExecInst, 'F'));
    case 65: return yes(Has(r.ExecInst, 'E'));
    case 66: return Char(r.AcctType);
    case 67: return r.Specialist;
    case 68: return r.Contra;
    case 69: return t.OriginText(r.Source);
    case 70: return yes(r.PossDupe);
    case 71: return t.TimeText(r.UpdateTime);
    // Record id of the order, whereas the next column shows the trade's own record id.
    case 72: return Int(r.OrderRecordId);
    case 73: return Int(r.RecordId);
    case 74: return t.DateText(r.TradeTime);
    case 75: return r.ExecBroker;
    case 76: return r.ExchClOrdId;
    case 77: return r.ExchOrderId;
    case 78: return yes(r.ClearFlag);
    case 79: return row.GroupId;
    case 80: return r.ExchExecId;
    // This column and the next split the order's time into date and time; columns 74 and 50 do the
    // same for the trade's time.
    case 81: return t.DateText(r.OrderTime);
    case 82: return t.TimeText(r.OrderTime);
    case 83: return yes(r.EcnFee);
    case 84: return row.GetAttributes();
    case 85: return IntAbove0(r.CoverQty);
    case 86: return t.TradeCommissionText(r);
    case 87: return r.OrderCreator;
    // The text form is preferred when present; the single-character code is the fallback, and it
    // is blank when zero.
    case 88: return !r.NativeLiq.empty() ? r.NativeLiq : Char(r.Liquidity);
    case 89: return r.BatchId;
    case 90: return r.Strategy;
    case 91: return Int(r.AllocId);
    case 92: return r.Acronym;
    case 93: return r.LocateBroker;
    case 94: return MaturityText(r.Maturity);
    case 95: return dbl(r.StrikePrice);
    case 96: return Char(r.PutCall);
    case 97: return r.Underlying;
    case 98: return Char(r.OpenClose);
    case 99: return Char(r.CoverUncover);
    case 100: return r.Currency;
    case 101: return r.SettCurrency;
    case 102: return t.DateText(r.FutSettDate);
    // Reads an amount held by the row instead of computing it here. The second argument is fixed
    // to true, while order column 219 passes the caller's decimals setting.
    case 103: return t.CurrencyText(row.Amount, true);
    case 104: return r.Giveup;
    case 105: return r.BasketName;
    case 106: return Int(r.BasketRecordId);
    case 107: return r.ExchOrderId2;
    case 108: return row.BoAcct;
    case 109: return row.BoGroupId;
    case 110: return (r.TradeFlags & 0x20000) != 0 ? std::string("Y") : std::string();
    case 111: return r.LastMkt;
    case 112: return t.InstrumentText(r.Instrument);
    case 113: return r.EcnFlag;
    case 114: return dbl(r.EcnFeeAmt);
    default: return std::string();
    }
}

} // namespace tvl::monitor
