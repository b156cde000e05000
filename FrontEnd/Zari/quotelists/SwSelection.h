// The selected rows of a quote list and its selection mark: clicks with Ctrl and Shift, the rubber
// band, and what a left drag does under the application's drag mode.
#pragma once
#include <vector>

namespace tvl::quotelists {

class CSwList;

// What a left drag that begins on a row does.
enum class SwDrag { MoveRow, RubberBand, DragOut, Nothing };
// Alt moves the row; Ctrl or drag mode 0 takes the symbols out; mode 1 draws a rubber band.
SwDrag SwDragKind(bool alt, bool ctrl, int clickDrag);

// The selection is kept on the rows themselves (their Selected and Focused flags), so a re-sort,
// a move or a removal carries it with the rows as the trader sees them.
class CSwSelection {
public:
    explicit CSwSelection(CSwList& list) : m_List(list) {}
    std::vector<int> Rows() const;
    int Mark() const;
    bool Contains(int row) const;
    int Count() const;
    // The selected row: the one row when exactly one is selected, else -1.
    int Single() const;

    void Clear();
    // A plain click (or a key): that row alone, the mark on it; -1 clears.
    void SelectOnly(int row);
    // Ctrl toggles the row, Shift selects from the mark to it (the mark stays as the anchor).
    void Click(int row, bool ctrl, bool shift);
    void SelectAll();
    // The rubber band between two heights in list coordinates (row r spans r*h to (r+1)*h): every
    // row whose top or bottom lies strictly between them, and the row under the pointer.
    void Band(int startY, int currentY, int rowHeight, int rowUnderPointer);

private:
    void SetMark(int row);
    CSwList& m_List;
};

} // namespace tvl::quotelists
