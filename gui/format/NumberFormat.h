// Number, price and quantity texts for the windows: reading typed prices (fractions included),
// grouping with the user's separators, currency, volume and lot sizes, relative price texts.
#pragma once
#include <cstdint>
#include <string>

// A typed price: decimal, "3/8" or "12 3/8"; 0 for an empty text or one starting with a letter,
// -1 for a text that is not a price (malformed fraction, two numbers, zero denominator).
double StringToDouble(const std::string& text);
// "%.10lg" of the value nudged 1e-15 away from zero; with grouping, the user's separators.
std::string DoubleToString(double value, bool group);
// Fixed decimals; with trim at most six decimals and trailing zeros dropped down to `decimals`.
// The second and fourth arguments have no effect (kept for callers).
std::string QuoteToString(double value, bool flag, int decimals, int number, bool parens, bool trim);
std::string FormatInteger(int n);
// 64 bits: totals of many int quantities pass the int range.
std::string FormatQty(long long n, bool group, bool parens);
std::string FormatVolume(std::uint32_t volume, bool thousands, std::uint32_t threshold);
std::string FormatCurrency(double amount, bool dollar, bool cents);
std::string ConvertSize(int qty, bool lots, bool wholeLots);
std::string ConvertSizeWithS(int qty);
// "(Bid) + .05" style texts and their reading back.
std::string PriceAndIncToStr(const std::string& base, double offset);
void ParsePriceStr(const std::string& text, std::string& base, double& offset);
bool IsValidPrice(const std::string& text, bool zeroOk);
// The whole text is one number: decimal (point or the user's separator), "3/8" or "12 3/8".
bool IsPriceNumber(const std::string& text);
// Every CR LF pair and every tab becomes one blank.
void ReplaceNonPrintables(std::string& text);

namespace tvlgui {
// Inserts `sep` between every three digits of the integer part (digits only; a sign stays in front).
std::string GroupDigits(const std::string& number, const std::string& sep);
std::string Trim(const std::string& s);
} // namespace tvlgui
