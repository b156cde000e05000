// The rules of the ladder's two small dialogs: the order change dialog's checks and price
// comparison, and the confirmation dialog's colour and opposite side.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tvl::ladder {

// Equal when the texts are; else both read as numbers: different numbers differ, equal numbers
// above 0 are equal, equal numbers of 0 or less only for "0" against an empty text.
bool PricesEqual(const std::string& a, const std::string& b);

struct ChangeValues {
    std::string priceText, priceTypeText;
    double secondPrice = 0;
    int quantity = 0;  // 0 when several orders change at once
};

struct ChangeFailure {
    int messageId;
    int controlId;
};

// The checks of the change button, in order; none when the dialog may close. stopLimit tells
// whether a price-type text is one of the two stop-limit labels; validPrice is the price check.
std::optional<ChangeFailure> ValidateChange(const ChangeValues& now, const ChangeValues& initial, int openQuantity,
                                            const std::function<bool(const std::string&)>& stopLimit,
                                            const std::function<bool(const std::string&, bool)>& validPrice);
// After OK: only the quantity grew. A price-type text equal to emptyLabel counts as empty.
bool IsOnlyQtyIncrease(const ChangeValues& now, const ChangeValues& initial, const std::string& emptyLabel);

std::uint32_t ConfirmColour(char side, std::uint32_t skinText);
// The text id of a side's display name (buy, buy to cover, sell short exempt, buy minus, sell plus,
// sell, sell short); 0 for a code without one.
int SideTextId(char side);
// B becomes S and S becomes B; other sides stay.
char OppositeSide(char side);

} // namespace tvl::ladder
