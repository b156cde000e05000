// The two chain settings pages' rules without Qt: how the settings become the miscellaneous page's
// values and back, the checks that keep a page open, the duration stepper and the column arrays.
#pragma once
#include "FrontEnd/Zari/optchain/OcSettings.h"

#include <string>
#include <vector>

namespace tvl::optchain {

struct OcMiscValues {
    int HiliteLast = 0, HiliteBidAsk = 0;
    int HiliteIndex = -1;  // Hilite - 1
    int FiniteIndex = -1;  // 0 off, 1 on
    int Duration = 0;      // HiliteDuration - 1, 0 below 2
    int ShowZeroBids = 0;
    std::string Strikes, Expanded; // a number, or the "all" text for -1
    int DoubleClickIndex = -1;
    int SortTabs = 0, ShowInTheMoney = 0, ShowMonthly = 0, SymRoot = 0, MiniOptions = 0, JumboOptions = 0, KeepOC = 0;
    Colour InTheMoney = Rgb(0, 64, 0), Monthly = Rgb(32, 32, 255);
};

OcMiscValues MiscValuesOf(const COcSettings& s, const std::string& allText);
void StoreMiscValues(const OcMiscValues& v, const std::string& allText, COcSettings& s);

// Which check refuses leaving the page: 0 none, else the message's resource id (6256, 6258, 6259,
// 6260) with the control to focus.
struct OcPageRefusal {
    int Text = 0;
    int Control = 0;
};
OcPageRefusal CheckMiscPage(const OcMiscValues& v, const std::string& allText);

// The duration edit stepped by the up-down control: the number at the start of the trimmed
// text, one up or down, never below 0.
int StepDuration(const std::string& text, bool up);

// A column list of a page: each entry's id and whether it is checked; the array the view
// applies by position: unchecked 0, checked the current width or 50 when it has none.
struct OcListEntry {
    int Id = -1;
    bool Checked = false;
};
std::vector<OcColumn> ColumnsFromList(const std::vector<OcListEntry>& list, const std::vector<OcColumn>& current);

} // namespace tvl::optchain
