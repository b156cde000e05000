// The algo window's hotkey-button slots, their layout and their route to the hotkey paths.
#include "FrontEnd/Zari/algo/window/AlgoHkButtons.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Reads and writes the slot text, places the used slots in rows and turns a pressed id into a
// staging or sending run. A slot counts as used when its nCmdId is not 0, and its index ties it to
// a control id through AlgoHkSlotOf.
void ParseAlgoHkButtons(const std::string& text, AlgoHkSlots& slots)
{
    slots.fill({});
    int slot = 0;
    int want = 0;  // 0: "~id", 1: the background colour, 2: the text colour
    std::size_t at = 0;
    while (slot < kAlgoHkSlots && at < text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string token = text.substr(at, comma - at);
        at = comma + 1;
        auto& s = slots[static_cast<std::size_t>(slot)];
        // A "~" token restarts the current slot whatever was expected, so a group cut short is
        // overwritten by the next one; slot moves on after the text colour alone.
        if (!token.empty() && token[0] == '~') {
            s.nCmdId = static_cast<std::uint16_t>(std::strtol(token.c_str() + 1, nullptr, 10));
            want = 1;
        } else if (want == 1) {
            s.crBack = static_cast<std::uint32_t>(std::strtoll(token.c_str(), nullptr, 10));
            want = 2;
        } else if (want == 2) {
            s.crText = static_cast<std::uint32_t>(std::strtoll(token.c_str(), nullptr, 10));
            want = 0;
            ++slot;
        }
    }
}

std::string FormatAlgoHkButtons(const AlgoHkSlots& slots)
{
    std::string out;
    char buf[64];
    for (const auto& s : slots) {
        // The id goes out as a signed short: 40000 is written as -25536, and the cast to uint16_t
        // in ParseAlgoHkButtons turns it back into 40000.
        std::snprintf(buf, sizeof buf, "~%hd,%ld,%ld,", static_cast<short>(s.nCmdId), static_cast<long>(s.crBack),
                      static_cast<long>(s.crText));
        out += buf;
    }
    return out;
}

int AlgoHkSlotOf(int commandId)
{
    return commandId >= kAlgoHkFirstId && commandId < kAlgoHkFirstId + kAlgoHkSlots ? commandId - kAlgoHkFirstId : -1;
}

AlgoHkLayout LayoutAlgoHkButtons(const AlgoHkSlots& slots, int rows, int width, int rowHeight)
{
    rows = std::max(rows, 1);
    AlgoHkLayout out;
    out.Height = (rowHeight + 2) * rows + 1;
    std::vector<int> used;
    for (int k = 0; k < kAlgoHkSlots; ++k)
        if (slots[static_cast<std::size_t>(k)].nCmdId != 0)
            used.push_back(k);
    const int n = static_cast<int>(used.size());
    // Seven buttons in three rows give per 2 and extra 1, so the rows hold 3, 2 and 2.
    const int per = std::max(n / rows, 1);
    const int extra = n % rows;
    int next = 0;
    for (int r = 0; r < rows && next < n; ++r) {
        // inRow is at least 1, since per is and next is below n, so the divisions by it hold.
        const int inRow = std::min(extra > 0 && per < n && r < extra ? per + 1 : per, n - next);
        const int w = width / inRow;
        for (int c = 0; c < inRow; ++c, ++next) {
            // A width of 100 for three buttons gives 33, 33 and 34, leaving no gap at the right
            // edge.
            const int wide = w + (c == inRow - 1 ? width % inRow : 0);
            out.Buttons.push_back({used[static_cast<std::size_t>(next)], c * w, r * (rowHeight + 2) + 1, wide,
                                   rowHeight + 2});
        }
    }
    return out;
}

AlgoHkRun RouteAlgoHkButton(unsigned commandId, const CHotKeyTable& table)
{
    unsigned id = commandId;
    // Route 1 moves the id to the second range, 2 and 3 keep it, and another value leaves the
    // choice to the table's mode. An id without a row is tested unchanged.
    if (const CHotKeyRow* row = table.FindByCommand(id))
        if (row->Route == 1 || (row->Route != 2 && row->Route != 3 && table.GetMode() == 1))
            id += hk::kSecondRangeOffset;
    if (table.InCommandRange1(id))
        return {AlgoHkRun::kStage, id};
    if (table.InCommandRange2(id))
        return {AlgoHkRun::kSend, id - hk::kSecondRangeOffset};
    return {};
}
