// A Level 2 window maximised in Zari's own session against the test server program on 127.0.0.1:
// its order bar keeps its controls side by side at the left as in the normal window, the room the
// screen gives going to the bar's right end, not between the fields.
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tvl::level2::CLevelTwoFrame;

// The order bar's first row, left to right: each shown control's left and right edge in the bar.
std::vector<std::pair<int, int>> FirstRow(QWidget* bar)
{
    std::vector<std::pair<int, int>> out;
    for (QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->y() < 20 && w->height() > 8)
            out.emplace_back(w->x(), w->x() + w->width());
    std::sort(out.begin(), out.end());
    return out;
}

struct LevelTwoMaximisedLive : tvltest::LiveZariTest {};

} // namespace

TEST_F(LevelTwoMaximisedLive, TheOrderBarStaysTogetherInAMaximisedWindow)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    tvltest::PumpLive([] { return false; }, 300);
    const int normalWidth = l2->width();
    const auto normal = FirstRow(l2->EntryBar());
    ASSERT_GE(normal.size(), 6u);
    l2->showMaximized();
    ASSERT_TRUE(tvltest::PumpLive([&] { return l2->isMaximized(); }, 3000));
    ASSERT_TRUE(tvltest::PumpLive([&] { return l2->width() > normalWidth + 100; }, 3000))
        << normalWidth << " wide normal, " << l2->width() << " maximised";
    tvltest::PumpLive([] { return false; }, 300);
    const auto wide = FirstRow(l2->EntryBar());
    ASSERT_EQ(wide.size(), normal.size());
    for (std::size_t i = 1; i < wide.size(); ++i)
        EXPECT_LE(wide[i].first - wide[i - 1].second, 8) << "a gap before control " << i << " of the order bar";
    EXPECT_EQ(wide.back().second, normal.back().second) << "the bar spread over the screen";
    tvltest::SaveScreenshot(l2, "level2_maximised_order_bar");
}
