// Small scanners for the settings texts, reading numbers as the C library's scanf does ("%lf,%lf",
// "%d_%d,") but never through the process locale.
#pragma once
#include <string_view>

namespace tvl::settings {

// Reads up to max numbers separated by sep, as scanf with "%lf<sep>%lf..." would: blanks before a
// number are skipped, the separator must follow directly. Returns how many were read; later
// entries of out are left alone.
int ScanDoubles(std::string_view text, char sep, double* out, int max);
int ScanInts(std::string_view text, char sep, int* out, int max);

// Reads one number at the start of s (after blanks) and removes it from s; false when none.
bool TakeDouble(std::string_view& s, double& value);
bool TakeInt(std::string_view& s, int& value);
bool TakeUInt(std::string_view& s, unsigned& value);

} // namespace tvl::settings
