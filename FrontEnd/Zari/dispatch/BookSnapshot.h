// A book snapshot update split into the book updates of its best bid and its best ask, the form
// in which book watchers that take single updates hear it.
#pragma once

class CBookRplyMsg;
class CBookUpdateMsg;

namespace tvl::dispatch {

constexpr int kSnapshotBid = 0x1;
constexpr int kSnapshotAsk = 0x2;

// The first row of side 'B' fills `bid`, the first row of any other side fills `ask`; the walk
// stops once both are filled. Returns which were filled (kSnapshotBid | kSnapshotAsk).
int SplitBookSnapshot(const CBookRplyMsg& snapshot, CBookUpdateMsg& bid, CBookUpdateMsg& ask);

} // namespace tvl::dispatch
