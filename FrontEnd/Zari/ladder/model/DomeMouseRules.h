// The ladder's pointer rules on plain values: the shape that shows what a click on a cell will do,
// and the right-button window drag with its dead zone (the frame has no caption to drag).
#pragma once

namespace tvl::ladder {

enum class ClickCursor { Unchanged, Arrow, Buy, Sell, Cancel, UpDown, MoveOrder };
// The resource cursors of the custom shapes.
inline constexpr int kCursorCancel = 320, kCursorBuy = 321, kCursorSell = 322, kCursorMoveOrder = 323;
int CursorResourceId(ClickCursor c);

struct PointerState {
    int kind = -1;             // column kind under the pointer
    bool leftDown = false;     // the left button is held
    bool overPressCell = true; // the pointer is over the cell where the press began
    bool dragging = false;     // the grid drags (the press began on a cell)
    int pressKind = -1;        // column kind of the press cell
};
ClickCursor ClickCursorFor(const PointerState& p, int leftClick, bool mineCxl, bool priceRecenter);

// The right-button drag of the window: armed by a press, moves the frame while armed, and a
// release inside the dead zone (3 pixels around the press) opens the window menu.
class CDomeWindowDrag {
public:
    void Arm(int pressX, int pressY, int frameX, int frameY);
    void Disarm() { armed_ = false; }
    bool Armed() const { return armed_; }
    bool InDeadZone(int x, int y) const;
    // The frame's top-left for a pointer at (x, y).
    void FrameAt(int x, int y, int& frameX, int& frameY) const;

private:
    bool armed_ = false;
    int pressX_ = 0, pressY_ = 0, grabX_ = 0, grabY_ = 0;
};

} // namespace tvl::ladder
