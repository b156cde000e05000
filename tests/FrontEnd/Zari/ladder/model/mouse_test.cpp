// Ladder pointer rules: the shape over each column by the click settings and during a press or an
// order drag, and the window drag's dead zone and frame position.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "FrontEnd/Zari/ladder/model/DomeMouseRules.h"

using namespace tvl::ladder;

TEST(DomeMouseRules, ShapesByColumnAndPress) {
    using C = ClickCursor;
    struct Case { PointerState p; int leftClick; bool mineCxl, recentre; C shape; };
    const Case cases[] = {
        {{kBidSize}, 0, true, true, C::Buy},
        {{kBidTotal}, 1, true, true, C::Sell},
        {{kAskSize}, 0, true, true, C::Sell},
        {{kAskTotal}, 1, true, true, C::Buy},
        {{kAskTotal}, 2, true, true, C::Unchanged},
        {{kOwnOrders}, 0, true, true, C::Cancel},
        {{kOwnOrders}, 0, false, true, C::Arrow},
        {{kPrice}, 0, true, true, C::UpDown},
        {{kPrice}, 0, true, false, C::Arrow},
        {{kLastSize}, 0, true, true, C::Arrow},
        {{kBidSize, true, false}, 0, true, true, C::Arrow},                 // left button off the press cell
        {{kOwnOrders, true, false, true, kOwnOrders}, 0, true, true, C::MoveOrder},
        {{kPrice, true, false, true, kOwnOrders}, 0, true, true, C::Arrow},
        {{kOwnOrders, true, true, true, kOwnOrders}, 0, true, true, C::Cancel}, // back over the press cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClickCursorFor(c.p, c.leftClick, c.mineCxl, c.recentre), c.shape) << c.p.kind << " " << c.leftClick;
    EXPECT_EQ(CursorResourceId(C::Buy), 321);
    EXPECT_EQ(CursorResourceId(C::MoveOrder), 323);
    EXPECT_EQ(CursorResourceId(C::Arrow), 0);
}

TEST(DomeMouseRules, WindowDragKeepsTheGrabOffsetAndItsDeadZone) {
    CDomeWindowDrag d;
    EXPECT_FALSE(d.Armed());
    d.Arm(500, 300, 450, 200);
    EXPECT_TRUE(d.InDeadZone(503, 297));
    EXPECT_FALSE(d.InDeadZone(504, 300));
    int x = 0, y = 0;
    d.FrameAt(600, 350, x, y);
    EXPECT_EQ(x, 550);
    EXPECT_EQ(y, 250);
    d.Disarm();
    EXPECT_FALSE(d.Armed());
}
