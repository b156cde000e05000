// The Spandler program ended by a signal, as a session's end or kill ends it: it closes as its Exit
// does, so its quotes are dropped and the window's place and quotes tick reach spandle.ini.
#include "tests/addons/support/AddonProgram.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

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

// Hostile files in its folder: a spandle.db of 1 MB texts and extreme numbers and a spandle.ini of
// values beyond 32 bits. Spandler starts on them and a SIGTERM still ends it as Exit does.
TEST(SpandlerProgram, HostileFilesNeitherHoldTheStartNorTheSignal) {
    tvltest::TempWorkDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile"));
        db.setDatabaseName(QString::fromStdString((dir.path() / "spandle.db").string()));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tblAccount (strAcct TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tblDest (strDest TEXT, intEnabled INTEGER)")));
        const QString huge(1 << 20, QLatin1Char('A'));
        for (int i = 0; i < 40; ++i) {
            q.prepare(QStringLiteral("INSERT INTO tblAccount VALUES (?)"));
            q.addBindValue(QString::number(i) + huge);
            ASSERT_TRUE(q.exec());
            q.prepare(QStringLiteral("INSERT INTO tblDest VALUES (?, ?)"));
            q.addBindValue(QString::number(i) + huge);
            q.addBindValue(i % 2 ? QVariant(qlonglong(9223372036854775807LL)) : QVariant(1));
            ASSERT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hostile"));
    std::string ini = "[Sequence]\nCurDate=-2147483649\nSeqNum=-2147483649\nParentSeqNum=-2147483649\n[Defaults]\n";
    for (const char* key : {"Acct", "ListedDest", "OtcDest", "StartTime", "EndTime", "Interval", "BuyPrice", "SellPrice",
                            "IgnoreTotalQty"})
        ini += std::string(key) + "=-2147483649\n";
    ini += "[View]\nQuotes=-2147483649\n[Location]\nLeft=-2147483649\nTop=-2147483649\nWidth=-2147483649\n"
           "Height=-2147483649\nMaximised=-2147483649\n";
    dir.write("spandle.ini", ini);

    tvltest::ScriptedZari zari;
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    tvltest::AddonProgram spandler(QStringLiteral("Spandler"));
    ASSERT_TRUE(spandler.Start(dir.path()));
    ASSERT_TRUE(tvltest::PumpUntil([&] { return zari.Called("TVLEvents.put_UseStructs 1"); }, 20000))
        << spandler.Report().toStdString();
    tvltest::PumpUntil([] { return false; }, 2000); // its start goes on to the database and the window
    ASSERT_TRUE(spandler.SignalAndWait(SIGTERM, 15000)) << "SIGTERM did not end it: " << spandler.Report().toStdString();
    EXPECT_TRUE(spandler.EndedNormally()) << spandler.Report().toStdString();
}
