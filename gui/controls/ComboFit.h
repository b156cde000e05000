// Combo boxes that show their entries whole: the skin's frame and arrow take more room than a box's
// own size hint allows for, which cut "DAY" to "DA" and "DEMO-CASH" to "MO-CASH".
#pragma once

class QComboBox;

namespace tvlgui {

// Makes the box's least width the larger of `least` and the width its widest entry needs.
void FitComboToEntries(QComboBox* box, int least);

// Makes the box at least as wide as its longest entry (and its minimum contents length) needs beside
// its frame and arrow; run again after the entries change.
void KeepLongestItemReadable(QComboBox* box);

// The width the box leaves for its text inside its frame and beside its arrow at its present size.
int ComboTextRoom(const QComboBox* box);

// Makes the box's drop-down list at least as wide as its widest entry and a vertical scroll bar;
// the list never narrows. A list not built yet is widened over these entries when it is built and
// first shown, without being built for it.
void WidenListToEntries(QComboBox* box);

} // namespace tvlgui
