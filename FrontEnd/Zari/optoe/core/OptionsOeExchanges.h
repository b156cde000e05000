// The option exchanges the window knows: their one-letter codes, the order of their flags in the
// "Exchanges" key, and the display names of the destination box and the book rows.
#pragma once
#include <array>
#include <functional>
#include <string>

namespace tvl::optoe {

// A text of the language library by id.
using ResText = std::function<std::string(int)>;

constexpr int kExchangeCount = 15;
// The codes in the order of the "Exchanges" key's fifteen flags.
constexpr std::array<char, kExchangeCount> kExchangeCodes{'A', 'B', 'C', 'I', 'N', 'X', 'Q', 'Z',
                                                          'W', 'T', 'M', 'H', 'J', 'E', 'S'};
using ExchangeFlags = std::array<bool, kExchangeCount>;

// The flag index of a code, -1 for a code the window does not know.
int ExchangeFlagIndex(char code);
// The display name of a code: empty for an unknown code or an exchange switched off. 'B' is "BVMF"
// for a Brazilian series, whatever its flag.
std::string ExchangeCodeToName(char code, const ExchangeFlags& flags, bool brazil, const ResText& res);
// The code of a display name (exact comparison, availability not consulted), 0 when none.
char ExchangeNameToCode(const std::string& name, const ResText& res);

} // namespace tvl::optoe
