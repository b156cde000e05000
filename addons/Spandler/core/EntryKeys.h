// The keyboard rules of the slicing panel's fields: arrow steps of the numeric fields, the letters
// that pick side, price and expiration action, and the symbol field's case rule.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tvl::spandler {

enum class StepKey { Up, Down, Left, Right };

// The field's text after one key-down (none: the key does not step this field).
std::optional<std::string> StepInterval(std::string_view text, StepKey key);
std::optional<std::string> StepSlices(std::string_view text, StepKey key);
std::optional<std::string> StepQuantity(std::string_view text, StepKey key);
// Any key first turns an empty modifier into "0.00"; Up and Down then step it by 0.01.
std::optional<std::string> StepModifier(std::string_view text, std::optional<StepKey> key);

// The character the symbol field takes for a typed one: upper-case letters turn lower, the rest upper.
char SymbolCase(char typed);

// The texts that a letter key (either case) picks; none for other keys.
std::optional<std::string> SideForLetter(char key);
std::optional<std::string> PriceForLetter(char key);
std::optional<std::string> ExpirationActionForLetter(char key);

// Quantity per slice times number of slices, each read as a 32-bit integer (rounded half-even);
// empty for an empty or non-numeric text or a value outside the 32-bit range.
std::string TotalQuantity(std::string_view qty, std::string_view slices);

} // namespace tvl::spandler
