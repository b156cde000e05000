// Each step reads the leading-number value, steps it and writes it back in its shortest form.
#include "addons/Spandler/core/EntryKeys.h"

#include "addons/shared/VbText.h"

#include <cctype>
#include <cmath>

namespace tvl::spandler {

using addons::ShortestDecimal;
using addons::Val;

// Left and Right give no value here; only StepQuantity uses them.
std::optional<std::string> StepInterval(std::string_view text, StepKey key) {
    if (key != StepKey::Up && key != StepKey::Down)
        return std::nullopt;
    double v = text.empty() ? 0 : Val(text);
    // Only a step down is held at 1: a step up from a value typed below it goes up by one.
    if (key == StepKey::Up)
        return ShortestDecimal(v + 1);
    // "3" becomes "2", while "1" and an empty text both end below 1 and give "1".
    v -= 1;
    return v < 1 ? "1" : ShortestDecimal(v);
}

std::optional<std::string> StepSlices(std::string_view text, StepKey key) { return StepInterval(text, key); }

std::optional<std::string> StepQuantity(std::string_view text, StepKey key) {
    if (text.empty() && (key == StepKey::Left || key == StepKey::Down))
        return "0";
    double v = text.empty() ? 0 : Val(text);
    switch (key) {
    case StepKey::Left: v -= 1000; break;
    case StepKey::Right: v += 1000; break;
    case StepKey::Up: v += 100; break;
    case StepKey::Down: v -= 100; break;
    }
    // A quantity stops at zero: Left on "250" makes -750 and gives "0", where Up gives "350".
    return v < 0 ? "0" : ShortestDecimal(v);
}

std::optional<std::string> StepModifier(std::string_view text, std::optional<StepKey> key) {
    std::string t(text.empty() ? "0.00" : text);
    // A missing key equals neither value, so *key is read only when there is one. Unlike the other
    // steps this one has no floor: Down from an empty text goes below zero.
    if (key == StepKey::Up || key == StepKey::Down) {
        const double v = Val(t) + (*key == StepKey::Up ? 0.01 : -0.01);
        return addons::FormatNumber(v, "0.00");
    }
    // Without a step, an empty field is filled with "0.00" and a filled one is left as typed.
    if (text.empty())
        return t;
    return std::nullopt;
}

char SymbolCase(char typed) {
    // The case is swapped: "a" gives "A" and "A" gives "a"; digits and points pass unchanged.
    if (typed >= 'A' && typed <= 'Z')
        return char(typed - 'A' + 'a');
    return char(std::toupper(static_cast<unsigned char>(typed)));
}

// Takes either case. S is SELL, so a short sale has T; its "SHORT" is the same word ParseDeskDrop
// makes of "SSHRT".
std::optional<std::string> SideForLetter(char key) {
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'B': return "BUY";
    case 'S': return "SELL";
    case 'T': return "SHORT";
    }
    return std::nullopt;
}

std::optional<std::string> PriceForLetter(char key) {
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'A': return "(Ask)";
    case 'B': return "(Bid)";
    case 'L': return "(Last)";
    case 'M': return "MKT";
    }
    return std::nullopt;
}

std::optional<std::string> ExpirationActionForLetter(char key) {
    switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'M': return "M - Change to MKT";
    case 'N': return "N - Do Nothing";
    case 'U': return "U - Update to Current Price";
    case 'X': return "X - Cancel";
    }
    return std::nullopt;
}

std::string TotalQuantity(std::string_view qty, std::string_view slices) {
    const auto q = addons::StrictLong(qty);
    const auto s = addons::StrictLong(slices);
    if (!q || !s)
        return {};
    // Multiplied as doubles because two 32-bit numbers can pass the 32-bit range. "500" by "4"
    // gives "2000"; "100000" by "100000" is too large and gives an empty text, as does an input
    // that is no whole number.
    const auto product = addons::ToLong(double(*q) * double(*s));
    return product ? std::to_string(*product) : std::string{};
}

} // namespace tvl::spandler
