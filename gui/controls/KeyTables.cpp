// Key tables of the fixed-list combos.
#include "gui/controls/KeyTables.h"

#include "gui/format/ResText.h"
#include "platform/ui/ResourceText.h"

// Turns vocabulary entries into display text and finds the entry a typed key selects.
// TvlItemString asks the string resources first and falls back to GuiResText with the English
// text; InstallGuiResTextLoader connects that formatting side to the same resources. The tables
// below supply the keys, ids and English texts for both lookups.
QString TvlItemString(const TvlItemText& item)
{
    if (item.Id > 0) {
        const std::string s = LoadResString(static_cast<unsigned>(item.Id));
        if (!s.empty())
            return QString::fromStdString(s);
    }
    return QString::fromStdString(GuiResText(item.Id, item.English));
}

void InstallGuiResTextLoader()
{
    // Ids of 0 or below yield an empty result and never reach the unsigned cast, which would turn
    // a negative id into a huge one.
    SetGuiResTextLoader([](int id) { return id > 0 ? LoadResString(static_cast<unsigned>(id)) : std::string(); });
    SetGuiResTextLanguagesLoader([](int id) {
        return id > 0 ? LoadResStringInEveryLanguage(static_cast<unsigned>(id)) : std::vector<std::string>();
    });
}

const TvlItemText* TvlFindKey(const TvlItemText* table, int count, int ch)
{
    // Table keys are upper case, so 'b' (98) becomes 'B' (66); digits, spaces and other characters
    // pass unchanged.
    if (ch >= 'a' && ch <= 'z')
        ch -= 'a' - 'A';
    // The first match wins, so a key should appear once per table. The result points into the
    // table itself.
    for (int i = 0; i < count; ++i)
        if (table[i].Key == ch)
            return &table[i];
    return nullptr;
}

namespace TvlKeys {
const TvlItemText BuySell[7] = {{'B', 2709, "BUY"},  {'S', 2710, "SELL"},     {'T', 2711, "SSHRT"},
                                {'M', 2906, "BUY-"}, {'P', 2907, "SELL+"},    {'E', 2908, "SSHRT EX"},
                                {'C', 3232, "BUY CVR"}};
const TvlItemText BotSold[7] = {{'B', 3791, "BOT"},  {'S', 3792, "SLD"},         {'T', 3793, "SLD SHRT"},
                                {'M', 3794, "BOT-"}, {'P', 3795, "SLD+"},        {'E', 3796, "SLD SHRT EX"},
                                {'C', 3797, "BOT CVR"}};
// The space is a real key here and selects "NONE".
const TvlItemText Type[7] = {{' ', 2701, "NONE"},     {'C', 3064, "CLO"}, {'L', 2712, "STP LMT"},
                             {'R', 2713, "S-STP LMT"}, {'S', 2823, "STP"}, {'T', 2714, "T-STP"},
                             {'V', 2824, "S-STP"}};
const TvlItemText Price[12] = {{'A', 2704, "(Ask)"},  {'B', 2703, "(Bid)"},  {'C', 3063, "MKT CLO"},
                               {'D', 2706, "(OpB)"},  {'H', 5045, "(High)"}, {'K', 2707, "(OpA)"},
                               {'L', 2702, "(Last)"}, {'M', 2879, "MKT"},    {'N', 5042, "(Opn)"},
                               {'P', 2880, "PEG"},    {'Y', 2705, "(YClo)"}, {'Z', 5048, "(Low)"}};
// With id 0 these entries skip the resource lookup in TvlItemString and go straight to GuiResText.
const TvlItemText Tif[9] = {{'D', 0, "DAY"}, {'E', 0, "EXT"}, {'F', 0, "FOK"}, {'G', 0, "GTC"}, {'I', 0, "IOC"},
                            {'N', 0, "NOW"}, {'O', 0, "OPG"}, {'S', 0, "STP"}, {'X', 0, "GTX"}};
} // namespace TvlKeys
