// What the chain's three cells show: for a column id and a row, the text, its colours and the
// highlight frame (the painters draw it), from the option rows and quote records at drawing time.
#pragma once
#include "FrontEnd/Zari/optchain/OcChainModel.h"

#include <string>

namespace tvl::optchain {

// The grid's "no colour set" marker: the cell takes its row's colour.
constexpr Colour kDefaultColour = 0xFF000000u;

struct OcCellLook {
    std::string Text;
    Colour Fore = kDefaultColour;
    Colour Back = kDefaultColour;
    bool Frame = false;
    Colour FrameColour = 0;
    // A level-1 cell without the underlying's quote draws nothing at all.
    bool DrawNothing = false;
};

// The program's number settings the cells format with.
struct OcFormatOptions {
    int Decimals = 2;       // the front end's default decimals
    bool TickSign = false;  // "+ " / "- " before the last price after an up or down tick
    bool Lots = false;      // sizes in lots of 100 ("*" after other sizes)
    bool Cents = true;      // money with two decimals
    bool TrimZeros = false; // net change without trailing zeros
    int VolatilityMode = 0; // 0 the underlying's, 1 the option's implied, else the fixed one
    double FixedVolatility = 0.0;
};

// Formatting helpers of the cells (locale-independent).
std::string OcPrice(double v, int decimals);
std::string OcSize(int v, bool lots);
std::string OcVolume(long long v);
std::string OcFixed(double v, int decimals);
std::string OcMoney(double v, bool cents);
std::string OcQty(long long v);
std::string OcTrimmed(double v, int maxDecimals);
// A strike: two decimals at least, up to six, trailing zeros beyond the second cut ("45.00", "42.125").
std::string OcStrike(double v);

// The tick highlight of a value by its direction and the Hilite style.
void ApplyTick(OcCellLook& look, char tick, int style, const COcSettings& s);

// A call (ids 0-29) or put (100-129) cell of chain row `row`.
OcCellLook CpCellLook(const COcChainModel& model, int row, int columnId, const OcFormatOptions& f);
// The description (strike or expiry heading) cell; `selected` uses the selection colours.
OcCellLook DescCellLook(const COcChainModel& model, int row, const std::string& invalidText);
// A level-1 cell of the underlying (ids 0-21); `noDividend` is the text of a dividend not above 0.
OcCellLook L1CellLook(const COcChainModel& model, int columnId, const OcFormatOptions& f,
                      const std::string& noDividend);

} // namespace tvl::optchain
