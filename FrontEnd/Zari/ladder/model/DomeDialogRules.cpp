// Dialog rules of the ladder.
// Prices are compared as the trader typed them, so a keyword never equals a number.
#include "FrontEnd/Zari/ladder/model/DomeDialogRules.h"

#include <cstdlib>

namespace tvl::ladder {
namespace {
// Holds the checks and lookups behind the order change and confirmation dialogs, on plain values.
// ValidateChange returns the first failed check as a message id with the control it concerns, and
// IsOnlyQtyIncrease then tells a pure quantity increase from other changes. Both rest on
// PricesEqual, so "10" and "10.0" count as the same price.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
} // namespace

bool PricesEqual(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    const double x = std::atof(a.c_str()), y = std::atof(b.c_str());
    if (x != y)
        return false;
    // atof reads a keyword as 0, so a keyword and "0", or two different keywords, get this far and
    // must not pass as equal.
    if (x > 0)
        return true;
    return (a == "0" && b.empty()) || (b == "0" && a.empty());
}

std::optional<ChangeFailure> ValidateChange(const ChangeValues& now, const ChangeValues& initial, int openQuantity,
                                            const std::function<bool(const std::string&)>& stopLimit,
                                            const std::function<bool(const std::string&, bool)>& validPrice) {
    // An initial quantity of 0 means several orders change at once, and the quantity checks do not
    // apply.
    if (initial.quantity > 0) {
        if (now.quantity < 1)
            return ChangeFailure{2893, 1154};
        // The new total must exceed what is already filled: with 500 ordered and 300 open, 200 are
        // filled, so 200 is refused and 201 passes.
        const int filled = initial.quantity - openQuantity;
        if (now.quantity <= filled)
            return ChangeFailure{3976, 1154};
    }
    const std::string price = Trim(now.priceText);
    // The price check gets its second try, with true, only when a second price is entered.
    if (!validPrice(price, false) && !(now.secondPrice != 0 && validPrice(price, true)))
        return ChangeFailure{2903, 1178};
    if (stopLimit(now.priceTypeText) && now.secondPrice <= 0)
        return ChangeFailure{3978, 1209};
    // Comes last, so an invalid entry is reported as such even when nothing was changed.
    if (PricesEqual(price, initial.priceText) && now.quantity == initial.quantity &&
        now.priceTypeText == initial.priceTypeText && now.secondPrice == initial.secondPrice)
        return ChangeFailure{3979, 0};
    return std::nullopt;
}

bool IsOnlyQtyIncrease(const ChangeValues& now, const ChangeValues& initial, const std::string& emptyLabel) {
    auto type = [&](const std::string& t) { return t == emptyLabel ? std::string() : t; };
    return PricesEqual(now.priceText, initial.priceText) && type(now.priceTypeText) == type(initial.priceTypeText) &&
           now.secondPrice == initial.secondPrice && now.quantity > initial.quantity;
}

// The three colours are those of kDomeTradeColours. Side C has a display name but no colour of its
// own, so it takes the skin's text colour.
std::uint32_t ConfirmColour(char side, std::uint32_t skinText) {
    switch (side) {
    case 'B': case 'M': return 0xFEB858;
    case 'P': case 'S': return 0x4848FF;
    case 'E': case 'T': return 0xFF50FF;
    default: return skinText;
    }
}

int SideTextId(char side) {
    switch (side) {
    case 'B': return 2709;
    case 'C': return 3232;
    case 'E': return 2908;
    case 'M': return 2906;
    case 'P': return 2907;
    case 'S': return 2710;
    case 'T': return 2711;
    default: return 0;
    }
}

char OppositeSide(char side) { return side == 'B' ? 'S' : (side == 'S' ? 'B' : side); }

} // namespace tvl::ladder
