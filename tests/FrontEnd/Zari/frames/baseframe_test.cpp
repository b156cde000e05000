// The window base on the offscreen platform: identity, caption, icons, commands, snapping, the
// new-mail pane and a screenshot of a decorated frame.
#include "FrameFixture.h"

#include "FrontEnd/Zari/frames/FrameIcons.h"
#include "FrontEnd/Zari/frames/SnapRules.h"
#include "FrontEnd/Zari/frames/SubscriptionDelivery.h"
#include "gui/controls/StatusBar.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QPainter>
#include <set>

using namespace tvltest;
using tvl::frames::SnapRect;

namespace {
// Exercises the window base class through test windows on a recording host, checking both visible
// state, such as titles, icons and geometry, and the entries left in the log. Tests change the
// host's fields or run a frame command, then look at the window, the frame list or the result of
// Take. Because Take empties the log, calling it also separates the setup's entries from those
// under test. Host fields are plain data, so a changed value shows in a window only after
// something makes it refresh.
struct BaseFrameTest : FrameFixture {};

struct PaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Paint events are only counted; returning false lets them go on to the watched widget.
        if (e->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};
} // namespace

TEST_F(BaseFrameTest, IdentityIsUniqueNonZeroAndTheSubscriberKindIsWindow)
{
    // A set drops duplicates, so the main window and five others give six entries only if no two
    // identities are equal.
    std::set<std::uint32_t> ids{main->GetIdentity()};
    for (int i = 0; i < 5; ++i)
        ids.insert(Open("w" + std::to_string(i), 101).GetIdentity());
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(CBaseFrame::FromIdentity(main->GetIdentity()), main);
    std::uint32_t gone = 0;
    {
        // The inner scope destroys the window, while its identity is kept to show that a lookup
        // then returns null instead of a stale pointer.
        TestFrame closed(log, "closed", 101);
        gone = closed.GetIdentity();
    }
    EXPECT_EQ(CBaseFrame::FromIdentity(gone), nullptr);
    EXPECT_EQ(main->m_nRegKind, CRegBase::RegKindWindow);
    EXPECT_EQ(main->m_nMailPane, -1);
    EXPECT_TRUE(main->m_bSaveTemplate);
    EXPECT_EQ(main->m_nRqDlgX, -1);
}

TEST_F(BaseFrameTest, ADestroyedWindowLeavesEveryList)
{
    // This window is held here and not opened through the fixture, because it must be destroyed in
    // the middle of the test. It is put on the host's lists by hand and made the follow-all
    // window, so its destruction has three places to clear.
    auto w = std::make_unique<TestFrame>(log, "w", 101);
    host.m_Open.push_back(w.get());
    host.m_Fast.push_back(w.get());
    w->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    w.reset();
    EXPECT_TRUE(host.m_Open.empty());
    EXPECT_TRUE(host.m_Fast.empty());
    EXPECT_EQ(frames.m_pFollowAllWnd, nullptr);
}

TEST_F(BaseFrameTest, CaptionFollowsLinkGroupTraderAndModes)
{
    TestFrame& w = Open("w", 101);
    w.SetCaption("IBM - Level 1");
    EXPECT_EQ(w.windowTitle(), "IBM - Level 1");
    w.SetLinkGroup(3);
    EXPECT_EQ(w.GetTitle(), "IBM - Level 1 - (3)");
    w.SetLinkGroup(12);
    EXPECT_EQ(w.GetTitle(), "IBM - Level 1 - (12)");
    host.m_strTrader = "jsmith";
    host.m_bTest = true;
    frames.UpdateAllCaptions();
    const std::string test = LoadResString(2636);
    ASSERT_FALSE(test.empty());
    EXPECT_EQ(w.GetTitle(), test + "jsmith - IBM - Level 1 - (12)");
    // The second update must leave the title unchanged: decoration that was simply added to the
    // current title would repeat the prefix and the trader name.
    frames.UpdateAllCaptions();
    EXPECT_EQ(w.GetTitle(), test + "jsmith - IBM - Level 1 - (12)");
    host.m_bTest = false;
    // Changing the link group rebuilds the whole caption, so the cleared test mode is picked up
    // here without UpdateAllCaptions.
    w.SetLinkGroup(0);
    EXPECT_EQ(w.GetTitle(), "jsmith - IBM - Level 1");
}

TEST_F(BaseFrameTest, IconsFollowTheKindAndTheFocusFlag)
{
    std::vector<int> loaded;
    // The loader records each requested id and paints an icon whose red value is the id modulo
    // 256, 163 for id 419, so no icon files are needed. The previous loader is kept to be put
    // back.
    auto before = tvl::frames::SetIconLoader([&](int id) {
        loaded.push_back(id);
        QPixmap pm(16, 16);
        pm.fill(QColor::fromRgb(id % 256, 0, 0));
        return QIcon(pm);
    });
    TestFrame& w = Open("w", 102);
    TestFrame& other = Open("other", 101);
    void* chart = Satellite(118);
    (void)chart;
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), 419), loaded.end());
    EXPECT_EQ(w.windowIcon().cacheKey(), w.SmallIcon().cacheKey());
    // Another window takes the focus flag first, and its log entries are dropped, so the next
    // command has to move the flag from one window to the other.
    other.OnFrameCommand(CBaseFrame::ID_FOCUS_WINDOW);
    Take();
    ASSERT_TRUE(w.OnFrameCommand(CBaseFrame::ID_FOCUS_WINDOW));
    EXPECT_TRUE(w.m_bFocusWnd);
    EXPECT_EQ(w.windowIcon().cacheKey(), w.FocusIcon().cacheKey());
    EXPECT_FALSE(other.m_bFocusWnd);
    EXPECT_EQ(other.windowIcon().cacheKey(), other.SmallIcon().cacheKey());
    // Moving the flag must send the satellite exactly one message, not one for the window losing
    // it and another for the window gaining it.
    EXPECT_EQ(Take(), Log{"s118:46"});
    TestFrame& none = Open("none", 103); // a kind without an icon of its own
    EXPECT_TRUE(none.SmallIcon().isNull());
    // The test's loader captures the local vector by reference, so it must not stay installed once
    // the test returns.
    tvl::frames::SetIconLoader(before);
}

TEST_F(BaseFrameTest, TogglesTickTheirCommandsAndFollowAllMovesBetweenWindows)
{
    TestFrame& a = Open("a", 101);
    TestFrame& b = Open("b", 105);
    const unsigned toggles[] = {CBaseFrame::ID_TOPMOST, CBaseFrame::ID_FOLLOW_ALL, CBaseFrame::ID_SNAP_PARENT,
                                CBaseFrame::ID_FOCUS_WINDOW, CBaseFrame::ID_TAB_STOP};
    for (unsigned id : toggles) {
        EXPECT_FALSE(a.IsCommandChecked(id)) << id;
        a.OnFrameCommand(id);
        EXPECT_TRUE(a.IsCommandChecked(id)) << id;
    }
    EXPECT_TRUE(a.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(frames.m_pFollowAllWnd, &a);
    // Only one window can be followed at a time: turning it on for b has to clear a's flag as well
    // as move the list's pointer. Repeating the command on b leaves no followed window.
    b.OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    EXPECT_EQ(frames.m_pFollowAllWnd, &b);
    EXPECT_FALSE(a.m_bFollowAll);
    b.OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    EXPECT_EQ(frames.m_pFollowAllWnd, nullptr);

    // Unlike the toggles above, the title bar starts out ticked, so the first command clears it.
    EXPECT_TRUE(a.IsCommandChecked(CBaseFrame::ID_TITLE_BAR));
    a.OnFrameCommand(CBaseFrame::ID_TITLE_BAR);
    EXPECT_FALSE(a.IsCommandChecked(CBaseFrame::ID_TITLE_BAR));

    EXPECT_FALSE(a.IsCommandEnabled(CBaseFrame::ID_LEAVE_GROUP));
    a.SetLinkGroup(4);
    EXPECT_TRUE(a.IsCommandEnabled(CBaseFrame::ID_LEAVE_GROUP));
    a.OnFrameCommand(CBaseFrame::ID_LEAVE_GROUP);
    EXPECT_EQ(a.GetLinkGroup(), 0);
    EXPECT_TRUE(a.IsCommandEnabled(CBaseFrame::ID_START_LINKING));
    EXPECT_FALSE(a.IsCommandEnabled(CBaseFrame::ID_CANCEL_LINKING));
}

TEST_F(BaseFrameTest, SnapParentTakesTheLowestFreeGroup)
{
    TestFrame& a = Open("a", 101);
    TestFrame& b = Open("b", 101);
    TestFrame& c = Open("c", 101);
    // Groups 1 and 3 are taken by open windows, so b gets 2 even though the main window also has
    // 2. The command then releases it to 0, and once a gives up group 1, the next use gives b
    // group 1.
    a.m_nSnapGroup = 1;
    c.m_nSnapGroup = 3;
    main->m_nSnapGroup = 2; // the main window's group is not consulted
    b.OnFrameCommand(CBaseFrame::ID_SNAP_PARENT);
    EXPECT_EQ(b.m_nSnapGroup, 2);
    b.OnFrameCommand(CBaseFrame::ID_SNAP_PARENT);
    EXPECT_EQ(b.m_nSnapGroup, 0);
    a.m_nSnapGroup = 0;
    b.OnFrameCommand(CBaseFrame::ID_SNAP_PARENT);
    EXPECT_EQ(b.m_nSnapGroup, 1);
}

TEST_F(BaseFrameTest, EndOfAMoveDocksWithinSixteenPixelsAndTheGroupFollowsItsParent)
{
    TestFrame& parent = Open("parent", 102);
    TestFrame& child = Open("child", 101);
    parent.setGeometry(500, 300, 300, 300);
    child.setGeometry(100, 320, 200, 150);
    parent.show();
    child.show();
    // The parent needs a snap group of its own before the child can join it.
    parent.OnFrameCommand(CBaseFrame::ID_SNAP_PARENT);
    const QRect pf = parent.frameGeometry();
    const int width = child.frameGeometry().width();

    // With the parent's edge at 500 and a child 200 wide, the child starts at 283 and ends at 483,
    // a distance of 17, one too many to dock. It must stay where it was put.
    child.move(pf.left() - 17 - width, 320);
    child.OnMoveLoopEnded();
    EXPECT_EQ(child.m_nSnapGroup, 0);
    EXPECT_EQ(child.frameGeometry().left(), pf.left() - 17 - width);

    child.move(pf.left() - 16 - width, 340);
    // Processing events delivers the move, which marks the move loop as pending. The end of the
    // loop is then called directly so that the test need not wait for the pause.
    QCoreApplication::processEvents();
    EXPECT_TRUE(child.IsMoveLoopPending()); // the trader's move waits for its pause
    child.OnMoveLoopEnded();
    EXPECT_EQ(child.m_nSnapGroup, parent.m_nSnapGroup);
    EXPECT_EQ(child.m_nSnapSide, tvl::frames::SnapLeft);
    // In the same example the docked child starts at 299, so its left edge plus its width is 499,
    // one less than the parent's 500. Its top is also aligned with the parent's, although it was
    // dropped at 340.
    EXPECT_EQ(child.frameGeometry().left() + width, pf.left() - 1); // a 1-pixel gap
    EXPECT_EQ(child.frameGeometry().top(), pf.top());

    parent.move(pf.left() + 40, pf.top() + 25);
    QCoreApplication::processEvents(); // the parent's move event moves its group
    EXPECT_EQ(child.frameGeometry().left() + width, parent.frameGeometry().left() - 1);
    EXPECT_EQ(child.frameGeometry().top(), parent.frameGeometry().top());
    EXPECT_FALSE(child.IsMoveLoopPending()); // docking moves are not the trader's
}

TEST_F(BaseFrameTest, MailPaneRepaintsOnlyWhenTheBlinkPhaseChangesItsIcon)
{
    TestFrame& w = Open("w", 104);
    auto* bar = new CTvlStatusBar(&w);
    w.setStatusBar(bar);
    w.AttachStatusBar(bar);
    bar->SetPanes({-1, 40});
    w.m_nMailPane = 1;
    w.show();
    // The paints caused by showing the window must be over before the counter is installed, or
    // they would be counted as repaints of the mail pane.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar->installEventFilter(&counter);
    frames.m_bBlinkPhase = true;
    w.UpdateMailPane();
    EXPECT_EQ(bar->GetPaneText(1), "M");
    EXPECT_EQ(bar->GetBkgrndColor(1), 0xC67200u);
    // The count is a baseline, not a fixed number, since one update may cause more than one paint.
    // No events are processed between the update and this line, so the repaint has to happen
    // within the call.
    const int afterFirst = counter.Paints;
    EXPECT_GE(afterFirst, 1);
    w.UpdateMailPane();
    EXPECT_EQ(counter.Paints, afterFirst);
    // Stopping the blink must itself restore the empty pane and its background; no UpdateMailPane
    // call follows here.
    frames.StopBlink();
    EXPECT_EQ(bar->GetPaneText(1), "");
    EXPECT_EQ(bar->GetBkgrndColor(1), 0x2D2D2Du);
    EXPECT_GT(counter.Paints, afterFirst);
}

TEST_F(BaseFrameTest, ActivationFromOutsideRestoresAllWhenBringToFrontIsOn)
{
    TestFrame& w = Open("w", 101);
    Satellite(118);
    // With the option off, activation sends nothing to the satellite.
    w.OnActivate(1, nullptr);
    EXPECT_TRUE(Take().empty());
    host.m_bBringToFront = true;
    w.OnActivate(1, main);
    EXPECT_TRUE(Take().empty()); // activated from another of our windows
    // The other window is the same as in the call before; only the first argument differs, and
    // this time the satellite is sent code 12.
    w.OnActivate(2, main);
    EXPECT_EQ(Take(), Log{"s118:12"});
}

TEST_F(BaseFrameTest, ScreenshotOfADecoratedFrame)
{
    host.m_strTrader = "jsmith";
    TestFrame& w = Open("w", 101);
    w.resize(420, 160);
    w.setCentralWidget(new QLabel(QStringLiteral("IBM  142.17 x 142.19"), &w));
    auto* bar = new CTvlStatusBar(&w);
    w.setStatusBar(bar);
    w.AttachStatusBar(bar);
    bar->SetPanes({-1, 90, 40});
    bar->SetPaneText(0, QStringLiteral("Ready"));
    bar->SetPaneText(1, QStringLiteral("NASDAQ"));
    bar->SetPaneIcon(1, w.SmallIcon());
    w.m_nMailPane = 2;
    w.SetCaption("IBM - Level 1");
    w.SetLinkGroup(7);
    w.OnFrameCommand(CBaseFrame::ID_FOCUS_WINDOW);
    frames.m_bBlinkPhase = true;
    w.UpdateMailPane();
    w.show();
    EXPECT_EQ(w.windowTitle(), "jsmith - IBM - Level 1 - (7)");
    // The offscreen platform draws no title bar: the picture puts the icon and caption above the grab.
    const QPixmap client = w.grab();
    // The extra 24 rows hold the imitated title bar: a 16-pixel icon with 4 pixels above and
    // below. The text starts at 26, which leaves 6 pixels after the icon, and ends 4 pixels before
    // the right edge.
    QPixmap shot(client.width(), client.height() + 24);
    shot.fill(QColor(0x2D, 0x2D, 0x2D));
    {
        // The inner scope ends the painter before the pixmap is handed to the label.
        QPainter p(&shot);
        w.windowIcon().paint(&p, QRect(4, 4, 16, 16));
        p.setPen(QColor(0xE6, 0xE6, 0xE6));
        p.drawText(QRect(26, 0, shot.width() - 30, 24), Qt::AlignVCenter, w.windowTitle());
        p.drawPixmap(0, 24, client);
    }
    QLabel picture;
    picture.setPixmap(shot);
    picture.resize(shot.size());
    EXPECT_FALSE(SaveScreenshot(&picture, "decorated_frame").empty());
}

TEST_F(BaseFrameTest, SubscribedDataReachesWindowSubscribersOnly)
{
    struct Watcher : TestFrame {
        using TestFrame::TestFrame;
        void OnSubscribedData(CBaseMsg*, void* item) override { Note(item ? "Data" : "Empty"); }
    } w(log, "w", 101);
    // Only the address of this value matters: a non-null item is logged as "Data", a null one as
    // "Empty".
    int record = 0;
    EXPECT_TRUE(tvl::frames::DeliverSubscribedData(&w, nullptr, &record));
    CRegBase automation;
    automation.m_nRegKind = CRegBase::RegKindAutomation;
    // The automation subscriber is refused with a false result, and the log must still hold only
    // the window's single entry.
    EXPECT_FALSE(tvl::frames::DeliverSubscribedData(&automation, nullptr, &record));
    EXPECT_EQ(Take(), Log{"w:Data"});
}

TEST_F(BaseFrameTest, RequestedSizeGivesTheCorrectionsOnceShown)
{
    TestFrame& w = Open("w", 101);
    // The minimum size is larger than the requested size, so the request can't be met and a
    // correction must result. For a shown frame of exactly 300 by 200, the corrections are 120 -
    // 300 = -180 and 90 - 200 = -110.
    w.setMinimumSize(300, 200);
    w.RequestSize(120, 90);
    w.show();
    EXPECT_TRUE(w.m_bRequestedSize);
    EXPECT_EQ(w.m_nWidthCorrection, 120 - w.frameGeometry().width());
    EXPECT_EQ(w.m_nHeightCorrection, 90 - w.frameGeometry().height());
    EXPECT_LT(w.m_nWidthCorrection, 0);
}
