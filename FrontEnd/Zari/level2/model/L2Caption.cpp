// The caption title rule of the Level 2 window.
#include "FrontEnd/Zari/level2/model/L2Caption.h"

namespace tvl::level2 {

// Puts the caption together in two steps, the bracketed title first and the mode's text after it,
// and answers the book-mode menu from two small tables. A mode or command the tables don't know
// gives 0.
std::string L2CaptionTitle(const L2CaptionParts& p)
{
    // The dash comes with the account, so an empty account gives "[SYM]" and not "[SYM-]".
    const std::string acct = p.acctInTitle && !p.account.empty() ? "-" + p.account : std::string();
    const std::string bracket = "[" + p.symbol + acct + "]";
    return p.symOnLeft ? bracket + " " + p.name : p.name + " " + bracket;
}

namespace {
struct BookModeCommand {
    int command, mode;
};
constexpr BookModeCommand kBookModeCommands[] = {{33155, 2}, {33156, 3}, {33157, 4}, {33158, 5}};
constexpr int kBookModeTexts[] = {3530, 3531, 3532, 3533, 419};  // modes 1 to 5
} // namespace

int L2BookModeTextId(int mode)
{
    return mode >= 1 && mode <= 5 ? kBookModeTexts[mode - 1] : 0;
}

int L2BookModeOfCommand(int command)
{
    for (const BookModeCommand& c : kBookModeCommands)
        if (c.command == command)
            return c.mode;
    return 0;
}

L2BookModeItem L2BookModeMenuItem(int command, int mode)
{
    const int own = L2BookModeOfCommand(command);
    // Commands outside the table give 0, so without the own != 0 test they would show as checked
    // at mode 0.
    return {own == kL2DefaultBookMode, own != 0 && own == mode};
}

std::string L2CaptionWithMode(const std::string& title, const std::string& modeText)
{
    if (title.empty() || modeText.empty())
        return title.empty() ? modeText : title;
    return title + " - " + modeText;
}

} // namespace tvl::level2
