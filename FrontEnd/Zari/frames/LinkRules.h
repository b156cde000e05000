// Who hears of a symbol passed in a link group, and which order-entry member of a group comes next.
#pragma once
#include <vector>

namespace tvl::frames {

// Level 1, level 2, compact order entry, basket, price ladder, the further order-entry window and
// options order entry.
bool IsOrderEntryKind(int kind);

// Code 21 to a satellite of `satelliteKind` (never the sender itself): with simultaneous linking
// disabled, only satellites of another kind, order-entry kinds counting as one.
bool SatelliteHearsLinkedSymbol(int senderKind, int satelliteKind, bool disableSimLinking);
// A window other than the sender: with simultaneous linking disabled and an order-entry sender,
// order-entry windows are skipped.
bool WindowHearsLinkedSymbol(int senderKind, int windowKind, bool disableSimLinking);

struct LinkEntry {
    int Kind = 0;
    int LinkGroup = 0;
};

// Satellites then windows, one sequence. `from` is the index in that sequence of the start, -1 when
// none. Returns the index of the next order-entry member of `group` after the start, wrapping to the
// first member (possibly the start itself) when the start was met; -1 otherwise or for group <= 0.
int FindNextLinkedOrder(const std::vector<LinkEntry>& entries, int group, int from);
// The next member of `group` of any kind after `from` in the same sequence, wrapping; never the
// start itself; -1 when there is none or for group <= 0.
int FindNextInGroup(const std::vector<LinkEntry>& entries, int group, int from);

} // namespace tvl::frames
