// The staged desk orders' drag text and its window mark.
#include "FrontEnd/Zari/aoe/model/DeskStageDrag.h"

#include "FrontEnd/Zari/cache/DeskStageOrder.h"

#include <sstream>

namespace tvl::aoe {

// Turns desk orders into the text and the mark of a drag, and reads the mark back. The text has
// one encoded line an order, and the ids collected beside it feed the mark, which is the window
// number followed by those ids.
std::string DeskStageDragText(const std::vector<const CDeskStageOrder*>& orders, std::vector<int>& ids)
{
    std::string out;
    ids.clear();
    for (const CDeskStageOrder* o : orders) {
        std::string line;
        // A null order or one that fails to encode adds neither line nor id, so ids[i] stays the
        // id of line i.
        if (!o || !o->Encode(line))
            continue;
        if (!out.empty())
            out += '\n';
        out += line;
        ids.push_back(o->StageId);
    }
    return out;
}

std::string DeskStageDragMark(std::uint32_t window, const std::vector<int>& ids)
{
    std::string out = std::to_string(window);
    for (int id : ids)
        out += ' ' + std::to_string(id);
    return out;
}

bool ParseDeskStageDragMark(const std::string& mark, std::uint32_t& window, std::vector<int>& ids)
{
    std::istringstream in(mark);
    long long w = 0;
    // Fails before either output is touched, so the caller's window and ids survive a bad mark.
    if (!(in >> w) || w <= 0)
        return false;
    window = static_cast<std::uint32_t>(w);
    ids.clear();
    // Stops at the first word that is not a number and skips ids below 1: "77 5 0 9" gives window
    // 77 and ids 5 and 9.
    for (int id = 0; in >> id;)
        if (id > 0)
            ids.push_back(id);
    return true;
}

} // namespace tvl::aoe
