// Reading a symbol typed into the slicing panel: a stock, or a listed option in its short form
// (root, month letter, strike letter, ".O") or its long form (date, put/call and strike after a blank).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::spandler {

struct OptionSymbolParts {
    enum class Kind { Stock, ShortOption, LongOption, Undecodable };
    Kind Form = Kind::Stock;
    // Text for the expiration field; none leaves it as it is.
    std::optional<std::string> Expiration;
    // "Call" or "Put"; none leaves the field as it is.
    std::optional<std::string> PutCall;
    // The strike list (0 or 6 entries) and the chosen strike (none leaves the field empty).
    std::vector<std::string> StrikeChoices;
    std::optional<std::string> Strike;
    // Strike, expiration and put/call are not to be changed by hand (every option text of 12 or more).
    bool Locked = false;
};

// Classifies and decodes the text; the month and year of today are the only outside values used.
OptionSymbolParts DecodeOptionSymbol(std::string_view symbol, int todayYear, int todayMonth);

// The symbol without blanks around it.
std::string TrimBlanks(std::string_view text);

// The option exchanges offered while an option symbol is entered, in this order.
const std::vector<std::string>& OptionExchanges();

} // namespace tvl::spandler
