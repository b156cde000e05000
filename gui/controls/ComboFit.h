// Combo boxes that show their entries whole: a box's least width grows to its widest entry in the
// face and style it is drawn in (the windows' own widths were made for a smaller font).
#pragma once

class QComboBox;

namespace tvlgui {

// Makes the box's least width the larger of `least` and the width its widest entry needs.
void FitComboToEntries(QComboBox* box, int least);

// Makes the box's drop-down list at least as wide as its widest entry and a vertical scroll bar;
// the list never narrows.
void WidenListToEntries(QComboBox* box);

} // namespace tvlgui
