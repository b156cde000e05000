// The order forms' colours by the side chosen (0xRRGGBB): the form's ground for no side, a buy and a
// sell or short sale, and the light colour of its texts; the forms' sheet and their painted captions read them.
#pragma once
#include <string>

#include "FrontEnd/Zari/level1/core/L1SideWords.h"

namespace l1 {

enum class SideLook : int { None = 0, Buy = 1, Sell = 2 };

// A buy word anywhere in the side is a buy; any other side a sell (a short sale too); none is none.
inline SideLook SideLookOf(const std::string& side)
{
    return IsBuySide(side) ? SideLook::Buy : side.empty() ? SideLook::None : SideLook::Sell;
}

// The look's name, as the forms' sheet selects it by their "side" property.
inline const char* SideLookName(SideLook look)
{
    constexpr const char* names[] = {"none", "buy", "sell"};
    return names[static_cast<int>(look)];
}

// Grey without a side, navy for a buy, maroon for a sell.
inline unsigned SideGround(SideLook look)
{
    constexpr unsigned grounds[] = {0x2D2D2D, 0x000080, 0x800000};
    return grounds[static_cast<int>(look)];
}

// The forms' light texts, on every ground.
inline constexpr unsigned kSideText = 0xE6E6E6;

} // namespace l1
