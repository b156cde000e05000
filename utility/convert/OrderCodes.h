// Texts of the order codes traders read: time in force, order and trade sides, execution
// instructions, and the reverse lookups from text to code.
#pragma once

#include <string>

#include "utility/convert/TextArg.h"

// Time-in-force text: "NOW" when bit 0x1 of `orderFlags` or bit 0x4 of `flags2` is set, else
// "CHXP" when bit 0x80 of either is set, else the code's text ("DAY", "GTC" ...) or "???".
const char* TifCodeToString(char tif, int orderFlags, int flags2) noexcept;
char TifStringToCode(TextArg text) noexcept;  // '?' for an unknown text

const char* OrderSideCodeToString(char side) noexcept;  // "BUY", "SELL", "SSHRT" ... or "???"
char OrderSideStringToCode(TextArg text) noexcept;      // '?' for an unknown text
const char* TradeSideCodeToString(char side) noexcept;  // "BOT", "SLD", "SLD SHRT" ... or "???"
char TradeSideStringToCode(TextArg text) noexcept;      // '?' for an unknown text

// One word for each of 'G' "AON", 'E' "DNI", 'F' "DNR", '1' "NOT HELD" found anywhere in the
// letters, always in that order, separated by single blanks; empty for no letters.
std::string ExecInstCodeToString(TextArg execInst);
