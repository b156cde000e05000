// The position window's permission flags as the station's feature words and permission set grant
// them: each grant alone turns on its flag and no other.
#include "FrontEnd/Zari/positions/core/PosPermissions.h"

#include <gtest/gtest.h>

namespace {

using tvl::positions::ApplyStationGrants;
using tvl::positions::PosOrderSettings;
using tvl::positions::StationGrants;

using Flag = bool PosOrderSettings::*;
// Each test walks this whole table, so a flag left out here is checked by none of them.
// PassThrough is the one entry with no row in kCases: the tests expect it off whatever is granted.
const Flag kAll[] = {&PosOrderSettings::RepeatPermitted,    &PosOrderSettings::TrailPermitted,
                     &PosOrderSettings::CurrencyPermitted,  &PosOrderSettings::AlgoPermitted,
                     &PosOrderSettings::MultiDestPermitted, &PosOrderSettings::FourDestLimit,
                     &PosOrderSettings::ExercisePermitted,  &PosOrderSettings::OpeningPositionPermitted,
                     &PosOrderSettings::AllocationPermitted, &PosOrderSettings::PassThrough};

// `grant` is a plain function pointer, so a lambda given for it must not capture. It changes an
// otherwise default StationGrants, and `flag` is the one setting that may come on.
struct Case {
    const char* name;
    void (*grant)(StationGrants&);
    Flag flag;
};

// The names count the words from 1 and the array from 0: "Features2 bit 15" is features[1] with 1
// << 15 = 0x8000, and "Features5 bit 4" is features[4] with 1 << 4 = 0x10.
const Case kCases[] = {
    {"Features bit 25", [](StationGrants& g) { g.features[0] = 0x2000000u; }, &PosOrderSettings::RepeatPermitted},
    {"Features bit 16", [](StationGrants& g) { g.features[0] = 0x10000u; }, &PosOrderSettings::TrailPermitted},
    {"Features2 bit 15", [](StationGrants& g) { g.features[1] = 0x8000u; }, &PosOrderSettings::CurrencyPermitted},
    {"Features2 bit 0", [](StationGrants& g) { g.features[1] = 0x1u; }, &PosOrderSettings::MultiDestPermitted},
    {"Features5 bit 4", [](StationGrants& g) { g.features[4] = 0x10u; }, &PosOrderSettings::FourDestLimit},
    {"algorithm hotkeys", [](StationGrants& g) { g.algoHotkeys = true; }, &PosOrderSettings::AlgoPermitted},
    {"options", [](StationGrants& g) { g.optionsEnabled = true; }, &PosOrderSettings::ExercisePermitted},
    {"permission 30", [](StationGrants& g) { g.permissions[0] = 1u << 30; }, &PosOrderSettings::AllocationPermitted},
    {"account maintenance", [](StationGrants& g) { g.accountMaint = true; }, &PosOrderSettings::OpeningPositionPermitted},
};

TEST(PosPermissions, EachGrantTurnsOnItsOwnFlagOnly)
{
    for (const Case& c : kCases) {
        // Both objects are built anew for each case, so a bit set by one row cannot carry its flag
        // into the next.
        PosOrderSettings s;
        StationGrants g;
        c.grant(g);
        ApplyStationGrants(s, g);
        for (Flag f : kAll)
            EXPECT_EQ(s.*f, f == c.flag) << c.name;
    }
}

TEST(PosPermissions, NeighbouringBitsAndOtherWordsGrantNothing)
{
    PosOrderSettings s;
    s.RepeatPermitted = s.AllocationPermitted = true; // a fresh fill clears what the grants lack
    StationGrants g;
    // The masks are the bits of kCases turned round: 0x2010000 is bits 25 and 16, 0x8001 is bits
    // 15 and 0, 0x10 is bit 4. Each granting bit is clear and the others are set, so a test of the
    // wrong bit or word would turn a flag on.
    g.features = {~0x2010000u, ~0x8001u, 0xFFFFFFFFu, 0xFFFFFFFFu, ~0x10u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    g.permissions = {~(1u << 30), 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    ApplyStationGrants(s, g);
    for (Flag f : kAll)
        EXPECT_FALSE(s.*f);
}

// Every word full but no account-maintenance permission: opening positions stay off.
TEST(PosPermissions, AFullStationGetsAllButTheFlagsWithoutAGrant)
{
    PosOrderSettings s;
    StationGrants g;
    g.features.fill(0xFFFFFFFFu);
    g.permissions.fill(0xFFFFFFFFu);
    // accountMaint is the one grant left at its default, which is why OpeningPositionPermitted is
    // expected off below.
    g.optionsEnabled = g.algoHotkeys = true;
    ApplyStationGrants(s, g);
    for (Flag f : kAll)
        EXPECT_EQ(s.*f, f != &PosOrderSettings::OpeningPositionPermitted && f != &PosOrderSettings::PassThrough);
}

} // namespace
