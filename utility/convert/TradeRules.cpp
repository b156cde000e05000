// The sale fee and the listed-symbol test.
// The fee rounds up with the peers' +0.999999 cents, so amounts already on a cent stay there.
#include "utility/convert/TradeRules.h"

#include <cmath>

double GetSecFee(char side, int qty, double price, double rate) noexcept {
  if (rate == 0.0 || side == 'B' || side == 'M') return 0.0;
  const double cents = static_cast<double>(qty) * price * rate / 1000000.0 * 100.0 + 0.999999;
  return std::trunc(cents) / 100.0;
}

bool IsSymListed(TextArg symbol) noexcept {
  const std::string_view s = symbol.view;
  std::size_t capitals = 0;
  while (capitals < s.size() && s[capitals] >= 'A' && s[capitals] <= 'Z') ++capitals;
  return capitals >= 1 && capitals <= 3;
}
