// The borrow request and reply texts, the side a quote click picks, and the message-line match of
// the algo order window.
#include "FrontEnd/Zari/algo/window/AlgoSymbolRules.h"

#include <vector>

// Holds the symbol row's rules as stateless functions on texts, codes and pixel positions. The
// borrow request joins account and root with a comma, and the reply check splits on the same comma
// and compares both again, so an answer for an earlier symbol does not count.
std::string AlgoBorrowRequestText(const std::string& acct, const std::string& root)
{
    if (acct.empty() || acct == "*" || root.empty())
        return {};
    return acct + "," + root;
}

bool AlgoBorrowReplyEtb(const std::string& text, const std::string& acct, const std::string& root)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last field has no comma after it and is added here: "A1,IBM,Y" gives three parts. Fields
    // after the third are ignored.
    parts.push_back(cur);
    return parts.size() >= 3 && parts[0] == acct && parts[1] == root && parts[2] == "Y";
}

char AlgoClickSide(int column, int position)
{
    if (column == 3)
        return position >= 1 ? 'S' : 'T';
    if (column == 4)
        return 'B';
    return 0;
}

bool AlgoTextNamesSymbol(const std::string& text, const std::string& symbol)
{
    if (symbol.empty())
        return false;
    // A hit inside a longer word does not end the search. For "IBM" in "IBMX IBM" the hit at 0
    // fails on the 'X', and the next one at 5 matches.
    for (std::size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
        const bool before = at == 0 || text[at - 1] == ' ';
        const std::size_t end = at + symbol.size();
        const bool after = end == text.size() || text[end] == ' ';
        if (before && after)
            return true;
    }
    return false;
}

std::string AlgoRootOf(const std::string& symbol)
{
    // Cuts at the first dot, so a text that starts with one has an empty root.
    const std::size_t dot = symbol.find('.');
    return dot == std::string::npos ? symbol : symbol.substr(0, dot);
}

AlgoSideColours AlgoSideColoursOf(char side)
{
    switch (side) {
    case 'B': return {0x0000FF, 0x0000FF, 0xFFFFFF};
    case 'S': return {0xFF0000, 0xFF0000, 0xFFFFFF};
    case 'T': return {0xC000C0, 0xC000C0, 0xFFFFFF};
    default: return {0x181818, 0x2D2D2D, 0xE6E6E6};
    }
}

std::uint32_t AlgoTradeLineColour(char subType, char side)
{
    if (subType != 'N')
        return 0;
    switch (side) {
    case 'B': case 'M': return 0x0000FF;
    case 'E': case 'T': return 0x800080;
    case 'P': case 'S': return 0xFF0000;
    default: return 0;
    }
}

bool AlgoReleaseOpensMenu(int pressX, int pressY, int releaseX, int releaseY)
{
    const int dx = releaseX - pressX, dy = releaseY - pressY;
    // The range is uneven: a release 3 pixels left of the press opens the menu, one 3 pixels right
    // does not.
    return dx >= -3 && dx <= 2 && dy >= -3 && dy <= 2;
}

bool AlgoTypedTextAllowed(const std::string& text) { return text.find_first_of("~|") == std::string::npos; }
