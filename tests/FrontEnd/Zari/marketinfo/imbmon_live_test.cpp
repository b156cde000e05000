// The imbalance monitor as a trader meets it: Zari's own start-up against the test server program
// on 127.0.0.1, the window opened from the Windows menu (33471) and brought forward when asked
// again, the cache's imbalances listed with the largest first and their buy colours, the symbol bar
// shown from its menu and a typed symbol narrowing the grid, and a double-click opening Level 1.
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/marketinfo/imbalance/ImbMonFrame.h"
#include "gui/controls/EditCombos.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>

namespace {

using tvl::marketinfo::CImbMonFrame;
using tvltest::PumpLive;

struct ImbMonLive : tvltest::LiveZariTest {
    ImbMonLive() { needsCache = true; }
};

int CountImbMon(CGlobal& global)
{
    int n = 0;
    for (CBaseFrame* f : global.m_FrameList)
        n += dynamic_cast<CImbMonFrame*>(f) != nullptr;
    return n;
}

} // namespace

TEST_F(ImbMonLive, ImbalancesListedNarrowedBySymbolAndDoubleClickOpensLevelOne)
{
    // Level 1 on a double-click, as a trader sets it in the template before opening the window.
    WritePrivateProfileString("ImbalanceMonitor-0", "DoubleClkAct", "3", global.Windows().Layouts().m_strSettingsFile.c_str());
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471)) << "no imbalance monitor command in the menus";
    CImbMonFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CImbMonFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->DoubleClickAction(), 3);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33471));
    QTest::qWait(100);
    EXPECT_EQ(CountImbMon(global), 1) << "a second monitor opened instead of the first coming forward";

    // The server's buy imbalances arrive every 2 s on the markets the station registered for.
    QTableView* grid = w->Grid();
    ASSERT_TRUE(PumpLive([&] { return grid->model()->rowCount() >= 2; }, 20000)) << "no imbalance listed";
    const auto& rows = w->Rows().Visible();
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(std::abs(rows[i - 1]->Imbalance()), std::abs(rows[i]->Imbalance()));
    EXPECT_EQ(grid->model()->index(0, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 128)) << "buy colour";
    EXPECT_FALSE(grid->model()->index(0, 1).data().toString().isEmpty());

    // The symbol bar from its menu; a typed symbol keeps that symbol's rows alone.
    EXPECT_FALSE(w->SymbolBox()->isVisible()) << "the symbol bar starts hidden";
    QAction* bar = nullptr;
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (a->property("cmdId").toUInt() == CImbMonFrame::ID_SYMBOL_BAR)
            bar = a;
    ASSERT_NE(bar, nullptr);
    bar->trigger();
    ASSERT_TRUE(w->SymbolBox()->isVisible());
    const std::string symbol = rows.front()->Symbol;
    tvltest::TypeSymbol(w->SymbolBox(), symbol.c_str());
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (const CMdxInfo* r : w->Rows().Visible())
        EXPECT_EQ(r->Symbol, symbol);
    EXPECT_EQ(w->GetTitle(), symbol);
    w->resize(600, 300);
    QTest::qWait(50);
    tvltest::SaveScreenshot(w, "imbmon_live");

    // The symbol cleared, a right-click on a market cell filters by that market.
    w->SymbolBox()->setFocus();
    w->SymbolBox()->lineEdit()->selectAll();
    QTest::keyClick(w->SymbolBox(), Qt::Key_Backspace);
    QTest::keyClick(w->SymbolBox(), Qt::Key_Return);
    ASSERT_GT(grid->model()->rowCount(), 1);
    const QString market = grid->model()->index(0, 2).data().toString();
    QTimer::singleShot(300, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    const QPoint marketCell = grid->visualRect(grid->model()->index(0, 2)).center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, marketCell, grid->viewport()->mapToGlobal(marketCell));
    QApplication::sendEvent(grid->viewport(), &rightClick);
    ASSERT_TRUE(PumpLive([&] { return w->Filter().Has(2); }, 3000)) << "no filter by the clicked cell";
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (const CMdxInfo* r : w->Rows().Visible())
        EXPECT_EQ(QString::fromStdString(r->Exchange()), market);
    EXPECT_TRUE(grid->model()->headerData(2, Qt::Horizontal).toString().endsWith("(*)"));
    tvltest::SaveScreenshot(w, "imbmon_live_filtered");

    // A double-click on the row opens Level 1 for its symbol.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }))
        << "no Level 1 window";
}
