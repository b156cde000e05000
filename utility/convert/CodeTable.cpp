// Text comparison for the code tables; case folding is ASCII only, independent of the locale.
// Kept out of line so the tables' templates stay small.
#include "utility/convert/CodeTable.h"

namespace {
char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool TextEquals(std::string_view a, std::string_view b, bool ignoreCase) noexcept {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}
