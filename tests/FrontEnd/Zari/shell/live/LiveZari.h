// Zari's own start-up against the test server program on 127.0.0.1, shared by the live tests: the
// command line, the logged-in session fixture, and the menu, frame and typing helpers a trader's moves need.
#pragma once
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class QDialog;
#include <gtest/gtest.h>

#include <functional>
#include <source_location>

#include <string>
#include <vector>

class QComboBox;
class QFileDialog;
class QMainWindow;
class QWidget;

class CDataSocket;

namespace tvltest {

// Waits on the event loop; live tests allow the servers longer than the unit tests do.
template <class Pred>
bool PumpLive(Pred pred, int ms = 10000, std::source_location where = std::source_location::current())
{
    return PumpUntil(pred, ms, where);
}

// The command line that points Zari at the running server as the bundled user. The spreadsheet
// link stays off at the first login unless the test wrote "StartDDE" in the working folder itself.
std::vector<std::string> ZariArgs(const TestServerProcess& server, const std::string& password = "demo");

// The first contract of a futures root the server listed at this login (its front month), once
// the futures lists reached the cache; empty when they did not. The server lists contracts from
// the current month on, so tests take their contract from here rather than naming one.
std::string ListedContract(CGlobal& global, const std::string& root);

// Opens the menu that holds the command with a click on the menu bar (and its submenu with a click
// on its entry) and clicks the command, as a trader would; false (with a failure) when it cannot.
bool ClickMenuCommand(CMainFrame* frame, unsigned id);
// The same in a window's own menu bar, whose commands carry their id in any of the forms the windows use.
bool ClickWindowCommand(QMainWindow* window, unsigned id);

// The first open window of the frame class, or null.
template <class Frame>
Frame* OpenFrameOf(CGlobal& global)
{
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<Frame*>(f))
            return w;
    return nullptr;
}

// Clicks the menu command and waits up to 5 s for a window of the frame class to open, then for it
// to be shown; null when none opened.
template <class Frame>
Frame* OpenFromMenu(CMainFrame* frame, CGlobal& global, unsigned command)
{
    if (!ClickMenuCommand(frame, command))
        return nullptr;
    Frame* w = nullptr;
    PumpLive([&] { return (w = OpenFrameOf<Frame>(global)) != nullptr; }, 5000);
    if (w)
        (void)QTest::qWaitForWindowExposed(w);
    return w;
}

// Clicks the menu command that runs a modal dialog of the class and drives the dialog once it is up
// (it is rejected afterwards when still open). `closed` runs as soon as the command returns, before
// any further event is handled. Fails the test when the dialog did not open and close.
template <class Dialog>
void RunModalCommand(CMainFrame* frame, unsigned command, const std::function<void(Dialog&)>& drive,
                     const std::function<void()>& closed = {})
{
    bool driven = false;
    std::function<void()> poll = [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, poll);
            return;
        }
        driven = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        drive(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    };
    QTimer::singleShot(0, poll);
    ASSERT_TRUE(ClickMenuCommand(frame, command));
    if (closed)
        closed();
    ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 20000))
        << "the dialog of command " << command << " did not open and close";
}

// Runs fn on the widget `found` returns (a modal dialog or popup menu) once it is up and visible,
// looking again every 50 ms; fails the test (and closes the modal box in the way) when it has not
// come after triesLeft looks, 20 s by default: a file dialog under the sanitizers on a loaded machine
// can take more than 5.
void WhenUp(std::function<QWidget*()> found, std::function<void(QWidget*)> fn, int triesLeft = 400);

// Answers a file dialog that is up with a path, as a trader does: the path in its file-name box, then
// OK. (selectFile leaves that box as it is while it has the focus, which the dialog gives it once its
// window is active, and OK then only opens the folder.) Fails the test and cancels the dialog when it
// stays up, so the test goes on to fail where it is instead of hanging in the dialog's loop.
bool ChooseFile(QFileDialog& dialog, const std::string& path);

// Types a symbol into the box and presses Return.
void TypeSymbol(QComboBox* box, const char* symbol);

// Focuses the box, selects what it holds and types over it.
void TypeInto(QWidget* box, const char* text);

// How a Level 1 ticket is filled: the side by its index in the side box, the account (empty: the
// first one the box offers), the destination (null: "NYSE" typed when the box is empty).
struct TicketChoice {
    int side = 1;
    std::string account;
    const char* venue = nullptr;
};

// Fills the side, account and destination of a Level 1 window's ticket as a trader does with the
// keys; the account it ends on (empty, with the test failed, when a box is missing).
std::string FillLevelOneTicket(QWidget* l1, const TicketChoice& choice = {});

// Opens a Level 1 window from the menu (left in l1), and buys qty MSFT half a dollar under the bid
// as a trader types it, answering the confirmation; the record id the server gave the resting
// order, or 0 when it did not come.
int SendRestingLevelOneBuy(CMainFrame* frame, CGlobal& global, MessageBoxAnswerer& answers, CLevelOneFrame*& l1,
                           int qty);

// Starts Zari with the user's command line against the running server and waits until it is logged
// in and the session is ready (standing in for the cache's login data when the program has no
// cache and needsCache is off); fails the test when it does not get there.
void StartLoggedIn(CBaseApp& app, CGlobal& global, const TestServerProcess& server, const std::string& password,
                   bool needsCache, CMainFrame*& frame, const std::vector<std::string>& extraArgs = {});

// Connects a local program's socket to Zari's satellite listener and identifies it (pid, thread id)
// with a one-time token; true once Zari lists it among its client sockets.
bool ConnectSatellite(CGlobal& global, CDataSocket& satellite, const std::string& pid, int threadId);

// Closes the next modal dialog that opens (after a picture of it) and remembers its class.
struct ModalCloser {
    std::string seen;
    QTimer timer;
    explicit ModalCloser(const std::string& shot);
};

// Answers each order confirmation box OK as it opens, from a timer that runs under the box's own
// event loop; `atFirst` runs under the first box before it is answered (a new login, say).
class ConfirmationAnswers {
public:
    explicit ConfirmationAnswers(std::function<void(QDialog*)> atFirst);
    int Boxes() const { return boxes_; }

private:
    QTimer timer_;
    std::function<void(QDialog*)> atFirst_;
    int boxes_ = 0;
};

// Zari started with the bundled user's command line, the quote servers up, logged in and the
// session ready, with every question answered OK; closed again at the end.
// Zari's objects beside a test server, nothing started: for tests of the program before its login or
// without one. A main window the test made is closed through the program's own exit.
struct UnstartedZariTest : ::testing::Test {
    TempWorkDir dir;
    TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
    void TearDown() override
    {
        if (frame)
            app.ExitInstance(0);
    }
};

struct LiveZariTest : ::testing::Test {
    TempWorkDir dir;
    TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
    // The session-ready step waits for the client cache's login data; a program without a client
    // cache never gets there, so the fixture stands in for that one fact unless a test needs the cache.
    bool needsCache = false;
    // The password Zari logs in with (the test server's user file must hold it).
    std::string password = "demo";
    // Further switches of Zari's command line (set before SetUp).
    std::vector<std::string> extraArgs;

    // Before SetUp: the hotkey switches and the hotkey file a trader's station holds before the
    // program starts (fileText as the hotkey file stores it).
    void UseStationHotKeys(const std::string& fileText);

    // The order connections dropped, as a network fault would, and the new login run through the
    // program's own timers (1 starts it, 2 ends the wait for the quote servers); true once Zari is
    // logged in again and `ready` holds. Safe under a box's event loop (the confirmation, say).
    bool DropOrdersAndLogInAgain(const std::function<bool()>& ready = [] { return true; });

    void SetUp() override;
    // Windows still open are closed and gone before Zari exits: a window deleted later would reach
    // for this test's global object from the next test's event loop.
    void TearDown() override;
};

} // namespace tvltest
