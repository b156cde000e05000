// Where a column dragged along a heading lands: the level-1 row takes any place, the chain keeps its
// calls left of the description column and its puts right of it.
#pragma once
#include "FrontEnd/Zari/optchain/OcSettings.h"

#include <vector>

namespace tvl::optchain {

// Takes the entry at from out and puts it in at to (one less when to lies after from, so a column
// dropped on a later one takes that one's place); false when nothing moved.
bool MoveColumnEntry(std::vector<OcColumn>& columns, int from, int to);

// The chain heading's move between grid indexes: calls are 0..desc-1, the description column is
// desc, puts follow. A call stays among the calls, a put among the puts; the description column
// does not move. False when nothing moved.
bool MoveChainColumn(std::vector<OcColumn>& calls, std::vector<OcColumn>& puts, int desc, int from, int to);

} // namespace tvl::optchain
