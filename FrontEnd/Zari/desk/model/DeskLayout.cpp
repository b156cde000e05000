// Desk column layouts and their settings texts.
#include "FrontEnd/Zari/desk/model/DeskLayout.h"

#include <algorithm>
#include <sstream>

namespace tvl::desk {

// Builds, parses, writes and rearranges column layouts, where a column's place in the vector is
// its place on screen. ReadLayout lays stored texts over a default layout, and LayoutIds and
// LayoutWidths turn a layout back into such texts.
DeskLayout DefaultOrderLayout()
{
    // The index is the column id, so ids 12 to 25 start hidden.
    constexpr int widths[26] = {40, 60, 60, 60, 70, 70, 75, 95, 95, 60, 80, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    DeskLayout l;
    for (int id = 0; id < 26; ++id)
        l.push_back({id, widths[id]});
    return l;
}

DeskLayout DefaultStageLayout()
{
    constexpr int widths[22] = {0, 40, 60, 60, 70, 70, 75, 60, 85, 70, 60, 85, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    DeskLayout l;
    for (int id = 0; id < 22; ++id)
        l.push_back({id, widths[id]});
    return l;
}

DeskLayout ReadLayout(const std::string& ids, const std::string& widths, const DeskLayout& defaults)
{
    std::vector<int> idList, widthList;
    std::istringstream a(ids), b(widths);
    // Reading stops at the first piece that is not a number; ids after it count as missing.
    for (int v; a >> v;)
        idList.push_back(v);
    for (int v; b >> v;)
        widthList.push_back(v);
    DeskLayout out;
    auto defaultOf = [&defaults](int id) -> const DeskColumn* {
        for (const DeskColumn& c : defaults)
            if (c.Id == id)
                return &c;
        return nullptr;
    };
    auto placed = [&out](int id) {
        return std::any_of(out.begin(), out.end(), [id](const DeskColumn& c) { return c.Id == id; });
    };
    // Without stored ids the default order is used, and stored widths still apply to it by
    // position.
    if (idList.empty())
        for (const DeskColumn& c : defaults)
            idList.push_back(c.Id);
    for (std::size_t i = 0; i < idList.size(); ++i) {
        const DeskColumn* d = defaultOf(idList[i]);
        if (!d || placed(idList[i]))
            continue;
        // Widths pair with the stored position, counting skipped ids too: ids "3 99 5" with widths
        // "50 60 70" give column 5 the width 70. A negative width becomes 0, which hides the
        // column.
        const int w = i < widthList.size() ? std::max(0, widthList[i]) : d->Width;
        out.push_back({idList[i], w});
    }
    for (const DeskColumn& c : defaults)
        if (!placed(c.Id))
            out.push_back(c);
    return out;
}

std::string LayoutIds(const DeskLayout& l)
{
    std::string s;
    for (const DeskColumn& c : l)
        s += (s.empty() ? "" : " ") + std::to_string(c.Id);
    return s;
}

std::string LayoutWidths(const DeskLayout& l)
{
    std::string s;
    for (const DeskColumn& c : l)
        s += (s.empty() ? "" : " ") + std::to_string(c.Width);
    return s;
}

void MoveColumn(DeskLayout& l, int from, int to)
{
    const int n = static_cast<int>(l.size());
    // A target equal to the size is allowed and means after the last column.
    if (from < 0 || from >= n || to < 0 || to > n || from == to)
        return;
    const DeskColumn moved = l[from];
    l.erase(l.begin() + from);
    // Erasing shifts later columns left by one. Moving 1 to 3 in A B C D leaves A C D, then
    // inserts B at 2, giving A C B D.
    const int at = to > from ? to - 1 : to;
    l.insert(l.begin() + std::min(at, static_cast<int>(l.size())), moved);
}

DeskLayout LayoutFromEntries(const std::vector<DisplayEntry>& entries, const std::function<int(int)>& width,
                             const std::vector<int>& keepHidden)
{
    DeskLayout out;
    for (const DisplayEntry& e : entries) {
        int w = 0;
        if (e.Ticked) {
            w = width ? width(e.Id) : 0;
            if (w <= 0)
                w = 60;
        }
        out.push_back({e.Id, w});
    }
    // Nothing here checks for repeats, so these ids must not also be among the entries.
    for (int id : keepHidden)
        out.push_back({id, 0});
    return out;
}

} // namespace tvl::desk
