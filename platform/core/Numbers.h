// Locale-independent number writing and reading: "%.Nlg"-exact double texts, integer texts, and the
// lenient atoi/atof readers that field parsing relies on (leading blanks, sign, digits up to the first
// other character, no digits gives 0).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tvl {

// Exactly what printf("%.<precision>g", v) writes in the "C" locale.
std::string DoubleToG(double v, int precision);
void AppendDoubleG(std::string& out, double v, int precision);
// The same bytes written at out (room for 32 characters), for precisions up to 17: their end, or
// null for a precision it does not take (nothing written then).
char* WriteDoubleG(char* out, double v, int precision);
// The same for a value that shortg::WriteShortG6 (ShortDecimal.h) refused at this precision, 1 to
// 15: WriteDoubleG's bytes without trying that step again.
char* WriteDoubleGPastScale6(char* out, double v, int precision);
// Exactly what printf("%.<precision>f", v) writes in the "C" locale.
std::string DoubleToF(double v, int precision);
void AppendDoubleF(std::string& out, double v, int precision);
// Decimal integer text, as "%d" / "%lld" / "%u".
void AppendInt(std::string& out, long long v);
void AppendUInt(std::string& out, unsigned long long v);

// atoi: leading white space, optional sign, decimal digits; stops at the first other character.
// No digits gives 0; a value out of range saturates at INT_MIN/INT_MAX.
int Atoi(std::string_view s);
long long Atoi64(std::string_view s);
// strtoul-like reading of an unsigned 32-bit word ("4294967295"); a leading '-' wraps as strtoul does.
std::uint32_t AtoU32(std::string_view s);
// atof: leading white space, sign, digits, '.', digits, exponent; the longest such prefix is read.
// No number gives 0.0. Never depends on the process locale.
double Atof(std::string_view s);

} // namespace tvl
