// The profile sections the settings table and the settings sheet's key tables both name, so the
// two always speak of the same sections. Included by .cpp files only.
#pragma once

namespace tvl::settings::sections {

inline constexpr const char* kGen = "General";
inline constexpr const char* kMisc = "OES-Misc";
inline constexpr const char* kOesGen = "OES-General";
inline constexpr const char* kL1 = "OES-LevelOne";
inline constexpr const char* kL2 = "OES-LevelTwo";
inline constexpr const char* kFoe = "OES-Foe";
inline constexpr const char* kOoe = "OES-Ooe";
inline constexpr const char* kBasket = "OES-Basket";
inline constexpr const char* kQuickOe = "OES-QuickOE";

} // namespace tvl::settings::sections
