// Number texts of the order and exchange log lines: doubles with a given number of significant
// digits (nudged by 1e-15 so that 2.675 reads 2.675), and plain decimal integers.
#pragma once

#include <string>

// "%.*lg" of value + 1e-15 (of 0 as it is) with `precision` significant digits; `unused` has no
// effect and exists for the callers' argument lists.
std::string ToString(double value, bool unused, int precision);
std::string ToString(int value);
std::string ToString(unsigned int value);
std::string NumberToString(int value);
