// Version numbers as texts ("8.1.2.3") and as the packed integers of the login and identity
// messages (8010203: two decimal digits per part after the first).
#pragma once

#include <string>

#include "utility/convert/TextArg.h"

// "%d.%d.%d.%d" packed as %02d%02d%02d%02d; fewer than three numbers give 0, a missing fourth is 0.
int ToVersionNum(TextArg text) noexcept;

// 0 gives the empty text; a number below 999999 is taken as three parts (times 100). Negative
// numbers are no version and give the empty text.
std::string ToVersionString(int version);
