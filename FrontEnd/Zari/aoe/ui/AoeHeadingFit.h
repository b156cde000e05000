// A shown column of the advanced order entry's lists is never narrower than its heading: a width
// saved or defaulted below what the heading text needs is widened, so every heading reads whole.
#pragma once

class QTableWidget;

// The width to give the shown grid column g: at least its heading's own width with room for the
// sort mark; a width of 0 or less (hidden) stays.
int AoeFittedWidth(const QTableWidget& grid, int g, int width);
