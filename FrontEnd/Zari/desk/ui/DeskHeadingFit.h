// A desk column shown no narrower than its heading: a width saved or defaulted below what the
// heading text needs is widened, so every shown heading reads whole.
#pragma once

class QTableWidget;

// The width to give the shown column of logical index id: at least its heading's own width.
int DeskFittedWidth(const QTableWidget& grid, int id, int width);
