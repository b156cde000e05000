// The icon table of the window kinds and the periodic-timer bits.
#include "FrontEnd/Zari/frames/FrameKinds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tvl::frames {

int IconIdForKind(int kind)
{
    // Keep the pairs sorted by kind, since the lookup is a binary search, and keep the array size
    // equal to the number of pairs: spare slots would be {0, 0} at the end and break the order.
    static constexpr std::array<std::pair<int, int>, 42> kIcons{{
        {101, 376}, {102, 419}, {104, 281}, {105, 366}, {106, 482}, {107, 244}, {108, 240}, {109, 245},
        {111, 135}, {112, 136}, {116, 238}, {120, 362}, {122, 361}, {123, 367}, {124, 377}, {125, 246},
        {126, 327}, {129, 386}, {130, 129}, {132, 511}, {133, 296}, {134, 307}, {135, 301}, {136, 330},
        {137, 352}, {138, 415}, {139, 416}, {141, 448}, {142, 487}, {143, 490}, {145, 504}, {146, 566},
        {150, 633}, {152, 634}, {153, 623}, {156, 239}, {158, 695}, {159, 696}, {161, 375}, {162, 563},
        {163, 646}, {164, 562},
    }};
    auto it = std::lower_bound(kIcons.begin(), kIcons.end(), kind,
                               [](const std::pair<int, int>& e, int k) { return e.first < k; });
    // The search stops at the first kind not below the one asked for. Kind 110 lands on {111,
    // 135}, fails the equality test and gives 0.
    return it != kIcons.end() && it->first == kind ? it->second : 0;
}

const std::vector<TimerBit>& TimerBits()
{
    // Flags 0x12 hold 0x2 and 0x10, so they select 1 and 10 seconds.
    static const std::vector<TimerBit> kBits{{0x2, 1},   {0x4, 2},   {0x8, 5},    {0x10, 10}, {0x20, 15},
                                             {0x40, 20}, {0x80, 30}, {0x100, 60}, {0x200, 300}};
    return kBits;
}

} // namespace tvl::frames
