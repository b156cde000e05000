// Number texts through the locale-independent writers of the platform layer, so a decimal point is
// always '.', whatever the user's locale.
#include "utility/convert/NumberText.h"

#include "platform/core/Numbers.h"

std::string ToString(double value, bool /*unused*/, int precision) {
  return tvl::DoubleToG(value == 0.0 ? value : value + 1e-15, precision);
}

std::string ToString(int value) {
  std::string out;
  tvl::AppendInt(out, value);
  return out;
}

std::string ToString(unsigned int value) {
  std::string out;
  tvl::AppendUInt(out, value);
  return out;
}

std::string NumberToString(int value) { return ToString(value); }
