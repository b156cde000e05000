// The Spandler program ended by a signal, as a session's end or kill ends it: it closes as its Exit
// does, so its quotes are dropped and the window's place and quotes tick reach spandle.ini.
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <csignal>
#include <gtest/gtest.h>

TEST(SpandlerProgram, EachQuitSignalClosesItAsExitAndSavesThePlacement) {
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signo);
        tvltest::TempWorkDir dir;
        tvltest::ScriptedZari zari;
        std::string why;
        ASSERT_TRUE(zari.Start(&why)) << why;
        tvltest::AddonProgram spandler(QStringLiteral("Spandler"));
        ASSERT_TRUE(spandler.Start(dir.path()));
        // The first start writes its defaults; the window's place only at its close.
        ASSERT_TRUE(tvltest::PumpUntil(
            [&] { return zari.Called("TVLEvents.put_UseStructs 1") && dir.read("spandle.ini").find("Interval=10") != std::string::npos; },
            20000))
            << spandler.Report().toStdString();
        ASSERT_EQ(dir.read("spandle.ini").find("Left="), std::string::npos) << dir.read("spandle.ini");

        ASSERT_TRUE(spandler.SignalAndWait(signo)) << spandler.Report().toStdString();
        EXPECT_TRUE(spandler.EndedNormally()) << spandler.Report().toStdString();
        const std::string ini = dir.read("spandle.ini");
        for (const char* key : {"Maximised=0", "Left=", "Top=", "Width=", "Height=", "Quotes=1"})
            EXPECT_NE(ini.find(key), std::string::npos) << key << " not saved:\n" << ini;
        EXPECT_TRUE(zari.Called("TVLQuote.DeregisterAllQuotes")) << "the quotes were not dropped as Exit drops them";
    }
}
