// Column moves of the chain and level-1 headings, as the grids report them (old index, new index).
#include "FrontEnd/Zari/optchain/OcColumnMove.h"

#include <algorithm>

namespace tvl::optchain {

bool MoveColumnEntry(std::vector<OcColumn>& columns, int from, int to)
{
    const int n = static_cast<int>(columns.size());
    if (from < 0 || from >= n)
        return false;
    to = std::clamp(to, 0, n);
    const int place = to > from ? to - 1 : to;
    if (place == from)
        return false;
    const OcColumn moved = columns[static_cast<std::size_t>(from)];
    columns.erase(columns.begin() + from);
    columns.insert(columns.begin() + place, moved);
    return true;
}

bool MoveChainColumn(std::vector<OcColumn>& calls, std::vector<OcColumn>& puts, int desc, int from, int to)
{
    if (from == desc || from < 0)
        return false;
    if (from < desc)
        return MoveColumnEntry(calls, from, std::min(to, desc));
    return MoveColumnEntry(puts, from - desc - 1, std::max(to, desc + 1) - desc - 1);
}

} // namespace tvl::optchain
