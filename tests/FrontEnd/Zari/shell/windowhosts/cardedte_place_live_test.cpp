// The carded trade entry window opened from Zari's menu against the test server on 127.0.0.1 at a
// place saved beyond the screen (a larger or a second screen that is gone): it opens on the screen,
// its keypads' keys showing their texts whole.
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeFrame.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {
struct CardedPlace : tvltest::LiveZariTest {
    CardedPlace()
    {
        WritePrivateProfileString("CardedTe-0", "WindowPos", "5000 4000 5482 4350", ".\\$TvlLast.ini");
    }
};
} // namespace

TEST_F(CardedPlace, APlaceBeyondTheScreenOpensOnTheScreen)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33141));
    auto* cte = tvltest::OpenFrameOf<CCardedTeFrame>(global);
    ASSERT_NE(cte, nullptr) << "the carded trade entry did not open";
    ASSERT_TRUE(tvltest::PumpLive([&] { return cte->isVisible(); }, 3000));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = cte->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << "the window is at " << placed.x() << "," << placed.y() << " size "
                                       << placed.width() << "x" << placed.height() << " on a screen at " << area.x()
                                       << "," << area.y() << " of " << area.width() << "x" << area.height();
    // The keypads' keys show their texts whole ("00", "000").
    for (auto* key : cte->findChildren<QPushButton*>())
        if (key->text() == "00" || key->text() == "000")
            EXPECT_GE(key->width(), key->fontMetrics().horizontalAdvance(key->text()) + 16)
                << "the key \"" << key->text().toStdString() << "\" is cut";
    tvltest::SaveScreenshot(cte, "cardedte_on_screen");
}
