// Checks, request fields, acronyms, keypads and colours of a carded trade entry card.
#include "FrontEnd/Zari/level1/cardedte/core/CteEntry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/trades/TradeMaintMsgs.h"

// Turns the texts of one trade card into a trade maintenance request and keeps the small rules
// around it. CheckCard judges blanks as they stand, so a card is trimmed first, then checked, then
// handed to BuildRequest, which does no checking of its own. The functions share no state: acronym
// lists and keypad texts come in and go out as values or references.
void CCteCard::Trim()
{
    // Side and Qty are left out, so a quantity with a leading blank still reads as 0 in
    // LeadingInt.
    for (std::string* t : {&Symbol, &Price, &Acct, &Contra, &Acronym})
        *t = tvlgui::Trim(*t);
}

namespace cte {

int LeadingInt(const std::string& text)
{
    long long v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        v = v * 10 + (c - '0');
        // Tested after each digit, so v never grows past about 21 billion and cannot overflow;
        // "3000000000" gives 2147483647.
        if (v > 2147483647LL)
            return 2147483647;
    }
    return static_cast<int>(v);
}

// The first failing check decides the message and the field, so the order of the tests matters: a
// card with neither quantity nor symbol answers 4423, not 4422.
CCteCheck CheckCard(const CCteCard& c)
{
    if (c.Side.empty())
        return {4421, CteField::Side};
    if (LeadingInt(c.Qty) <= 0)
        return {4423, CteField::Qty};
    if (c.Symbol.empty())
        return {4422, CteField::Symbol};
    // atof gives 0 for a text that does not start with a number, so "abc" is refused here together
    // with zero and negative prices.
    if (c.Price.empty() || std::atof(c.Price.c_str()) <= 1e-10)
        return {4425, CteField::Price};
    if (c.Acct.empty())
        return {4426, CteField::Acct};
    return {};
}

std::string FormatContra(const std::string& text)
{
    const std::string t = tvlgui::Trim(text);
    const std::size_t slash = t.find('/');
    // Without a slash the text goes back as it came, untrimmed.
    if (slash == std::string::npos)
        return text;
    // Only the first slash splits: "A/B/C" becomes "A,A,B/C,B/C", and "/JOE" becomes " ,
    // ,JOE,JOE".
    std::string left = t.substr(0, slash), right = t.substr(slash + 1);
    if (left.empty())
        left = " ";
    if (right.empty())
        right = " ";
    return left + "," + left + "," + right + "," + right;
}

void BuildRequest(const CCteCard& c, const std::string& now, const std::string& dest, char instrument, CTradeMaintRqstMsg& o)
{
    const double price = std::atof(c.Price.c_str());
    o.Action = 'A';
    o.Acct = c.Acct;
    o.Side = TvlGuiTradeSideStringToCode(c.Side);
    o.Qty = LeadingInt(c.Qty);
    o.Sym = c.Symbol;
    o.ExecPrice = price;
    o.LmtPrice = price;
    o.PriceType = 5;
    o.Tif = 'D';
    o.Contra = FormatContra(c.Contra);
    o.Acronym = c.Acronym;
    // The bits are added to those already in the message; the other fields set here are
    // overwritten.
    o.Flags |= 0x800;
    o.Flags |= 0x1000;
    o.ClearFlag = true;
    o.OrderTime = now;
    o.TradeTime = now;
    o.Liquidity = 0;
    o.Instrument = instrument;
    o.Dest = dest;
    o.Source = 'T';
}

void MoveToTop(std::vector<std::string>& list, const std::string& acronym)
{
    if (acronym.empty())
        return;
    list.erase(std::remove(list.begin(), list.end(), acronym), list.end());
    list.insert(list.begin(), acronym);
}

std::vector<std::string> SplitAcronyms(const std::string& key)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    // The bound includes key.size() because b lands there after a trailing comma; the last round
    // sets b past the end and stops the loop.
    while (b <= key.size()) {
        std::size_t e = key.find(',', b);
        if (e == std::string::npos)
            e = key.size();
        // Empty parts are dropped, so "GS,,JOE," gives GS and JOE, and the closing comma of
        // JoinAcronyms adds no blank entry.
        if (e > b)
            out.push_back(key.substr(b, e - b));
        b = e + 1;
    }
    return out;
}

std::string JoinAcronyms(const std::vector<std::string>& list)
{
    std::string out;
    for (const std::string& a : list)
        out += a + ",";
    return out;
}

bool IsQtyKeypad(int id) { return (id >= 1168 && id <= 1179) || id == 1022 || id == 1127; }
bool IsPriceKeypad(int id) { return (id >= 1180 && id <= 1187) || (id >= 1191 && id <= 1193) || id == 1023 || id == 1128; }

namespace {
std::string Backspace(const std::string& t) { return t.empty() ? t : t.substr(0, t.size() - 1); }
} // namespace

std::string QtyKeypad(int id, const std::string& t)
{
    static const char kDigits[] = "789456123";
    if (id >= 1168 && id <= 1176)
        return t + kDigits[id - 1168];
    // Ids 1177, 1178 and 1179 append one, two and three zeros: "5" with 1178 becomes "500". An
    // empty box stays empty, so no quantity starts with zeros.
    if (id >= 1177 && id <= 1179)
        return t.empty() ? t : t + std::string(static_cast<std::size_t>(id - 1176), '0');
    if (id == 1022)
        return Backspace(t);
    if (id == 1127)
        return {};
    return t;
}

std::string PriceKeypad(int id, const std::string& t)
{
    static const char kDigits[] = "789456";
    if (id >= 1181 && id <= 1186)
        return t + kDigits[id - 1181];
    if (id >= 1191 && id <= 1193)
        return t + static_cast<char>('1' + (id - 1191));
    if (id == 1187)
        return t.empty() ? t : t + '0';
    // A second decimal point is ignored. A zero needs text before it, so half a dollar is keyed as
    // ".5".
    if (id == 1180)
        return t.find('.') == std::string::npos ? t + '.' : t;
    if (id == 1023)
        return Backspace(t);
    if (id == 1128)
        return {};
    return t;
}

bool SideColour(const std::string& side, unsigned& background)
{
    const std::string bot = GuiResText(3791, "BOT"), sld = GuiResText(3792, "SLD");
    // An empty word must be ruled out first, since find of an empty string succeeds at 0 and would
    // colour any side.
    if (!bot.empty() && side.find(bot) != std::string::npos) {
        background = 0x0000FF;
        return true;
    }
    if (!sld.empty() && side.find(sld) != std::string::npos) {
        background = 0xFF0000;
        return true;
    }
    return false;
}

bool ReplyShowsPopup(int msgType, bool hasRejectReasons)
{
    return msgType == 56 || (msgType == 57 && hasRejectReasons);
}

} // namespace cte
