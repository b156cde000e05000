// Pointer shapes by column and settings, and the window drag's dead zone and frame position.
#include "FrontEnd/Zari/ladder/model/DomeMouseRules.h"

#include <cstdlib>

#include "FrontEnd/Zari/ladder/model/DomeLayout.h"

namespace tvl::ladder {

// Turns pointer state and click settings into a cursor shape, and does the arithmetic for dragging
// the frame by the pointer. CursorResourceId gives 0 for Unchanged, Arrow and UpDown, which have
// no resource id here. CDomeWindowDrag needs Arm first: InDeadZone and FrameAt read the offsets it
// stores and do not check armed_ themselves.
int CursorResourceId(ClickCursor c) {
    switch (c) {
    case ClickCursor::Cancel: return kCursorCancel;
    case ClickCursor::Buy: return kCursorBuy;
    case ClickCursor::Sell: return kCursorSell;
    case ClickCursor::MoveOrder: return kCursorMoveOrder;
    default: return 0;
    }
}

ClickCursor ClickCursorFor(const PointerState& p, int leftClick, bool mineCxl, bool priceRecenter) {
    // A drag is judged before the plain held button, because dragging implies a press and the next
    // test would turn MoveOrder into Arrow.
    if (p.dragging && !p.overPressCell)
        return p.pressKind == kOwnOrders && p.kind == kOwnOrders ? ClickCursor::MoveOrder : ClickCursor::Arrow;
    if (p.leftDown && !p.overPressCell)
        return ClickCursor::Arrow;
    const bool bidSide = p.kind == kBidTotal || p.kind == kBidSize;
    const bool askSide = p.kind == kAskSize || p.kind == kAskTotal;
    if (bidSide || askSide) {
        if (leftClick != 0 && leftClick != 1)
            return ClickCursor::Unchanged;
        // The equality flips the side when leftClick is 1: on an ask column (1 == 0) == false is
        // true, so the click buys.
        const bool buy = (leftClick == 0) == bidSide;
        return buy ? ClickCursor::Buy : ClickCursor::Sell;
    }
    if (p.kind == kOwnOrders && mineCxl)
        return ClickCursor::Cancel;
    if (p.kind == kPrice && priceRecenter)
        return ClickCursor::UpDown;
    return ClickCursor::Arrow;
}

void CDomeWindowDrag::Arm(int pressX, int pressY, int frameX, int frameY) {
    armed_ = true;
    pressX_ = pressX;
    pressY_ = pressY;
    // Keeping the pointer's offset inside the frame stops it jumping: a press at x 110 on a frame
    // at 100 stores 10, and a pointer at 150 puts the frame at 140.
    grabX_ = pressX - frameX;
    grabY_ = pressY - frameY;
}

bool CDomeWindowDrag::InDeadZone(int x, int y) const {
    return std::abs(x - pressX_) <= 3 && std::abs(y - pressY_) <= 3;
}

void CDomeWindowDrag::FrameAt(int x, int y, int& frameX, int& frameY) const {
    frameX = x - grabX_;
    frameY = y - grabY_;
}

} // namespace tvl::ladder
