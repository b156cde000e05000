// The Bundlex program ended by a signal, as a session's end or kill ends it: it closes as its Exit
// does, so the column positions, button flags, divisors and index types reach basket.ini; and a
// first start killed while it makes its database leaves one the next start can use.
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <csignal>
#include <filesystem>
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

namespace {

// The destinations and the version of a folder's baskets.db, read on a connection of the test's
// own; "-" when the database is not there or cannot be read.
std::string DatabaseSummary(const std::filesystem::path& folder) {
    const std::string path = (folder / "baskets.db").string();
    if (!std::filesystem::exists(path))
        return "-";
    std::string out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("summary"));
        db.setDatabaseName(QString::fromStdString(path));
        if (db.open()) {
            QSqlQuery q(db);
            out += q.exec(QStringLiteral("SELECT COUNT(*) FROM tblDest")) && q.next() ? q.value(0).toString().toStdString() : "?";
            out += " dests, version ";
            out += q.exec(QStringLiteral("SELECT strDbVersion FROM tblConfig")) && q.next()
                       ? q.value(0).toString().toStdString()
                       : "?";
            out += q.exec(QStringLiteral("SELECT strAcct FROM tblAccount")) && q.next() ? ", " + q.value(0).toString().toStdString() : "";
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("summary"));
    return out;
}

std::uintmax_t SizeOr0(const std::filesystem::path& p) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(p, ec);
    return ec ? 0 : n;
}

} // namespace

// A first start killed while it makes its database, at moments spread over the making: the next
// start finds a whole database or none (and makes it), fills it, shows its window and ends on
// SIGTERM as Exit does.
TEST(BundlexProgram, AFirstStartKilledWhileMakingItsDatabaseLeavesOneTheNextStartUses) {
    tvltest::TempWorkDir dir;
    tvltest::ScriptedZari zari;
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::filesystem::path folder = dir.path() / ("round" + std::to_string(round));
        dir.write("round" + std::to_string(round) + "/account.txt", "ACC1\r\n");
        dir.write("round" + std::to_string(round) + "/Baskets/basket.txt", "");
        {
            tvltest::AddonProgram first(QStringLiteral("Bundlex"));
            ASSERT_TRUE(first.Start(folder));
            // From the moment the database file has its first bytes, a few milliseconds more each round.
            ASSERT_TRUE(tvltest::PumpUntil(
                [&] { return SizeOr0(folder / "baskets.db") > 0 || SizeOr0(folder / "baskets.db.new") > 0 || !first.Running(); },
                20000))
                << first.Report().toStdString();
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < round * 4)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (first.Running())
                ASSERT_TRUE(first.SignalAndWait(SIGKILL));
        }
        tvltest::AddonProgram second(QStringLiteral("Bundlex"));
        ASSERT_TRUE(second.Start(folder));
        // The database whole, then the window's start after it.
        const std::string whole = "8 dests, version 5010, ACC1";
        EXPECT_TRUE(tvltest::PumpUntil([&] { return DatabaseSummary(folder) == whole || !second.Running(); }, 20000));
        EXPECT_EQ(DatabaseSummary(folder), whole);
        tvltest::PumpUntil([] { return false; }, 1500);
        ASSERT_TRUE(second.SignalAndWait(SIGTERM)) << second.Report().toStdString();
        EXPECT_TRUE(second.EndedNormally()) << second.Report().toStdString();
        EXPECT_NE(dir.read("round" + std::to_string(round) + "/basket.ini").find("Buttons="), std::string::npos)
            << "the window did not close as Exit does";
    }
}
