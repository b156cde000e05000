// The fixture texts: the markers, sides, order types, routes and quantity codes of the hotkeys.
#include "tests/FrontEnd/Zari/oesettings/core/FixtureTexts.h"

#include "gui/format/ResText.h"

#include <map>
#include <string>

namespace hktest {

void InstallFixtureTexts()
{
    static const std::map<int, std::string> texts = {
        {2600, "Default"}, {6101, "Current"},   {2879, "MKT"},      {2880, "PEG"},     {2709, "BUY"},
        {2710, "SELL"},    {2711, "SSHRT"},     {2823, "STP"},      {2824, "S-STP"},   {2712, "STP LMT"},
        {2713, "S-STP LMT"}, {2714, "T-STP"},   {3064, "CLO"},      {6538, "Retail"},  {6539, "Primary"},
        {6540, "Midpoint"},  {6541, "Market"},  {4448, "Position"}, {6102, "Half Position"},
        {4449, "Order Quantity"}, {6105, "Add"}, {6106, "Replace"}, {6107, "Cancel and Replace"},
        {6108, "Cancel"},  {6109, "Action 10"}, {6110, "Action 11"}, {6111, "Action 12"},
        {3230, "Close"},   {6103, "Close Half"}, {2991, "* Hotkeys"}, {6536, "* Saved by Zari"},
        {6537, "* Do not edit"}, {2819, "Unlimited"}, {5704, "No"}, {5509, "Yes"}, {2703, "(Bid)"},
        {2704, "(Ask)"}, {2821, "Flat"}, {3543, "(Book)"}, {2817, "(Current)"}, {6112, "Action 16"},
        {6113, "Action 17"}, {6114, "Action 18"}, {6115, "Action 19"}, {6116, "Action 20"},
    };
    SetGuiResTextLoader([](int id) {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    });
}

} // namespace hktest
