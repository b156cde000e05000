// Two Level 1 windows from Zari's own start-up, one whose quote bar the trader reached and one never
// reached, taken through the same column choices, width reset, hide and show and narrowing.
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteTable.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/level1/ui/Level1LiveSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using tvltest::ChooseColumns;
using tvltest::PumpLive;

struct UntouchedBarLive : tvltest::LiveZariTest {
    UntouchedBarLive() { needsCache = true; }

    CLevelOneFrame* OpenLevelOne(const char* symbol) { return tvltest::OpenNewLevelOne(frame, global, symbol); }
};

std::string Cells(CLevelOneFrame* w)
{
    std::string out;
    for (int c = 0; c < kL1ListColumns; ++c) {
        const QRect r = w->QuoteBar()->CellRect(c);  // the table's leaves out the grid line: the left edge only
        out += std::to_string(r.isEmpty() ? -1 : r.x()) + " ";
    }
    return out;
}

} // namespace

TEST_F(UntouchedBarLive, AnUntouchedBarFollowsTheWindowsColumnCommandsAsAReachedOne)
{
    CLevelOneFrame* touched = OpenLevelOne("IBM");
    ASSERT_NE(touched, nullptr);
    CLevelOneFrame* untouched = OpenLevelOne("IBM");
    ASSERT_NE(untouched, nullptr);
    touched->move(20, 40);
    untouched->move(20, 400);
    untouched->resize(touched->size());
    // The mouse comes over the first window's bar: it is built.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(touched->QuoteBar(), &enter);
    ASSERT_NE(touched->QuoteBar()->TableIfBuilt(), nullptr);
    QTest::qWait(300);
    EXPECT_EQ(tvltest::SavedColumns(untouched), tvltest::SavedColumns(touched)) << "at the start";
    EXPECT_EQ(Cells(untouched), Cells(touched)) << "at the start";

    struct Step {
        const char* what;
        std::function<void(CLevelOneFrame*)> run;
    };
    const std::vector<Step> steps{
        {"two columns hidden", [](CLevelOneFrame* w) { ChooseColumns(w, {1, 10}); }},
        {"one shown again", [](CLevelOneFrame* w) { ChooseColumns(w, {10}); }},
        {"widths reset", [](CLevelOneFrame* w) { ASSERT_TRUE(tvltest::ClickLevelOneCommand(w, 33102)); }},
        {"bar hidden", [](CLevelOneFrame* w) { ASSERT_TRUE(tvltest::ClickLevelOneCommand(w, 33101)); }},
        {"window narrowed", [](CLevelOneFrame* w) { w->resize(w->width() - 150, w->height()); }},
        {"bar shown", [](CLevelOneFrame* w) { ASSERT_TRUE(tvltest::ClickLevelOneCommand(w, 33101)); }},
        {"window widened", [](CLevelOneFrame* w) { w->resize(w->width() + 300, w->height()); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run(touched);
        step.run(untouched);
        QTest::qWait(300);
        EXPECT_EQ(untouched->QuoteBar()->isVisible(), touched->QuoteBar()->isVisible());
        EXPECT_EQ(tvltest::SavedColumns(untouched), tvltest::SavedColumns(touched));
        if (touched->QuoteBar()->isVisible())
            EXPECT_EQ(Cells(untouched), Cells(touched));
    }
    EXPECT_EQ(untouched->QuoteBar()->TableIfBuilt(), nullptr) << "the window's commands built the bar";
    tvltest::SaveScreenshot(touched, "untouched_bar_reached");
    tvltest::SaveScreenshot(untouched, "untouched_bar_untouched");
}

// The name of the part that has the focus: its control id, or its class and its parent's id.
std::string FocusName(CLevelOneFrame* w)
{
    QWidget* f = QApplication::focusWidget();
    if (f == nullptr)
        return "none";
    if (!w->isAncestorOf(f))
        return "outside";
    std::string name = f->metaObject()->className();
    for (QWidget* p = f; p != nullptr && p != w; p = p->parentWidget())
        if (const int id = p->property("ctrlId").toInt(); id != 0) {
            name += "@" + std::to_string(id);
            break;
        }
    if (auto* t = qobject_cast<CL1QuoteTable*>(f))
        name = "quote bar " + std::to_string(t->currentColumn());  // Tab goes from cell to cell there
    else if (qobject_cast<CL1QuoteBar*>(f) != nullptr)
        name = "quote bar";
    return name;
}

// The parts Tab (or Shift+Tab) goes through from the symbol box up to the quote bar and three of
// its cells (Tab goes from cell to cell in the bar's table, as it always did).
std::vector<std::string> TabRound(CLevelOneFrame* w, bool back)
{
    w->activateWindow();
    QWidget* symbol = w->FieldControl(L1Field::Symbol);
    symbol->setFocus(Qt::OtherFocusReason);
    PumpLive([&] { return symbol->isAncestorOf(QApplication::focusWidget()) || symbol->hasFocus(); }, 1000);
    std::vector<std::string> seen{FocusName(w)};
    int inBar = 0;
    for (int i = 0; i < 40 && inBar < 4; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (f == nullptr)
            break;
        QTest::keyClick(f, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QTest::qWait(20);
        seen.push_back(FocusName(w));
        inBar += seen.back().starts_with("quote bar");
    }
    return seen;
}

std::string Joined(const std::vector<std::string>& v)
{
    std::string out;
    for (const std::string& s : v)
        out += s + ", ";
    return out;
}

// Tab and Shift+Tab from the symbol box reach the quote bar through the same parts and at the same
// cell whether the bar was reached before or is reached by the keys.
TEST_F(UntouchedBarLive, TabAndShiftTabReachAnUntouchedBarAsAReachedOne)
{
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        CLevelOneFrame* touched = OpenLevelOne("IBM");
        ASSERT_NE(touched, nullptr);
        CLevelOneFrame* untouched = OpenLevelOne("IBM");
        ASSERT_NE(untouched, nullptr);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(touched->QuoteBar(), &enter);
        ASSERT_NE(touched->QuoteBar()->TableIfBuilt(), nullptr);
        const std::string reached = Joined(TabRound(touched, back));
        EXPECT_NE(reached.find("quote bar"), std::string::npos) << reached;
        EXPECT_EQ(Joined(TabRound(untouched, back)), reached);
        EXPECT_NE(untouched->QuoteBar()->TableIfBuilt(), nullptr);
        std::printf("%s: %s\n", back ? "Shift+Tab" : "Tab", reached.c_str());
        tvltest::SaveScreenshot(untouched, back ? "untouched_bar_backtabbed" : "untouched_bar_tabbed");
    }
}
