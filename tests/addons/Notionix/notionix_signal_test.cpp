// The Notionix program ended by a signal, as a session's end or kill ends it: it closes every window
// as its Exit does and ends by itself, not by the signal.
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <csignal>
#include <gtest/gtest.h>

TEST(NotionixProgram, ASignalClosesItAsExit) {
    tvltest::TempWorkDir dir;
    tvltest::ScriptedZari zari;
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    dir.write("ntx_accounts.txt", "C1,0.01,1\r\n");
    dir.write("ntx_exec_accounts.txt", "C1\r\n");
    tvltest::AddonProgram notionix(QStringLiteral("Notionix"),
                                   {QStringLiteral("/Side:B"), QStringLiteral("/Symbol:XYZ"), QStringLiteral("/Amount:2500.0000"),
                                    QStringLiteral("/Acct:C1"), QStringLiteral("/RecID:7")});
    ASSERT_TRUE(notionix.Start(dir.path()));
    ASSERT_TRUE(tvltest::PumpUntil([&] { return zari.Called("TVLEvents.put_UseStructs 1"); }, 20000))
        << notionix.Report().toStdString();

    ASSERT_TRUE(notionix.SignalAndWait(SIGTERM)) << notionix.Report().toStdString();
    EXPECT_TRUE(notionix.EndedNormally()) << notionix.Report().toStdString();
}
