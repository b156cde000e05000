// SQLite through Qt SQL: fixed statement texts, values bound, failures raised to the caller.
#include "addons/Spandler/db/SpandleDb.h"
#include "platform/core/SafeOpen.h"

#include "addons/Spandler/core/SpandlerSettings.h"
#include "addons/shared/AddonError.h"
#include "platform/core/Paths.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cstdio>

namespace tvl::spandler {

namespace {

// Keeps accounts, destinations and sent orders in SQLite tables through a named Qt SQL connection.
// OpenDatabase registers the connection, creates the tables and only then stores the name, which
// the other methods use to look the connection up again; it must therefore succeed before they are
// called. InsertOrder writes an order's row and UpdateOrder later fills in its executions, status
// and record id. A failing statement ends in Raise, which turns the driver's error into an
// AddonError with its native code, or -1 when that code is zero or no number.
[[noreturn]] void Raise(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    throw addons::AddonError(ok && code ? code : -1, e.text().toStdString());
}

// The false keeps Qt from opening a closed connection as a side effect of the lookup. The handle
// returned shares the named connection, so it must be gone before removeDatabase is called for
// that name.
QSqlDatabase Db(const std::string& name) { return QSqlDatabase::database(QString::fromStdString(name), false); }

void Exec(QSqlQuery& q) {
    if (!q.exec())
        Raise(q.lastError());
}

// Formats seconds from midnight as a 24-hour time: 30600 gives "08:30:00".
std::string Time(int secs) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", secs / 3600, secs / 60 % 60, secs % 60);
    return buf;
}

// Run at each open. IF NOT EXISTS leaves a table that is already there as it is, so a column added
// here does not reach an existing database file.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS tblAccount (strAcct TEXT)",
    "CREATE TABLE IF NOT EXISTS tblDest (strDest TEXT, intEnabled INTEGER)",
    "CREATE TABLE IF NOT EXISTS tblOrders (dtDate TEXT, dtTime TEXT, strClOrdId TEXT, strAcct TEXT, strSym TEXT, "
    "strSide TEXT, strDest TEXT, sngOrdPrice REAL, lngOrdQty INTEGER, lngLvsQty INTEGER, lngExecQty INTEGER, "
    "strStatus TEXT, dtExpTime TEXT, chExpAction TEXT, strPriceType TEXT, fMod REAL, nParentOrderNumber INTEGER, "
    "sngAvgExecPrice REAL, lngOrderRecordID INTEGER, dtOrderTime TEXT)",
};

// An account or destination is a short name; a database holding megabyte texts (or millions of
// rows) would have the window measure them for minutes, deaf to a quit signal.
constexpr int kMaxListText = 64;
// Counts the names kept, not the rows read: an entry that is too long is skipped and takes no
// place.
constexpr std::size_t kMaxListRows = 5000;

// Runs a fixed query and returns its first column, trimmed. The length is measured after trimming,
// and a NULL or blank value stays in the list as an empty string.
std::vector<std::string> Column(const std::string& name, const char* sql) {
    QSqlQuery q(Db(name));
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(sql)))
        Raise(q.lastError());
    std::vector<std::string> out;
    while (q.next() && out.size() < kMaxListRows) {
        const QString text = q.value(0).toString().trimmed();
        if (text.size() <= kMaxListText)
            out.push_back(text.toStdString());
    }
    return out;
}

} // namespace


std::string SpandleDb::DefaultPath() { return tvl::MapPathAbsolute(".\\spandle.db"); }

SpandleDb::~SpandleDb() {
    // The name is empty when no open succeeded, and then there is no connection to take down.
    if (name_.empty())
        return;
    {
        // The inner block destroys this handle before removeDatabase runs; Qt warns that the
        // connection is still in use when a handle outlives it.
        QSqlDatabase db = Db(name_);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromStdString(name_));
}

void SpandleDb::OpenDatabase(const std::string& path) {
    static std::atomic<int> serial{0};
    // A fresh number for each open keeps the names apart, since addDatabase replaces an existing
    // connection of the same name.
    const std::string name = "spandle-" + std::to_string(++serial);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromStdString(name));
        db.setDatabaseName(QString::fromStdString(path));
        tvl::EnsureUserFile(path);  // SQLite makes its journals with the database's mode
        if (!db.open()) {
            // The error is copied first because the handle holding it has to be reset before the
            // connection can be removed.
            const QSqlError e = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QString::fromStdString(name));
            Raise(e);
        }
        for (const char* sql : kSchema) {
            QSqlQuery q(db);
            if (!q.exec(QString::fromLatin1(sql))) {
                const QSqlError e = q.lastError();
                // The query is emptied before the close, as it holds on to the connection too;
                // then the handle goes, and last the registration.
                q = QSqlQuery();
                db.close();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(QString::fromStdString(name));
                Raise(e);
            }
        }
    }
    // Set only once the tables exist, so IsOpen does not report a connection whose setup failed.
    name_ = name;
}

void SpandleDb::InsertOrder(const std::string& clOrdId, const std::string& acct, const std::string& sym,
                            const std::string& side, const std::string& dest, float lmtPrice, std::int32_t qty,
                            const std::string& expTime, const std::string& expAction, const std::string& priceText,
                            float modifier, std::int32_t parent) {
    // Takes the local date and time once, so that the row's date and time come from the same
    // moment, and passes them to the overload that does the insert.
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    InsertOrder(clOrdId, acct, sym, side, dest, lmtPrice, qty, expTime, expAction, priceText, modifier, parent, now);
}

void SpandleDb::InsertOrder(const std::string& clOrdId, const std::string& acct, const std::string& sym,
                            const std::string& side, const std::string& dest, float lmtPrice, std::int32_t qty,
                            const std::string& expTime, const std::string& expAction, const std::string& priceText,
                            float modifier, std::int32_t parent, const std::tm& now) {
    int exp = 12 * 3600;
    if (expTime != "N/A") {
        // An expiry that cannot be read throws here, before any statement runs, so no row is
        // written for it.
        const auto secs = ParseTimeOfDay(expTime);
        if (!secs)
            throw addons::AddonError(addons::kErrTypeMismatch, "Type mismatch");
        exp = *secs;
    }
    char date[48];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    QSqlQuery q(Db(name_));
    // The record id, average price and order time are not listed and stay NULL until UpdateOrder
    // sets them. Executions and status are literals, so the 17 columns take 15 bound values.
    q.prepare(QStringLiteral(
        "INSERT INTO tblOrders (dtDate, dtTime, strClOrdId, strAcct, strSym, strSide, strDest, sngOrdPrice, "
        "lngOrdQty, lngLvsQty, lngExecQty, strStatus, dtExpTime, chExpAction, strPriceType, fMod, nParentOrderNumber) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'Sending-N', ?, ?, ?, ?, ?)"));
    auto s = [](const std::string& v) { return QString::fromStdString(v); };
    // The values are bound by position and must follow the column list. The quantity appears twice
    // on purpose: once as ordered and once as leaves, since nothing is executed yet.
    for (const QVariant& v : {QVariant(QString::fromLatin1(date)),
                              QVariant(s(Time(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec))), QVariant(s(clOrdId)),
                              QVariant(s(acct)), QVariant(s(sym)), QVariant(s(side)), QVariant(s(dest)),
                              QVariant(double(lmtPrice)), QVariant(qty), QVariant(qty), QVariant(s(Time(exp))),
                              QVariant(s(expAction)), QVariant(s(priceText)), QVariant(double(modifier)),
                              QVariant(parent)})
        q.addBindValue(v);
    Exec(q);
}

// Matches by client order id or by record id. An update whose row is not inserted yet changes
// nothing and raises nothing, so the order must be recorded first.
void SpandleDb::UpdateOrder(const std::string& clOrdId, float avgPrice, std::int32_t execQty, std::int32_t lvsQty,
                            std::int32_t recordId, std::int32_t status, const std::string& orderTime) {
    // The order time comes as "yyyymmddhhmmss"; the row keeps its time of day.
    std::string time;
    // "20240305093015" gives "09:30:15". A shorter text leaves the time empty, and that empty
    // value replaces whatever the row held.
    if (orderTime.size() >= 14)
        time = orderTime.substr(8, 2) + ":" + orderTime.substr(10, 2) + ":" + orderTime.substr(12, 2);
    QSqlQuery q(Db(name_));
    // The test against 0 keeps an update without a record id from hitting every row that stores 0.
    // This is why the record id is bound three times: once to store, once to test and once to
    // match.
    q.prepare(QStringLiteral(
        "UPDATE tblOrders SET sngAvgExecPrice = ?, lngExecQty = ?, lngLvsQty = ?, lngOrderRecordID = ?, "
        "strStatus = ?, dtOrderTime = ? WHERE strClOrdId = ? OR (? <> 0 AND lngOrderRecordID = ?)"));
    for (const QVariant& v : {QVariant(double(avgPrice)), QVariant(execQty), QVariant(lvsQty), QVariant(recordId),
                              QVariant(QString::fromStdString(OrderStatusName(status))),
                              QVariant(QString::fromStdString(time)), QVariant(QString::fromStdString(clOrdId)),
                              QVariant(recordId), QVariant(recordId)})
        q.addBindValue(v);
    Exec(q);
}

void SpandleDb::MarkAllOrdersClosed() {
    // Only the leaves change; status and executed quantity keep their last values.
    QSqlQuery q(Db(name_));
    if (!q.exec(QStringLiteral("UPDATE tblOrders SET lngLvsQty = 0")))
        Raise(q.lastError());
}

void SpandleDb::ClearOrders() {
    QSqlQuery q(Db(name_));
    if (!q.exec(QStringLiteral("DELETE FROM tblOrders")))
        Raise(q.lastError());
}

std::vector<std::string> SpandleDb::LoadAccounts() const {
    // SQLite's default text order compares bytes, so capitals sort before small letters.
    return Column(name_, "SELECT strAcct FROM tblAccount ORDER BY strAcct");
}

std::vector<std::string> SpandleDb::LoadDestinations() const {
    return Column(name_, "SELECT strDest FROM tblDest WHERE intEnabled = 1 ORDER BY strDest");
}

std::vector<std::string> SpandleDb::LoadAllDestinations() const {
    return Column(name_, "SELECT strDest FROM tblDest ORDER BY strDest");
}

// Deletes and refills both tables, so a destination disabled before comes back enabled if it is in
// the list. The tables have no unique key, and a name given twice is stored twice.
void SpandleDb::RewriteAccountsAndDestinations(const std::vector<std::string>& accounts,
                                               const std::vector<std::string>& destinations) {
    QSqlDatabase db = Db(name_);
    if (!db.transaction())
        Raise(db.lastError());
    auto run = [&](const char* sql, const std::vector<QVariant>& values) {
        QSqlQuery q(db);
        q.prepare(QLatin1String(sql));
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            // The error is taken before the rollback, which ends the transaction and restores the
            // rows already deleted, and then goes to the caller.
            const QSqlError e = q.lastError();
            db.rollback();
            Raise(e);
        }
    };
    run("DELETE FROM tblAccount", {});
    for (const auto& a : accounts)
        run("INSERT INTO tblAccount (strAcct) VALUES (?)", {QString::fromStdString(a)});
    run("DELETE FROM tblDest", {});
    for (const auto& d : destinations)
        run("INSERT INTO tblDest (strDest, intEnabled) VALUES (?, 1)", {QString::fromStdString(d)});
    if (!db.commit()) {
        const QSqlError e = db.lastError();
        // A commit can fail with the transaction still open; rolling back lets the connection
        // begin another one later.
        db.rollback();
        Raise(e);
    }
}

} // namespace tvl::spandler
