// Notionix's settings as a trader keeps them, from its own start-up against Zari and TvlTestServer
// started as programs: a customer account added in "Add Customer Account" gives the window its
// commission at OK and is listed again at the next start, each of the commission list's columns
// reading whole beside the others, without a scroll bar.
#include "addons/Notionix/ui/NotionixStart.h"
#include "addons/Notionix/ui/frmSettings.h"
#include "addons/shared/ui/frmAddName.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::notionix;
using tvltest::PumpUntil;

namespace {

// "&View" > "&Settings" clicked as a trader would; the dialog it opens.
frmSettings* OpenSettingsByMenu(frmMain& w) {
    QMenuBar* bar = w.menuBar();
    for (QAction* top : bar->actions()) {
        if (top->text() != "&View" || !top->menu())
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        if (!PumpUntil([&] { return top->menu()->isVisible(); }))
            return nullptr;
        for (QAction* item : top->menu()->actions())
            if (item->text() == "&Settings")
                QTest::mouseClick(top->menu(), Qt::LeftButton, {}, top->menu()->actionGeometry(item).center());
    }
    return PumpUntil([&] { return w.settings && w.settings->isVisible(); }) ? w.settings.data() : nullptr;
}

void ExpectCommListReadsWhole(frmSettings& s) {
    QTreeWidget& list = *s.lvComm;
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    int total = 0;
    for (int c = 0; c < list.columnCount(); ++c) {
        EXPECT_GE(list.columnWidth(c), list.header()->sectionSizeHint(c))
            << "cut title \"" << list.headerItem()->text(c).toStdString() << "\"";
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            EXPECT_GE(list.columnWidth(c), list.fontMetrics().horizontalAdvance(list.topLevelItem(i)->text(c)) + 2 * margin)
                << "cut cell \"" << list.topLevelItem(i)->text(c).toStdString() << "\"";
        total += list.columnWidth(c);
    }
    EXPECT_LE(total, list.viewport()->width()) << "the columns run past the list";
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

} // namespace

TEST(NotionixSettingsLive, AnAddedCustomerAccountPricesTheWindowAndComesBackReadable) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};
    live.dir.write("ntx.ini", "[ExecAcct]\nDefault=DEMO-MARGIN\n[Fees]\nSEC=41.80\n");
    live.dir.write("ntx_exec_accounts.txt", "DEMO-MARGIN\r\n");
    live.dir.write("ntx_accounts.txt", "");
    const std::vector<std::string> args{"/Side:B", "/Symbol:XYZ", "/Amount:2500.0000", "/Acct:ABC1"};

    auto w = StartNotionix(args);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    frmSettings* s = OpenSettingsByMenu(*w);
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s->cmdAdd, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return s->commAcct && s->commAcct->isVisible(); }));
    auto* add = qobject_cast<frmCommAcct*>(s->commAcct.data());
    ASSERT_NE(add, nullptr);
    QTest::keyClicks(add->txtAccount, "abc1");
    QTest::keyClicks(add->txtComm, "0.0125");
    QTest::keyClicks(add->txtMin, "2.50");
    QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(s->lvComm->topLevelItemCount(), 1);
    EXPECT_EQ(s->lvComm->topLevelItem(0)->text(0), "ABC1");
    ExpectCommListReadsWhole(*s);
    tvltest::SaveScreenshot(s, "notionix_settings_added");
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !w->settings || !w->settings->isVisible(); }));
    EXPECT_EQ(w->txtComm->text(), "0.0125");
    EXPECT_EQ(w->txtMinComm->text(), "2.50");
    EXPECT_EQ(live.dir.read("ntx_accounts.txt"), "ABC1,0.0125,2.50\r\n");
    w->mnuExit->trigger();
    ASSERT_TRUE(PumpUntil([&] { return !w->isVisible(); }));
    w.reset();

    // The next start: the schedule line prices the window and is listed readable.
    w = StartNotionix(args);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->txtComm->text(), "0.0125");
    s = OpenSettingsByMenu(*w);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lvComm->topLevelItemCount(), 1);
    ExpectCommListReadsWhole(*s);
    tvltest::SaveScreenshot(s, "notionix_settings_restarted");
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    w->mnuExit->trigger();
}

// Without a schedule line for the customer account the window shows the stored defaults as the
// numbers they are, as the progress table's commission does.
TEST(NotionixSettingsLive, DefaultCommissionShowsAsItsNumberWhenNoScheduleLineNamesTheAccount) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};
    live.dir.write("ntx.ini", "[ExecAcct]\nDefault=DEMO-MARGIN\n[Fees]\nSEC=41.80\nDefaultComm=0.0200\n"
                              "DefaultMinComm=1.50\n");
    live.dir.write("ntx_exec_accounts.txt", "DEMO-MARGIN\r\n");
    live.dir.write("ntx_accounts.txt", "OTHER,0.01,5\r\n");
    auto w = StartNotionix({"/Side:B", "/Symbol:XYZ", "/Amount:2500.0000", "/Acct:ABC1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->txtComm->text(), "0.02");
    EXPECT_EQ(w->txtMinComm->text(), "1.5");
    EXPECT_EQ(w->lvDetails->topLevelItem(0)->text(5), "0.02 / share");
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    w->mnuExit->trigger();
}

// "Add Execution Account" waits for an account: Add on an empty box keeps it open; an account
// typed in lower case is listed in upper case and written so at OK.
TEST(NotionixSettingsLive, AddExecutionAccountWaitsForAnAccountAndListsItInUpperCase) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};
    live.dir.write("ntx.ini", "[ExecAcct]\nDefault=DEMO-MARGIN\n[Fees]\nSEC=41.80\n");
    live.dir.write("ntx_exec_accounts.txt", "DEMO-MARGIN\r\n");
    live.dir.write("ntx_accounts.txt", "");
    auto w = StartNotionix({"/Side:B", "/Symbol:XYZ", "/Amount:2500.0000", "/Acct:ABC1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    frmSettings* s = OpenSettingsByMenu(*w);
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s->cmdAddExe, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return s->execAcct && s->execAcct->isVisible(); }));
    auto* add = qobject_cast<tvl::addons::frmAddName*>(s->execAcct.data());
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
    QTest::qWait(50);
    ASSERT_TRUE(s->execAcct && s->execAcct->isVisible()) << "Add on an empty box closed the dialog";
    EXPECT_EQ(s->lstExecAccts->count(), 1);
    QTest::keyClicks(add->txtName, "ex9 ");
    QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !s->execAcct || !s->execAcct->isVisible(); }));
    ASSERT_EQ(s->lstExecAccts->count(), 2);
    EXPECT_EQ(s->lstExecAccts->item(1)->text(), "EX9");
    QTest::mouseClick(s->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return !w->settings || !w->settings->isVisible(); }));
    EXPECT_EQ(live.dir.read("ntx_exec_accounts.txt"), "DEMO-MARGIN\r\nEX9\r\n");
    EXPECT_EQ(w->cboAcct->count(), 2);
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    w->mnuExit->trigger();
}
