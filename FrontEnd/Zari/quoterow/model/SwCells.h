// What a stock watch cell shows: its text, alignment and colours by the row's state and the
// window's highlight settings (the rule set the Level 1 quote bar reads for its one row too).
#pragma once
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <cstdint>
#include <string>

class CSwRow;

namespace tvl::quotelists {

enum class SwAlign { Left, Centre, Right };
SwAlign SwCellAlign(int column);

// Application settings the cells read ([General] "SizeHundreds", the money "Decimals" flag).
struct SwCellFormat {
    bool SizeHundreds = true;
    bool MoneyDecimals = true;
};
std::string SwCellText(const CSwRow& row, int column, const CSwSettings& s, const SwCellFormat& f = {});

struct SwColours {
    std::uint32_t Text = 0, Back = 0;
};
// The colours of a cell over the row's background (first colour on even rows, second on odd).
SwColours SwCellColours(const CSwRow& row, int column, std::uint32_t rowBack, const CSwSettings& s);
// Which indication and alert colours win for the whole row; false when none applies.
bool SwRowRuleColours(const CSwRow& row, const CSwSettings& s, SwColours& c);
// The row-mark colours of hilite type 2.
void SwRowMarkColours(const CSwRow& row, const CSwSettings& s, SwColours& c);
// A colour with its blue component inverted.
inline std::uint32_t SwInvertBlue(std::uint32_t c) { return c ^ 0x00FF0000u; }

// The ten tick-bar colours of column 14 (last) or column 15 (bid, ask) of the row.
// The frames of hilite style 1: a colour around one cell (column) or the whole row (-1).
struct SwFrame {
    int Column = -1;
    std::uint32_t Colour = 0;
};
int SwTickFrames(const CSwRow& row, const CSwSettings& s, SwFrame out[8]);

// The icons of column 12 in drawing order (image resource ids); their count. The top ten's set
// leaves out the opening-imbalance side and the substitute-price mark.
int SwAlertIcons(const CSwRow& row, int out[7], bool topTen = false);

} // namespace tvl::quotelists
