// A new trader's first moves in the main window, its menus and dialogs, and the Level 1 and price
// ladder windows, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "FrontEnd/Zari/dialogs/ProfileDlg.h"
#include "FrontEnd/Zari/dialogs/SpreadDlgs.h"
#include "FrontEnd/Zari/dialogs/TickSizeDlg.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

struct MainTrialLive : tvltest::LiveZariTest {
    MainTrialLive() { needsCache = true; }

    template <class Frame>
    Frame* OpenFromMenu(unsigned command)
    {
        return tvltest::OpenFromMenu<Frame>(frame, global, command);
    }
};

// Each of the nine columns a new window shows lies inside the bar and reads its heading whole.
void ExpectQuoteColumnsShowWhole(CL1QuoteBar* quoteBar, const char* when)
{
    CL1QuoteTable* bar = quoteBar->Table();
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
    EXPECT_FALSE(bar->Table()->item(0, 8)->text().isEmpty()) << "no volume shown";
}

// Every profile entry of the main window's menus opens a profile the trader may look at and leave
// with Cancel: "Trader Profile..." opened the form that must be filled in after log-in, whose
// Cancel and close did nothing, so the trader was held in it until pressing OK.
TEST_F(MainTrialLive, EveryProfileEntryOfTheMenusCanBeCancelled)
{
    std::vector<unsigned> entries;
    for (QAction* top : frame->menuBar()->actions())
        if (QMenu* menu = top->menu()) {
            emit menu->aboutToShow();
            for (QAction* a : menu->actions())
                if (a->text().contains("Profile"))
                    entries.push_back(a->property("ctrlId").toUInt());
        }
    ASSERT_FALSE(entries.empty()) << "no profile entry in the menus";
    for (unsigned command : entries) {
        bool seen = false, cancelled = false;
        std::function<void()> poll = [&] {
            auto* dlg = qobject_cast<tvl::dialogs::CProfileDlg*>(QApplication::activeModalWidget());
            if (!dlg) {
                QTimer::singleShot(20, poll);
                return;
            }
            seen = true;
            tvltest::SaveScreenshot(dlg, "trial_profile_" + std::to_string(command));
            if (auto* cancel = FindCtrlAs<QPushButton>(dlg, IDCANCEL); cancel && cancel->isEnabled())
                QTest::mouseClick(cancel, Qt::LeftButton);
            cancelled = !dlg->isVisible();
            if (!cancelled)
                dlg->done(QDialog::Rejected); // let the test go on
        };
        QTimer::singleShot(0, poll);
        ASSERT_TRUE(ClickMenuCommand(frame, command));
        ASSERT_TRUE(PumpLive([&] { return seen && !QApplication::activeModalWidget(); }, 5000)) << command;
        EXPECT_TRUE(cancelled) << "Cancel did not close the profile of command " << command;
    }
}

// The tick size list shows its three columns side by side within the list: the tick sizes ran
// under the scroll bar ("10" read "1") behind a horizontal scroll bar.
TEST_F(MainTrialLive, TheTickSizeListShowsItsColumnsWhole)
{
    tvltest::RunModalCommand<tvl::dialogs::CTickSizeDlg>(frame, 33473, [](tvl::dialogs::CTickSizeDlg& dlg) {
        auto* list = FindCtrlAs<QTreeWidget>(&dlg, 2305);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->topLevelItemCount(), 5) << "no tick bands listed";
        PumpLive([] { return false; }, 200);
        tvltest::SaveScreenshot(&dlg, "trial_tick_sizes");
        int total = 0;
        for (int c = 0; c < list->columnCount(); ++c)
            total += list->columnWidth(c);
        EXPECT_LE(total, list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << "the columns run past the list";
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Tick Sizes");
    });
}

// The lists the Settings menu opens are titled by their menu entries (their titles were empty).
TEST_F(MainTrialLive, TheSettingsListsAreTitledByTheirMenuEntries)
{
    tvltest::RunModalCommand<tvl::dialogs::CSpreadListDlg>(frame, 32922, [](tvl::dialogs::CSpreadListDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Spread Definitions");
    });
    tvltest::RunModalCommand<tvl::dialogs::CBrokerCodeListDlg>(frame, 33361, [](tvl::dialogs::CBrokerCodeListDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Broker Codes");
    });
}
