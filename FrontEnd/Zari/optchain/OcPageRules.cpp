// The chain settings pages' value mapping, checks and column arrays.
#include "FrontEnd/Zari/optchain/OcPageRules.h"

#include <cctype>
#include <cstdlib>

namespace tvl::optchain {

namespace {
std::string CountText(int v, const std::string& all) { return v == -1 ? all : std::to_string(v); }
// The "all" text has to be the same string that CountText was given, or it is read as a number;
// text without a leading number gives 0.
int CountOf(const std::string& t, const std::string& all) { return t == all ? -1 : std::atoi(t.c_str()); }
} // namespace

OcMiscValues MiscValuesOf(const COcSettings& s, const std::string& allText)
{
    OcMiscValues v;
    v.HiliteLast = s.HiliteLast;
    v.HiliteBidAsk = s.HiliteBidAsk;
    // The setting counts from 1 and the page's index from 0, so the default Hilite of 3 selects
    // index 2 and is stored back as 3.
    v.HiliteIndex = s.Hilite - 1;
    v.FiniteIndex = s.FiniteHilite ? 1 : 0;
    // Settings of 0 and 1 both show as 0, and StoreMiscValues turns 0 into 1; from 2 upwards the
    // value survives the round trip, as 5 shows as 4 and is stored as 5.
    v.Duration = s.HiliteDuration < 2 ? 0 : s.HiliteDuration - 1;
    v.ShowZeroBids = s.ShowZeroBids;
    v.Strikes = CountText(s.Strikes, allText);
    v.Expanded = CountText(s.Expanded, allText);
    v.DoubleClickIndex = s.DoubleClkAct;
    v.SortTabs = s.SortTabs;
    v.ShowInTheMoney = s.ShowInTheMoney;
    v.ShowMonthly = s.ShowMonthly;
    v.SymRoot = s.SymRoot;
    v.MiniOptions = s.MiniOptions;
    v.JumboOptions = s.JumboOptions;
    v.KeepOC = s.KeepOC;
    v.InTheMoney = s.SkinInTheMoneyColor;
    v.Monthly = s.SkinMonthlyColor;
    return v;
}

void StoreMiscValues(const OcMiscValues& v, const std::string& allText, COcSettings& s)
{
    s.HiliteLast = v.HiliteLast != 0;
    s.HiliteBidAsk = v.HiliteBidAsk != 0;
    s.Hilite = v.HiliteIndex + 1;
    // An index of -1, meaning no choice, is stored as false just like 0.
    s.FiniteHilite = v.FiniteIndex == 1;
    s.HiliteDuration = v.Duration + 1;
    s.ShowZeroBids = v.ShowZeroBids != 0;
    s.Strikes = CountOf(v.Strikes, allText);
    s.Expanded = CountOf(v.Expanded, allText);
    s.DoubleClkAct = v.DoubleClickIndex;
    s.SortTabs = v.SortTabs != 0;
    s.ShowInTheMoney = v.ShowInTheMoney != 0;
    s.ShowMonthly = v.ShowMonthly != 0;
    s.SymRoot = v.SymRoot != 0;
    s.MiniOptions = v.MiniOptions != 0;
    s.JumboOptions = v.JumboOptions != 0;
    s.KeepOC = v.KeepOC != 0;
    s.SkinInTheMoneyColor = v.InTheMoney;
    s.SkinMonthlyColor = v.Monthly;
}

// The checks run in order and the first failure is returned, so a page with several bad values
// reports them one at a time.
OcPageRefusal CheckMiscPage(const OcMiscValues& v, const std::string& allText)
{
    // The finite choice and its duration matter only while one of the two highlights is on.
    if (v.HiliteLast || v.HiliteBidAsk) {
        if (v.FiniteIndex < 0)
            return {6256, 1070};
        if (v.FiniteIndex == 1 && v.Duration < 1)
            return {6258, 1112};
    }
    if (v.DoubleClickIndex < 0)
        return {6259, 1130};
    // Zero, negative numbers and text without a leading number all fail here, since atoi gives 0
    // for the last.
    if (v.Strikes != allText && std::atoi(v.Strikes.c_str()) <= 0)
        return {6260, 1263};
    return {};
}

int StepDuration(const std::string& text, bool up)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    int n = std::atoi(text.c_str() + i);
    n += up ? 1 : -1;
    return n < 0 ? 0 : n;
}

// The order of the list becomes the order of the columns. Unchecked entries stay in the array with
// width 0, so they keep their place.
std::vector<OcColumn> ColumnsFromList(const std::vector<OcListEntry>& list, const std::vector<OcColumn>& current)
{
    std::vector<OcColumn> out;
    for (const OcListEntry& e : list) {
        int width = 0;
        if (e.Checked) {
            width = 50;
            // A column hidden until now has width 0 and so does not match, which leaves it the 50
            // set above.
            for (const OcColumn& c : current)
                if (c.Id == e.Id && c.Width > 0)
                    width = c.Width;
        }
        out.push_back({e.Id, width});
    }
    return out;
}

} // namespace tvl::optchain
