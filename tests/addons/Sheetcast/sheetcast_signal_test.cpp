// The Sheetcast program ended by a signal, as a session's end or kill ends it: it shuts down as Exit
// answered Yes does and saves Sheetcast.ini; and a second start beside a running one does not run.
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QTest>

#include <csignal>
#include <gtest/gtest.h>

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
