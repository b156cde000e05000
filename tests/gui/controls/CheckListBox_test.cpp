// The check-list box: checking by click and by call, disabled entries, case-insensitive find.
#include "gui/controls/CheckListBox.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CheckListBox, ChecksDisabledEntriesAndFind) {
    CCheckListBox box;
    box.resize(200, 120);
    box.show();
    EXPECT_EQ(box.AddString("DAY"), 0);
    EXPECT_EQ(box.AddString("gtc"), 1);
    EXPECT_EQ(box.AddString("IOC"), 2);
    EXPECT_EQ(box.FindStringExact(-1, "GTC"), 1);
    EXPECT_EQ(box.FindStringExact(1, "GTC"), -1);  // the search starts after the given entry
    EXPECT_EQ(box.FindStringExact(-1, "GT"), -1);

    // A click on the check box toggles an enabled entry only.
    const QRect r = box.visualItemRect(box.item(0));
    const QPoint check(r.left() + 8, r.center().y());
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, check);
    EXPECT_TRUE(box.GetCheck(0));
    box.Enable(0, false);
    EXPECT_FALSE(box.IsEnabled(0));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, check);
    EXPECT_TRUE(box.GetCheck(0));  // kept, not toggled

    box.CheckAll(true);
    EXPECT_EQ(box.CountChecked(), 3);
    box.CheckAll(false);
    EXPECT_EQ(box.CountChecked(), 1);  // the disabled entry keeps its mark
    box.SetCheck(5, true);              // outside the list: nothing happens
    EXPECT_FALSE(box.GetCheck(5));
}

} // namespace
