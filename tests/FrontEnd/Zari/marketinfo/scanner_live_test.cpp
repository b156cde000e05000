// The scanner as a trader meets it: Zari's own start-up against the test server program on
// 127.0.0.1, the window opened from the Windows menu (33475), the snapshot and the live hits of
// the server's quote walk listed newest first in their condition colours, 52-week hits among them,
// copy, the settings dialog hiding a condition, and a double-click opening Level 1.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerFrame.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerSettingsDlg.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>

namespace {

using tvl::marketinfo::CScannerFrame;
using tvltest::PumpLive;

struct ScannerLive : tvltest::LiveZariTest {
    ScannerLive() { needsCache = true; }
};

int ScanBound(CScannerFrame* w)
{
    int n = 0;
    for (const auto* r : w->Hits().Slots())
        n += r != nullptr;
    return n;
}

bool ScanHas(CScannerFrame* w, int condition)
{
    for (const auto* r : w->Hits().Slots())
        if (r && r->Condition == condition)
            return true;
    return false;
}

} // namespace

TEST_F(ScannerLive, HitsArriveLiveInTheirColoursAndADoubleClickOpensLevelOne)
{
    WritePrivateProfileString("Scanner-0", "DoubleClkAct", "3", ".\\$TvlDef.ini");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33475)) << "no scanner command in the menus";
    CScannerFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = tvltest::OpenFrameOf<CScannerFrame>(global)) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->DoubleClickAction(), 3) << "the template's action";
    EXPECT_GT(global.RegTable().CountWindows("-SCANNER-", MsgTypes::ScannerMsg), 0) << "no scanner registration";

    // The walk makes new highs and lows; they come in on the 250 ms tick, newest first.
    ASSERT_TRUE(PumpLive([&] { return ScanBound(w) >= 6 && (ScanHas(w, 1) || ScanHas(w, 3)); }, 30000))
        << "no hits, or no 52-week hit, arrived";
    QTableView* grid = w->Grid();
    const QModelIndex top = grid->model()->index(0, 1);
    EXPECT_FALSE(top.data().toString().isEmpty());
    const auto* first = w->Hits().Slots()[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString().count(':'), 2) << "time shown as hh:mm:ss";
    EXPECT_EQ(grid->model()->index(0, 3).data().toString().toStdString(), first->ConditionText);
    const QColor back = grid->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>();
    const QColor expect = first->Condition == 2 ? QColor(160, 220, 175) : first->Condition == 4 ? QColor(243, 180, 180)
                        : first->Condition == 1 ? QColor(89, 193, 116) : QColor(233, 112, 112);
    EXPECT_EQ(back, expect) << "condition " << first->Condition;
    w->resize(305, 420);
    QTest::qWait(300);
    tvltest::SaveScreenshot(w, "scanner_live");

    // Copy takes the shown lines, four cells each.
    w->RunCommand(CScannerFrame::ID_COPY);
    const QStringList lines = QApplication::clipboard()->text().split("\r\n");
    EXPECT_GE(lines.size(), 6);
    EXPECT_EQ(lines.value(0).split('\t').size(), 4);

    // The settings dialog: "High" and "Low" off leave only the 52-week lines.
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* d = qobject_cast<tvl::marketinfo::CScannerSettingsDlg*>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        d->Check(2327)->setChecked(false);
        d->Check(2328)->setChecked(false);
        d->accept();
    };
    QTimer::singleShot(0, poll);
    w->RunCommand(CScannerFrame::ID_SETTINGS);
    ASSERT_TRUE(driven);
    for (const auto* r : w->Hits().Slots())
        if (r)
            EXPECT_TRUE(r->Condition == 1 || r->Condition == 3) << r->ConditionText;
    ASSERT_GT(ScanBound(w), 0);
    tvltest::SaveScreenshot(w, "scanner_live_52week");

    // A double-click on a line opens Level 1 for its symbol.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }))
        << "no Level 1 window" << (answers.Boxes().empty() ? std::string() : answers.Boxes().back().text);

    // Closed by hand, the scanner leaves its settings as the template.
    w->close();
    QTest::qWait(100);
    EXPECT_EQ(GetPrivateProfileInt("Scanner-0", "High", 1, ".\\$TvlDef.ini"), 0);
    EXPECT_EQ(GetPrivateProfileString("Scanner-0", "SymbolList", "<none>", ".\\$TvlDef.ini"), "<none>");
}
