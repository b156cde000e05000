// How a basket's lines become order quantities: the multiplier, delta and share rounding, the
// program's rounding rule, the basket values for the status bar, the up-downs, Mod and TIF.
#pragma once
#include "addons/Bundlex/core/StockRows.h"
#include "addons/shared/VbText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

// The user's separators, read once: asking the locale is far too slow for every cell of a paint.
const addons::NumberLocale& BasketLocale();

// The fraction, rounded half-even to tenths, decides: up from five tenths (12.47 is 13, -2.5 is -2).
double RoundMath(double vNumberToRound, std::int16_t iDecimalPlaces);
// The order's one-letter TIF code of a TIF text (exact); any other text is "D".
std::string GetTifCode(const std::string& tif);
// The texts the TIF list offers, "DAY" first.
const std::vector<std::string>& TifChoices();
// A total as the status bar shows it: "#.00" in the user's locale (".00" for zero).
std::string FormatBasketValue(double total);

// The top row's texts that the calculation reads.
struct BasketControls {
    std::string percent = "1"; // "Multiplier:"
    std::string delta = "100"; // "Delta:"
    std::string mod = "0";     // "Mod:"
    std::string tif = "DAY";
};

struct CalcOutcome {
    std::string total; // the value panel's text
    // Rows (0-based) whose "Bskt Qty" is not a number: their "Tot. Qty" is emptied, so they are
    // not sent, and they add nothing to the total.
    std::vector<int> unreadable;
};

// Recomputes "Tot. Qty" of every line and the basket value; lineValues gets one value per line.
// The value of a line uses the quantity before rounding to the share unit.
CalcOutcome CalcBasket(StockRows& rows, const BasketControls& controls, std::int16_t intRound,
                       std::vector<float>& lineValues);
// The value of the checked lines only, from their "Tot. Qty" and "Last".
std::string CalcCheckedValue(const StockRows& rows, std::vector<float>& lineValues);

// The up-downs' next text for a step of +1 or -1: the multiplier has no bounds, the delta stays in
// 0 to 100, the modifier steps by 0.01 and a result within 0.01 of 0 is 0. An unreadable text
// becomes the control's default ("1", "100", "0").
std::string MultiplierStep(const std::string& text, int step);
std::string DeltaStep(const std::string& text, int step);
std::string ModStep(const std::string& text, int step);

// Copies the Mod text, as typed, and the TIF text ("DAY" when empty) into every line.
void SetMod(StockRows& rows, const std::string& mod);
void SetTif(StockRows& rows, const std::string& tif);

} // namespace tvl::bundlex
