// The algo window's symbol-row rules without a window: the borrow question and its answer, the
// quote-click price and side, and whether a message text names the window's symbol.
#pragma once
#include <cstdint>
#include <string>

// "account,root"; empty when nothing may be asked (no account, "*", or no root).
std::string AlgoBorrowRequestText(const std::string& acct, const std::string& root);
// Easy to borrow only for this account and root with the flag exactly "Y".
bool AlgoBorrowReplyEtb(const std::string& text, const std::string& acct, const std::string& root);

// A click on the bid (column 3) sells a long position ('S') and sells short otherwise ('T'); the
// ask (column 4) buys ('B'); the last (column 1) sets the price only (0).
char AlgoClickSide(int column, int position);
// Whether the text names the symbol as a word between blanks (or at either end).
bool AlgoTextNamesSymbol(const std::string& text, const std::string& symbol);
// Split "IBM.PR" into root "IBM" and class; a plain symbol is its own root.
std::string AlgoRootOf(const std::string& symbol);

// The side field's, the send button's and their text colours (0xRRGGBB) for a side code; any
// other code (or colouring off: 0) the window's plain colours.
struct AlgoSideColours {
    std::uint32_t Side, Send, Text;
};
AlgoSideColours AlgoSideColoursOf(char side);
// The message line's colour of a trade update: new trades ('N') by side, others black.
std::uint32_t AlgoTradeLineColour(char subType, char side);
// A right-button release opens the window's menu only within the click rectangle around the
// press: up to 3 pixels left of or above it, up to 2 right of or below it.
bool AlgoReleaseOpensMenu(int pressX, int pressY, int releaseX, int releaseY);
// A typed value may not hold the record separators '~' and '|': the order and parameter texts
// carry values unescaped, so such a value is refused as it is typed.
bool AlgoTypedTextAllowed(const std::string& text);
