// The create and edit dialogs' rules: template table, control table, checks and the up-down step.
#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"

#include "FrontEnd/Zari/aoe/names/AoeNames.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace tvl::aoe {

namespace {

// A whole number from the text's start: an optional sign, then digits; anything else reads 0.
long long LeadingInt(const std::string& s)
{
    // Reading stops at the first character that is not a digit, so "12abc" gives 12, while an
    // empty text gives 0. The checks below rely on that: an empty field counts as 0, not as an
    // error.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        neg = s[i++] == '-';
    long long v = 0;
    // Once v nears a tenth of the long long range, further digits are passed over instead of
    // added, so the product cannot overflow. The result is still far above the limits tested
    // below, so an overlong number fails an upper limit rather than wrapping into range.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v < LLONG_MAX / 10 - 10)
            v = v * 10 + (s[i] - '0');
    return neg ? -v : v;
}

// Like LeadingInt, this gives 0 for a text that does not start with a number, and ignores what
// follows one.
double LeadingDouble(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string Name(int id) { return std::string(AlgoName(id)); }

} // namespace

int EditTemplateOf(const std::string& strategy, const std::string& destKey)
{
    // keys[i] and templates[i] belong together, and unused places are 0, which ends the key loop.
    // "VWAP" with the destination named by 4827 matches keys[1] and gives templates[1], 460; with
    // a destination outside its three keys it gives 0.
    const struct {
        std::string strategy;
        std::string alt;
        int keys[3];
        int templates[3];
    } table[] = {
        {"VWAP", "", {4826, 4827, 4904}, {451, 460, 461}},
        {"TWAP", "", {4826, 4827, 4904}, {462, 463, 464}},
        {Name(4843), "", {4826}, {465}},
        {Name(4844), "", {4826}, {466}},
        {Name(4845), "", {4826}, {467}},
        {Name(4846), Name(4851), {4826}, {468}},
        {Name(4852), "", {4827}, {469}},
        {Name(4853), "", {4827}, {452}},
        {Name(4854), "", {4827}, {470}},
        {Name(4855), "", {4827}, {471}},
        {Name(4883), "", {4904}, {472}},
        {"POV", "", {4904}, {473}},
        {Name(4884), "", {4904}, {474}},
        {Name(4885), "", {4904}, {453}},
        {Name(4906), "", {4904}, {454}},
        {Name(4907), "", {4826}, {455}},
        {Name(4848), "", {4826}, {456}},
        {Name(6543), "", {4826}, {457}},
        {Name(4847), "", {4826}, {458}},
        {Name(4849), "", {4826}, {459}},
        {Name(4850), "", {4826}, {535}},
    };
    for (const auto& row : table) {
        // An empty alt means the row has no second name. An empty strategy is turned away first,
        // so it matches no row.
        if (strategy.empty() || (strategy != row.strategy && (row.alt.empty() || strategy != row.alt)))
            continue;
        // The first strategy that matches decides, whether its destination matches or not.
        for (int i = 0; i < 3 && row.keys[i]; ++i)
            if (!destKey.empty() && destKey == Name(row.keys[i]))
                return row.templates[i];
        return 0;
    }
    return 0;
}

const std::array<AoeEditControl, 23>& EditControls()
{
    // The ids are the same ones CheckEditOrder reads, so a control renumbered here must be
    // renumbered there: 1174 is bound to ColMinVol here and holds the minimum volume in that
    // check. Entries that stop early take the struct's defaults: an 'E' edit without decimals.
    static const std::array<AoeEditControl, 23> c{{
        {1166, 1444, ColStart, 'T'},       {1167, 1445, ColEnd, 'T'},          {1174, 1465, ColMinVol},
        {1176, 1466, ColMaxVol},           {1112, 1118, ColDuration},          {1208, 1692, ColDisplay},
        {1694, 1693, ColSizeLow},          {1115, 1183, ColSizeMax},           {1210, 1462, ColMinQty},
        {1696, 1695, ColExecPriceLmt, 'E', 4}, {1401, 1697, ColAvgPriceLmt, 'E', 4},
        {1402, 1698, ColMaxHighDev, 'E', 4},   {1209, 1699, ColTargetVol, 'E', 4},
        {1161, 1700, ColAgg, 'C'},         {1170, 1701, ColSor, 'C'},          {1703, 1702, ColMoo, 'C'},
        {1165, 1704, ColMoc, 'C'},         {1168, 1705, ColTakeLiq, 'C'},      {1169, 1706, ColOpportunistic, 'C'},
        {1154, 0, ColQty},                 {1160, 0, ColAcct, 'C'},            {1178, 0, ColPrice, 'C'},
        {1458, 0, ColLocateBroker, 'C'},
    }};
    return c;
}

CAoeDialogFailure CheckCreateOrder(const CAoeCreateValues& v)
{
    // The first failure is returned, so the order of the tests decides which message appears and
    // which control gets the focus when several values are bad.
    if (v.SideText.empty())
        return {2892, 1153};
    if (v.Symbol.empty())
        return {2664, 1308};
    if (v.TotalQty <= 0)
        return {4804, 1154};
    // The split type decides what else is needed: 0 wants an order count of at least 1, 1 wants a
    // template path, and other values want neither.
    if (v.SplitType == 0 && v.OrderCount < 1)
        return {4805, 1170};
    if (v.SplitType == 1 && v.TemplatePath.empty())
        return {4806, 1168};
    return {};
}

std::string CAoeEditValues::T(unsigned id) const
{
    // An id that is not in the map reads as empty, and so as 0 in the number checks.
    const auto it = Text.find(id);
    return it == Text.end() ? std::string() : it->second;
}

bool CAoeEditValues::On(unsigned id) const
{
    // An id that is not in the map counts as enabled, so its check runs. With Text lacking 1154 as
    // well, the quantity reads 0 and is refused with 4453.
    const auto it = Enabled.find(id);
    return it == Enabled.end() || it->second;
}

CAoeDialogFailure CheckEditOrder(const CAoeEditValues& v)
{
    auto num = [&](unsigned id) { return LeadingInt(v.T(id)); };
    // A text of blanks alone comes back empty; without that branch, substr would be called with
    // npos and throw.
    auto trimmed = [&](unsigned id) {
        const std::string s = v.T(id);
        const auto b = s.find_first_not_of(" \t");
        return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
    };
    if (v.On(1178) && trimmed(1178).empty())
        return {4808, 1178};
    if (v.On(1160) && v.T(1160).empty())
        return {3964, 1160};
    if (v.On(1154) && num(1154) < 1)
        return {4453, 1154};
    if (v.On(1208) && num(1208) < 0)
        return {3538, 1208};
    // Both ends are allowed: 0 and 1000 pass, 1001 does not. An empty duration reads 0 and passes.
    if (v.On(1112) && (num(1112) < 0 || num(1112) > 1000))
        return {4810, 1112};
    if (v.On(1209) && (LeadingDouble(v.T(1209)) < 0.0 || LeadingDouble(v.T(1209)) > 100.0))
        return {4811, 1209};
    if (v.On(1174) && (num(1174) < 0 || num(1174) > 100))
        return {4812, 1174};
    if (v.On(1176) && (num(1176) < 0 || num(1176) > 100))
        return {4813, 1176};
    // The two volumes are compared only when both are at least 1, so a 0 or empty one sets no
    // bound. A minimum of 20 with a maximum of 10 is refused, while 20 with 0 passes.
    if (v.On(1174) && num(1174) >= 1 && num(1176) >= 1 && num(1176) < num(1174))
        return {4814, 1174};
    return {};
}

CAoeDialogFailure CheckImportDialog(const CAoeImportValues& v)
{
    // In template mode the typed values are not looked at, so bad ones do not hold up the import.
    if (v.TemplateMode)
        return {};
    const long long display = LeadingInt(v.Display), slices = LeadingInt(v.Slices), duration = LeadingInt(v.Duration);
    const long long minVol = LeadingInt(v.MinVol), maxVol = LeadingInt(v.MaxVol);
    const double target = LeadingDouble(v.TargetPctVol), ratio = LeadingDouble(v.Ratio);
    if (display < 0)
        return {3538, 1208};
    if (slices < 0)
        return {4820, 1114};
    if (duration < 0 || duration > 1000)
        return {4810, 1112};
    if (target < 0.0 || target > 100.0)
        return {4811, 1209};
    if (ratio < 0.0)
        return {4821, 1400};
    if (minVol < 0 || minVol > 100)
        return {4812, 1174};
    if (maxVol < 0 || maxVol > 100)
        return {4813, 1176};
    // This must come after the range checks, so that a volume out of range gets its own message
    // first.
    if (minVol >= 1 && maxVol >= 1 && maxVol < minVol)
        return {4814, 1174};
    return {};
}

namespace {
// The whole number an up-down edit starts from: its leading digits after blanks, 0 when none.
long long LeadingNumber(const std::string& text)
{
    // Unlike LeadingInt, this takes no sign: "-5" stops at the minus and reads 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    long long v = 0;
    // A digit is added only while v still fits an int, so v stays below about 21.5 billion. That
    // is enough to show it is too large, and the callers' clamp brings it down to their limit.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (v <= INT_MAX)
            v = v * 10 + (text[i] - '0');
    return v;
}
} // namespace

int StepQty(const std::string& text, int step, int inc)
{
    const long long by = inc > 0 ? inc : 100;
    // The sum is made in long long, so a step up from 2147483647 is clamped rather than
    // overflowing. "250" with step 1 and inc 0 becomes 350; "50" with step -1 becomes 0.
    const long long v = LeadingNumber(text) + (step <= 0 ? -by : by);
    return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX));
}

int StepIntEdit(const std::string& text, int step, int max)
{
    const long long v = LeadingNumber(text) + (step <= 0 ? -1 : 1);
    // max must not be negative, since std::clamp is undefined when its upper bound is below its
    // lower one.
    return static_cast<int>(std::clamp<long long>(v, 0, max));
}

long long CreateSideBackground(const std::string& side, const CAoeRowContext& ctx)
{
    // The tests run in this order and the first text found anywhere inside side wins. Empty texts
    // are skipped because find reports an empty string as present in every text, which would give
    // all sides that colour.
    const std::pair<unsigned, long long> tests[] = {{2709, 0x0000FF}, {2710, 0xFF0000}, {2711, 0xC000C0}};
    for (const auto& [id, colour] : tests) {
        const std::string t = ctx.T(id);
        if (!t.empty() && side.find(t) != std::string::npos)
            return colour;
    }
    return -1;
}

} // namespace tvl::aoe
