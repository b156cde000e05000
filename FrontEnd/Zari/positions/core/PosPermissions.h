// The position window's trader permissions taken from the station's feature words and its 128-bit
// permission set, declared once as a table of (flag, word, bit).
#pragma once
#include "FrontEnd/Zari/positions/core/PosShell.h"

#include <array>
#include <cstdint>

namespace tvl::positions {

// What the station grants, as the login and the station configuration carry it.
struct StationGrants {
    std::array<std::uint32_t, 8> features{};    // Features, Features2 ... Features8
    std::array<std::uint32_t, 4> permissions{}; // the permission set, bit n of word n / 32
    bool optionsEnabled = false;                // the station may trade options (lite mode included)
    bool algoHotkeys = false;                   // algorithm hotkeys are enabled
    bool accountMaint = false;                  // the login's account-maintenance permission
};

// Sets every permission flag of `s` from the grants: repeat counts, automatic trailing stops,
// hotkey currencies, algorithm hotkeys, multi-destination hotkeys and their four-destination
// limit, allocation (permission 30), exercise (the options permission) and opening positions (the
// account-maintenance permission; the commands also need manager mode). The pass-through flag has
// no grant of its own and stays off.
void ApplyStationGrants(PosOrderSettings& s, const StationGrants& g);

} // namespace tvl::positions
