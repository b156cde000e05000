// A trader types the start and end times into Spandler's entry panel, from its own start-up against
// Zari and TvlTestServer started as programs: each field holds the time typed, key by key, and the
// slices are counted from those times.
#include "addons/Spandler/ui/frmMain.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Spandler/support/SpandlerLiveOrders.h"
#include "tests/support/Screenshot.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clicked on its hour and typed whole, as a trader types a time.
void TypeTime(QDateTimeEdit* field, const char* text)
{
    QLineEdit* edit = field->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    QTest::qWait(50);
    QTest::keyClicks(field, text);
}

} // namespace

TEST_F(SpandlerLiveOrders, TypedStartAndEndTimesAreTaken)
{
    TypeXyzBuy("100", "1.01");
    w->txtInter->selectAll();
    QTest::keyClicks(w->txtInter, "5");
    const std::size_t before = answers.Count();
    TypeTime(w->dtEndTime, "11:40:00 PM");
    TypeTime(w->dtTime, "10:25:00 PM");
    EXPECT_EQ(w->dtTime->time(), QTime(22, 25)) << w->dtTime->text().toStdString();
    EXPECT_EQ(w->dtEndTime->time(), QTime(23, 40)) << w->dtEndTime->text().toStdString();
    // 75 minutes in slices of 5.
    EXPECT_EQ(w->txtSlices->text(), "15");
    // The morning time the trader typed, over the evening one.
    TypeTime(w->dtTime, "10:25:00 AM");
    EXPECT_EQ(w->dtTime->time(), QTime(10, 25)) << w->dtTime->text().toStdString();
    EXPECT_EQ(w->txtSlices->text(), "159");
    EXPECT_EQ(answers.Count(), before) << "a box while typing: " << answers.LastText();
    tvltest::SaveScreenshot(w.get(), "spandler_typed_times");
}
