// The staged order's text form: a fixed field order on writing, numbers always with a point; a
// reader that stops at the first malformed field and skips tags it does not know.
#include "FrontEnd/Zari/staging/StagedOrder.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

#include <cstdint>

namespace {

// Tells Clear, Encode and Decode which member pointer of a Field to use, so a new kind needs a
// case in all three.
enum class K : std::uint8_t { Int, Bool, Dbl, Str, Time };

// One row ties a tag to one member of the order. Just the pointer that matches kind is set; the
// others are null and must not be followed.
struct Field {
    int tag;
    K kind;
    int CStagedOrder::*i = nullptr;
    bool CStagedOrder::*b = nullptr;
    double CStagedOrder::*d = nullptr;
    std::string CStagedOrder::*s = nullptr;
    CTime CStagedOrder::*t = nullptr;
    const char* fmt = nullptr; // doubles: "%.2lf", "%.4lf" or "%.10lg"
};

// These five helpers set the kind and its pointer together, so a row cannot name one kind and fill
// the slot of another.
constexpr Field I(int tag, int CStagedOrder::*m) { return {tag, K::Int, m}; }
constexpr Field B(int tag, bool CStagedOrder::*m) { return {tag, K::Bool, nullptr, m}; }
constexpr Field D(int tag, double CStagedOrder::*m, const char* f)
{
    return {tag, K::Dbl, nullptr, nullptr, m, nullptr, nullptr, f};
}
constexpr Field S(int tag, std::string CStagedOrder::*m) { return {tag, K::Str, nullptr, nullptr, nullptr, m}; }
constexpr Field T(int tag, CTime CStagedOrder::*m) { return {tag, K::Time, nullptr, nullptr, nullptr, nullptr, m}; }

using O = CStagedOrder;
// Two or four decimals, or up to ten significant digits without trailing zeros: 1.5 is written as
// 1.50, 1.5000 or 1.5.
constexpr const char* k2 = "%.2f";
constexpr const char* k4 = "%.4f";
constexpr const char* kG = "%.10g";

// The writing order; the reader finds fields by tag in the same table.
const Field kFields[] = {
    B(1, &O::Selected), I(2, &O::Qty), I(3, &O::RefreshInterval), I(4, &O::PingInterval), I(5, &O::PctPerSlice),
    I(6, &O::MinPctVolume), I(7, &O::MaxPctVolume), I(8, &O::Display), I(9, &O::Duration), I(24, &O::PriceRuleBase),
    I(33, &O::PriceTolerance), I(34, &O::IgnorePrintsSize), I(35, &O::IgnorePrintsPct), I(36, &O::QtyToleranceSize),
    I(37, &O::MarketStructure), I(38, &O::OrderCompletion), I(39, &O::Auction), I(40, &O::QtyTolerancePct),
    I(41, &O::SizeLow), I(42, &O::SizeMax), I(59, &O::ParentRecordId), B(60, &O::ParentFlag100),
    B(70, &O::ParentFlag1000000), I(65, &O::LocateQty), I(67, &O::MinQty), I(31, &O::Reserved),
    D(32, &O::ListPct, k4), D(10, &O::Premium, k2), D(11, &O::Ratio, k4), D(12, &O::CashComponent, k2),
    D(25, &O::PriceRuleOffset, kG), D(26, &O::PriceRuleAux, kG), D(43, &O::Tilt, k4), D(44, &O::TargetPctVolume, k4),
    D(45, &O::TargetPrice, k4), D(46, &O::ReactPrice, k4), D(47, &O::MaxHighPctDeviation, k4),
    D(48, &O::MaxLowPctDeviation, k4), D(49, &O::ExecPriceLmt, k4), D(50, &O::AvgPriceLmt, k4),
    D(61, &O::SecondPrice, k4), D(68, &O::PegDiff, k4), D(69, &O::Discretion, k4),
    S(13, &O::PriceText), S(14, &O::Acct), S(15, &O::PairId), S(16, &O::SideText), S(17, &O::Sym), S(18, &O::Dest),
    S(19, &O::Strategy), S(20, &O::ExecAggressionText), S(23, &O::ExecInstText), S(27, &O::PriceRuleTypeText),
    S(28, &O::TifText), S(29, &O::User), S(30, &O::TempId), S(51, &O::EspAoePriceType), S(52, &O::SorPreference),
    S(53, &O::Moo), S(54, &O::Moc), S(55, &O::OpportunisticTrade), S(56, &O::TakeLiquidity), S(57, &O::LocateBroker),
    S(62, &O::BatchId), S(63, &O::RiskFactorText), S(66, &O::PriceTypeText),
    T(21, &O::StartTime), T(22, &O::EndTime), T(58, &O::OrderRcvdTime), T(64, &O::LocateTime),
};

// Turns a tag into its row without a search. The index is filled once, on the first call, from the
// same table Encode walks.
const Field* ByTag(int tag)
{
    // 71 slots let tags 1 to 70 serve directly as positions. A tag above 70 needs a larger array
    // and a wider range test below, or filling the index would write past its end.
    static const Field* index[71] = {};
    static const bool built = [] {
        for (const Field& f : kFields)
            index[f.tag] = &f;
        return true;
    }();
    (void)built;
    // A tag within the range that has no row finds a null slot, so it ends like one outside the
    // range.
    return tag >= 1 && tag <= 70 ? index[tag] : nullptr;
}

// '~' ends a field, so a value containing it would be cut short on reading; control characters are
// refused too.
bool Carriable(const std::string& v)
{
    // The unsigned type matters: as signed characters, bytes from 0x80 up would be negative and
    // fail the test against 0x20.
    for (unsigned char c : v)
        if (c == '~' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

} // namespace

// Resets the members listed in kFields; a member without a row keeps its value.
void CStagedOrder::Clear()
{
    for (const Field& f : kFields) {
        switch (f.kind) {
        case K::Int: this->*f.i = 0; break;
        case K::Bool: this->*f.b = false; break;
        case K::Dbl: this->*f.d = 0.0; break;
        case K::Str: (this->*f.s).clear(); break;
        case K::Time: this->*f.t = CTime(); break;
        }
    }
    // Has to follow the loop, which empties this text along with the others.
    TifText = "DAY";
}

// Numbers and flags are written even when they are 0, while empty texts and unset times are left
// out. The result is built aside and moved over at the end, so a refused order leaves out
// unchanged.
bool CStagedOrder::Encode(std::string& out) const
{
    std::string text;
    text.reserve(1024);
    for (const Field& f : kFields) {
        switch (f.kind) {
        case K::Int: AppendFormat(text, "%d=%d~", f.tag, this->*f.i); break;
        case K::Bool: AppendFormat(text, "%d=%d~", f.tag, (this->*f.b) ? 1 : 0); break;
        case K::Dbl: {
            // The nudge carries a value that sits on a half (2.675) over it, as the readers expect.
            const double v = this->*f.d;
            AppendFormat(text, "%d=", f.tag);
            // 0 gets no nudge, because "%.10g" would print it as 1e-15 instead of 0.
            AppendFormat(text, f.fmt, v != 0.0 ? v + 1e-15 : v);
            text += '~';
            break;
        }
        case K::Str: {
            const std::string& v = this->*f.s;
            if (v.empty())
                break;
            // One text that cannot be carried refuses the whole order, not just its field.
            if (!Carriable(v))
                return false;
            AppendFormat(text, "%d=%s~", f.tag, v.c_str());
            break;
        }
        case K::Time:
            if (!(this->*f.t).IsZero())
                AppendFormat(text, "%d=%s~", f.tag, ToTimeString(this->*f.t).c_str());
            break;
        }
    }
    out = std::move(text);
    return true;
}

// Gives an empty string when the order is refused, so a caller who needs to tell why must use the
// other form.
std::string CStagedOrder::Encode() const
{
    std::string out;
    Encode(out);
    return out;
}

// Returns the number of characters used, 0 at the end of the text and -1 for a malformed field.
// For "17=AB~" the tag is 17, the value "AB" and the result 6. The value points into text and
// lives no longer than it; tag and value are set only on success.
int ParseStagedField(std::string_view text, int& tag, std::string_view& value, std::size_t maxValue)
{
    if (text.empty())
        return 0;
    std::size_t i = 0;
    int t = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // A seventh digit is refused, so the tag stays at or below 999999 and cannot overflow.
        if (i == 6)
            return -1;
        t = t * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0 || i >= text.size() || text[i] != '=')
        return -1;
    const std::size_t start = i + 1;
    const std::size_t end = text.find('~', start);
    // A missing '~', an empty value or one longer than maxValue is malformed. Encode leaves empty
    // texts out, so its own output does not run into the second case.
    if (end == std::string_view::npos || end == start || end - start > maxValue)
        return -1;
    tag = t;
    value = text.substr(start, end - start);
    return static_cast<int>(end + 1);
}

// Fields are stored as they are read, so a failure midway leaves the earlier ones changed. Fields
// missing from the text keep their old values, which is why an order that is used again should be
// cleared first. A repeated tag takes the last value.
bool CStagedOrder::Decode(std::string_view text, std::string_view renameFrom, std::string_view renameTo)
{
    while (true) {
        int tag = 0;
        std::string_view value;
        const int used = ParseStagedField(text, tag, value);
        if (used == 0)
            return true;
        if (used < 0)
            return false;
        // The field is taken off before its tag is looked up; otherwise an unknown tag would be
        // read again without end.
        text.remove_prefix(static_cast<std::size_t>(used));
        const Field* f = ByTag(tag);
        if (!f)
            continue;
        switch (f->kind) {
        case K::Int: this->*f->i = tvl::Atoi(value); break;
        case K::Bool: this->*f->b = tvl::Atoi(value) != 0; break;
        case K::Dbl: this->*f->d = tvl::Atof(value); break;
        case K::Str:
            this->*f->s = std::string(value);
            // Tag 18 is the Dest field. It is replaced when the whole value equals renameFrom; an
            // empty renameFrom turns the replacement off.
            if (tag == 18 && !renameFrom.empty() && value == renameFrom)
                Dest = std::string(renameTo);
            break;
        case K::Time: this->*f->t = ToTimeCTime(std::string(value)); break;
        }
    }
}
