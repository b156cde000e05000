// The panel rules shared by the five broker classes (loading, zeros shown empty, arrows, the time
// and number checks) and each class's own enabling rules and checks.
#include "FrontEnd/Zari/algo/panels/AlgoPanelModel.h"

#include "utility/convert/CTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
using K = AlgoFieldKind;

// Strips spaces and tabs only, so a line break inside or at the ends stays. Text made up of blanks
// alone comes back empty, which the number parsers below read as zero.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    // A non-blank character is known to exist by now, so b is a valid position no smaller than a
    // and the length is at least 1.
    const auto b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Blank text counts as a readable zero. The value in out is meaningful only when the result is
// true: "12.5" leaves 12 in out but returns false, because parsing stopped at the point.
bool ParseWhole(const std::string& text, long long& out)
{
    const std::string t = Trim(text);
    if (t.empty()) {
        out = 0;
        return true;
    }
    char* end = nullptr;
    out = std::strtoll(t.c_str(), &end, 10);
    return end && *end == 0;
}

// Follows the same rules as ParseWhole, with blank as zero and the whole text having to be
// consumed.
bool ParseReal(const std::string& text, double& out)
{
    const std::string t = Trim(text);
    if (t.empty()) {
        out = 0;
        return true;
    }
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    // The finite test refuses texts that strtod itself accepts, such as "inf" and "nan", and
    // numbers too large for a double, such as "1e999".
    return end && *end == 0 && std::isfinite(out);
}

// The zero time becomes empty text. The padding to two digits matters beyond display: it gives six
// characters for each set time, so Validate can compare two times as plain strings.
std::string TimeText(const CTime& t)
{
    if (t.IsZero())
        return {};
    const std::tm tod = LocalFields(t.GetTime());
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d%02d%02d", tod.tm_hour, tod.tm_min, tod.tm_sec);
    return buffer;
}

// Puts the time of day on the current date. Text of another length than six gives a default CTime.
// The six characters must be digits, because std::stoi throws on a pair that does not start with a
// number.
CTime TimeOf(const std::string& hhmmss)
{
    if (hhmmss.size() != 6)
        return CTime();
    // A std::tm counts years from 1900 and months from 0, hence the additions in the next call.
    const std::tm day = LocalFields(std::time(nullptr));
    return CTime(FromLocalFields(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday, std::stoi(hhmmss.substr(0, 2)),
                                 std::stoi(hhmmss.substr(2, 2)), std::stoi(hhmmss.substr(4, 2))));
}

bool IsItem(const std::vector<std::string>& items, const std::string& text)
{
    return std::find(items.begin(), items.end(), text) != items.end();
}
} // namespace

// Whole numbers lose their fraction by the cast, so 2.9 gives "2", and v must fit an int. The
// other form drops trailing zeros, so 0.50 gives "0.5".
std::string AlgoNumberText(double v, bool whole)
{
    char buffer[64];
    if (whole)
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(v));
    else
        std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

std::unique_ptr<CAlgoPanelModel> CAlgoPanelModel::Make(const std::string& dest, const std::string& strategy,
                                                       bool changingOrder)
{
    AlgoPanelClass c;
    const int id = AlgoPanelTemplateId(dest, strategy);
    // The class variable has no value until AlgoPanelClassOf succeeds, so it must not be read
    // before this test has passed.
    if (!AlgoPanelClassOf(dest, c) || id == 0)
        return nullptr;
    // The constructor is private, which std::make_unique could not reach, so the object is created
    // with new inside this member.
    std::unique_ptr<CAlgoPanelModel> m(new CAlgoPanelModel);
    m->m_Class = c;
    m->m_Template = id;
    m->m_Dest = dest;
    m->m_Strategy = strategy;
    m->m_bChanging = changingOrder;
    // The model keeps a pointer to the class's table and does not own it, so the table must
    // outlive the model.
    m->m_pFields = &AlgoPanelFields(c);
    // This set is filled once and then stays fixed. Refresh starts from it on each run and cannot
    // enable a control outside it.
    for (int ctrl : AlgoTemplateControls(id))
        m->m_FormEnabled.insert(ctrl);
    // The constructor's presets: 09:30:00 to 16:00:00, numbers 0, texts empty.
    for (const AlgoFieldSpec& f : *m->m_pFields)
        m->m_Texts[f.Id] = f.Kind == K::Check ? "0" : std::string();
    // Both times must be set after the loop, which has just emptied the text of each field that is
    // not a check box.
    m->m_Texts[1166] = "093000";
    m->m_Texts[1167] = "160000";
    // Until this runs m_Enabled is empty, and Load, Saved and Spin would skip every field.
    m->Refresh();
    return m;
}

// Returns a pointer into the class's table, or null for an id that the class lacks. SetText, Spin
// and Items rely on that null to ignore foreign ids.
const AlgoFieldSpec* CAlgoPanelModel::Field(int id) const
{
    for (const AlgoFieldSpec& f : *m_pFields)
        if (f.Id == id)
            return &f;
    return nullptr;
}

// The list is built anew for the model's strategy, so the same control can offer different items
// on two strategies. A field without an item function gives an empty list.
std::vector<std::string> CAlgoPanelModel::Items(int id) const
{
    const AlgoFieldSpec* f = Field(id);
    return f && f->Items ? f->Items(m_Strategy) : std::vector<std::string>{};
}

// Looks up with find because operator[] would insert an entry, which a const method cannot do. An
// unknown id reads as empty text.
std::string CAlgoPanelModel::Text(int id) const
{
    const auto it = m_Texts.find(id);
    return it == m_Texts.end() ? std::string() : it->second;
}

// Takes the text unchecked, even for a disabled control; Readable and Validate judge it later. A
// disabled control keeps its text here, but Saved and Validate pass over it.
void CAlgoPanelModel::SetText(int id, const std::string& text)
{
    if (!Field(id))
        return;
    m_Texts[id] = text;
    // Urgency "Zero" leaves no risk aim.
    if (m_Class == AlgoPanelClass::Itg && m_Strategy == "DYNAMIC IS" && id == 1168 && text == "Zero")
        m_Texts[1170] = "Disabled";
    // Runs after the text is stored, since the enabling rules read m_Texts. With "DYNAMIC IS", for
    // example, setting 1168 to "Zero" switches 1170 off here.
    Refresh();
}

void CAlgoPanelModel::SetWindowPrice(const std::string& price, const std::string& marketLabel)
{
    // The label may stand anywhere in the price text. An empty label has to be excluded first,
    // because find would report it at position 0 of any price.
    m_bMarketPrice = !marketLabel.empty() && price.find(marketLabel) != std::string::npos;
    Refresh();
}

// Rebuilds the enabled set from the form's set instead of adjusting the last result, so a control
// switched off by one value comes back when that value changes. Methods that change m_Texts must
// call it before they return.
void CAlgoPanelModel::Refresh()
{
    m_Enabled = m_FormEnabled;
    // Ids outside the form are ignored, so a rule can name a control that the current template
    // does not use without switching it on.
    auto setOn = [this](int id, bool on) {
        if (!m_FormEnabled.count(id))
            return;
        if (on)
            m_Enabled.insert(id);
        else
            m_Enabled.erase(id);
    };
    const std::string& s = m_Strategy;
    switch (m_Class) {
    case AlgoPanelClass::Baml:
        // The four controls follow check box 1029 together: "1" enables those on the form, and
        // anything else disables them.
        if (s == "SMA")
            for (int id : {1208, 1459, 1366, 1355})
                setOn(id, Checked(1029));
        if (s == "QMOC")
            setOn(1168, Text(1460) != "MOC Only");
        // Control 1176 is off only for the exact texts "1" and "5" in 1168; an empty 1168 leaves
        // it on.
        if (s == "INSTINCT")
            setOn(1176, Text(1168) != "1" && Text(1168) != "5");
        break;
    case AlgoPanelClass::Itg:
        if (s == "DYNAMIC IS")
            setOn(1170, Text(1168) != "Zero");
        // While the window price holds the market label there is no limit to compare with, so 1213
        // is disabled and Validate's secondary limit check is skipped with it.
        if (s == "SLIMIT")
            setOn(1213, !m_bMarketPrice);
        break;
    case AlgoPanelClass::Lime:
        // Each number field is open only while its own Y/N control reads exactly "Y"; an empty
        // text keeps it closed.
        setOn(1049, Text(1703) == "Y");
        setOn(1050, Text(1165) == "Y");
        break;
    default: break;
    }
    // A changed order keeps its free text (its ITG neutrality group).
    if (m_bChanging && m_Class != AlgoPanelClass::Lime)
        m_Enabled.erase(m_Class == AlgoPanelClass::Itg ? 1705 : 1023);
}

void CAlgoPanelModel::Load(const CAlgoStrat& d)
{
    for (const AlgoFieldSpec& f : *m_pFields) {
        if (!Enabled(f.Id))
            continue;
        std::string& t = m_Texts[f.Id];
        // The type of the member pointer selects the branch at compile time. A field without a
        // member holds std::monostate, matches no branch and keeps its present text.
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, CTime CAlgoStrat::*>)
                    t = TimeText(d.*member);
                else if constexpr (std::is_same_v<M, std::int32_t CAlgoStrat::*>) {
                    const int v = d.*member;
                    // A negative stored quantity stands for the item "Order Qty", and Saved turns
                    // that item back into -1.
                    if (f.Kind == K::QtyChoice && v < 0)
                        t = "Order Qty";
                    else
                        t = v == 0 && f.Blank ? std::string() : AlgoNumberText(v, true);
                } else if constexpr (std::is_same_v<M, double CAlgoStrat::*>) {
                    const double v = d.*member;
                    // For a double member zero stands for "Optimal" instead, and other values show
                    // without a fraction: 25.0 gives "25". Saved reverses both.
                    if (f.Kind == K::QtyChoice)
                        t = v == 0 ? "Optimal" : AlgoNumberText(v, true);
                    else
                        t = v == 0 && f.Blank ? std::string() : AlgoNumberText(v, false);
                } else if constexpr (std::is_same_v<M, bool CAlgoStrat::*>)
                    t = d.*member ? "1" : "0";
                else if constexpr (std::is_same_v<M, std::string CAlgoStrat::*>) {
                    // The stored text may be only the start of an item. "Previous", for example,
                    // becomes "Previous Close" if that is the first item beginning with it. Empty
                    // text is left out because it would match the first item of any list, and text
                    // without a match stays as stored.
                    t = d.*member;
                    // A list selects the first item that begins with the text.
                    if (f.Kind == K::Choice && !t.empty() && f.Items)
                        for (const std::string& item : f.Items(m_Strategy))
                            if (item.compare(0, t.size(), t) == 0) {
                                t = item;
                                break;
                            }
                }
            },
            f.Member);
    }
    // Runs once all texts are in, so the loop visits the fields that were enabled before the call.
    Refresh();
}

// Reverses Load field by field. A disabled field contributes nothing, so the record keeps the
// value from SetDefaults there even if the control still holds text.
CAlgoStrat CAlgoPanelModel::Saved() const
{
    CAlgoStrat d;
    d.SetDefaults();
    for (const AlgoFieldSpec& f : *m_pFields) {
        if (!Enabled(f.Id))
            continue;
        const std::string t = Text(f.Id);
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                // Only the time of day comes from the field; TimeOf adds the current date.
                if constexpr (std::is_same_v<M, CTime CAlgoStrat::*>)
                    d.*member = TimeOf(t);
                else if constexpr (std::is_same_v<M, std::int32_t CAlgoStrat::*>)
                    d.*member = f.Kind == K::QtyChoice && t == "Order Qty" ? -1 : Whole(f.Id);
                else if constexpr (std::is_same_v<M, double CAlgoStrat::*>)
                    d.*member = f.Kind == K::QtyChoice ? (t == "Optimal" ? 0.0 : Whole(f.Id)) : Real(f.Id);
                else if constexpr (std::is_same_v<M, bool CAlgoStrat::*>)
                    d.*member = t == "1";
                else if constexpr (std::is_same_v<M, std::string CAlgoStrat::*>) {
                    std::string v = t;
                    // Field 1023 is normalised as the order path does it, so the saved and the
                    // sent text agree. For Citadel, "SMART" gives upper case, while other
                    // strategies keep eight characters: "abcdefghij" becomes "abcdefgh".
                    if (f.Id == 1023) {
                        v = Trim(v);
                        if (m_Class == AlgoPanelClass::Citadel) {
                            if (m_Strategy == "SMART")
                                std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::toupper(c); });
                            else
                                v = v.substr(0, 8);
                        }
                    }
                    d.*member = v;
                }
            },
            f.Member);
    }
    // 1703 and 1729 share a default: the typed participation wins.
    if (m_Class == AlgoPanelClass::Itg && Enabled(1729))
        d.Text53 = Text(1729);
    return d;
}

// Acts on enabled number fields only. The result is written back as text, just as if it had been
// typed.
void CAlgoPanelModel::Spin(int id, bool up)
{
    const AlgoFieldSpec* f = Field(id);
    if (!f || !Enabled(id) || (f->Kind != K::Whole && f->Kind != K::Real && f->Kind != K::QtyChoice))
        return;
    std::string& t = m_Texts[id];
    if (f->Kind == K::Real && f->Step > 0) {
        double v = 0;
        ParseReal(t, v);
        v += up ? f->Step : -f->Step;
        // This branch does not apply Lo and Hi; the only bound is zero, for fields that take no
        // negatives. With a step of 0.05, going down from 0.02 gives 0.
        if (!f->Negatives && v < 0)
            v = 0;
        // Rounding removes the binary drift that repeated steps build up. At least two decimals
        // are kept: a precision of 0 or 2 gives a scale of 100, and 4 gives 10000.
        const double scale = std::pow(10.0, std::max(f->Precision, 2));
        v = std::round(v * scale) / scale;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g", v);
        t = buffer;
    } else {
        long long v = 0;
        // An item such as "Order Qty" is not a number, so the arrow starts from 0, and one step up
        // gives 1 if the bounds allow it.
        if (!ParseWhole(t, v))
            v = 0;
        const long long step = f->Kind == K::Whole && f->Step > 0 ? static_cast<long long>(f->Step) : 1;
        v += up ? step : -step;
        // A typed value outside the bounds is pulled back by either arrow: with Hi at 100, 250
        // becomes 100 both up and down.
        v = std::clamp(v, static_cast<long long>(f->Lo), static_cast<long long>(f->Hi));
        t = std::to_string(v);
    }
    Refresh();
}

// Clears texts such as "0" and "0.00" in fields marked Blank. Quantity choices are left alone.
void CAlgoPanelModel::BlankZeroFields()
{
    for (const AlgoFieldSpec& f : *m_pFields) {
        if (!f.Blank || !Enabled(f.Id) || (f.Kind != K::Whole && f.Kind != K::Real))
            continue;
        std::string& t = m_Texts[f.Id];
        double v = 0;
        // Text that does not parse must stay, so that Validate can still refuse it; clearing it
        // would turn it into a valid zero.
        if (!t.empty() && ParseReal(t, v) && v == 0)
            t.clear();
    }
    Refresh();
}

// Tells a real zero from text that Whole and Real merely report as 0. Kinds that hold no number,
// and ids the class lacks, count as readable.
bool CAlgoPanelModel::Readable(int id) const
{
    const AlgoFieldSpec* f = Field(id);
    if (!f)
        return true;
    const std::string t = Text(id);
    long long w;
    double r;
    switch (f->Kind) {
    case K::Whole: return ParseWhole(t, w);
    case K::Real: return ParseReal(t, r);
    // A listed item is fine although it is not numeric; other text must be a whole number.
    case K::QtyChoice: return IsItem(Items(id), t) || ParseWhole(t, w);
    default: return true;
    }
}

int CAlgoPanelModel::Whole(int id) const
{
    long long v = 0;
    if (!ParseWhole(Text(id), v))
        return 0;
    // Clamping before the cast keeps large input in range: "99999999999" gives 2147483647 instead
    // of a wrapped value.
    return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

double CAlgoPanelModel::Real(int id) const
{
    double v = 0;
    return ParseReal(Text(id), v) ? v : 0.0;
}

// Returns the first refusal, so the order of the checks decides which message appears and which
// control gets the focus. The order may be null; comparisons with its quantity or limit price are
// then skipped.
AlgoCheck CAlgoPanelModel::Validate(const AlgoOrderFacts* order) const
{
    auto on = [this](int id) { return Enabled(id); };
    // Comparing strings works because both are zero-padded HHMMSS: "093000" sorts before "160000".
    // Equal times are refused, and so is an empty end time, while an empty start time sorts before
    // any set end time.
    if (on(1166) && on(1167) && !(Text(1166) < Text(1167)))
        return AlgoCheck::Fail("Start Time must be before End Time.", 1166);
    // A number that does not read is refused rather than sent as the value shown before.
    for (const AlgoFieldSpec& f : *m_pFields)
        if (on(f.Id) && !Readable(f.Id))
            return AlgoCheck::FailId(kAlgoNotNumberText, f.Id);

    // Both ends are allowed. The range checks from here on need the number check above to come
    // first, since Whole and Real turn unreadable text into 0, which many ranges accept.
    auto outside = [](double v, double lo, double hi) { return v < lo || v > hi; };
    auto percentages = [&](bool lowerToo) -> AlgoCheck {
        const int lower = Whole(1174), upper = Whole(1176);
        if (lowerToo && on(1174) && outside(lower, 0, 100))
            return AlgoCheck::FailId(4812, 1174);
        if (on(1176) && outside(upper, 0, 100))
            return AlgoCheck::FailId(4813, 1176);
        // Zero counts as not set, so lower 50 with upper 0 passes, while lower 50 with upper 20 is
        // refused. Equal values pass.
        if (lowerToo && on(1174) && lower > 0 && upper > 0 && upper < lower)
            return AlgoCheck::FailId(4814, 1174);
        return AlgoCheck::Pass();
    };
    auto minQty = [&](int id, const char* text) -> AlgoCheck {
        // With an order of 100, a minimum of 100 passes and 101 is refused. Without an order only
        // a negative minimum is refused.
        if (on(id) && (Whole(id) < 0 || (order && Whole(id) > order->Qty)))
            return AlgoCheck::Fail(text, id);
        return AlgoCheck::Pass();
    };
    const std::string& s = m_Strategy;
    switch (m_Class) {
    case AlgoPanelClass::Baml: {
        if (on(1209) && outside(Real(1209), 1, 100))
            return AlgoCheck::Fail("Target % Volume must be between 1 and 100.", 1209);
        if (AlgoCheck c = percentages(true); !c.Ok)
            return c;
        // The two speed fields go together: both zero means unused, but one positive value demands
        // the other. Target 50 with price 0 is refused at 1210, and price 10 with target 0 at
        // 1211.
        if (on(1210) && on(1211) && (Real(1210) > 0 || Real(1211) > 0)) {
            if (!(Real(1210) > 0))
                return AlgoCheck::Fail("Speed Price must be greater than zero.", 1210);
            if (outside(Real(1211), 1, 100))
                return AlgoCheck::Fail("Speed Target must be between 1 and 100.", 1211);
        }
        if (on(1355) && on(1366)) {
            const double disc = Real(1355), peg = Real(1366);
            // An empty peg choice counts against the trader only while its control is enabled.
            const bool noPeg = on(1459) && Text(1459).empty();
            if (disc == 0 && peg != 0 && noPeg)
                return AlgoCheck::Fail("Please select a Peg To.", 1459);
            if (disc != 0) {
                // With a peg offset of 0.02, a discretion of 0.05 passes and 0.02 is refused. A
                // zero peg offset skips this comparison, but a peg must still be chosen.
                if (peg != 0 && !(disc > peg))
                    return AlgoCheck::Fail("Discretion Offset must be greater than Peg Offset.", 1355);
                if (noPeg)
                    return AlgoCheck::Fail("Please select a Peg To.", 1459);
            }
        }
        if (on(1208) && Whole(1208) < 0)
            return AlgoCheck::FailId(3538, 1208);
        if (AlgoCheck c = minQty(1178, "Invalid Min Cross Qty."); !c.Ok)
            return c;
        if (on(1418) && Text(1418).empty())
            return AlgoCheck::Fail("Please select a Mode.", 1418);
        if (on(1030) && Text(1030).empty())
            return AlgoCheck::Fail("Please select a Venue.", 1030);
        break;
    }
    case AlgoPanelClass::Citadel:
        // Zero is refused but fractions below 1 are accepted, so 0.5 passes here, unlike in the
        // Baml check.
        if (on(1209) && (!(Real(1209) > 0) || Real(1209) > 100))
            return AlgoCheck::Fail("Please enter a valid Target % Volume.", 1209);
        if (on(1176) && outside(Whole(1176), 0, 100))
            return AlgoCheck::FailId(4813, 1176);
        break;
    case AlgoPanelClass::Clearpool: {
        if (on(1209)) {
            // Only "POV" needs at least 1 percent; the other strategies may leave the field empty,
            // which reads as 0.
            const bool pov = s == "POV";
            if (outside(Real(1209), pov ? 1 : 0, 100))
                return AlgoCheck::Fail(pov ? "Target % Volume must be between 1 and 100."
                                           : "Target % Volume must be between 0 and 100.",
                                       1209);
        }
        if (on(1185) && outside(Real(1185), 0, 1000))
            return AlgoCheck::Fail("Target % Auction must be between 0 and 1000.", 1185);
        if (on(1183) && outside(Real(1183), 0, 100))
            return AlgoCheck::Fail("Lower Target % Volume must be between 0 and 100.", 1183);
        if (on(1181) && outside(Real(1181), 0, 100))
            return AlgoCheck::Fail("Upper Target % Volume must be between 0 and 100.", 1181);
        if (AlgoCheck c = minQty(1002, "Invalid Minimum Qty."); !c.Ok)
            return c;
        if (AlgoCheck c = percentages(true); !c.Ok)
            return c;
        if (on(1530) && Text(1530) != "Order Qty" && Whole(1530) < 0)
            return AlgoCheck::Fail("Invalid Max Floor", 1530);
        break;
    }
    case AlgoPanelClass::Itg: {
        auto participation = [&](int id, const char* text) -> AlgoCheck {
            const std::string t = Text(id);
            // The words "No" and "Optimal" are valid answers and skip the range test.
            if (on(id) && t != "No" && t != "Optimal" && outside(Whole(id), 0, 100))
                return AlgoCheck::Fail(text, id);
            return AlgoCheck::Pass();
        };
        if (AlgoCheck c = participation(1729, "MOO Participation must be between 0 and 100."); !c.Ok)
            return c;
        if (AlgoCheck c = participation(1746, "MOC Participation must be between 0 and 100."); !c.Ok)
            return c;
        if (on(1730) && Text(1730) != "Optimal" && outside(Whole(1730), 0, 100))
            return AlgoCheck::Fail("Auction Vol % must be between 0 and 100.", 1730);
        if (s == "SLIMIT" && on(1213) && order) {
            // The small margin absorbs floating-point noise, so a price equal to the limit is
            // refused reliably. For a buy at 10.00, 9.99 passes and 10.00 does not; a sell needs a
            // price above 10.00.
            if (order->Side == 'B' && !(Real(1213) < order->LmtPrice - 0.0000000001))
                return AlgoCheck::Fail("Secondary Limit must be less than Limit Price for BUY orders.", 1213);
            if (order->Side != 'B' && !(Real(1213) > order->LmtPrice + 0.0000000001))
                return AlgoCheck::Fail("Secondary Limit must be greater than Limit Price for SELL orders.", 1213);
        }
        const int low = s == "VOL PARTICIPATION" ? 1 : 0;
        if (on(1209) && outside(Real(1209), low, 100))
            return AlgoCheck::Fail("Target % Volume must be between " + std::to_string(low) + " and 100.", 1209);
        if (AlgoCheck c = minQty(1002, "Invalid Minimum Qty All."); !c.Ok)
            return c;
        if (AlgoCheck c = minQty(1004, "Invalid Minimum Qty First."); !c.Ok)
            return c;
        if (on(1211) && outside(Real(1211), -30, 30))
            return AlgoCheck::Fail("IAL Offset must be between -30 and 30", 1211);
        // The value is a fraction and must stay below 1, so 0.99 passes and 1 is refused. The sell
        // field below follows the same rule.
        if (on(1214) && (Real(1214) < 0 || !(Real(1214) < 1)))
            return AlgoCheck::Fail("Buy Imb % must be between 0 and 0.99", 1214);
        if (on(1212) && (Real(1212) < 0 || !(Real(1212) < 1)))
            return AlgoCheck::Fail("Sell Imb % must be between 0 and 0.99", 1212);
        if (on(1210) && outside(Real(1210), 0, 100))
            return AlgoCheck::Fail("I Would % must be between 0 and 100.", 1210);
        break;
    }
    case AlgoPanelClass::Lime:
        if (AlgoCheck c = percentages(true); !c.Ok)
            return c;
        break;
    }
    return AlgoCheck::Pass();
}
