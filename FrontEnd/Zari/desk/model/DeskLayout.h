// The desk panes' column layouts (OrderCols/OrderWidths, StageCols/StageWidths): their defaults,
// reading and writing the settings texts, a column moved by the trader, and the display dialog's
// ticked columns turned back into a layout.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tvl::desk {

struct DeskColumn {
    int Id = 0;
    int Width = 0;   // 0: hidden
    bool operator==(const DeskColumn&) const = default;
};
using DeskLayout = std::vector<DeskColumn>;

DeskLayout DefaultOrderLayout();   // 26 ids in id order
DeskLayout DefaultStageLayout();   // 22 ids in id order

// The blank-separated ids and widths over a default layout. Every id of the default appears once:
// an id out of range or named twice is skipped, a missing one is appended with its default width.
DeskLayout ReadLayout(const std::string& ids, const std::string& widths, const DeskLayout& defaults);
std::string LayoutIds(const DeskLayout& l);
std::string LayoutWidths(const DeskLayout& l);

// A heading dragged from grid position from to position to (to after from lands at to - 1).
void MoveColumn(DeskLayout& l, int from, int to);

// A display dialog entry: a column id and whether it is ticked.
struct DisplayEntry {
    int Id = 0;
    bool Ticked = false;
};
// The layout of the ticked entries in list order: an unticked entry has width 0, a ticked one its
// current width or 60 when it has none. keepHidden ids (the stage pane's id 0) follow with width 0.
DeskLayout LayoutFromEntries(const std::vector<DisplayEntry>& entries, const std::function<int(int id)>& width,
                             const std::vector<int>& keepHidden = {});

} // namespace tvl::desk
