// Link-group recipients and the order-entry member walk.
#include "FrontEnd/Zari/frames/LinkRules.h"

namespace tvl::frames {

// Answers link-group questions from kinds and group numbers alone, without touching a window. This
// kind test underlies both hearing rules and the order-entry walk; the any-kind walk compares
// groups only.
bool IsOrderEntryKind(int kind)
{
    switch (kind) {
    case 101: case 102: case 124: case 132: case 135: case 136: case 141: return true;
    default: return false;
    }
}

namespace {
// Folds the order-entry kinds into one class, so 101 and 124 compare as equal.
int KindClass(int kind) { return IsOrderEntryKind(kind) ? -1 : kind; }
} // namespace

bool SatelliteHearsLinkedSymbol(int senderKind, int satelliteKind, bool disableSimLinking)
{
    return !disableSimLinking || KindClass(senderKind) != KindClass(satelliteKind);
}

bool WindowHearsLinkedSymbol(int senderKind, int windowKind, bool disableSimLinking)
{
    return !(disableSimLinking && IsOrderEntryKind(senderKind) && IsOrderEntryKind(windowKind));
}

int FindNextLinkedOrder(const std::vector<LinkEntry>& entries, int group, int from)
{
    if (group <= 0)
        return -1;
    int first = -1;
    bool met = false;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const LinkEntry& e = entries[i];
        const bool member = IsOrderEntryKind(e.Kind) && e.LinkGroup == group;
        if (member && first < 0)
            first = i;
        if (i == from) {
            // The start's own group isn't checked, but a start of another kind leaves met false
            // and the result -1.
            met = IsOrderEntryKind(e.Kind);
            continue;
        }
        if (met && member)
            return i;
    }
    // With members at 1 and 4, a start at 4 wraps to 1.
    return met ? first : -1;
}

int FindNextInGroup(const std::vector<LinkEntry>& entries, int group, int from)
{
    if (group <= 0)
        return -1;
    const int n = static_cast<int>(entries.size());
    for (int step = 1; step <= n; ++step) {
        // No start becomes -1, so step 1 tests index 0; from 4 of 5 entries it wraps to 0.
        const int i = ((from < 0 ? -1 : from) + step) % n;
        if (i != from && entries[i].LinkGroup == group)
            return i;
    }
    return -1;
}

} // namespace tvl::frames
