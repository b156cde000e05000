// The readable description of an option ("IBM JAN-15 150 CALL") from its underlying, maturity
// (YYYYMMDD), strike and put/call code.
#pragma once

#include <string>

#include "utility/convert/TextArg.h"

// The symbol itself when there is no underlying or the code is 0; "???" for a maturity that is not
// eight digits with a month of 01 to 12.
std::string OptionsSymDesc(TextArg symbol, TextArg underlying, TextArg maturity, double strikePrice, char putCall);

// "JAN" .. "DEC" for months 1 to 12, else null.
const char* MonthAbbreviation(int month) noexcept;
