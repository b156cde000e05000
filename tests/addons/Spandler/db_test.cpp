// spandle.db over SQLite: created with its tables, "N/A" stored as noon, updates by client id or
// record id, every value bound (an apostrophe), closed marks on every day, the enabled destinations,
// and the destination dialog's all-or-nothing rewrite.
#include "addons/Spandler/db/SpandleDb.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/ui/frmDest.h"

#include "tests/support/TempWorkDir.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

using namespace tvl::spandler;

// The fixture opens a new spandle.db in a folder of its own and looks at it from two sides. Tests
// write through SpandleDb, then read the raw columns over the same named connection, so what is
// stored is checked and not just what the class reports. Exec goes behind the class to plant rows,
// add a trigger or drop a table. SetUp must have opened the database before Conn, Column or Exec
// can work.
struct DbFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    SpandleDb db;
    void SetUp() override { db.OpenDatabase(SpandleDb::DefaultPath()); }
    QSqlDatabase Conn() { return QSqlDatabase::database(QString::fromStdString(db.ConnectionName())); }
    // One column of every row, in insertion order.
    std::vector<std::string> Column(const char* col, const char* table = "tblOrders") {
        // A query that fails, say on a missing table, yields no rows and so an empty vector, not
        // an error.
        QSqlQuery q(Conn());
        q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(QLatin1String(col), QLatin1String(table)));
        std::vector<std::string> out;
        while (q.next())
            out.push_back(q.value(0).toString().toStdString());
        return out;
    }
    // The assertion returns from this helper alone; the calling test is marked failed but carries
    // on.
    void Exec(const char* sql) { ASSERT_TRUE(QSqlQuery(Conn()).exec(QLatin1String(sql))) << sql; }
};

namespace {

// std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026: the result
// is 2026-12-29 10:01:02.
std::tm Noonish() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 29;
    t.tm_hour = 10;
    t.tm_min = 1;
    t.tm_sec = 2;
    return t;
}

} // namespace

TEST_F(DbFixture, InsertsAndUpdatesOrders) {
    EXPECT_TRUE(QFile::exists(QString::fromStdString(SpandleDb::DefaultPath())));
    // The two rows differ in their expiry text: "N/A" is stored as 12:00:00 and "3:15:00 PM" as
    // 15:15:00. Both begin as "Sending-N" with their full quantity as leaves.
    db.InsertOrder("S-1", "O'Brien", "IBM", "B", "NYSE", 10.25f, 100, "N/A", "N", "(Bid)", 0.05f, 3, Noonish());
    db.InsertOrder("S-2", "DEMO1", "XYZ", "S", "ARCA", 0, 200, "3:15:00 PM", "X", "MKT", 0, 3, Noonish());
    EXPECT_EQ(Column("strAcct"), (std::vector<std::string>{"O'Brien", "DEMO1"}));
    EXPECT_EQ(Column("dtExpTime"), (std::vector<std::string>{"12:00:00", "15:15:00"}));
    EXPECT_EQ(Column("dtDate"), (std::vector<std::string>{"2026-12-29", "2026-12-29"}));
    EXPECT_EQ(Column("dtTime")[0], "10:01:02");
    EXPECT_EQ(Column("strStatus"), (std::vector<std::string>{"Sending-N", "Sending-N"}));
    EXPECT_EQ(Column("lngLvsQty"), (std::vector<std::string>{"100", "200"}));
    // "later" is neither "N/A" nor a time. The two-element lists compared further down also show
    // that no third row was left behind.
    EXPECT_THROW(db.InsertOrder("S-3", "A", "B", "B", "D", 0, 1, "later", "N", "", 0, 1, Noonish()),
                 tvl::addons::AddonError);

    // By client id alone while the record id is 0; then by the record id.
    db.UpdateOrder("S-1", 10.2f, 40, 60, 0, 10, "20261229100500");
    EXPECT_EQ(Column("strStatus"), (std::vector<std::string>{"Part Fill", "Sending-N"}));
    // The time is the last six digits of the stamp 20261229100500.
    EXPECT_EQ(Column("dtOrderTime")[0], "10:05:00");
    // This call finds S-2 by its client id and stores record id 555. The next one brings an
    // unknown client id, so it can reach S-2 through 555 alone, and its status 18 has no name and
    // is stored as an empty text.
    db.UpdateOrder("S-2", 0, 0, 200, 555, 13, "");
    db.UpdateOrder("other", 0, 200, 0, 555, 18, "");
    EXPECT_EQ(Column("strStatus"), (std::vector<std::string>{"Part Fill", ""}));
    EXPECT_EQ(Column("lngExecQty"), (std::vector<std::string>{"40", "200"}));
    // S-1 was itself updated with record id 0, so an update that matched rows by 0 would change it
    // here.
    db.UpdateOrder("nobody", 0, 0, 0, 0, 5, "");
    EXPECT_EQ(Column("strStatus")[0], "Part Fill");

    // S-1 still has 60 shares left. Dated back to 2020, it would keep them if closing covered the
    // current day alone.
    Exec("UPDATE tblOrders SET dtDate = '2020-01-01' WHERE strClOrdId = 'S-1'");
    db.MarkAllOrdersClosed();
    EXPECT_EQ(Column("lngLvsQty"), (std::vector<std::string>{"0", "0"}));
    db.ClearOrders();
    EXPECT_TRUE(Column("strClOrdId").empty());
}

TEST_F(DbFixture, StatusNamesAndLists) {
    // Both ends of the range are tried: 17 still has a name, while 18 and -1 give an empty text.
    EXPECT_EQ(OrderStatusName(0), "Unknown");
    EXPECT_EQ(OrderStatusName(15), "Accept for Bid");
    EXPECT_EQ(OrderStatusName(17), "Statused");
    EXPECT_EQ(OrderStatusName(18), "");
    EXPECT_EQ(OrderStatusName(-1), "");
    Exec("INSERT INTO tblAccount VALUES (' ZED ')");
    Exec("INSERT INTO tblAccount VALUES ('ALPHA')");
    Exec("INSERT INTO tblDest VALUES ('NYSE', 1)");
    Exec("INSERT INTO tblDest VALUES ('ARCA', 1)");
    Exec("INSERT INTO tblDest VALUES ('OFF', 0)");
    // Trimmed, in stored order (" ZED " sorts before "ALPHA").
    EXPECT_EQ(db.LoadAccounts(), (std::vector<std::string>{"ZED", "ALPHA"}));
    // OFF is disabled and left out, and the names come sorted although NYSE was inserted first.
    EXPECT_EQ(db.LoadDestinations(), (std::vector<std::string>{"ARCA", "NYSE"}));

    // The destination dialog lists every destination and rewrites the table with all enabled.
    tvl::addons::frmDest dlg(QString::fromStdString(db.ConnectionName()));
    EXPECT_EQ(dlg.Entries(), (std::vector<std::string>{"ARCA", "NYSE", "OFF"}));
    // Row 0 is ARCA, so NYSE and OFF remain and O'HARE joins them at the end.
    dlg.lvDest->setCurrentRow(0);
    dlg.cmdDelete->click();
    dlg.Append("O'HARE");
    QString why;
    ASSERT_TRUE(dlg.Save(&why)) << why.toStdString();
    EXPECT_EQ(Column("strDest", "tblDest"), (std::vector<std::string>{"NYSE", "OFF", "O'HARE"}));
    EXPECT_EQ(Column("intEnabled", "tblDest"), (std::vector<std::string>{"1", "1", "1"}));

    // A failure midway leaves the table as it was.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON tblDest WHEN NEW.strDest = 'BAD' BEGIN SELECT RAISE(ABORT, 'no'); END");
    // BAD goes to the end of the dialog's list, so the rewrite is already under way when the
    // trigger refuses it. RAISE(ABORT) undoes just the failing statement; the earlier ones need
    // the transaction's rollback.
    dlg.Append("BAD");
    EXPECT_FALSE(dlg.Save(&why));
    EXPECT_EQ(Column("strDest", "tblDest"), (std::vector<std::string>{"NYSE", "OFF", "O'HARE"}));
}

TEST_F(DbFixture, ListsLeaveOutTextsNoNameIsAsLongAs) {
    // The limit for accounts lies between 64, which is kept, and 65, which is left out. The
    // loaders are what is checked, so the test does not say whether a long text is dropped on
    // writing or on reading.
    db.RewriteAccountsAndDestinations({std::string(64, 'A'), std::string(65, 'B'), std::string(1 << 20, 'C'), "ACC1"},
                                      {std::string(1 << 20, 'D'), "NYSE"});
    EXPECT_EQ(db.LoadAccounts(), (std::vector<std::string>{std::string(64, 'A'), "ACC1"}));
    EXPECT_EQ(db.LoadDestinations(), std::vector<std::string>{"NYSE"});
}

TEST_F(DbFixture, SettingsListsReplaceBothTablesInOneTransaction) {
    Exec("INSERT INTO tblAccount (strAcct) VALUES ('OLD')");
    Exec("INSERT INTO tblDest (strDest, intEnabled) VALUES ('ARCA', 0)");
    // The disabled row shows in the full list but not in the list of enabled destinations.
    EXPECT_EQ(db.LoadAllDestinations(), std::vector<std::string>{"ARCA"});
    EXPECT_TRUE(db.LoadDestinations().empty());
    db.RewriteAccountsAndDestinations({"ACC1", "ACC2"}, {"ARCA", "NYSE"});
    EXPECT_EQ(db.LoadAccounts(), (std::vector<std::string>{"ACC1", "ACC2"}));
    EXPECT_EQ(db.LoadDestinations(), (std::vector<std::string>{"ARCA", "NYSE"})) << "a disabled one comes back enabled";

    // A statement that fails half-way leaves the accounts as they were.
    Exec("DROP TABLE tblDest");
    // With tblDest gone the destination half must fail, and NEW may not stay in tblAccount
    // whichever half runs first.
    EXPECT_THROW(db.RewriteAccountsAndDestinations({"NEW"}, {"X"}), tvl::addons::AddonError);
    EXPECT_EQ(db.LoadAccounts(), (std::vector<std::string>{"ACC1", "ACC2"}));
}
