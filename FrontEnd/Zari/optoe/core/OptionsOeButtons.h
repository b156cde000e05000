// Where the hotkey buttons of the options window stand: the set buttons spread over the bar's rows,
// the earlier rows taking one more when they do not divide evenly, each row filling the width.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeSettings.h"

#include <vector>

namespace tvl::optoe {

struct ButtonPlace {
    int Slot = 0;  // the entry of "HkButtons" (control id 1868 + slot)
    int Row = 0;
    int X = 0, Width = 0;
};

// The places of the set entries in a bar `width` wide with `rows` rows (0 counts as 1).
std::vector<ButtonPlace> ArrangeHotkeyButtons(const std::array<HkButton, 24>& buttons, int rows, int width);

} // namespace tvl::optoe
