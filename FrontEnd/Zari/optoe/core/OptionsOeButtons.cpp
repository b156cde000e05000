// Hotkey button rows: k buttons over R rows hold k / R each, the first k mod R rows one more; a row
// of m buttons gives each width / m, the last also the remainder.
#include "FrontEnd/Zari/optoe/core/OptionsOeButtons.h"

#include <algorithm>

namespace tvl::optoe {

std::vector<ButtonPlace> ArrangeHotkeyButtons(const std::array<HkButton, 24>& buttons, int rows, int width)
{
    std::vector<int> slots;
    for (int i = 0; i < 24; ++i)
        if (buttons[static_cast<std::size_t>(i)].Cmd != 0)
            slots.push_back(i);
    std::vector<ButtonPlace> out;
    const int k = static_cast<int>(slots.size());
    if (k == 0)
        return out;
    const int r = std::max(1, rows);
    const int per = std::max(1, k / r), rest = k % r;
    int next = 0;
    for (int row = 0; next < k; ++row) {
        const int m = std::min(k - next, rest > 0 && k > per && row < rest ? per + 1 : per);
        const int w = width / m, extra = width % m;
        for (int col = 0; col < m; ++col, ++next)
            out.push_back({slots[static_cast<std::size_t>(next)], row, col * w, w + (col == m - 1 ? extra : 0)});
    }
    return out;
}

} // namespace tvl::optoe
