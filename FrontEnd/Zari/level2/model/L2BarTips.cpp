// The bars' tool-tip tables, by control id.
#include "FrontEnd/Zari/level2/model/L2BarTips.h"

#include <utility>

namespace tvl::level2 {

namespace {
// Looks a tool tip up in two steps: BarTip picks the bar's constant table and Find scans it for
// the control id. The bar has to be chosen first because ids repeat between bars: 1004 gives 3577
// in the status bar and 3558 in the entry bar.
struct Row {
    int id;
    L2Tip tip;
};

// A row with one number is a resource text; a 0 followed by a string is a fixed text.
constexpr Row kStatus[] = {{1181, {3576}}, {1264, {3573}}, {1099, {3574}}, {1265, {3575}},
                           {1004, {3577}}, {1005, {0, "Short Sale Restriction"}}, {1006, {0, "Tick Pilot Program"}}};
constexpr Row kLevelOne[] = {{1008, {3519}}, {1649, {3526}}, {1656, {3524}}, {1686, {3527}}, {1687, {3525}}};
constexpr Row kBbo[] = {{1024, {3481}}, {1502, {3477}}, {1499, {3482}}, {1025, {3483}}, {1500, {3484}}};
constexpr Row kEntry[] = {{1160, {3552}}, {1162, {3560}}, {1127, {3553}}, {1217, {3554}}, {1170, {3555}},
                          {1009, {3556}}, {1307, {3557}}, {1004, {3558}}, {1548, {3559}}, {1530, {3561}},
                          {1600, {3562}}, {1161, {3563}}, {1220, {3564}}, {1219, {3565}}, {1331, {2822}},
                          {1550, {3566}}, {1551, {5723}}, {1567, {2730}}, {2298, {5720}}};

template <std::size_t N>
L2Tip Find(const Row (&rows)[N], int id) {
    for (const Row& r : rows)
        if (r.id == id)
            return r.tip;
    // An id without a row yields a default L2Tip, for which Empty() is true.
    return {};
}
} // namespace

L2Tip BarTip(L2Bar bar, int ctrlId) {
    switch (bar) {
    case L2Bar::Status: return Find(kStatus, ctrlId);
    case L2Bar::LevelOne: return Find(kLevelOne, ctrlId);
    case L2Bar::Bbo: return Find(kBbo, ctrlId);
    case L2Bar::Entry: return Find(kEntry, ctrlId);
    }
    return {};
}

} // namespace tvl::level2
