// The Bundlex program ended by a signal, as a session's end or kill ends it: it closes as its Exit
// does, so the column positions, button flags, divisors and index types reach basket.ini.
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <csignal>
#include <gtest/gtest.h>

TEST(BundlexProgram, ASignalClosesItAsExitAndSavesTheWindowsSettings) {
    tvltest::TempWorkDir dir;
    tvltest::ScriptedZari zari;
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    // The old files that a first start imports, so that it asks nothing.
    dir.write("account.txt", "ACC1\r\n");
    dir.write("Baskets/basket.txt", "");
    tvltest::AddonProgram bundlex(QStringLiteral("Bundlex"));
    ASSERT_TRUE(bundlex.Start(dir.path()));
    // The first start writes its upgrade steps and the day's sequence; the buttons and divisors only at
    // its close.
    ASSERT_TRUE(tvltest::PumpUntil(
        [&] { return zari.Called("TVLEvents.put_UseStructs 1") && dir.read("basket.ini").find("BasketNum=") != std::string::npos; },
        20000))
        << bundlex.Report().toStdString();
    const std::string before = dir.read("basket.ini");
    ASSERT_EQ(before.find("[Divisors]"), std::string::npos) << before;
    ASSERT_EQ(before.find("Buttons="), std::string::npos) << before;

    ASSERT_TRUE(bundlex.SignalAndWait(SIGTERM)) << bundlex.Report().toStdString();
    EXPECT_TRUE(bundlex.EndedNormally()) << bundlex.Report().toStdString();
    const std::string ini = dir.read("basket.ini");
    for (const char* key : {"ItemsPositions=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,", "Buttons=",
                            "BasketItemsCols=", "[Divisors]", "[IndexTypes]"})
        EXPECT_NE(ini.find(key), std::string::npos) << key << " not saved:\n" << ini;
}
