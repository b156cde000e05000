// A layout saved at exit and opened again at the next start, ten times over, from Zari's own start-up
// against the test server program: each window comes back where it stood, as large, on its own
// symbol and with the side it had armed, and the saved layout stays the same file.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/maintenance/clock/ui/ClockFrame.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tvl::clock::CClockFrame;
using tvl::level2::CLevelTwoFrame;
using tvl::mail::CMailMsgFrame;
using tvl::monitor::CSingleMonitorFrame;
using tvl::positions::CPositionSummaryFrame;
using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

constexpr const char* kLayout = ".\\Layouts\\Day.lyt";
constexpr unsigned kExitCommand = 57665;

// One window as the trader sees it: its kind, its place, its symbol and the side it has armed.
struct Shown {
    int kind = 0;
    std::string place, symbol, side;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.kind << " [" << s.place << "] " << s.symbol << " " << s.side;
}

std::vector<Shown> OpenWindows(CGlobal& global)
{
    std::vector<Shown> out;
    for (CBaseFrame* f : global.m_FrameList) {
        Shown s;
        s.kind = f->GetWindowKind();
        s.place = tvl::frames::FormatWindowPos(f->WindowPlaceNow());
        s.symbol = f->LinkSymbol();
        if (auto* l1 = dynamic_cast<CLevelOneFrame*>(f))
            s.side = l1->Form().Text(L1Field::Side);
        else if (auto* l2 = dynamic_cast<CLevelTwoFrame*>(f))
            s.side = std::to_string(l2->EntryBar()->Highlighted());
        out.push_back(s);
    }
    // The frame list's order is not the trader's concern; each window is.
    std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) {
        return std::tie(a.kind, a.place, a.symbol, a.side) < std::tie(b.kind, b.place, b.symbol, b.side);
    });
    return out;
}

// Each Level 1 and Level 2 window's symbol and armed side (and a Level 2's position), sorted.
std::vector<std::string> ArmedWindows(CGlobal& global)
{
    std::vector<std::string> shown;
    for (CBaseFrame* f : global.m_FrameList) {
        if (auto* l1 = dynamic_cast<CLevelOneFrame*>(f))
            shown.push_back("L1 " + f->LinkSymbol() + " " + l1->Form().Text(L1Field::Side));
        else if (auto* l2 = dynamic_cast<CLevelTwoFrame*>(f))
            shown.push_back("L2 " + f->LinkSymbol() + " " + std::to_string(l2->EntryBar()->Highlighted()) + " pos " +
                            std::to_string(l2->Position()));
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

// What the layout file keeps of each window (its kind's sections in any order) and the list of windows.
std::vector<std::string> SavedWindows()
{
    std::vector<std::string> out;
    for (const char* section : {"OrderEntry-1", "OrderEntry-2", "LevelTwo-1", "PositionSummary-1", "SingleMonitor-1"}) {
        std::string keys = std::string(section).substr(0, std::string(section).find('-'));
        for (const char* key : {"WindowPos", "Symbol", "LinkGroup"})
            keys += std::string(" ") + key + "=" + GetPrivateProfileString(section, key, "", kLayout);
        out.push_back(keys);
    }
    std::sort(out.begin(), out.end());
    std::istringstream apps(GetPrivateProfileString("Zari", "OpenApps", "", kLayout));
    std::vector<std::string> kinds{std::istream_iterator<std::string>(apps), std::istream_iterator<std::string>()};
    std::sort(kinds.begin(), kinds.end());
    for (const std::string& k : kinds)
        out.push_back("OpenApps " + k);
    return out;
}

// Where each window stood the moment it was first shown: a window the window system has up is
// framed by it, and moved only then it stands off its place by the frame.
struct FirstShownPlaces : QObject {
    std::map<int, QPoint> places;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* f = dynamic_cast<CBaseFrame*>(o); f && f->isWindow())
                places.emplace(f->GetWindowKind(), f->pos());
        return false;
    }
};

// File, Exit with the exit confirmed: the windows save into the layout and the program ends.
void ExitByTheMenu(CBaseApp& app, CMainFrame* frame)
{
    tvltest::ExitAnswerer exits{IDYES};
    ASSERT_TRUE(ClickMenuCommand(frame, kExitCommand));
    ASSERT_TRUE(PumpLive([&] { return !frame->isVisible(); })) << "Zari did not close";
    app.ExitInstance(0);
}

struct LayoutRestartLive : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    void SetUp() override
    {
        // The starting layout, saved again at every exit.
        dir.write("Layouts/Day.lyt", "[Zari]\nOpenApps=\n[General]\nSaveExitLayout=1\nExitConfirm=0\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", kLayout, ".\\$TvlValues.ini"));
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    }
};

// A trader whose one account is a margin account: it may sell short, as a cash account may not
// (and it holds IBM from the day before, so the flat symbol is another).
struct LayoutRestartShortLive : LayoutRestartLive {
    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Accounts=DEMO-MARGIN:M:1000000\n")
                                           .string()};
        LayoutRestartLive::SetUp();
    }
};

} // namespace

TEST_F(LayoutRestartLive, ALayoutSavedAndRestoredTenTimesIsTheSameLayout)
{
    std::vector<Shown> first;
    std::vector<std::string> firstSaved;
    for (int start = 0; start <= 10; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        CGlobal global;
        CBaseApp app(global, true);
        CMainFrame* frame = nullptr;
        tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
        ASSERT_FALSE(HasFatalFailure());
        if (start == 0) {
            // Two Level 1 windows, a Level 2, the positions and a monitor, each put in a place of its own.
            for (const char* symbol : {"MSFT", "IBM"}) {
                const int before = global.CountOpenWindows(CLevelOneFrame::kWindowKind);
                ASSERT_TRUE(ClickMenuCommand(frame, 32775));
                ASSERT_TRUE(PumpLive([&] { return global.CountOpenWindows(CLevelOneFrame::kWindowKind) > before; }));
                CLevelOneFrame* l1 = nullptr;
                for (CBaseFrame* f : global.m_FrameList)
                    if (auto* w = dynamic_cast<CLevelOneFrame*>(f))
                        l1 = w; // the newest
                tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
            }
            ASSERT_TRUE(ClickMenuCommand(frame, 32797));
            ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CLevelTwoFrame>(global) != nullptr; }));
            auto* l2 = tvltest::OpenFrameOf<CLevelTwoFrame>(global);
            tvltest::TypeSymbol(l2->LevelOneBar()->SymbolBox(), "MSFT");
            ASSERT_TRUE(ClickMenuCommand(frame, 32784));
            ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CPositionSummaryFrame>(global) != nullptr; }));
            ASSERT_TRUE(ClickMenuCommand(frame, 32779));
            ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CSingleMonitorFrame>(global) != nullptr; }));
            int n = 0;
            for (CBaseFrame* f : global.m_FrameList) {
                f->move(40 + 130 * n, 60 + 70 * n);
                f->resize(f->width() + 10 * n, f->height() + 15 * n);
                ++n;
            }
        } else {
            ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() >= first.size(); }))
                << "the layout's windows did not come back";
        }
        // The quotes and positions that arm the sides have come: at the first start they are given
        // time to, and every later start waits until its windows stand as the first start's did.
        if (start == 0)
            QTest::qWait(1500);
        else
            EXPECT_TRUE(PumpLive([&] { return OpenWindows(global) == first; }, 10000))
                << "the windows did not come back as the first start left them";
        const std::vector<Shown> shown = OpenWindows(global);
        if (start == 0) {
            first = shown;
            ASSERT_EQ(first.size(), 5u);
        } else {
            EXPECT_EQ(shown, first);
        }
        if (start == 10)
            for (CBaseFrame* f : global.m_FrameList)
                tvltest::SaveScreenshot(f, "layout_restart_" + std::to_string(f->GetWindowKind()));

        ASSERT_NO_FATAL_FAILURE(ExitByTheMenu(app, frame));
        const std::vector<std::string> saved = SavedWindows();
        if (start == 0)
            firstSaved = saved;
        else
            EXPECT_EQ(saved, firstSaved);
        if (HasFailure())
            break; // the next starts only repeat it
    }
}

// Level 1 and Level 2 windows on a symbol the account is short and on one it does not hold, saved
// and restored ten times: each comes back as it was, armed by its position as a trader's window
// on the symbol is (short sale to add to the short position, buy on the flat one).
TEST_F(LayoutRestartShortLive, WindowsArmedOnAHeldSymbolComeBackArmedAsTheyWere)
{
    std::vector<std::string> first;
    for (int start = 0; start <= 10; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        CGlobal global;
        CBaseApp app(global, true);
        CMainFrame* frame = nullptr;
        tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
        ASSERT_FALSE(HasFatalFailure());
        if (start == 0) {
            // Bought 100 MSFT, sold them, then sold 200 short: the account is short 200.
            CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
            ASSERT_NE(l1, nullptr);
            answers.SetDefault(IDYES);
            const double ask = l1->Row().Quote->AskPrice, bid = l1->Row().Quote->BidPrice;
            const auto held = [&] { return global.ClientCache()->GetPositionQty("MSFT", "DEMO-MARGIN", 'E', false); };
            tvltest::SendFromLevelOne(l1, 1, "100", ask + 1);
            ASSERT_TRUE(PumpLive([&] { return held() == 100; })) << "the buy of 100 did not fill";
            tvltest::SendFromLevelOne(l1, 2, "100", bid - 1);
            ASSERT_TRUE(PumpLive([&] { return held() == 0; })) << "the sale of 100 did not fill";
            tvltest::SendFromLevelOne(l1, 3, "200", bid - 1);
            ASSERT_TRUE(PumpLive([&] { return held() == -200; })) << "the position did not come to -200";
            answers.SetDefault(IDOK);
            l1->close();
            ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.empty(); }));
            for (const char* symbol : {"MSFT", "INTC"}) {
                const int before = global.CountOpenWindows(CLevelOneFrame::kWindowKind);
                ASSERT_TRUE(ClickMenuCommand(frame, 32775));
                ASSERT_TRUE(PumpLive([&] { return global.CountOpenWindows(CLevelOneFrame::kWindowKind) > before; }));
                CLevelOneFrame* w = nullptr;
                for (CBaseFrame* f : global.m_FrameList)
                    if (auto* x = dynamic_cast<CLevelOneFrame*>(f))
                        w = x;
                tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), symbol);
            }
            for (const char* symbol : {"MSFT", "INTC"}) {
                const std::size_t before = global.m_FrameList.size();
                ASSERT_TRUE(ClickMenuCommand(frame, 32797));
                ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() > before; }));
                auto* l2 = dynamic_cast<CLevelTwoFrame*>(global.m_FrameList.back());
                ASSERT_NE(l2, nullptr);
                tvltest::TypeSymbol(l2->LevelOneBar()->SymbolBox(), symbol);
            }
            int n = 0;
            for (CBaseFrame* f : global.m_FrameList)
                f->move(40 + 130 * n, 60 + 70 * n), ++n;
        } else {
            ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() >= 4; })) << "the layout's windows did not come back";
        }
        // The quotes that reset the entry forms have come: at the first start they are given time
        // to, and every later start waits until its windows are armed as the first start's were.
        const std::vector<std::string> armed = {"L1 INTC BUY", "L1 MSFT SSHRT", "L2 INTC 1219 pos 0",
                                                "L2 MSFT 1331 pos -200"};
        if (start == 0)
            QTest::qWait(2500);
        else
            EXPECT_TRUE(PumpLive([&] { return ArmedWindows(global) == armed; }, 10000))
                << "the windows did not come back armed as they were";
        const std::vector<std::string> shown = ArmedWindows(global);
        EXPECT_EQ(shown, armed);
        if (start == 0)
            first = shown;
        else
            EXPECT_EQ(shown, first);
        ASSERT_NO_FATAL_FAILURE(ExitByTheMenu(app, frame));
        if (HasFailure())
            break;
    }
}

// A Level 1 window switched to its extended form and the alerts window, each moved to a place of
// its own, saved at exit and restored at the next two starts: the Level 1 window comes back in the
// extended form it was saved in, at its size, and the alerts window stands where it was left.
TEST_F(LayoutRestartLive, AnExtendedLevelOneAndTheAlertsComeBackWhereAndAsTheyWere)
{
    std::vector<Shown> first;
    QSize extendedSize;
    for (int start = 0; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        CGlobal global;
        CBaseApp app(global, true);
        FirstShownPlaces shownAt;
        qApp->installEventFilter(&shownAt);
        CMainFrame* frame = nullptr;
        tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
        ASSERT_FALSE(HasFatalFailure());
        if (start == 0) {
            ASSERT_TRUE(ClickMenuCommand(frame, 32775));
            ASSERT_TRUE(PumpLive([&] { return tvltest::OpenFrameOf<CLevelOneFrame>(global) != nullptr; }));
            auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
            tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
            auto* wider = FindCtrlAs<QPushButton>(l1, 32789);
            ASSERT_NE(wider, nullptr) << "no extended-form button";
            QTest::mouseClick(wider, Qt::LeftButton);
            ASSERT_TRUE(PumpLive([&] { return l1->IsExtended(); }));
            ASSERT_TRUE(ClickMenuCommand(frame, 32842));
            ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() == 2; })) << "no alerts window";
            int n = 0;
            for (CBaseFrame* f : global.m_FrameList) {
                f->move(220 + 310 * n, 240 + 90 * n);
                ++n;
            }
            PumpLive([] { return false; }, 300);
            extendedSize = l1->size();
            first = OpenWindows(global);
        } else {
            EXPECT_TRUE(PumpLive([&] { return OpenWindows(global) == first; }, 10000))
                << "the windows did not come back where they were left";
            EXPECT_EQ(OpenWindows(global), first);
            auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
            ASSERT_NE(l1, nullptr);
            EXPECT_TRUE(l1->IsExtended()) << "the Level 1 window came back in its plain form";
            // Each window was at its place before it was first shown, not moved there afterwards.
            for (const Shown& w : first) {
                ASSERT_TRUE(shownAt.places.count(w.kind)) << w.kind << " was never shown";
                const QPoint at = shownAt.places[w.kind];
                EXPECT_EQ(w.place.substr(0, w.place.find(' ', w.place.find(' ') + 1)),
                          std::to_string(at.x()) + " " + std::to_string(at.y()))
                    << "window " << w.kind << " was shown before it was placed";
            }
            EXPECT_EQ(l1->size(), extendedSize);
            // The form fills its window: no empty band under it.
            EXPECT_LE(l1->height() - l1->centralWidget()->geometry().bottom(), l1->statusBar()->height() + 8);
            if (start == 2)
                for (CBaseFrame* f : global.m_FrameList)
                    tvltest::SaveScreenshot(f, "layout_restart_extended_" + std::to_string(f->GetWindowKind()));
        }
        qApp->removeEventFilter(&shownAt);
        ASSERT_NO_FATAL_FAILURE(ExitByTheMenu(app, frame));
        if (HasFailure())
            break;
    }
}

// The clock and the messenger moved, then the clock maximised and the messenger minimised, and Zari
// left: each saves its normal place as it leaves the normal state (the exit's save writes the place
// only of a window in that state), so the next start opens each where the trader had moved it.
TEST_F(LayoutRestartLive, AMovedClockAndMessengerComeBackWhereTheyWereThroughAMaximiseAndAMinimise)
{
    std::string clockPlace, mailPlace;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        CGlobal global;
        CBaseApp app(global, true);
        CMainFrame* frame = nullptr;
        tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
        ASSERT_FALSE(HasFatalFailure());
        CClockFrame* clock = nullptr;
        CMailMsgFrame* mail = nullptr;
        if (start == 0) {
            ASSERT_TRUE(ClickMenuCommand(frame, 32812)) << "no clock command in the menus";
            ASSERT_TRUE(PumpLive([&] { return (clock = tvltest::OpenFrameOf<CClockFrame>(global)) != nullptr; }));
            ASSERT_TRUE(ClickMenuCommand(frame, 32782)) << "no mail command in the menus";
            ASSERT_TRUE(PumpLive([&] { return (mail = tvltest::OpenFrameOf<CMailMsgFrame>(global)) != nullptr; }));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(clock));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(mail));
            clock->move(clock->pos() + QPoint(93, 71));
            mail->move(mail->pos() + QPoint(151, 47));
            mail->resize(mail->width() + 40, mail->height() + 30);
            PumpLive([] { return false; }, 300);
            clockPlace = tvl::frames::FormatWindowPos(clock->WindowPlaceNow());
            mailPlace = tvl::frames::FormatWindowPos(mail->WindowPlaceNow());
            clock->showMaximized();
            mail->showMinimized();
            ASSERT_TRUE(PumpLive([&] { return clock->isMaximized() && mail->isMinimized(); }, 3000));
        } else {
            ASSERT_TRUE(PumpLive([&] {
                clock = tvltest::OpenFrameOf<CClockFrame>(global);
                mail = tvltest::OpenFrameOf<CMailMsgFrame>(global);
                return clock && mail;
            })) << "the clock and the messenger did not come back";
            EXPECT_EQ(tvl::frames::FormatWindowPos(clock->WindowPlaceNow()), clockPlace) << "the clock's place";
            EXPECT_EQ(tvl::frames::FormatWindowPos(mail->WindowPlaceNow()), mailPlace) << "the messenger's place";
            clock->showNormal();
            mail->showNormal();
            PumpLive([] { return false; }, 300);
            tvltest::SaveScreenshot(clock, "layout_restart_clock");
            tvltest::SaveScreenshot(mail, "layout_restart_messenger");
        }
        ASSERT_NO_FATAL_FAILURE(ExitByTheMenu(app, frame));
        if (HasFailure())
            break;
    }
}

// A Level 1 saved with its title bar off every screen (above the top, past the right edge) comes
// back with its title bar on one, where the trader can take it: it came back where it was saved.
TEST_F(LayoutRestartLive, ALevelOneSavedOffTheScreenComesBackWithItsTitleBarOnIt)
{
    const struct {
        const char* name;
        const char* pos;
    } cases[] = {{"above the top", "120 -90 420 110"}, {"past the right", "9000 150 9300 350"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WritePrivateProfileString("Zari", "OpenApps", "101", kLayout);
        WritePrivateProfileString("OrderEntry-1", "WindowPos", c.pos, kLayout);
        WritePrivateProfileString("OrderEntry-1", "WindowPosSaved", "1", kLayout);
        CGlobal global;
        CBaseApp app(global, true);
        CMainFrame* frame = nullptr;
        tvltest::StartLoggedIn(app, global, server, "demo", true, frame);
        ASSERT_FALSE(HasFatalFailure());
        CLevelOneFrame* l1 = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }))
            << "the Level 1 did not come back";
        (void)QTest::qWaitForWindowExposed(l1);
        // Enough of the title bar on the screen's work area to take it by.
        const QRect frameRect = l1->frameGeometry();
        const QRect titleBar(frameRect.left(), frameRect.top(), frameRect.width(), 20);
        const QRect shown = titleBar.intersected(QGuiApplication::primaryScreen()->availableGeometry());
        EXPECT_TRUE(shown.height() == titleBar.height() && shown.width() >= 60)
            << "title bar at " << titleBar.x() << ", " << titleBar.y() << ", " << shown.width() << " of it shown";
        tvltest::SaveScreenshot(l1, std::string("level1_back_on_screen_") + (c.name[0] == 'a' ? "top" : "right"));
        ExitByTheMenu(app, frame);
        ASSERT_FALSE(HasFatalFailure());
    }
}
