// The spreadsheet-link program as a trader starts it: Zari's own start-up against the test server on
// 127.0.0.1, the Programs menu's command, TvlDde let in by its one-time token, and the same command
// ending it again, with the desktop's session bus and without one; and the first login bringing it
// back when it ran at the last save.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/dde/DdeClient.h"
#include "tests/support/Screenshot.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <sys/wait.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

constexpr unsigned kDdeCommand = 32829;
constexpr int kDdeProgram = 119;

// A file of /proc/<pid> with its NULs as spaces (cmdline, environ).
std::string ProcFile(pid_t pid, const char* name)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : s)
        if (c == '\0')
            c = ' ';
    return s;
}

// The value the process was started with (its start environment, which unsetenv does not change).
std::string StartEnv(pid_t pid, const std::string& key)
{
    const std::string env = " " + ProcFile(pid, "environ");
    const auto at = env.find(" " + key + "=");
    if (at == std::string::npos)
        return {};
    const auto from = at + key.size() + 2;
    return env.substr(from, env.find(' ', from) - from);
}

bool Exited(pid_t pid, int ms)
{
    int status = 0;
    return PumpLive([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, ms);
}

// The connection that identified itself as the spreadsheet-link program, or null.
CDataSocket* DdeClient(CGlobal& global)
{
    for (const auto& c : global.ClientSockets())
        if (c && c->ProcessType == kDdeProgram)
            return c.get();
    return nullptr;
}

struct DdeLinkLive : tvltest::LiveZariTest {
    DdeLinkLive()
    {
        // Locks in a private runtime folder of this test: a copy another test runs meanwhile is not ours.
        const auto run = dir.path() / "run";
        std::filesystem::create_directory(run);
        std::filesystem::permissions(run, std::filesystem::perms::owner_all);
        if (const char* before = std::getenv("XDG_RUNTIME_DIR"))
            runtimeBefore = before;
        ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            sessionBus = bus;
    }
    ~DdeLinkLive() override
    {
        // The program's own runtime folder again, for the tests after this one.
        if (runtimeBefore.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", runtimeBefore.c_str(), 1);
        if (!sessionBus.empty())
            ::setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.c_str(), 1);
    }

    // Starts TvlDde from the menu and checks it is let in by its token, with no secret in its command
    // line; returns its pid (0 on failure).
    pid_t StartFromMenu(const std::string& shot)
    {
        tvl::shell::CLocalPeers& peers = global.Peers();
        EXPECT_FALSE(peers.IsDdeRunning());
        const std::size_t before = peers.StartedProcesses().size();
        if (!ClickMenuCommand(frame, kDdeCommand))
            return 0;
        EXPECT_TRUE(PumpLive([&] { return peers.StartedProcesses().size() > before; }, 3000))
            << "TvlDde was not started (is it built beside the test?)";
        if (peers.StartedProcesses().size() <= before)
            return 0;
        const pid_t pid = peers.StartedProcesses().back();

        EXPECT_TRUE(PumpLive([&] { return DdeClient(global) != nullptr; }, 15000))
            << "TvlDde did not identify itself to Zari";
        EXPECT_EQ(peers.Tokens().PendingCount(), 0u) << "the one-time token was not spent";
        EXPECT_TRUE(PumpLive([&] { return peers.IsDdeRunning(); }, 3000));

        // The listener's port is on the command line; the token came in the start environment,
        // which no longer shows it once the program has read it.
        const int port = peers.ListenPort(tvl::shell::ListenerKind::Satellite);
        const std::string cmdline = ProcFile(pid, "cmdline");
        EXPECT_NE(port, 0);
        EXPECT_NE(cmdline.find("/ServerIp:127.0.0.1 /ServerPort:" + std::to_string(port)), std::string::npos) << cmdline;
        EXPECT_EQ(StartEnv(pid, tvl::shell::kSatelliteTokenEnv), "");
        EXPECT_EQ(ProcFile(pid, "environ").find(tvl::shell::kSatelliteTokenEnv), std::string::npos);
        EXPECT_EQ(cmdline.find("TVL_"), std::string::npos) << cmdline;
        EXPECT_NE(cmdline.find("/Pid:DEMO "), std::string::npos) << cmdline;
        EXPECT_EQ(cmdline.find("Password"), std::string::npos) << cmdline;

        // The Programs menu shows it running.
        const auto found = frame->menuBar()->findChildren<QMenu*>();
        for (QMenu* m : found)
            for (QAction* a : m->actions())
                if (a->property("ctrlId").toUInt() == kDdeCommand) {
                    frame->UpdateCommandStates();
                    EXPECT_TRUE(a->isChecked());
                    m->popup(frame->mapToGlobal(QPoint(40, 40)));
                    PumpLive([&] { return m->isVisible(); }, 2000);
                    tvltest::SaveScreenshot(m, shot);
                    m->hide();
                }
        return pid;
    }

    // The same command again tells the running copy to end; it goes and its connection closes.
    void StopFromMenu(pid_t pid)
    {
        ASSERT_TRUE(ClickMenuCommand(frame, kDdeCommand));
        const bool gone = Exited(pid, 10000);
        if (!gone) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        EXPECT_TRUE(gone) << "TvlDde did not end when told to";
        EXPECT_TRUE(PumpLive([&] { return DdeClient(global) == nullptr; }, 5000));
    }

    // The check mark the Programs menu shows once the trader has opened it with the mouse (the
    // menu bar entry, then the submenu), with a picture of the open submenu; the menus close again.
    bool CheckShown(const std::string& shot)
    {
        QMenuBar* bar = frame->menuBar();
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu)
                continue;
            for (QAction* sub : menu->actions()) {
                QMenu* programs = sub->menu();
                if (!programs)
                    continue;
                for (QAction* a : programs->actions())
                    if (a->property("ctrlId").toUInt() == kDdeCommand) {
                        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
                        EXPECT_TRUE(PumpLive([&] { return menu->isVisible(); }, 3000));
                        menu->setActiveAction(sub);
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sub).center());
                        EXPECT_TRUE(PumpLive([&] { return programs->isVisible(); }, 3000));
                        const bool checked = a->isChecked();
                        tvltest::SaveScreenshot(programs, shot);
                        programs->hide();
                        menu->hide();
                        PumpLive([&] { return !menu->isVisible(); }, 2000);
                        return checked;
                    }
            }
        }
        ADD_FAILURE() << "the spreadsheet link is in no submenu";
        return false;
    }

    std::string sessionBus;
    std::string runtimeBefore;  // the runtime folder the program had before this test
};

// A station whose spreadsheet link ran at the last save.
struct DdeComesBackLive : DdeLinkLive {
    DdeComesBackLive() { WritePrivateProfileString("General", "StartDDE", "1", ".\\$TvlValues.ini"); }
};

// A trader whose positions the workstation keeps (the client cache), with a spreadsheet on the bus.
struct DdePositionsLive : DdeLinkLive {
    DdePositionsLive() { needsCache = true; }
};

} // namespace

TEST_F(DdeLinkLive, StartedFromTheMenuWithASessionBusIsIdentifiedAndServes)
{
    if (sessionBus.empty())
        GTEST_SKIP() << "no session bus in this test's environment";
    const pid_t pid = StartFromMenu("dde_running_menu");
    ASSERT_NE(pid, 0);
    EXPECT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered("org.tarvelle.dde.TVLDDE"));
    StopFromMenu(pid);
}

// A desktop without a session bus: the service cannot start, but the link to Zari is made first and
// the box that says so does not keep it from identifying itself.
TEST_F(DdeLinkLive, StartedWithoutSessionBusStillIdentifies)
{
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tvl-no-bus", 1);
    const pid_t pid = StartFromMenu("dde_no_bus_menu");
    ASSERT_NE(pid, 0);
    StopFromMenu(pid);
}

// The link ran at the last save: the first login brings it back by itself, let in by its token, and
// the menu shows it running.
TEST_F(DdeComesBackLive, FirstLoginStartsItAgain)
{
    tvl::shell::CLocalPeers& peers = global.Peers();
    ASSERT_TRUE(PumpLive([&] { return DdeClient(global) != nullptr; }, 15000)) << "TvlDde did not come back";
    ASSERT_EQ(peers.StartedProcesses().size(), 1u);
    EXPECT_EQ(peers.Tokens().PendingCount(), 0u);
    EXPECT_TRUE(PumpLive([&] { return peers.IsDdeRunning(); }, 3000));
    // The menu shows what runs, not what ran when the login ended.
    EXPECT_TRUE(CheckShown("dde_back_menu")) << "the link runs but its menu item is not checked";
    StopFromMenu(peers.StartedProcesses()[0]);
    EXPECT_FALSE(peers.IsDdeRunning());
    EXPECT_FALSE(CheckShown("dde_stopped_menu")) << "the link ended but its menu item is still checked";
}

// The spreadsheet's position cycle after a fill, with the link started from the menu: the list is
// asked for and read back, and "DONE" with "P" sends every linked value of the position. The list
// answered "no data" and the position cells stayed empty.
TEST_F(DdePositionsLive, ASpreadsheetReadsThePositionListAndItsLinkedValues)
{
    if (sessionBus.empty())
        GTEST_SKIP() << "no session bus in this test's environment";
    const pid_t pid = StartFromMenu("dde_positions_menu");
    ASSERT_NE(pid, 0);
    tvl::dde::DdeClient sheet("TVLDDE", QDBusConnection::connectToBus(QDBusConnection::SessionBus, "positions-sheet"));
    std::map<std::string, std::string> cells;
    QObject::connect(&sheet, &tvl::dde::DdeClient::ItemChanged,
                     [&](const QString&, const QString& item, uint, const QByteArray& v) { cells[item.toStdString()] = v.toStdString(); });
    ASSERT_TRUE(PumpLive([&] { return sheet.Connect("Q"); }, 10000)) << sheet.LastError();
    ASSERT_TRUE(sheet.Connect("P")) << sheet.LastError();
    // The quote the sheet links is the workstation's too: a market buy needs it.
    ASSERT_TRUE(sheet.Advise("Q", "XYZ,1"));
    ASSERT_TRUE(PumpLive([&] { return cells.count("XYZ,1") > 0; }, 15000)) << "no XYZ quote";
    answers.SetDefault(IDYES);
    COrderMsg o;
    o.AddReason(MsgReasons::Create);
    o.Acct = "DEMO-MARGIN";
    o.Sym = "XYZ";
    o.Side = 'B';
    o.Qty = 100;
    o.PriceType = 1;
    o.Tif = 'D';
    o.Dest = "NYSE";
    ASSERT_FALSE(global.SendOrder(o, frame, nullptr, 0).empty()) << answers.LastText();
    ASSERT_TRUE(PumpLive([&] {
        const CPositionItemEx* p = global.ClientCache()->FindPosition("XYZ", "DEMO-MARGIN", 'E');
        return p && p->SharesBot == 100;
    }, 15000)) << "no position after the fill";

    const char* const types[] = {"54", "55", "56", "60", "65"};
    for (const char* t : types)
        ASSERT_TRUE(sheet.Advise("P", std::string("XYZ_DEMO-MARGIN,") + t)) << t << sheet.LastError();
    EXPECT_EQ(sheet.Poke("P", "POKE_REQUEST_ALL", "P"), tvl::dde::kDdeFack);
    std::optional<std::string> list;
    PumpLive([&] { return (list = sheet.Request("P", "REQUESTCHECK")).has_value(); }, 10000);
    ASSERT_TRUE(list.has_value()) << "REQUESTCHECK gave no data";
    EXPECT_NE(("," + *list).find(",XYZ_DEMO-MARGIN,"), std::string::npos) << *list;
    EXPECT_EQ(sheet.Poke("P", "DONE", "P"), tvl::dde::kDdeFack);
    const auto all = [&] {
        for (const char* t : types)
            if (!cells.count(std::string("XYZ_DEMO-MARGIN,") + t))
                return false;
        return true;
    };
    EXPECT_TRUE(PumpLive(all, 10000)) << "position cells: " << cells.size();
    if (all()) {
        auto v = [&](const char* t) { return std::stod(cells[std::string("XYZ_DEMO-MARGIN,") + t]); };
        EXPECT_EQ(v("54"), 100.0);
        EXPECT_GT(v("65"), 0.0) << "the average price of a bought position";
        EXPECT_DOUBLE_EQ(v("60"), v("55") + v("56"));
    }
    StopFromMenu(pid);
}
