// Status bar histogram, digital and analogue clocks, tabs with disabled entries, button colours and
// the drag list's moves.
#include "gui/controls/ClockCtrl.h"
#include "gui/controls/DigitalClock.h"
#include "gui/controls/ListControls.h"
#include "gui/controls/StatusBar.h"
#include "gui/controls/TabCtrl.h"
#include "gui/controls/TvlButton.h"
#include "platform/core/Clock.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <ctime>
#include <set>

// The tests call static helpers for pure arithmetic and drive live widgets for everything else,
// reading back indexes, rectangles or painted pixels. Both clock classes read their time through a
// FakeClock installed by a ScopedClock, so the expected hour follows from a fixed second. The tab
// tests steer the control through the overrides in TestTabs, whose members are changed between
// steps. Within a test each step starts from the state the one before left, the current tab above
// all, so moving a line can change what later expectations mean.
TEST(StatusBar, HistogramAndPanes)
{
    // 81 * 50 / 100 is 40.5, cut down to 40. A value above the maximum fills the whole 81 pixels,
    // and a maximum of 0 gives no bar instead of a division by zero.
    EXPECT_EQ(CTvlStatusBar::HistogramWidth(50, 100, 81), 40);
    EXPECT_EQ(CTvlStatusBar::HistogramWidth(300, 100, 81), 81);
    EXPECT_EQ(CTvlStatusBar::HistogramWidth(50, 0, 81), 0);
    const QColor red(255, 0, 0), blue(0, 0, 255);
    EXPECT_EQ(CTvlStatusBar::HistogramColor(0x0000FF, 0xFF0000, 0, 40), red); // step 0 is the start colour
    // The numbers hold red in the low byte, so 0x0000FF is red and 0xFF0000 blue. Half way, each
    // channel has moved by 255 * 20 / 40, cut to 127: red falls to 128 and blue rises to 127.
    EXPECT_EQ(CTvlStatusBar::HistogramColor(0x0000FF, 0xFF0000, 20, 40), QColor(128, 0, 127));

    CTvlStatusBar bar;
    bar.resize(300, 20);
    // Width -1 stretches over what the fixed panes leave. In a bar of 300 pixels pane 1 takes the
    // last 100, so x = 250 hits it, while x = 350 is past the bar and gives -1.
    bar.SetPanes({-1, 100});
    bar.SetPaneText(0, "Ready");
    bar.SetPaneText(25, "ignored");
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    EXPECT_EQ(bar.GetPaneAtPoint(QPoint(10, 10)), 0);
    EXPECT_EQ(bar.GetPaneAtPoint(QPoint(250, 10)), 1);
    EXPECT_EQ(bar.GetPaneAtPoint(QPoint(350, 10)), -1);
    // An index without a pane is dropped on writing and reads back as false.
    bar.SetBold(30, true);
    EXPECT_FALSE(bar.GetBold(30));
}

TEST(StatusBar, PaneIconIsDrawnBeforeTheText)
{
    CTvlStatusBar bar;
    bar.resize(200, 20);
    bar.SetPanes({-1, 60});
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon icon(red);
    bar.SetPaneIcon(1, icon);
    bar.SetPaneIcon(25, icon); // beyond the panes: ignored
    // QIcon has no equality operator; copies of one icon share a cache key, so the key shows that
    // it is the same icon.
    EXPECT_EQ(bar.GetPaneIcon(1).cacheKey(), icon.cacheKey());
    EXPECT_TRUE(bar.GetPaneIcon(0).isNull());
    EXPECT_TRUE(bar.GetPaneIcon(25).isNull());
    QPixmap pm(200, 20);
    QPainter p(&pm);
    const QRect pane = bar.GetItemRect(1);
    bar.DrawPane(1, pane, &p);
    // Ending the painter completes the drawing before the pixmap is read.
    p.end();
    // The icon is 16 pixels wide, so 8 pixels in from the pane's left edge falls inside it even
    // with a small margin.
    EXPECT_EQ(pm.toImage().pixelColor(pane.left() + 8, pane.center().y()), QColor(Qt::red));
}

TEST(DigitalClock, Formats)
{
    std::tm t{};
    // Every call overwrites and returns the same tm, so a result is good only until the next call.
    auto at = [&t](int h, int m, int s) {
        t.tm_hour = h;
        t.tm_min = m;
        t.tm_sec = s;
        return &t;
    };
    // In 12-hour text midnight stays hour 0 without padding, whereas 13 becomes 1 with a leading
    // space. In 24-hour text 9 is padded to 09.
    EXPECT_EQ(FormatClockText(at(0, 5, 9), false, true), "0:05:09 am");
    EXPECT_EQ(FormatClockText(at(12, 0, 0), false, false), "12:00 pm");
    EXPECT_EQ(FormatClockText(at(13, 7, 0), false, false), " 1:07 pm");
    EXPECT_EQ(FormatClockText(at(13, 7, 0), true, true), "13:07:00");
    EXPECT_EQ(FormatClockText(at(9, 3, 0), true, false), "09:03");
    // A null time gives -1 for each field instead of being read.
    EXPECT_EQ(FormatClockText(nullptr, true, true), "-1:-1:-1");
}

TEST(DigitalClock, ServerTimeAddsDeltaOnce)
{
    CTvlDigitalClock clock;
    const std::time_t base = 1700000000;
    tvl::FakeClock fake;
    fake.SetWall(base);
    tvl::ScopedClock use(fake);
    clock.Set24Hours(true);
    std::tm lt{};
    const std::time_t later = base + 30;
    // The expected text goes through localtime_r as well, so the test holds in any time zone.
    localtime_r(&later, &lt);
    const QString want = FormatClockText(&lt, true, true);
    clock.SetTimeDelta(30);
    clock.SetServerTime(true);
    EXPECT_TRUE(clock.Start());
    clock.RedrawTime();
    // The second redraw must start again from the clock's time: a delta added to the previous
    // result would show base + 60 instead of base + 30.
    clock.RedrawTime();
    EXPECT_EQ(clock.GetText(), want);
}

TEST(ClockCtrl, GeometryAndModes)
{
    CClockCtrl c;
    c.resize(200, 100);
    c.RecalcLayout();
    EXPECT_EQ(c.GetRadiusX(), 100);
    EXPECT_EQ(c.GetRadiusY(), 50);
    EXPECT_EQ(c.GetPointSize(), 2);
    c.resize(30, 30);
    c.RecalcLayout();
    EXPECT_EQ(c.GetPointSize(), 2);

    c.resize(200, 200);
    c.RecalcLayout();
    // Positions count 60 steps round the dial from the top, and the length is a share of the
    // radius. Position 0 therefore lies straight above the centre at (100, 100).
    const QPoint minuteTip = c.ComputePoint(0, 0.7);
    EXPECT_EQ(minuteTip.x(), 100);
    EXPECT_LT(minuteTip.y(), 100);
    const QPoint hourTip = c.ComputePoint(CClockCtrl::HourHandPosition(3, 0), 0.5);
    EXPECT_EQ(hourTip.y(), 100);
    EXPECT_GT(hourTip.x(), 100);
    // The hour hand moves five steps an hour and one more for each full 12 minutes: 10:11 gives 50
    // + 0, 10:12 gives 50 + 1.
    EXPECT_EQ(CClockCtrl::HourHandPosition(10, 11), 50);
    EXPECT_EQ(CClockCtrl::HourHandPosition(10, 12), 51);

    const std::time_t now = 1700000000;
    tvl::FakeClock fake;
    fake.SetWall(now);
    tvl::ScopedClock use(fake);
    c.SetServerTime(true);
    c.SetTimeDelta(3600);
    c.Tick();
    std::tm lt{};
    const std::time_t later = now + 3600;
    localtime_r(&later, &lt);
    EXPECT_EQ(c.GetHour(), lt.tm_hour % 12);
    // The delta of 3600 stays set but counts only in server-time mode, so the next tick falls back
    // to the plain clock time.
    c.SetServerTime(false);
    c.Tick();
    localtime_r(&now, &lt);
    EXPECT_EQ(c.GetHour(), lt.tm_hour % 12);

    c.SetRealTime(true);
    EXPECT_TRUE(c.GetRealTime());
    c.SetRealTime(false);
    EXPECT_FALSE(c.GetRealTime());

    c.show();
    QApplication::processEvents();
    // The count is taken once the first showing has settled. Setting the same colour must leave it
    // alone, while a real change must raise it before any further events are processed.
    const int before = c.GetRepaintCount();
    c.SetBackgroundColor(c.GetBackgroundColor());
    EXPECT_EQ(c.GetRepaintCount(), before);
    c.SetShowSeconds(false);
    EXPECT_GT(c.GetRepaintCount(), before);
}

namespace {
// Answers the control's two questions from public members, so a test can disable tabs or forbid
// leaving the current one at any moment.
class TestTabs : public CTvlTabCtrl {
public:
    std::set<int> Disabled;
    bool Leave = true;
    bool IsTabSelectable(int tab) const override { return !Disabled.count(tab); }
    bool CanLeaveTab(int) const override { return Leave; }
};

void AddTabs(TestTabs& t, int n)
{
    for (int i = 0; i < n; ++i)
        t.addTab(QString("Tab %1").arg(i));
}

// Hands the key straight to the translation method, so neither focus nor event delivery plays a
// part. The result tells whether the key was taken, not whether the tab changed.
bool CtrlKey(TestTabs& t, int key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mods);
    return t.TranslatePropSheetKey(&e);
}
} // namespace

TEST(TabCtrl, DisabledTabsAreSkipped)
{
    TestTabs t;
    AddTabs(t, 5);
    t.Disabled = {2};
    t.show();
    t.setCurrentIndex(1);
    QTest::keyClick(&t, Qt::Key_Right);
    EXPECT_EQ(t.currentIndex(), 3);
    t.setCurrentIndex(4);
    // Arrow keys stop at the last tab, whereas Ctrl+Tab below wraps from 4 to 0 and Ctrl+PageUp
    // wraps back.
    QTest::keyClick(&t, Qt::Key_Right);
    EXPECT_EQ(t.currentIndex(), 4);
    EXPECT_TRUE(CtrlKey(t, Qt::Key_Tab));
    EXPECT_EQ(t.currentIndex(), 0);
    EXPECT_TRUE(CtrlKey(t, Qt::Key_PageUp));
    EXPECT_EQ(t.currentIndex(), 4);
    t.Leave = false;
    // A refused move still counts as a handled key; only keys without a meaning here, such as
    // Ctrl+A, return false.
    EXPECT_TRUE(CtrlKey(t, Qt::Key_Tab));
    EXPECT_EQ(t.currentIndex(), 4);
    EXPECT_FALSE(CtrlKey(t, Qt::Key_A));
}

TEST(TabCtrl, AllDisabledSearchesEnd)
{
    TestTabs t;
    AddTabs(t, 4);
    t.Disabled = {0, 1, 2, 3};
    // With no tab to find, a search that goes round must give up with -1 instead of circling for
    // ever, also when it starts from -1.
    EXPECT_EQ(t.NextEnabledTab(-1, true), -1);
    EXPECT_EQ(t.PrevEnabledTab(3, true), -1);
    EXPECT_EQ(t.PrevEnabledTab(-1, true), -1);
    t.setCurrentIndex(3);
    EXPECT_TRUE(CtrlKey(t, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(t.currentIndex(), 3);
}

TEST(TabCtrl, InitSkipsDisabledFirstTabAndClicksAreVetoed)
{
    TestTabs t;
    AddTabs(t, 3);
    t.Disabled = {0};
    // QTabBar makes the first added tab current by itself, so Init has to move on from the
    // disabled tab 0 to tab 1.
    t.Init();
    EXPECT_EQ(t.currentIndex(), 1);
    t.show();
    QApplication::processEvents();
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(0).center());
    EXPECT_EQ(t.currentIndex(), 1);
    t.Leave = false;
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(2).center());
    EXPECT_EQ(t.currentIndex(), 1);
    t.Leave = true;
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(2).center());
    EXPECT_EQ(t.currentIndex(), 2);

    bool veto = true;
    // A listener vetoes the change by writing false through the pointer; SetActiveTab then reports
    // false and tab 2 stays current.
    QObject::connect(&t, &CTvlTabCtrl::tabChanging, [&veto](int, bool* allow) { *allow = !veto; });
    EXPECT_FALSE(t.SetActiveTab(1));
    EXPECT_EQ(t.currentIndex(), 2);
}

TEST(TabbedFrame, ViewsFillTheDisplayArea)
{
    CTabbedFrameWnd frame;
    frame.resize(400, 300);
    ASSERT_TRUE(frame.AddView([](QWidget* p) { return new QWidget(p); }));
    ASSERT_TRUE(frame.AddView([](QWidget* p) { return new QWidget(p); }));
    EXPECT_FALSE(frame.AddView([](QWidget*) { return nullptr; }));
    frame.GetTabCtrl()->addTab("A");
    frame.GetTabCtrl()->addTab("B");
    frame.show();
    QApplication::processEvents();
    // The view added last is the active one.
    EXPECT_EQ(frame.GetActiveIndex(), 1);
    const QRect area = frame.DisplayArea();
    EXPECT_EQ(frame.GetCurrentView()->geometry(), area);
    // The tabs sit below the views: the area ends 2 pixels above a strip as high as the tab
    // control's size hint.
    EXPECT_EQ(area.bottom() + 1, frame.centralWidget()->height() - frame.GetTabCtrl()->sizeHint().height() - 2);
    frame.SetActiveView(0);
    EXPECT_EQ(frame.GetActiveIndex(), 0);
    frame.SetActiveView(7);
    EXPECT_EQ(frame.GetActiveIndex(), 0);
}

TEST(TvlButton, LighterFace)
{
    EXPECT_EQ(CTvlButton::LighterFace(QColor(255, 255, 255)), QColor(255, 255, 255));
    EXPECT_EQ(CTvlButton::LighterFace(QColor(0, 0, 0)), QColor(64, 64, 64));
    // Adding 64 to each channel gives 314, 64, 64. The 59 above 255 is shared by the other two, 29
    // each, which makes 93.
    EXPECT_EQ(CTvlButton::LighterFace(QColor(250, 0, 0)), QColor(255, 93, 93));
    EXPECT_EQ(CTvlButton::ColorsAtMax(255, 254, 255), 2);
}

TEST(DragCheckListBox, MoveItemKeepsCheckAndData)
{
    CDragCheckListBox list;
    for (int i = 0; i < 4; ++i) {
        auto* it = new QListWidgetItem(QString("I%1").arg(i), &list);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(i == 2 ? Qt::Checked : Qt::Unchecked);
        it->setData(Qt::UserRole, i * 10);
    }
    EXPECT_FALSE(list.MoveItem(2, 3)); // just below itself
    EXPECT_FALSE(list.MoveItem(2, -1));
    // The row is moved with its check mark and user data, and the selection follows it to row 1.
    EXPECT_TRUE(list.MoveItem(2, 1));
    EXPECT_EQ(list.item(1)->text(), "I2");
    EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 20);
    EXPECT_EQ(list.currentRow(), 1);
}

TEST(TvlButton, HoverFollowsTheMouse)
{
    CTvlButton b("Send");
    b.resize(80, 24);
    b.show();
    QApplication::processEvents();
    QTest::mouseMove(&b, QPoint(10, 10));
    EXPECT_TRUE(b.IsHovered());
    QEvent leave(QEvent::Leave);
    // The leave event is sent by hand, so the result does not hang on where the real pointer is.
    QApplication::sendEvent(&b, &leave);
    EXPECT_FALSE(b.IsHovered());
}

TEST(FixedListCtrl, ColumnsResizeOnlyWhenNotFixed)
{
    CFixedListCtrl list;
    list.setHeaderLabels({"A", "B"});
    EXPECT_EQ(list.header()->sectionResizeMode(0), QHeaderView::Fixed);
    list.SetFixed(false);
    EXPECT_EQ(list.header()->sectionResizeMode(0), QHeaderView::Interactive);
}
