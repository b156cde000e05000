// Small trading rules shared by the order entry and the reports: the regulatory fee of a sale and
// whether a symbol looks like an exchange-listed one.
#pragma once

#include "utility/convert/TextArg.h"

// qty * price * rate / 1,000,000 rounded up to the cent; 0 for buys ('B', 'M') or a rate of 0.
double GetSecFee(char side, int qty, double price, double rate) noexcept;

// One to three capital letters, then the end or a character that is no capital ("IBM", "BRK.A").
bool IsSymListed(TextArg symbol) noexcept;
