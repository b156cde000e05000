// A trader types the start and end times into Spandler's entry panel, from its own start-up against
// Zari and TvlTestServer started as programs: each field holds the time typed, key by key, and the
// slices are counted from those times.
#include "addons/Spandler/ui/frmMain.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Spandler/support/SpandlerLiveOrders.h"
#include "tests/support/Screenshot.h"

#include <QDateTimeEdit>
#include <functional>
#include <utility>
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

// A time typed whole is the time typed however the trader came into the field: over the whole
// time selected, or with the caret before the hour, the first digit went nowhere and "2:16:00 AM"
// became "8:16:00 AM" over the default start.
TEST_F(SpandlerLiveOrders, ATimeTypedWholeIsTakenWhereverTheCaretStood)
{
    QLineEdit* edit = w->dtTime->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a click on the hour", [&] { QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2)); }},
        {"the caret sent home", [&] {
             w->dtTime->setFocus();
             QTest::keyClick(w->dtTime, Qt::Key_End);
             QTest::keyClick(w->dtTime, Qt::Key_Home);
         }},
        {"the whole time selected", [&] {
             w->dtTime->setFocus();
             QTest::keyClick(w->dtTime, Qt::Key_A, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, enter] : ways) {
        w->txtQty->setFocus();
        w->dtTime->setTime(QTime(8, 30));
        enter();
        QTest::qWait(50);
        QTest::keyClicks(w->dtTime, "2:16:00 AM");
        EXPECT_EQ(w->dtTime->time(), QTime(2, 16)) << way << ": " << w->dtTime->text().toStdString();
    }
}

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
    // An hour of one digit, typed over the default start "8:30:00 AM" and over a two-digit hour.
    TypeTime(w->dtTime, "2:16:00 AM");
    EXPECT_EQ(w->dtTime->time(), QTime(2, 16)) << w->dtTime->text().toStdString();
    TypeTime(w->dtEndTime, "2:16:00 PM");
    EXPECT_EQ(w->dtEndTime->time(), QTime(14, 16)) << w->dtEndTime->text().toStdString();
    EXPECT_EQ(answers.Count(), before) << "a box while typing: " << answers.LastText();
    tvltest::SaveScreenshot(w.get(), "spandler_typed_times");
}
