// One table per code family, walked by two generic lookups, so each text appears exactly once.
#include "gui/format/CodeText.h"

#include "gui/format/ResText.h"

#include <strings.h>

namespace {

// Translates protocol codes into display words and, except for price types, back again, and
// answers small yes-or-no questions about sides, stations and symbols. The side, account and
// origin functions differ just in the table and fallback they hand to TextOf or CodeOf. Peg and
// price types use ResEntry rows instead, whose wording is fetched through GuiResText on each call.
// Nothing here keeps state, and an unknown code or text yields a fallback value rather than an
// error.
struct CodeEntry {
    char Code;
    const char* Text;
};

// The array is taken by reference so that N is deduced and the loop covers the whole table; a new
// row needs no other change.
template <size_t N>
std::string TextOf(const CodeEntry (&table)[N], char code, const char* other)
{
    for (const auto& e : table)
        if (e.Code == code)
            return e.Text;
    return other;
}

// The whole text must match: "BUY" gives 'B' but "BUY-" gives 'M', so a stray blank or a shortened
// word ends in the fallback.
template <size_t N>
char CodeOf(const CodeEntry (&table)[N], const std::string& text, char other, bool ignoreCase = false)
{
    for (const auto& e : table) {
        if (ignoreCase ? strcasecmp(e.Text, text.c_str()) == 0 : text == e.Text)
            return e.Code;
    }
    return other;
}

const CodeEntry kOrderSides[] = {{'B', "BUY"},      {'C', "BUY CVR"}, {'E', "SSHRT EX"}, {'M', "BUY-"},
                                 {'P', "SELL+"},    {'S', "SELL"},    {'T', "SSHRT"}};
const CodeEntry kTradeSides[] = {{'B', "BOT"},  {'C', "BOT CVR"}, {'E', "SLD SHRT EX"}, {'M', "BOT-"},
                                 {'P', "SLD+"}, {'S', "SLD"},     {'T', "SLD SHRT"}};
const CodeEntry kAcctTypes[] = {{'A', "Agency"}, {'P', "Principal"}};
const CodeEntry kAcctClasses[] = {{'A', "CTI 3 Other Member"},     {'B', "CTI 4 Non-Member"},
                                  {'C', "Cash"},                   {'D', "DVP/RVP"},
                                  {'F', "Firm"},                   {'H', "CTI 2 Firm's Prop Acct"},
                                  {'I', "Cash When Issued"},       {'M', "Margin"},
                                  {'N', "Inventory"},              {'O', "CTI 1 Member's Own Acct"},
                                  {'S', "Short Sale"}};
const CodeEntry kOrigins[] = {{'A', "1 - Customer"},    {'B', "2 - House"}, {'C', "Customer/Retail"},
                              {'E', "FINRA Member"},    {'F', "Firm/Proprietary"}, {'L', "Affiliate"},
                              {'M', "MarketMaker/Wholesale"}, {'N', "ECN"},  {'P', "Professional"}};

struct ResEntry {
    int Key;
    int Id;
    const char* English;
};
const ResEntry kPegTypes[] = {{'R', 6538, "Primary"}, {'P', 6539, "Market"}, {'M', 6540, "Mid Market"},
                              {'T', 6541, "Best"}};
// Keys 6 and 13 share one text, so the text alone does not identify the price type.
const ResEntry kPriceTypes[] = {{1, 2879, "MKT"},     {2, 3063, "MKT CLO"}, {6, 3064, "CLO"},
                                {7, 2823, "STP"},     {8, 2712, "STP LMT"}, {13, 3064, "CLO"},
                                {14, 2880, "PEG"},    {15, 3065, "MTL"},    {28, 0, "MORVEL"}};

} // namespace

std::string TvlGuiOrderSideCodeToString(char c) { return TextOf(kOrderSides, c, "???"); }
char TvlGuiOrderSideStringToCode(const std::string& t) { return CodeOf(kOrderSides, t, '?'); }
std::string TvlGuiTradeSideCodeToString(char c) { return TextOf(kTradeSides, c, "???"); }
char TvlGuiTradeSideStringToCode(const std::string& t) { return CodeOf(kTradeSides, t, '?'); }
std::string TvlGuiAcctTypeCodeToString(char c) { return TextOf(kAcctTypes, c, ""); }
// An unmatched account text gives '\0' while an unmatched side gives '?', so callers have to test
// for the right one.
char TvlGuiAcctTypeStringToCode(const std::string& t) { return CodeOf(kAcctTypes, t, '\0'); }
std::string TvlGuiAcctClassCodeToString(char c) { return TextOf(kAcctClasses, c, ""); }
char TvlGuiAcctClassStringToCode(const std::string& t) { return CodeOf(kAcctClasses, t, '\0'); }
std::string TvlGuiOriginCodeToString(char c) { return TextOf(kOrigins, c, ""); }
char TvlGuiOriginStringToCode(const std::string& t) { return CodeOf(kOrigins, t, '\0', true); }

std::string PegTypeToString(char code)
{
    for (const auto& e : kPegTypes)
        if (e.Key == code)
            return GuiResText(e.Id, e.English);
    return "???";
}

// Compares with the wording GuiResText returns now, so it reads back what PegTypeToString showed
// as long as that wording has not changed in between.
char PegTypeToChar(const std::string& text)
{
    for (const auto& e : kPegTypes)
        if (text == GuiResText(e.Id, e.English))
            return static_cast<char>(e.Key);
    return '\0';
}

std::string PriceTypeToString(int priceType)
{
    for (const auto& e : kPriceTypes)
        if (e.Key == priceType)
            return GuiResText(e.Id, e.English);
    return "";
}

bool IsMarketOrder(int t) { return (t >= 1 && t <= 4) || t == 15; }
// The three side tests never overlap and together cover the seven codes of kOrderSides. A short
// sale is therefore not a sell order here: 'T' passes IsShortOrder and fails IsSellOrder.
bool IsBuyOrder(char s) { return s == 'B' || s == 'C' || s == 'M'; }
bool IsSellOrder(char s) { return s == 'P' || s == 'S'; }
bool IsShortOrder(char s) { return s == 'E' || s == 'T'; }
int TifCodeToSeconds(char tif) { return tif == '3' ? 180 : tif == '5' ? 300 : 0; }
bool IsTrader(char stationType) { return stationType == 'T'; }

bool IsValidStationType(char entry, char station)
{
    switch (station) {
    case 'M': return entry == '*' || entry == 'M';
    case 'S': return true;
    case 'T': return entry == '*';
    default: return false;
    }
}

bool IsSymListedGui(const std::string& sym)
{
    // A text shaped like "EUR/USD" has to be refused here, since the scan below would accept it as
    // three capitals followed by '/'.
    if (sym.empty() || (sym.size() == 7 && sym[3] == '/'))
        return false;
    size_t n = 0;
    while (n < sym.size() && sym[n] >= 'A' && sym[n] <= 'Z')
        ++n;
    if (n < 1 || n > 3)
        return false;
    if (n == sym.size())
        return true;
    // Just the first character after the letters is checked: "BRK.B" stops at n = 3 on '.' and
    // passes, while "ABCD" has n = 4 and was refused above.
    const char c = sym[n];
    return c == '.' || c == '/' || c == 'p' || c == 'r' || c == 'w';
}
