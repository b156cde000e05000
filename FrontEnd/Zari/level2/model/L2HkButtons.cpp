// The hotkey-button bar's slot text, layout and click routing.
#include "FrontEnd/Zari/level2/model/L2HkButtons.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

namespace tvl::level2 {

namespace {
// Text without leading digits gives 0, and reading stops at the first character that is not a
// digit.
long ParseLong(const std::string& token) {
    return std::strtol(token.c_str(), nullptr, 10);
}
} // namespace

// Walks the comma-separated tokens with a small state: "~1801,255,0," sets id 1801, face 255 and
// text colour 0 in the first slot. A slot is finished only by its text colour, so a second "~"
// before that overwrites the id in the same slot. Tokens met while waiting for "~" are ignored,
// and slots past the end of the text stay empty.
void ParseHkButtons(const std::string& text, HkSlots& slots) {
    slots.fill({});
    int done = 0;
    int armed = 0;  // 0 waiting for "~id", 1 for the face colour, 2 for the text colour
    std::size_t at = 0;
    while (done < kHkSlotCount && at <= text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string token = text.substr(at, comma - at);
        at = comma + 1;
        if (token.empty() && comma == text.size())
            break;
        auto& slot = slots[static_cast<std::size_t>(done)];
        if (!token.empty() && token[0] == '~') {
            slot.nCmdId = static_cast<std::uint16_t>(ParseLong(token.substr(1)));
            armed = 1;
        } else if (armed == 1) {
            slot.crBack = static_cast<std::uint32_t>(ParseLong(token));
            armed = 2;
        } else if (armed == 2) {
            slot.crText = static_cast<std::uint32_t>(ParseLong(token));
            armed = 0;
            ++done;
        }
    }
}

std::string HkButtonsText(const HkSlots& slots) {
    std::string out;
    char buf[64];
    for (const auto& s : slots) {
        // The id is written as a signed short, so 40000 appears as -25536; the 16-bit cast in
        // ParseHkButtons turns it back into 40000.
        std::snprintf(buf, sizeof buf, "~%hd,%ld,%ld,", static_cast<short>(s.nCmdId), static_cast<long>(s.crBack),
                      static_cast<long>(s.crText));
        out += buf;
    }
    return out;
}

int ClampHkRows(int rows) {
    return rows < 1 ? 1 : rows > kHkMaxRows ? kHkMaxRows : rows;
}

int HkButtonCommandId(int slot) {
    return slot >= 0 && slot < kHkSlotCount ? kHkFirstButtonId + slot : 0;
}

int HkButtonSlot(int commandId) {
    const int slot = commandId - kHkFirstButtonId;
    return slot >= 0 && slot < kHkSlotCount ? slot : -1;
}

HkBarLayout LayoutHkButtons(const HkSlots& slots, int rows, int barWidth, int rowHeight) {
    HkBarLayout out;
    // Clamped before use, since rows divides the button count below and must not be 0.
    rows = ClampHkRows(rows);
    // Set before the early return, so a bar without buttons keeps its height. One pixel lies above
    // each row and below the last: two rows of 20 give height 43 and tops 1 and 22.
    out.height = (rowHeight + 1) * rows + 1;
    int n = 0;
    for (const auto& s : slots)
        n += s.nCmdId != 0 ? 1 : 0;
    if (n == 0)
        return out;
    const int k = std::max(1, n / rows);
    const int extra = n % rows;
    // The first rows take the surplus: 10 buttons in 3 rows go 4, 3, 3. The k < n test keeps a
    // lone button at capacity 1, so it gets the full width and not half.
    auto capacity = [&](int row) { return extra > 0 && k < n && row < extra ? k + 1 : k; };
    int row = 0, column = 0;
    for (int i = 0; i < kHkSlotCount; ++i) {
        if (slots[static_cast<std::size_t>(i)].nCmdId == 0)
            continue;
        if (column >= capacity(row)) {
            ++row;
            column = 0;
        }
        const int inRow = capacity(row);
        const int w = barWidth / inRow;
        const int remainder = barWidth % inRow;
        HkButtonPlace p;
        p.slot = i;
        p.left = column * w + 3;
        // The last column takes the pixels the division leaves: width 100 with 3 buttons gives
        // lefts 3, 36, 69 and widths 32, 32, 33.
        p.width = w - 1 + (column == inRow - 1 ? remainder : 0);
        p.top = (rowHeight + 1) * row + 1;
        p.height = rowHeight;
        out.buttons.push_back(p);
        ++column;
    }
    return out;
}

HkButtonRun RouteHkButton(unsigned commandId, const CHotKeyTable& table) {
    unsigned id = commandId % 65536u;
    if (const CHotKeyRow* row = table.FindByCommand(id)) {
        // Route 1 forces the sending path and 2 or 3 the first one; any other value follows the
        // table's mode. The offset is added before the range checks and taken off again in the
        // answer, so callers get the plain command id on both paths.
        const bool second = row->Route == 1 ? true : (row->Route == 2 || row->Route == 3) ? false : table.GetMode() == 1;
        if (second)
            id += hk::kSecondRangeOffset;
    }
    if (table.InCommandRange1(id))
        return {HkButtonRun::kFirst, static_cast<int>(id)};
    if (table.InCommandRange2(id))
        return {HkButtonRun::kSecond, static_cast<int>(id) - hk::kSecondRangeOffset};
    return {};
}

} // namespace tvl::level2
