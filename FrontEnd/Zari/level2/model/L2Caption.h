// The Level 2 window's caption title: the symbol, the account when the title shows it, and the
// quote's name, in the order the trader chose; the shell adds its link-group and mode parts.
#pragma once
#include <string>

namespace tvl::level2 {

struct L2CaptionParts {
    std::string symbol;   // empty while the window has no quote for its symbol
    std::string name;     // the quote record's description
    std::string account;  // the order-entry bar's account
    bool acctInTitle = false;  // [OES-Misc] AcctInTitle
    bool symOnLeft = false;    // [General] SymOnLeft
};

std::string L2CaptionTitle(const L2CaptionParts& parts);

// The window's book modes (1-5; 5 is the one a load always sets) and their menu commands.
constexpr int kL2DefaultBookMode = 5;
// The text id of a mode's title part: modes 1-4 their own texts, 5 the window kind's; else 0 (none).
int L2BookModeTextId(int mode);
// The mode a book-mode menu command sets, 0 for any other command.
int L2BookModeOfCommand(int command);
// A book-mode menu item: the older modes' items are only checked, the current one can be chosen.
struct L2BookModeItem {
    bool enabled = false;
    bool checked = false;
};
L2BookModeItem L2BookModeMenuItem(int command, int mode);
// The caption as the trader sees it: the title, then the mode's title part after " - " (either
// alone when the other is empty).
std::string L2CaptionWithMode(const std::string& title, const std::string& modeText);

} // namespace tvl::level2
