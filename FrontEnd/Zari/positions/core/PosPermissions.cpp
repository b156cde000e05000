// The permission table of the position window: which feature word and bit grants each flag.
#include "FrontEnd/Zari/positions/core/PosPermissions.h"

namespace tvl::positions {

namespace {

struct FeatureGrant {
    bool PosOrderSettings::*flag;
    int word; // index into the feature words (0 = Features)
    std::uint32_t mask;
};

constexpr FeatureGrant kFeatureGrants[] = {
    {&PosOrderSettings::RepeatPermitted, 0, 0x2000000u},   // hotkey repeat counts
    {&PosOrderSettings::TrailPermitted, 0, 0x10000u},      // automatic trailing stops
    {&PosOrderSettings::CurrencyPermitted, 1, 0x8000u},    // currencies taken from hotkeys
    {&PosOrderSettings::MultiDestPermitted, 1, 0x1u},      // multi-destination lists
    {&PosOrderSettings::FourDestLimit, 4, 0x10u},          // at most 4 destinations of a list
};

constexpr int kAllocationPermission = 30;

bool Permitted(const StationGrants& g, int id)
{
    return id >= 0 && id < 128 && (g.permissions[static_cast<std::size_t>(id / 32)] >> (id % 32) & 1u) != 0;
}

} // namespace

void ApplyStationGrants(PosOrderSettings& s, const StationGrants& g)
{
    for (const FeatureGrant& f : kFeatureGrants)
        s.*f.flag = (g.features[static_cast<std::size_t>(f.word)] & f.mask) != 0;
    s.AlgoPermitted = g.algoHotkeys;
    s.AllocationPermitted = Permitted(g, kAllocationPermission);
    s.ExercisePermitted = g.optionsEnabled;
    s.OpeningPositionPermitted = g.accountMaint;
    s.PassThrough = false;
}

} // namespace tvl::positions
