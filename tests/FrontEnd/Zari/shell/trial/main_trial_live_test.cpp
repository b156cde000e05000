// A new trader's first moves in the main window, its menus and dialogs, and the Level 1 and price
// ladder windows, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct MainTrialLive : tvltest::LiveZariTest {
    MainTrialLive() { needsCache = true; }

    template <class Frame>
    Frame* OpenFromMenu(unsigned command)
    {
        if (!ClickMenuCommand(frame, command))
            return nullptr;
        Frame* w = nullptr;
        PumpLive([&] { return (w = OpenFrameOf<Frame>(global)) != nullptr; }, 5000);
        if (w)
            (void)QTest::qWaitForWindowExposed(w);
        return w;
    }
};

// Each of the nine columns a new window shows lies inside the bar and reads its heading whole.
void ExpectQuoteColumnsShowWhole(CL1QuoteBar* bar, const char* when)
{
    const QHeaderView* h = bar->horizontalHeader();
    const QFontMetrics metrics(h->font());
    int shown = 0;
    for (int c = 0; c < kL1QuoteColumns; ++c) {
        if (bar->isColumnHidden(c))
            continue;
        ++shown;
        const std::string heading = bar->horizontalHeaderItem(c)->text().toStdString();
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), bar->viewport()->width())
            << when << ": \"" << heading << "\" runs past the bar's right edge";
        EXPECT_GE(h->sectionSize(c), metrics.horizontalAdvance(bar->horizontalHeaderItem(c)->text()))
            << when << ": \"" << heading << "\" is cut";
    }
    EXPECT_EQ(shown, 9) << when;
}

} // namespace

// A new Level 1 window shares its quote bar among its nine columns: "Low" read "Lo" and the
// volume lay beyond the window's edge, before and after a symbol was loaded.
TEST_F(MainTrialLive, ANewLevelOneWindowShowsItsNineQuoteColumnsWhole)
{
    auto* l1 = OpenFromMenu<CLevelOneFrame>(32775);
    ASSERT_NE(l1, nullptr) << "command 32775 opened no Level 1 window";
    auto* bar = FindCtrlAs<CL1QuoteBar>(l1, 1179);
    ASSERT_NE(bar, nullptr);
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(l1, "trial_l1_new_window");
    ExpectQuoteColumnsShowWhole(bar, "a new window");

    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }));
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(l1, "trial_l1_msft_loaded");
    ExpectQuoteColumnsShowWhole(bar, "MSFT loaded");
    EXPECT_FALSE(bar->item(0, 8)->text().isEmpty()) << "no volume shown";
}
