// Spandler as a trader starts it: its own program in Zari's working folder, beside Zari's own
// start-up logged in to the test server on 127.0.0.1, on a private session bus. Its objects appear in
// Zari under its bus name, its files in Zari's folder with Zari's accounts and destinations offered,
// and Zari's exit ends it with code 0.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/addons/support/AddonProgram.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <set>

namespace {

using tvltest::PumpLive;

struct SpandlerFromZari : tvltest::LiveZariTest {
    tvl::automation::ObjectServer& Objects() { return global.m_pAutomation->Service().Objects(); }
    // The objects of Zari whose owner on the bus is the process pid.
    std::vector<std::string> ObjectsOf(qint64 pid) {
        std::vector<std::string> out;
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        for (tvl::automation::ObjectId id : Objects().Objects()) {
            const QString owner = QString::fromStdString(Objects().OwnerOf(id));
            const QDBusReply<uint> of = bus->servicePid(owner);
            if (of.isValid() && qint64(of.value()) == pid)
                out.push_back(Objects().PathOf(id));
        }
        return out;
    }
};

std::vector<std::string> Column(const char* sql) {
    std::vector<std::string> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(QStringLiteral("spandle.db"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QString::fromLatin1(sql));
            while (q.next())
                out.push_back(q.value(0).toString().toStdString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return out;
}

} // namespace

TEST_F(SpandlerFromZari, StartsBesideZariWithItsAccountsAndEndsWithIt) {
    ASSERT_NE(global.m_pAutomation, nullptr) << "Zari serves no automation";
    tvltest::AddonProgram spandler(QStringLiteral("Spandler"));
    ASSERT_TRUE(spandler.Start(std::filesystem::current_path())) << spandler.Report().toStdString();
    // Its events, order-maintenance and quote objects, owned by its own connection.
    ASSERT_TRUE(PumpLive([&] { return ObjectsOf(spandler.Pid()).size() >= 3; }, 20000))
        << "Spandler's objects did not appear in Zari; " << spandler.Report().toStdString();
    std::set<std::string> classes;
    for (const std::string& path : ObjectsOf(spandler.Pid()))
        classes.insert(path.substr(0, path.rfind('/')));
    EXPECT_EQ(classes, (std::set<std::string>{"/org/tarvelle/Zari/TVLEvents", "/org/tarvelle/Zari/TVLOrderMaint",
                                              "/org/tarvelle/Zari/TVLQuote"}))
        << "an object asked for the first start's lists was kept";
    // Its files are Zari's folder's, and its first start took Zari's accounts and destinations.
    std::vector<std::string> accounts;
    EXPECT_TRUE(PumpLive([&] {
        accounts = QFile::exists("spandle.db") ? Column("SELECT strAcct FROM tblAccount ORDER BY strAcct")
                                               : std::vector<std::string>{};
        return !accounts.empty();
    }, 15000)) << spandler.Report().toStdString();
    EXPECT_TRUE(QFile::exists("spandle.ini"));
    EXPECT_NE(std::find(accounts.begin(), accounts.end(), "DEMO-MARGIN"), accounts.end()) << accounts.size();
    const std::vector<std::string> dests = Column("SELECT strDest FROM tblDest WHERE intEnabled = 1");
    EXPECT_GE(dests.size(), 2u) << "Zari's destinations were not taken";

    // Zari's exit ends it, with code 0.
    TearDown();
    frame = nullptr;
    EXPECT_TRUE(spandler.WaitForEnd(15000)) << "Spandler outlived Zari";
    EXPECT_TRUE(spandler.EndedNormally()) << spandler.Report().toStdString();
}
