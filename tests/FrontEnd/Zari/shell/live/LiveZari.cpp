// The shared live-session fixture and helpers: Zari logged in against the test server program, and
// the menu clicks and typing that drive its windows.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "FrontEnd/Zari/frames/DialogInterfaces.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "msg/control/IdentifyMsg.h"
#include <algorithm>
#include <QPointer>
#include "platform/core/Profile.h"
#include "platform/ui/Timers.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tvltest {

// Runs Zari inside the test process and drives it through its real widgets. The fixture starts the
// server first, then StartLoggedIn builds the command line from the server's ports, starts the
// program and pumps events until the session is ready. The clicking, typing and waiting helpers
// rely on the same event loop, because answers from the server and new windows arrive through it.
// Several helpers report trouble as a test failure plus a null, false or empty result, so the
// caller has to check what comes back.
std::vector<std::string> ZariArgs(const TestServerProcess& server, const std::string& password)
{
    // The spreadsheet link would come up at the first login (the station has it); only the tests
    // of that link start it, so that no other test shares the user's one copy (a copy left behind
    // holds the per-user lock and stalls the next test that links to it).
    if (GetPrivateProfileString("General", "StartDDE", "", ".\\$TvlValues.ini").empty())
        WritePrivateProfileString("General", "StartDDE", "0", ".\\$TvlValues.ini");
    // Only the first quote server is passed, so the server must have at least one.
    return {"Zari",
            "/ServerParams",
            "/Pid:demo",
            "/Password:" + password,
            "/Cs:127.0.0.1:" + std::to_string(server.Cs()),
            "/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[0])};
}

namespace {

// The menu-bar entry, the submenu (or null) and the action of a command.
struct MenuPath {
    // For a command directly in a top menu, sub and subMenu stay null. A null command means that
    // nothing was found.
    QAction* top = nullptr;
    QMenu* menu = nullptr;
    QAction* sub = nullptr;
    QMenu* subMenu = nullptr;
    QAction* command = nullptr;
};

// The main window's commands carry their id as ctrlId; the windows' own menus carry it as the
// action's data or as cmdId too.
bool IsCommand(const QAction* a, unsigned id, bool anyForm)
{
    // A missing property converts to 0, so an id of 0 would match the first action that has no
    // ctrlId.
    if (a->property("ctrlId").toUInt() == id)
        return true;
    return anyForm && (a->property("cmdId").toUInt() == id || (!a->menu() && a->data().toUInt() == id));
}

// Searches in menu order and stops at the first match. It looks one submenu deep; a command nested
// further down counts as not found.
MenuPath FindCommand(QMenuBar* bar, unsigned id, bool anyForm)
{
    for (QAction* top : bar->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions()) {
                if (IsCommand(a, id, anyForm))
                    return {top, menu, nullptr, nullptr, a};
                if (QMenu* sub = a->menu())
                    for (QAction* b : sub->actions())
                        if (IsCommand(b, id, anyForm))
                            return {top, menu, a, sub, b};
            }
    return {};
}

// Follows the found path with mouse clicks, waiting for each menu to be visible before clicking in
// it. True means the entry was clicked, not that the command has finished its work.
bool ClickBarCommand(QMainWindow* frame, unsigned id, bool anyForm)
{
    QMenuBar* bar = frame->menuBar();
    const MenuPath p = FindCommand(bar, id, anyForm);
    if (!p.command) {
        ADD_FAILURE() << "command " << id << " is in no menu";
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(p.top).center());
    if (!PumpUntil([&] { return p.menu->isVisible(); }, 3000)) {
        ADD_FAILURE() << "the menu of " << p.top->text().toStdString() << " did not open";
        return false;
    }
    QMenu* holder = p.menu;
    // A menu taller than the screen scrolls: the entry is brought into view as the arrow keys do.
    if (p.subMenu) {
        p.menu->setActiveAction(p.sub);
        QTest::mouseClick(p.menu, Qt::LeftButton, {}, p.menu->actionGeometry(p.sub).center());
        if (!PumpUntil([&] { return p.subMenu->isVisible(); }, 3000)) {
            ADD_FAILURE() << "the submenu " << p.sub->text().toStdString() << " did not open";
            return false;
        }
        holder = p.subMenu;
    }
    // Tested after the menu has opened, so a state that is set during opening counts.
    if (!p.command->isEnabled()) {
        ADD_FAILURE() << "command " << id << " is disabled";
        // An open popup would go on taking the mouse and keyboard input meant for other windows.
        p.menu->hide();
        return false;
    }
    holder->setActiveAction(p.command);
    QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(p.command).center());
    return true;
}

} // namespace

// Only ctrlId counts here, so an action whose data happens to equal the id is not mistaken for the
// command.
bool ClickMenuCommand(CMainFrame* frame, unsigned id) { return ClickBarCommand(frame, id, false); }

bool ClickWindowCommand(QMainWindow* window, unsigned id) { return ClickBarCommand(window, id, true); }

// Does not select the old text first, as TypeInto does, so it suits a box that is still empty.
void TypeSymbol(QComboBox* box, const char* symbol)
{
    box->setFocus();
    QTest::keyClicks(box, symbol);
    QTest::keyClick(box, Qt::Key_Return);
}

// Takes the first contract that is the root plus exactly two characters: for "ES", "ESZ5" fits,
// while "ES" and "ESZ25" do not. A time-out gives an empty string without failing the test, so the
// caller must check.
std::string ListedContract(CGlobal& global, const std::string& root)
{
    std::string found;
    PumpLive([&] {
        CBaseCache* cache = global.ClientCache();
        if (cache == nullptr)
            return false;
        for (const auto& [contract, year] : cache->m_mapFutureRoots)
            if (contract.size() == root.size() + 2 && contract.rfind(root, 0) == 0) {
                found = contract;
                return true;
            }
        return false;
    }, 30000);  // the login's lists come after the session is ready, later on a loaded machine
    return found;
}

// Returns at once and looks later from the event loop, so it can be set up before a call that
// blocks in a modal dialog. triesLeft counts the looks after the first: 2 gives three looks, about
// 50 ms apart. Whatever the two functions capture by reference must live until the last look.
void WhenUp(std::function<QWidget*()> found, std::function<void(QWidget*)> fn, int triesLeft)
{
    QTimer::singleShot(50, [found, fn, triesLeft] {
        if (QWidget* w = found(); w && w->isVisible())
            fn(w);
        else if (triesLeft > 0)
            WhenUp(found, fn, triesLeft - 1);
        else {
            ADD_FAILURE() << "the expected dialog or menu never came up";
            // A modal box the test waited for under another guise would hold it until ctest's
            // time-out: closed, the test goes on to fail where it is.
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    });
}

bool ChooseFile(QFileDialog& dialog, const std::string& path)
{
    const QString text = QString::fromStdString(path);
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit"))
        name->setText(text);
    else
        dialog.selectFile(text);
    // QFileDialog makes accept() protected, so it is called through the base class. The call is
    // virtual and still runs the file dialog's own checks.
    static_cast<QDialog&>(dialog).accept();
    // A name that the dialog does not accept leaves it open, so its visibility tells the outcome.
    if (!dialog.isVisible())
        return true;
    ADD_FAILURE() << "the file dialog did not take " << path << " (it shows "
                  << dialog.directory().path().toStdString() << ")";
    dialog.reject();
    return false;
}

// Selecting the old text lets the first key replace it: "MSFT" typed over "IBM" gives "MSFT", not
// "IBMMSFT". A null box fails the test but ends only this function; the caller runs on.
void TypeInto(QWidget* box, const char* text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    QTest::keyClicks(box, text);
}

// Returns the account shown at the end, which is empty when none could be chosen.
std::string FillLevelOneTicket(QWidget* l1, const TicketChoice& choice)
{
    auto* side = FindCtrlAs<QComboBox>(l1, 1306);
    auto* acct = FindCtrlAs<QComboBox>(l1, 1160);
    auto* dest = FindCtrlAs<QComboBox>(l1, 1162);
    if (!side || !acct || !dest) {
        ADD_FAILURE() << "the Level 1 ticket lacks its side, account or destination box";
        return {};
    }
    side->setFocus();
    // One key press moves one entry: from index 0 to 2 takes two Downs. choice.side must be an
    // entry the keys can reach, as nothing else ends the loop.
    while (side->currentIndex() != choice.side)
        QTest::keyClick(side, side->currentIndex() < choice.side ? Qt::Key_Down : Qt::Key_Up);
    if (!choice.account.empty()) {
        // For an account that is not in the list findText gives -1, which clears the current
        // entry.
        acct->setCurrentIndex(acct->findText(QString::fromStdString(choice.account)));
    } else {
        acct->setFocus();
        // The count bounds the loop, so a list of blank entries ends it too.
        for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i)
            QTest::keyClick(acct, Qt::Key_Down);
    }
    // A null venue keeps the destination already shown; NYSE is typed only into an empty box.
    if (choice.venue != nullptr && dest->currentText() != choice.venue) {
        dest->setFocus();
        dest->lineEdit()->selectAll();
        QTest::keyClicks(dest, choice.venue);
    } else if (dest->currentText().isEmpty()) {
        dest->setFocus();
        QTest::keyClicks(dest, "NYSE");
    }
    return acct->currentText().toStdString();
}

// Returns the record id of the open order, or 0 when a step did not succeed. l1 is set as soon as
// the window is found, even if a later step fails.
int SendRestingLevelOneBuy(CMainFrame* frame, CGlobal& global, MessageBoxAnswerer& answers, CLevelOneFrame*& l1,
                           int qty)
{
    EXPECT_TRUE(ClickMenuCommand(frame, 32775));
    l1 = OpenFrameOf<CLevelOneFrame>(global);
    if (!l1)
        return 0;
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    if (!PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 0; }))
        return 0;
    // Half a dollar under the bid keeps the buy from trading at once: a bid of 410.25 gives a
    // limit of 409.75.
    const double limit = l1->Row().Quote->BidPrice - 0.50;
    FillLevelOneTicket(l1);
    char text[32];
    std::snprintf(text, sizeof text, "%d", qty);
    TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), text);
    std::snprintf(text, sizeof text, "%.2f", limit);
    TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), text);
    // Queued before the click, because a modal question raised by the click would hold it until
    // answered.
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    int recordId = 0;
    PumpLive([&] {
        // An open MSFT order of the same quantity from earlier would match too, so a test that
        // sends several should give each its own quantity.
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->Sym == "MSFT" && o->Qty == qty && o->LvsQty > 0)
                recordId = o->RecordId;
        return recordId > 0;
    });
    return recordId;
}

// A failed assertion ends this function but not its caller. The frame is handed out before the
// waits, so TearDown can still shut the program down when the login fails.
void StartLoggedIn(CBaseApp& app, CGlobal& global, const TestServerProcess& server, const std::string& password,
                   bool needsCache, CMainFrame*& frame, const std::vector<std::string>& extraArgs)
{
    std::vector<std::string> args = ZariArgs(server, password);
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    ASSERT_TRUE(app.InitInstance(args));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes); // the wait for the quote servers ends
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); })) << "the bundled user was not let in";
    // With no cache present and none asked for, the flag is set by hand; otherwise the program
    // itself has to raise it within 20 seconds.
    if (!global.m_pCache && !needsCache)
        frame->m_bSessionReady = true;
    else
        ASSERT_TRUE(PumpLive([&] { return frame->m_bSessionReady; }, 20000)) << "the session never got ready";
    // Brings the menus in line with the ready flag, since a disabled command makes the menu click
    // helpers fail.
    frame->UpdateCommandStates();
}

// The timer also fires inside a dialog's own event loop, so boxes are answered while the code that
// opened them is blocked. Only order confirmations get the OK; other modal windows are left alone.
ConfirmationAnswers::ConfirmationAnswers(std::function<void(QDialog*)> atFirst) : atFirst_(std::move(atFirst))
{
    timer_.setInterval(30);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* dlg = qobject_cast<tvl::dialogs::COrderConfirmDlg*>(QApplication::activeModalWidget());
        if (!dlg || dlg->property("answered").toBool())
            return;
        // Marked before anything else runs, because the box can still be the active one at the
        // next tick and would be counted and clicked again.
        dlg->setProperty("answered", true);
        if (++boxes_ == 1 && atFirst_) {
            timer_.stop();  // what runs under the first box runs the event loop too
            atFirst_(dlg);
            timer_.start();
        }
        // The box is clicked after atFirst_ has returned, so that function must leave it open.
        QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
    });
    timer_.start();
}

// Waits for the logout before starting the new login, or the old login could satisfy the last
// wait. The timer handlers are called directly instead of waiting for their intervals. ready is
// asked only while logged in, so it may rely on a live session.
bool LiveZariTest::DropOrdersAndLogInAgain(const std::function<bool()>& ready)
{
    server.DropOrderConnections();
    if (!PumpLive([&] { return !global.IsLoggedIn(); }))
        return false;
    frame->OnTimer(tvl::shell::kTimerLogin);
    auto* session = static_cast<CSession*>(global.m_pSession);
    PumpLive([&] { return session->AllQuoteServersConnected(); });
    frame->OnTimer(tvl::shell::kTimerQuotes);
    return PumpLive([&] { return global.IsLoggedIn() && ready(); }, 20000);
}

// needsCache, password and extraArgs are read here, so a derived fixture sets them before calling
// this.
void LiveZariTest::SetUp()
{
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
}

void LiveZariTest::UseStationHotKeys(const std::string& fileText)
{
    WritePrivateProfileString("OES-HotKeys", "Enable", "1", ".\\$TvlLast.ini");
    WritePrivateProfileString("OES-HotKeys", "Mode", "2", ".\\$TvlLast.ini");
    WritePrivateProfileString("OES-HotKeys", "Override", "1", ".\\$TvlLast.ini");
    dir.write("$TvlHotKey.dat", fileText);
}

void LiveZariTest::TearDown()
{
    // Closing a window may change the frame list, so the loop works on a copy. A QPointer turns
    // null when its widget is destroyed, which skips windows already gone and lets the wait below
    // see the last one go.
    std::vector<QPointer<QWidget>> open;
    for (CBaseFrame* f : global.m_FrameList)
        open.emplace_back(f);
    for (const auto& w : open)
        if (w)
            w->close();
    PumpLive([&] { return std::all_of(open.begin(), open.end(), [](const auto& w) { return w.isNull(); }); }, 3000);
    if (frame)
        app.ExitInstance(0);
    // The program's end leaves no report popup behind (they have no parent window to go with).
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<tvl::frames::IExeReportDlg*>(w), nullptr) << "a report popup outlived the program";
}

// Succeeds once the pid appears among the client sockets, which shows that the identify message
// was handled and not just the connection taken. Use a pid that is not connected yet, as an
// existing one would match at once.
bool ConnectSatellite(CGlobal& global, CDataSocket& satellite, const std::string& pid, int threadId)
{
    if (!satellite.Create() ||
        !satellite.SyncConnect("127.0.0.1", global.Peers().ListenPort(tvl::shell::ListenerKind::Satellite)))
        return false;
    CIdentifyMsg identify;
    identify.Pid = pid;
    identify.ProcessType = 9;
    identify.ThreadId = threadId;
    identify.QuoteId = global.Peers().Tokens().Issue();
    if (!satellite.Send(identify))
        return false;
    return PumpLive([&] {
        for (const auto& c : global.ClientSockets())
            if (c && c->Pid == pid)
                return true;
        return false;
    }, 5000);
}

// Closes only the first modal dialog; later ones stay open. seen remains empty if none came up, so
// a test can tell the difference.
ModalCloser::ModalCloser(const std::string& shot)
{
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [this, shot] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || !seen.empty())
            return;
        // Set before the screenshot, so a tick that fires in the meantime does nothing.
        seen = dlg->metaObject()->className();
        SaveScreenshot(dlg, shot);
        dlg->reject();
    });
    timer.start();
}

} // namespace tvltest
