// The Sheetcast program ended by a signal, as a session's end or kill ends it: it shuts down as Exit
// answered Yes does and saves Sheetcast.ini; a second start beside a running one does not run; and an
// office whose pipe breaks under the bridge's first write is a failed attach, not the program's end.
#include "addons/Sheetcast/calc/CalcSheetSource.h"
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QSocketNotifier>
#include <QTest>

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct SheetcastProgram : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::ScriptedZari zari;
    tvltest::AddonProgram first{QStringLiteral("Sheetcast")};

    // Started without a spreadsheet to attach to: it runs, says so in its list, and retries.
    void StartFirst() {
        std::string why;
        ASSERT_TRUE(zari.Start(&why)) << why;
        ASSERT_TRUE(first.Start(dir.path()));
        ASSERT_TRUE(tvltest::PumpUntil([&] { return zari.Objects("TVLQuote").size() == 1; }, 20000))
            << first.Report().toStdString();
    }
};

} // namespace

TEST_F(SheetcastProgram, ASignalShutsItDownAndSavesItsSettings) {
    dir.write("Sheetcast.ini", "[SHC]\r\nSheet=Prices\r\nFirstRow=5\r\nLastRow=40\r\n");
    ASSERT_NO_FATAL_FAILURE(StartFirst());
    ASSERT_EQ(dir.read("Sheetcast.ini").find("Width="), std::string::npos) << "written before its close";

    ASSERT_TRUE(first.SignalAndWait(SIGTERM)) << first.Report().toStdString();
    EXPECT_TRUE(first.EndedNormally()) << first.Report().toStdString();
    const std::string ini = dir.read("Sheetcast.ini");
    for (const char* key : {"Sheet=Prices", "FirstRow=5", "LastRow=40", "Left=", "Top=", "Width=", "Height="})
        EXPECT_NE(ini.find(key), std::string::npos) << key << " not saved:\n" << ini;
}

TEST_F(SheetcastProgram, ASecondStartDoesNotRunBesideTheFirst) {
    ASSERT_NO_FATAL_FAILURE(StartFirst());
    tvltest::AddonProgram second(QStringLiteral("Sheetcast"));
    ASSERT_TRUE(second.Start(dir.path()));
    // The second one says that Sheetcast runs and waits for that box; a signal ends it there.
    QTest::qWait(2000);
    EXPECT_EQ(zari.Objects("TVLQuote").size(), 1u) << "the second start made its own quote object";
    if (second.Running())
        ASSERT_TRUE(second.SignalAndWait(SIGTERM)) << second.Report().toStdString();
    EXPECT_FALSE(second.EndedNormally()) << "the second start ran: " << second.Report().toStdString();
    EXPECT_TRUE(first.Running()) << first.Report().toStdString();
    EXPECT_EQ(zari.Objects("TVLQuote").size(), 1u);
}

// An office that takes the connection on its pipe and drops it at once, as one that dies in the
// attach does: the bridge's write into the broken pipe must leave the program running to try again.
TEST_F(SheetcastProgram, AnOfficeThatDropsThePipeLeavesTheProgramRunning) {
    const std::string pipe = "tvl-shc-drop-" + std::to_string(::getpid());
    const std::string path = tvl::sheetcast::PipeSocketPath(pipe);
    ::unlink(path.c_str());
    const int office = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(office, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::strncpy(at.sun_path, path.c_str(), sizeof at.sun_path - 1);
    ASSERT_EQ(::bind(office, reinterpret_cast<sockaddr*>(&at), sizeof at), 0) << std::strerror(errno);
    ASSERT_EQ(::listen(office, 8), 0);
    int taken = 0;
    QSocketNotifier accepting(office, QSocketNotifier::Read);
    QObject::connect(&accepting, &QSocketNotifier::activated, [&] {
        const int c = ::accept4(office, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) {
            ++taken;
            ::close(c);
        }
    });
    dir.write("Sheetcast.ini", "[SHC]\r\nPipe=" + pipe + "\r\n");
    ASSERT_NO_FATAL_FAILURE(StartFirst());
    // Its attach comes again while it runs: a second connection is the first one survived.
    ASSERT_TRUE(tvltest::PumpUntil([&] { return taken >= 2 || !first.Running(); }, 30000))
        << "taken " << taken << "\n" << first.Report().toStdString();
    EXPECT_TRUE(first.Running()) << first.Report().toStdString();
    EXPECT_GE(taken, 2);
    if (first.Running())
        ASSERT_TRUE(first.SignalAndWait(SIGTERM)) << first.Report().toStdString();
    EXPECT_TRUE(first.EndedNormally()) << first.Report().toStdString();
    accepting.setEnabled(false);
    ::close(office);
    ::unlink(path.c_str());
}
