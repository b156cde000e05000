// Packing of prices into the 32-bit integers of the compact records, and the code adjustment that
// keeps a decimal price within range. Conversions truncate toward zero, as the peers do.
#include "utility/convert/PriceCoding.h"

#include <cmath>

namespace {

constexpr double kPow10[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Truncation toward zero; anything outside the signed 32-bit range (NaN too) becomes INT32_MIN,
// the value the peers' conversion produces, instead of undefined behaviour.
std::int32_t TruncToInt32(double v) noexcept {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

// Whole part << shift | fraction in 1/(1 << shift) steps, for a price of 0 or above.
std::int32_t EncodeBinary(double price, int shift) noexcept {
  const double steps = static_cast<double>(1 << shift);
  const std::int32_t whole = TruncToInt32(price);
  if (whole == INT32_MIN) return INT32_MIN;
  const std::int32_t fraction = TruncToInt32((price - whole) * steps + 1e-10);
  // Computed in 32 bits like the peers: a whole part past the code's range wraps.
  const auto packed = (static_cast<std::uint32_t>(whole) << shift) | static_cast<std::uint32_t>(fraction);
  return static_cast<std::int32_t>(packed);
}

// Negative prices: the decoder reads value / steps exactly (arithmetic shift plus a positive
// fraction), so the packed form of -p is the negated packed form of p. Packing the whole part and
// the (negative) fraction separately, as for positive prices, would decode to a wrong price.
std::int32_t EncodeBinarySigned(double price, int shift) noexcept {
  if (!(price < 0.0)) return EncodeBinary(price, shift);
  const std::int32_t magnitude = EncodeBinary(-price, shift);
  return magnitude == INT32_MIN ? INT32_MIN : -magnitude;
}

double Pow10(int n) noexcept { return n >= 0 && n <= 9 ? kPow10[n] : std::pow(10.0, n); }

bool IsBinary256(int code) noexcept { return code == 0 || (code >= 5 && code <= 8); }

}  // namespace

std::int32_t price_coding_detail::EncodeNonDecimalPrice(double price, int code) noexcept {
  if (IsBinary256(code)) return EncodeBinarySigned(price, 8);
  if (code == 1) return EncodeBinarySigned(price, 6);
  if (code == 9 || code == 10) return TruncToInt32(price + 0.0001);
  return 0;  // the decimal codes are EncodePrice's own
}

double DecodePrice(std::int32_t value, int code) noexcept {
  if (IsBinary256(code)) return (value & 0xFF) * 0.00390625 + (value >> 8);
  if (code == 1) return (value & 0x3F) * 0.015625 + (value >> 6);
  if (code == 9 || code == 10) return value;
  if (code >= 11 && code <= 19) return value / kPow10[code - 10];
  return 0.0;
}

void AdjustPriceDisplay(double price, int& code) noexcept {
  if (code <= 10) return;
  const double magnitude = std::fabs(price);
  // Any non-zero double times 10^350 exceeds the range, so codes above 360 would all be lowered
  // one by one; start there to keep a wild code from a peer from looping billions of times.
  if (code > 360 && magnitude > 0.0) code = 360;
  while (magnitude * Pow10(code - 10) > 2147483647.0) {
    --code;
    if (code <= 10) break;
  }
}
