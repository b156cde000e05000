// Clicks on the indicator column of Zari's stock watch against the test server: the news slot
// opens the symbol's news and clears its mark, a click past the slots marks the indications seen.
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "gui/payload/DragAndDropInfo.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvl::quotelists::CStockWatchFrame;
using tvltest::PumpLive;

struct SwIndicatorLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    bool Opened(int kind)
    {
        for (CBaseFrame* f : global.m_FrameList)
            if (f && f->GetWindowKind() == kind)
                return true;
        return false;
    }
};

} // namespace

TEST_F(SwIndicatorLive, TheNewsSlotOpensTheNewsAndAClickPastTheSlotsMarksIndicationsSeen)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
    auto* sw = tvltest::OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(700, 200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"MSFT"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_TRUE(PumpLive([&] { return sw->List().Row(0)->Quote != nullptr; }, 15000)) << "MSFT was not quoted";
    auto* v = sw->View();
    QHeaderView* h = v->Header();
    h->showSection(12);
    h->resizeSection(12, 60);
    h->moveSection(h->visualIndex(12), 1);
    PumpLive([] { return false; }, 100);
    const int x = v->ColumnX(12);
    ASSERT_GE(x, 0) << "the indicator column is hidden";
    const int y = v->RowRect(0).center().y();

    CSwRow* r = sw->List().Row(0);
    r->News = true;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(x + 3, y));
    EXPECT_TRUE(PumpLive([&] { return Opened(120); }, 5000)) << "the news slot opened no news window";
    EXPECT_FALSE(r->News) << "the news mark stays after its click";

    // Past the (now empty) slots: the indications shown are marked seen.
    r->EventKind = 2;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(x + 40, y));
    EXPECT_EQ(r->EventKind, 7u);
}
