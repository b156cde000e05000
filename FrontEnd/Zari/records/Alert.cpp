// The alert record's line form, display texts, condition tests and trigger-value texts.
#include "FrontEnd/Zari/records/Alert.h"

#include <cmath>
#include <cstddef>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {

// Tolerance shared by the quote, spread and scanner tests. It always leans towards firing, so a
// price that reaches its level but is a rounding error short in binary still counts as having
// reached it.
constexpr double kEps = 1e-10;

// Selects which member pointer of Field is in use. Encode and Decode switch on it and follow that
// pointer without a null check.
enum class Kind { Int, Bool, Text, Real };
// One row of the record table: a stored id tied to the CAlert member that holds its value. Exactly
// one of the four pointers is set, and it must be the one that kind names.
struct Field {
    int id;
    Kind kind;
    std::int32_t CAlert::*i = nullptr;
    bool CAlert::*b = nullptr;
    std::string CAlert::*s = nullptr;
    double CAlert::*d = nullptr;
};
// I, B, S and D build rows in which the kind and the pointer cannot disagree, so add new fields
// through them.
constexpr Field I(int id, std::int32_t CAlert::*m) { return {id, Kind::Int, m, nullptr, nullptr, nullptr}; }
constexpr Field B(int id, bool CAlert::*m) { return {id, Kind::Bool, nullptr, m, nullptr, nullptr}; }
constexpr Field S(int id, std::string CAlert::*m) { return {id, Kind::Text, nullptr, nullptr, m, nullptr}; }
constexpr Field D(int id, double CAlert::*m) { return {id, Kind::Real, nullptr, nullptr, nullptr, m}; }

// The stored fields in the order the record line writes them.
const Field kFields[] = {
    I(1, &CAlert::AlertId),      B(2, &CAlert::Active),        S(3, &CAlert::Symbol),
    S(20, &CAlert::SpreadLeg1),  S(21, &CAlert::SpreadLeg2),   S(4, &CAlert::Message),
    S(5, &CAlert::WavFile),      I(6, &CAlert::PriceField1),   I(7, &CAlert::Operator1),
    D(8, &CAlert::Value1),       I(9, &CAlert::ChangeUnit1),   I(10, &CAlert::Join),
    I(11, &CAlert::PriceField2), I(12, &CAlert::Operator2),    D(13, &CAlert::Value2),
    I(14, &CAlert::ChangeUnit2), I(15, &CAlert::NotifyFlags),  B(16, &CAlert::OpenLog),
    I(17, &CAlert::QuoteFieldMask), B(18, &CAlert::ScannerAlert), B(19, &CAlert::SpreadAlert),
    B(22, &CAlert::TriggerOnce),
};

// Null means the id is unknown. Decode then skips the field instead of failing, so a line holding
// extra ids still loads.
const Field* FindField(int id) {
    for (const Field& f : kFields)
        if (f.id == id)
            return &f;
    return nullptr;
}

// "%.10lg" of the value nudged by 1e-15, as every stored and shown double is.
std::string RealText(double v) { return Format("%.10lg", v == 0.0 ? v : v + 1e-15); }

// The 0.0 for another field is no real price. TestCondition and FormatQuoteValues check for 0 to 2
// before they call.
double PriceOf(const CQuoteInfo& q, int field) {
    switch (field) {
    case 0: return q.LastPrice;
    case 1: return q.BidPrice;
    case 2: return q.AskPrice;
    default: return 0.0;
    }
}

// A level or change condition on a value v and change d (spreads and scanner messages).
bool LevelOrChange(int op, double value, int unit, double v, double d, bool& result) {
    // The return value tells whether the condition can be tested at all, and result is written
    // only when it is true. Change conditions need unit 0, and events are not handled here.
    switch (op) {
    case CAlert::OpAtOrAbove: result = v + kEps >= value; return true;
    case CAlert::OpAtOrBelow: result = value >= v - kEps; return true;
    case CAlert::OpChangeUp:
        if (unit != 0)
            return false;
        result = d + kEps >= value;
        return true;
    case CAlert::OpChangeDown:
        if (unit != 0)
            return false;
        // The value of a downward change is given as a positive number: with d = -1.5 and value 1,
        // 1.5 >= 1 holds.
        result = kEps - d >= value;
        return true;
    default: return false;
    }
}

// Join 0 needs both conditions and 1 needs either. For another value the first alone decides,
// though the callers have by then required the second to be testable.
bool Combine(int join, bool c1, bool c2) { return join == 0 ? (c1 && c2) : join == 1 ? (c1 || c2) : c1; }

// Code 9 means whole numbers, and 11 to 19 mean 1 to 9 decimals, so 14 gives 4. Other codes, among
// them the -1 that the spread and scanner texts pass, give 2.
int DecimalsOf(int priceDisplay) {
    if (priceDisplay == 9)
        return 0;
    if (priceDisplay >= 11 && priceDisplay <= 19)
        return priceDisplay - 10;
    return 2;
}

} // namespace

namespace tvl::alerts {

std::string PriceText(double value, int priceDisplay) {
    std::string s = Format("%.*f", DecimalsOf(priceDisplay), value);
    return s;
}

std::string ChangeText(double value, int priceDisplay, bool parens) {
    // The digits come from the absolute value so that the sign can be added afterwards in either
    // form: -1.5 with two decimals becomes "(1.50)" or "-1.50".
    std::string s = Format("%.*f", DecimalsOf(priceDisplay), std::fabs(value));
    if (value < 0)
        return parens ? "(" + s + ")" : "-" + s;
    return s;
}

} // namespace tvl::alerts

void CAlert::Clear() {
    AlertId = 0;
    Active = OpenLog = ScannerAlert = SpreadAlert = TriggerOnce = false;
    Symbol.clear();
    SpreadLeg1.clear();
    SpreadLeg2.clear();
    Message.clear();
    PriceField1 = Operator1 = PriceField2 = Operator2 = 0;
    Value1 = Value2 = 0.0;
    // -1 in Join means there is no second condition. -1 in a unit means none is chosen, and the
    // change operators cannot be tested until it is 0.
    ChangeUnit1 = ChangeUnit2 = Join = -1;
    NotifyFlags = 0;
    // Equals FieldBit(0), in step with PriceField1 being reset to 0 above.
    QuoteFieldMask = 1;
    WavFile.clear();
    ConditionText.clear();
    NotifyText.clear();
    TriggerTime.clear();
    TriggerValues.clear();
    TriggerSymbol.clear();
}

// Walks kFields, so the table alone sets what is stored and in which order; a line begins like
// "1=7~2=1~". Texts are written unescaped, and as Decode ends a value at the first "~", they must
// not contain one.
std::string CAlert::Encode() const {
    std::string out;
    for (const Field& f : kFields) {
        switch (f.kind) {
        case Kind::Int: AppendFormat(out, "%d=%d~", f.id, this->*f.i); break;
        case Kind::Bool: AppendFormat(out, "%d=%d~", f.id, (this->*f.b) ? 1 : 0); break;
        case Kind::Text:
            // an empty value cannot be read back, so it is left out
            if (!(this->*f.s).empty())
                AppendFormat(out, "%d=%s~", f.id, (this->*f.s).c_str());
            break;
        case Kind::Real: AppendFormat(out, "%d=%s~", f.id, RealText(this->*f.d).c_str()); break;
        }
    }
    return out;
}

bool CAlert::Decode(const std::string& text) {
    // Set only when field 22 is read. The default for TriggerOnce waits until the loop is over
    // because it depends on ScannerAlert, which may stand anywhere in the line.
    bool sawOnce = false;
    std::size_t pos = 0;
    bool clean = true;
    while (pos < text.size()) {
        // id: 1 to 6 digits, then "=", then 1 to 1024 characters up to "~"
        std::size_t p = pos;
        // Accepts a seventh digit on purpose, so that an id that is too long is seen and rejected
        // below. Six digits always fit an int.
        while (p < text.size() && p - pos < 7 && text[p] >= '0' && text[p] <= '9')
            ++p;
        const std::size_t digits = p - pos;
        if (digits == 0 || digits > 6 || p >= text.size() || text[p] != '=') {
            clean = false;
            break;
        }
        const int id = tvl::Atoi(std::string_view(text).substr(pos, digits));
        const std::size_t start = p + 1;
        const std::size_t end = text.find('~', start);
        // The closing "~" is required for the last field too, so a line cut off in the middle of a
        // value does not store the shortened value.
        if (end == std::string::npos || end == start || end - start > 1024) {
            clean = false;
            break;
        }
        const std::string_view value = std::string_view(text).substr(start, end - start);
        if (const Field* f = FindField(id)) {
            switch (f->kind) {
            case Kind::Int: this->*f->i = tvl::Atoi(value); break;
            case Kind::Bool: this->*f->b = tvl::Atoi(value) != 0; break;
            case Kind::Text: this->*f->s = std::string(value); break;
            case Kind::Real: this->*f->d = tvl::Atof(value); break;
            }
            if (id == 22)
                sawOnce = true;
        }
        pos = end + 1;
    }
    // Records from before the one-shot field: price alerts fire once, scanner alerts repeat.
    if (!sawOnce)
        TriggerOnce = !ScannerAlert;
    return clean;
}

std::string CAlert::FormatConditionValue(int op, double value, const TextFn& text) {
    // For an event the value is a code from 0 down to -3, not a price. TestCondition and
    // TestAlert2Msg use the same codes, so the three switches must stay in step.
    if (op == OpEvent) {
        switch (static_cast<int>(value)) {
        case 0: return text(2643);
        case -1: return text(2644);
        case -2: return text(2645);
        case -3: return text(2646);
        default: return {};
        }
    }
    return RealText(value);
}

// Builds the text piece by piece. Last at or above 25.5 joined by AND with bid at or below 30
// gives "Last >= 25.5 AND Bid <= 30" in English; multiLine puts a line break in place of the space
// after AND.
std::string CAlert::GetConditionText(bool multiLine, const TextFn& text) const {
    auto opText = [&](int op) -> std::string {
        switch (op) {
        case 0: return " >=";
        case 1: return " <=";
        case 2: return " " + text(6553);
        case 3: return " " + text(6554);
        case 4: return " " + text(6555);
        default: return {};
        }
    };
    // Both tables are indexed by price field, which is why each lookup first checks for 0 to 2.
    static constexpr int kFirst[] = {3478, 3479, 3480};
    static constexpr int kSecond[] = {6551, 6552, 2633};
    std::string s;
    if (PriceField1 >= 0 && PriceField1 <= 2)
        s += text(kFirst[PriceField1]);
    s += opText(Operator1);
    s += " " + FormatConditionValue(Operator1, Value1, text);
    // Depends on the unit alone, not on the operator, so a level condition has to keep its unit at
    // -1 to be shown without the word.
    if (ChangeUnit1 == 0)
        s += " " + text(6556);
    if (Join >= 0) {
        if (Join == 0)
            s += " " + text(6557);
        else if (Join == 1)
            s += " " + text(6558);
        s += multiLine ? "\n" : " ";
        if (PriceField2 >= 0 && PriceField2 <= 2)
            s += text(kSecond[PriceField2]);
        s += opText(Operator2);
        s += " " + FormatConditionValue(Operator2, Value2, text);
        if (ChangeUnit2 == 0)
            s += " " + text(6556);
    }
    return s;
}

std::string CAlert::GetNotifyText(const TextFn& text) const {
    std::string s;
    // Puts the comma only between entries. Their order is fixed by the calls below, not by the bit
    // values: flags 5 (1 + 4) give "Popup, Beep".
    auto add = [&](int id) { s += (s.empty() ? "" : ", ") + text(id); };
    if (NotifyFlags & NotifyPopup)
        add(2640);
    if (NotifyFlags & NotifyBeep)
        add(2641);
    if (NotifyFlags & NotifySound)
        add(2642);
    return s;
}

int CAlert::FieldBit(int priceField) { return priceField == 0 ? 1 : priceField == 1 ? 2 : priceField == 2 ? 4 : 0; }

// Last joined with ask gives 1 | 4 = 5, and the same field twice gives one bit. QuoteFieldMask is
// not updated here; the caller has to store the result.
int CAlert::ComputeFieldMask() const { return FieldBit(PriceField1) | (Join >= 0 ? FieldBit(PriceField2) : 0); }

bool CAlert::TestCondition(int field, int op, double value, int unit, const CQuoteInfo& q, const COldAlertValues& old,
                           bool& result) const {
    // As in LevelOrChange, false means the condition cannot be tested, and result is then left
    // alone.
    if (field < 0 || field > 2)
        return false;
    const double p = PriceOf(q, field);
    switch (op) {
    case OpAtOrAbove: result = p + kEps >= value; return true;
    case OpAtOrBelow: result = value >= p - kEps; return true;
    case OpChangeUp:
        if (unit != 0)
            return false;
        // The change runs from the previous close to the chosen price, so it can follow bid or ask
        // too: a bid of 10.5 against a close of 10 meets a value of 0.5.
        result = (p - q.ClosePrice) + kEps >= value;
        return true;
    case OpChangeDown:
        if (unit != 0)
            return false;
        result = (q.ClosePrice - p) + kEps >= value;
        return true;
    case OpEvent:
        // strict comparisons: an unchanged mark (or a NaN) does not fire
        switch (static_cast<int>(value)) {
        // Events compare the quote's marks with those in old, whichever price field is set. old
        // must therefore be taken before the quote is applied to the record; otherwise both sides
        // are equal and nothing fires.
        case 0: result = q.HighPrice > old.High; return true;
        case -1: result = old.Low > q.LowPrice; return true;
        case -2: result = q._52WeekHigh > old.High52; return true;
        case -3: result = old.Low52 > q._52WeekLow; return true;
        default: return false;
        }
    default: return false;
    }
}

bool CAlert::TestQuote(const CQuoteInfo& quote, const COldAlertValues& old) const {
    bool c1 = false, c2 = false;
    if (!TestCondition(PriceField1, Operator1, Value1, ChangeUnit1, quote, old, c1))
        return false;
    if (Join < 0)
        return c1;
    // Tested even when the first condition already settles an OR: a second condition that cannot
    // be tested keeps the whole alert from firing.
    if (!TestCondition(PriceField2, Operator2, Value2, ChangeUnit2, quote, old, c2))
        return false;
    return Combine(Join, c1, c2);
}

bool CAlert::TestSpread(const CSpreadInfo* spread) const {
    // A spread has one value, so only price field 0 can be tested. Its change comes ready from the
    // spread and is not worked out from a close.
    if (spread == nullptr || PriceField1 != 0)
        return false;
    bool c1 = false, c2 = false;
    if (!LevelOrChange(Operator1, Value1, ChangeUnit1, spread->m_dValue, spread->m_dChange, c1))
        return false;
    if (Join < 0)
        return c1;
    if (PriceField2 != 0 || !LevelOrChange(Operator2, Value2, ChangeUnit2, spread->m_dValue, spread->m_dChange, c2))
        return false;
    return Combine(Join, c1, c2);
}

bool CAlert::ScannerReportsHigh(const CAlert2Msg& msg) { return msg.ReportsHigh(); }
bool CAlert::ScannerIs52Week(const CAlert2Msg& msg) { return msg.Is52Week(); }
// A message reports either a high or a low, and the flag picks which of its two prices applies.
double CAlert::ScannerPrice(const CAlert2Msg& msg) { return msg.ReportsHigh() ? msg.HighPrice() : msg.LowPrice(); }
double CAlert::ScannerChange(const CAlert2Msg& msg) { return msg.NetChange(); }

// Scanner alerts know only changes and events; a price level cannot be tested and never fires.
bool CAlert::TestAlert2Msg(const CAlert2Msg& msg) const {
    const double d = ScannerChange(msg);
    const bool h = ScannerReportsHigh(msg), w = ScannerIs52Week(msg);
    auto cond = [&](int op, double value, int unit, bool& result) {
        switch (op) {
        case OpChangeUp:
            if (unit != 0)
                return false;
            result = d + kEps >= value;
            return true;
        case OpChangeDown:
            if (unit != 0)
                return false;
            // The same test as for spreads, turned round: a net change of -1.5 meets a value of 1
            // because -1 >= -1.5.
            result = -value >= d - kEps;
            return true;
        case OpEvent:
            switch (static_cast<int>(value)) {
            // A message for a 52-week low (h false, w true) meets both -1 and -3, so a plain
            // new-low alert fires on it too.
            case 0: result = h; return true;
            case -1: result = !h; return true;
            case -2: result = h && w; return true;
            case -3: result = !h && w; return true;
            default: return false;
            }
        default: return false;
        }
    };
    if (PriceField1 != 0)
        return false;
    bool c1 = false, c2 = false;
    if (!cond(Operator1, Value1, ChangeUnit1, c1))
        return false;
    if (Join < 0)
        return c1;
    if (PriceField2 != 0 || !cond(Operator2, Value2, ChangeUnit2, c2))
        return false;
    return Combine(Join, c1, c2);
}

// Overwrites TriggerValues with text such as "L 25.30, B 25.28, C -0.20".
void CAlert::FormatQuoteValues(const CQuoteInfo& quote) {
    static constexpr const char* kLetters[] = {"L ", "B ", "A "};
    TriggerValues.clear();
    if (PriceField1 >= 0 && PriceField1 <= 2)
        TriggerValues += kLetters[PriceField1] + tvl::alerts::PriceText(PriceOf(quote, PriceField1), quote.PriceDisplay);
    // The second price is added only when it differs from the first, so two conditions on one
    // field do not show it twice.
    if (Join >= 0 && PriceField2 != PriceField1 && PriceField2 >= 0 && PriceField2 <= 2)
        TriggerValues += std::string(", ") + kLetters[PriceField2] +
                         tvl::alerts::PriceText(PriceOf(quote, PriceField2), quote.PriceDisplay);
    // The change shown is that of the last price, even when the conditions read bid or ask.
    TriggerValues += ", C " + tvl::alerts::ChangeText(quote.LastPrice - quote.ClosePrice, quote.PriceDisplay, false);
}

void CAlert::FormatSpreadValues(const CSpreadInfo& spread) {
    TriggerValues.clear();
    if (PriceField1 == 0)
        TriggerValues += "L " + tvl::alerts::PriceText(spread.m_dValue, -1);
    TriggerValues += ", C " + tvl::alerts::ChangeText(spread.m_dChange, -1, false);
}

void CAlert::FormatAlert2Values(const CAlert2Msg& msg) {
    TriggerValues.clear();
    if (PriceField1 == 0)
        TriggerValues += "L " + tvl::alerts::PriceText(ScannerPrice(msg), -1);
    TriggerValues += ", C " + tvl::alerts::ChangeText(ScannerChange(msg), -1, false);
}
