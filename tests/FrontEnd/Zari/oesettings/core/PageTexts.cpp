// The page tests' text table.
#include "tests/FrontEnd/Zari/oesettings/core/PageTexts.h"

#include "gui/format/ResText.h"

#include <map>

namespace oestest {

namespace {
// Gives the page tests a known text for every id: InstallPageTexts makes T the GUI's text loader,
// and T looks in this table, built once on first use.
const std::map<int, std::string>& Named()
{
    static const std::map<int, std::string> texts = {
        {3080, "Equity"}, {3082, "Option"}, {3081, "Future"}, {3719, "Spread"}, {6091, "Bond"},
        {2702, "(Last)"}, {2703, "(Bid)"}, {2704, "(Ask)"}, {2712, "STP LMT"}, {2713, "S-STP LMT"},
        {2714, "T-STP"}, {2823, "STP"}, {2824, "S-STP"}, {6538, "Retail"}, {6539, "Primary"},
        {6540, "Midpoint"}, {6541, "Market"}, {2886, "Unknown"}, {2701, "None"}, {2695, " "}, {2697, "MOC"},
    };
    return texts;
}
} // namespace

// Id 2701 gives "None"; an id missing from the table, say 9999, gives "T9999".
std::string T(int id)
{
    const auto it = Named().find(id);
    return it != Named().end() ? it->second : "T" + std::to_string(id);
}

void InstallPageTexts()
{
    SetGuiResTextLoader([](int id) { return T(id); });
}

} // namespace oestest
