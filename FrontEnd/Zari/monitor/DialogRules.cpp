// The small order dialogs' rules.
#include "FrontEnd/Zari/monitor/DialogRules.h"

#include <algorithm>
#include <cctype>

#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/monitor/OrderChange.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/core/ResFormat.h"

namespace tvl::monitor {

namespace {
// Strips blanks, tabs and carriage returns at both ends, but not line feeds. Once a first kept
// character exists, the search for the last one must succeed, so the length is at least 1.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
} // namespace

// Stepping 100 down by 300 gives 0, not -200.
int QuickChangeQty(int qty, int step, bool up) { return std::max(0, up ? qty + step : qty - step); }

double QuickChangePrice(double price, double step, bool up, bool complexOption) {
    // Whole steps of a millionth keep 0.01 - 0.05 at -0.04 instead of a binary remainder.
    double p = up ? price + step : price - step;
    // The half is added away from zero before the cast truncates, so both signs round to the
    // nearest millionth. For 0.1 + 0.2 the scaled value is about 300000.00000000004; with the half
    // added it truncates to 300000, which gives 0.3.
    p = static_cast<double>(static_cast<long long>(p * 1e6 + (p < 0 ? -0.5 : 0.5))) / 1e6;
    return !complexOption && p < 0 ? 0.0 : p;
}

// The first failing check decides the message and the focus, so the order of the tests matters
// when several answers are wrong. Stamps are compared as strings, which matches time order while
// both have the same fixed-width form; a fill stamp equal to the order time or to now passes.
DialogCheck ValidateQuickFill(const QuickFillAnswer& a, int leaves, const std::string& fillStamp,
                              const std::string& nowStamp, const std::string& orderTime) {
    if (a.qty <= 0)
        return {2893, 1584};
    if (a.qty > leaves)
        return {3988, 1584};
    // Text that does not start with a number parses as 0 and is refused like a zero price.
    if (std::strtod(a.price.c_str(), nullptr) <= 0)
        return {2903, 1586};
    if (fillStamp > nowStamp)
        return {3989, 1590};
    if (orderTime > fillStamp)
        return {3990, 1590};
    return {};
}

// A negative base means nothing is chosen. With a base above 0 an amount of 0 is accepted, and a
// negative amount passes with any chosen base.
DialogCheck ValidateChangeSelected(int base, double amount) {
    if (base < 0)
        return {3957, 1384};
    if (base == 0 && amount == 0)
        return {3959, 1384};
    return {};
}

// Values are checked for the account, clear and flag boxes when ticked; a ticked commission or
// contra box passes without a check of its value here. An account made of blanks counts as empty.
DialogCheck ValidateTradeChange(const TradeChangeAnswer& a) {
    if (!a.acctOn && !a.clearOn && !a.commOn && !a.flagOn && !a.contraOn)
        return {3962, 1947};
    if (a.acctOn && Trim(a.acct).empty())
        return {3964, 1160};
    if (a.clearOn && a.clearChoice < 0)
        return {3965, 1261};
    if (a.flagOn && a.flagChoice < 0)
        return {7462, 1262};
    return {};
}

// Dates in this form sort as text in calendar order: "20240229" lies before "20240301". Today
// itself is refused.
bool PriorDateAccepted(const std::string& date, const std::string& today) { return date < today; }

// The arguments fill the specifiers by position, so their order must follow the format. The
// quantity is passed as text although its specifier is %d, because the argument list holds
// strings.
std::string StagecoachLine(const COrderUpdateItem& o, const IMonitorTexts& texts) {
    return FormatResText("%s %d %s %s %s %s", {texts.OrderSideCode(o.Side), std::to_string(o.Qty), o.Sym,
                                               texts.OrderPriceText(o, true), o.Acct, o.Dest});
}

std::vector<std::pair<std::string, std::string>> AttributeLegend(bool trades, const IMonitorTexts& texts) {
    struct Entry {
        char letter;
        int id;
        const char* literal;
    };
    // Upper and lower case letters are separate entries. Entries with id 0 carry a literal, which
    // add prefers, so id 0 is not looked up in the resources.
    static const Entry kOrders[] = {
        {'A', 3933, nullptr}, {'B', 3934, nullptr}, {'C', 3935, nullptr}, {'D', 3936, nullptr},
        {'E', 6092, nullptr}, {'F', 3937, nullptr}, {'G', 3938, nullptr}, {'H', 3939, nullptr},
        {'I', 3566, nullptr}, {'J', 3940, nullptr}, {'K', 3941, nullptr}, {'L', 3927, nullptr},
        {'M', 3942, nullptr}, {'N', 3943, nullptr}, {'O', 3944, nullptr}, {'P', 3945, nullptr},
        {'Q', 3928, nullptr}, {'R', 6576, nullptr}, {'S', 3929, nullptr}, {'T', 3946, nullptr},
        {'U', 3947, nullptr}, {'V', 3948, nullptr}, {'W', 3949, nullptr}, {'X', 3950, nullptr},
        {'Y', 3035, nullptr}, {'Z', 3951, nullptr}, {'a', 3931, nullptr}, {'b', 3952, nullptr},
        {'c', 3953, nullptr}, {'d', 0, "ETB share limit"}, {'e', 0, "ETB account locate"},
        {'f', 0, "Exchange cancel"}, {'g', 0, "Short restriction"}, {'h', 7385, nullptr},
        {'i', 0, "Complex option"}, {'j', 0, "Complex option leg"}, {'k', 0, "Pre-Open Included"},
        {'l', 0, "Instinct X Only"}, {'m', 0, "Allow Post"}, {'n', 0, "MOC Only"},
        {'o', 0, "Single fill when done"}, {'p', 0, "Buy Back"}, {'q', 0, "Exclude block trades"},
        {'r', 0, "Omit MOO"}, {'s', 0, "Omit MOC"}, {'t', 0, "Insider"}, {'u', 0, "Significant shareholder"},
        {'v', 0, "POSIT - In Line"}, {'w', 0, "POSIT - All Residuals"}, {'x', 0, "POSIT - On"},
        {'y', 0, "Auction Only"},
    };
    // Trades have their own letters: 'G' here has the text that 'R' has for orders, so a letter
    // cannot be read without knowing which table applies.
    static const Entry kTrades[] = {
        {'A', 3854, nullptr}, {'B', 3919, nullptr}, {'C', 3920, nullptr}, {'D', 3921, nullptr},
        {'E', 3922, nullptr}, {'F', 3923, nullptr}, {'G', 6576, nullptr}, {'H', 3924, nullptr},
        {'I', 3566, nullptr}, {'J', 3925, nullptr}, {'K', 3926, nullptr}, {'L', 3927, nullptr},
        {'M', 3928, nullptr}, {'N', 3929, nullptr}, {'O', 3930, nullptr}, {'P', 5740, nullptr},
        {'Q', 3931, nullptr}, {'R', 3035, nullptr}, {'S', 3932, nullptr}, {'T', 0, "ETB account locate"},
        {'U', 7385, nullptr}, {'V', 0, "Multi Leg"},
    };
    std::vector<std::pair<std::string, std::string>> rows;
    auto add = [&](const Entry& e) {
        rows.emplace_back(std::string(1, e.letter), e.literal != nullptr ? e.literal : texts.ResString(e.id));
    };
    if (trades)
        for (const auto& e : kTrades)
            add(e);
    else
        for (const auto& e : kOrders)
            add(e);
    return rows;
}

} // namespace tvl::monitor
