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

} // namespace tvl::level2
