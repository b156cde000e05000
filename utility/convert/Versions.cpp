// Version packing. The text is read with the rules of "%d.%d.%d.%d" and the packed digits are read
// back leniently, so an oversized part behaves as it always did.
#include "utility/convert/Versions.h"

#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {

// One "%d": optional blanks and sign, then at least one digit. Returns false when nothing matched.
bool ReadInt(std::string_view s, std::size_t& at, int& value) {
  std::size_t i = at;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  std::size_t digits = i;
  if (digits < s.size() && (s[digits] == '-' || s[digits] == '+')) ++digits;
  std::size_t end = digits;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  if (end == digits) return false;
  value = tvl::Atoi(s.substr(i, end - i));
  at = end;
  return true;
}

}  // namespace

int ToVersionNum(TextArg text) noexcept {
  const std::string_view s = text.view;
  int parts[4] = {0, 0, 0, 0};
  int read = 0;
  std::size_t at = 0;
  while (read < 4) {
    if (read > 0) {
      if (at >= s.size() || s[at] != '.') break;
      ++at;
    }
    if (!ReadInt(s, at, parts[read])) break;
    ++read;
  }
  if (read < 3) return 0;
  return tvl::Atoi(Format("%02d%02d%02d%02d", parts[0], parts[1], parts[2], parts[3]));
}

std::string ToVersionString(int version) {
  if (version <= 0) return {};
  long long packed = version;
  if (packed < 999999) packed *= 100;
  std::string digits;
  tvl::AppendInt(digits, packed);
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  const std::size_t n = digits.size();
  const std::string_view d(digits);
  return Format("%d.%d.%d.%d", tvl::Atoi(d.substr(0, n - 6)), tvl::Atoi(d.substr(n - 6, 2)),
                tvl::Atoi(d.substr(n - 4, 2)), tvl::Atoi(d.substr(n - 2, 2)));
}
