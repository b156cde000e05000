// What the frames know by window kind: the icon resource of each kind and the periodic-timer bits
// with their intervals.
#pragma once
#include <vector>

namespace tvl::frames {

// The icon resource id of a window kind; 0 for a kind without an icon of its own.
int IconIdForKind(int kind);
constexpr int kFocusIconId = 318;

// The intervals (1, 2, 5 ... 300 s) whose bit (0x2 ... 0x200) the flags hold.
struct TimerBit {
    unsigned Bit;
    int Seconds;
};
const std::vector<TimerBit>& TimerBits();

} // namespace tvl::frames
