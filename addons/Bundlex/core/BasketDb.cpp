// SQLite through Qt SQL: statement texts fixed by the program, every value bound, failures raised
// to the caller as numbered errors; names compare without case as the old database did.
#include "addons/Bundlex/core/BasketDb.h"
#include "platform/core/SafeOpen.h"

#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "platform/core/Paths.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cstdio>
#include <map>

namespace tvl::bundlex {

using addons::AddonError;

namespace {

// Never returns, so callers need no branch after it. A native code that is empty, not numeric or 0
// is replaced by kErrDatabase, so the error number raised is never 0.
[[noreturn]] void Raise(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    throw AddonError(ok && code ? code : kErrDatabase, e.text().toStdString());
}

// The false keeps Qt from opening the connection as a side effect of the lookup; opening is left
// to OpenDB.
QSqlDatabase Db(const std::string& name) { return QSqlDatabase::database(QString::fromStdString(name), false); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// SQLite compiles the statement against the current tables here, so a missing table or column
// already raises at this point, before a value is bound.
QSqlQuery Prepared(const std::string& name, const char* sql) {
    QSqlQuery q(Db(name));
    if (!q.prepare(QString::fromLatin1(sql)))
        Raise(q.lastError());
    return q;
}

// Values are bound by position, so the list must follow the order of the question marks in the
// statement; the names of the columns play no part.
void Run(QSqlQuery& q, std::initializer_list<QVariant> values) {
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        Raise(q.lastError());
}

// An absent value becomes a null of type int, which the database stores as NULL rather than 0.
QVariant OrNull(const std::optional<std::int32_t>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

// nIndexShares of tblBasketDetails is not among these columns, though SaveBasketDetails,
// BasketLines and AllDetailShares name it. Those calls need a table to which the column has been
// added; on one with just these columns their statements fail to prepare or run. The text lengths
// serve TextLength, since SqlType does not pass them to SQLite.
const std::vector<TableDef>& InitialSchema() {
    using K = ColumnKind;
    static const std::vector<TableDef> schema = {
        {"tblAccount", {{"strAcct", K::Text, 50}, {"lngDefault", K::Long}}},
        {"tblBaskets",
         {{"intBasketNum", K::AutoNumber}, {"strBasketName", K::Text, 100}, {"strButtonName", K::Text, 50},
          {"intOnButton", K::Long}, {"chType", K::Text, 1}, {"sngDivisor", K::Single}}},
        {"tblBasketDetails",
         {{"intRecordNum", K::AutoNumber}, {"intBasketNum", K::Long}, {"strSym", K::Text, 10}, {"intQty", K::Long},
          {"strDest", K::Text, 15}, {"sngPrice", K::Single}, {"strPriceType", K::Text, 10},
          {"sngPriceDiff", K::Single}, {"sngSO", K::Single}, {"sngDE", K::Single}, {"sngWeight", K::Single}}},
        {"tblConfig", {{"strDbVersion", K::Text, 50}}},
        {"tblDest", {{"strDest", K::Text, 50}, {"intEnabled", K::Long}}},
        {"tblOrders",
         {{"TradeID", K::AutoNumber},       {"dtDate", K::Date},          {"dtTime", K::Time},
          {"strClOrdId", K::Text, 100},     {"intBasketSeq", K::Long},    {"strAcct", K::Text, 50},
          {"strSym", K::Text, 10},          {"strSide", K::Text, 1},      {"sngOrdPrice", K::Single},
          {"lngOrdQty", K::Long},           {"lngExecQty", K::Long},      {"lngLvsQty", K::Long},
          {"strStatus", K::Text, 20},       {"sngAvgExecPrice", K::Single}, {"strDest", K::Text, 50},
          {"strBasketName", K::Text, 100},  {"chTif", K::Text, 1},        {"strPriceType", K::Text, 10},
          {"lngOrderRecordId", K::Long}}},
    };
    return schema;
}

// NOCASE on the column makes =, ORDER BY and DISTINCT ignore case without a word in the
// statements, for the ASCII letters only. Where case has to count, a statement must say COLLATE
// BINARY, as SetDefaultAccount does.
std::string SqlType(const ColumnDef& c) {
    switch (c.kind) {
    case ColumnKind::Text:
    case ColumnKind::Date:
    case ColumnKind::Time:
        return "TEXT COLLATE NOCASE";
    case ColumnKind::Long:
        return "INTEGER";
    case ColumnKind::Single:
    case ColumnKind::Double:
        return "REAL";
    case ColumnKind::AutoNumber:
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    }
    return "TEXT";
}

// Table and column are matched exactly, case included. A name that is not in the schema gives 0,
// which CheckText takes as no limit, so a misspelt column raises nothing and goes unchecked.
int TextLength(const std::string& table, const std::string& column) {
    for (const TableDef& t : InitialSchema())
        if (table == t.name)
            for (const ColumnDef& c : t.columns)
                if (column == c.name)
                    return c.kind == ColumnKind::Text ? c.length : 0;
    return 0;
}

void CheckText(const std::string& table, const std::string& column, const std::string& value) {
    const int limit = TextLength(table, column);
    // The limit counts characters; the text is UTF-8.
    const std::size_t chars = std::size_t(QString::fromStdString(value).size());
    // QString counts UTF-16 units: an accented letter is one although it takes two bytes in UTF-8,
    // and a character outside the basic plane, such as an emoji, is two. A text of exactly the
    // limit passes.
    if (limit > 0 && chars > std::size_t(limit))
        throw AddonError(kErrTextTooLong, "The text \"" + value + "\" is longer than the " + std::to_string(limit) +
                                              " characters that " + column + " of " + table + " holds.");
}

std::string BasketDb::DefaultPath() { return tvl::MapPathAbsolute(".\\baskets.db"); }

BasketDb::~BasketDb() { Close(); }

// Can be called again at no cost, because the empty name_ marks a closed database; the destructor
// and OpenDB rely on that. The handle lives in its own block since Qt wants no QSqlDatabase copy
// or query on a connection left when removeDatabase is called.
void BasketDb::Close() {
    if (name_.empty())
        return;
    {
        QSqlDatabase db = Db(name_);
        db.close();
    }
    QSqlDatabase::removeDatabase(Q(name_));
    name_.clear();
}

// An earlier connection is closed first, so a failed open leaves the object closed rather than on
// the old file. The process-wide serial gives each open its own name, as addDatabase with a name
// already in use would replace the other object's connection.
void BasketDb::OpenDB(const std::string& path) {
    Close();
    static std::atomic<int> serial{0};
    const std::string name = "baskets-" + std::to_string(++serial);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Q(name));
        db.setDatabaseName(Q(path));
        tvl::EnsureUserFile(path);  // SQLite makes its journals with the database's mode
        if (!db.open()) {
            // The error is copied out before the handle is let go, and the handle is emptied
            // before removeDatabase, which expects no user of the connection to be left.
            const QSqlError e = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(Q(name));
            Raise(e);
        }
    }
    // Set only after a successful open, so IsOpen is false for a connection that failed.
    name_ = name;
}

void BasketDb::Exec(const std::string& sql) const {
    QSqlQuery q(Db(name_));
    if (!q.exec(Q(sql)))
        Raise(q.lastError());
}

// SQLite does not nest transactions: a second Begin before Commit or Rollback raises.
// SaveBasketDetails and SetDefaultAccount begin their own, so they must not be called between a
// caller's Begin and Commit.
void BasketDb::Begin() const {
    QSqlDatabase db = Db(name_);
    if (!db.transaction())
        Raise(db.lastError());
}
void BasketDb::Commit() const {
    QSqlDatabase db = Db(name_);
    if (!db.commit())
        Raise(db.lastError());
}
void BasketDb::Rollback() const {
    QSqlDatabase db = Db(name_);
    if (!db.rollback())
        Raise(db.lastError());
}

// A failed query shows the message, while a tblConfig without rows gives the same empty text
// silently. No AddonError is raised for either.
std::string BasketDb::GetDbVersion(BasketMessages& messages) const {
    QSqlQuery q(Db(name_));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT strDbVersion FROM tblConfig"))) {
        messages.Show("Could not get database version.", "Database Error.");
        return {};
    }
    if (!q.next())
        return {};
    return q.value(0).toString().trimmed().toStdString();
}

// The query itself is the test: it fails to compile when the column is missing. Any other failure,
// such as a closed connection or no tblOrders, reads as false too.
bool BasketDb::IsDbVersion4013() const {
    QSqlQuery q(Db(name_));
    q.setForwardOnly(true);
    return q.exec(QStringLiteral("SELECT chTif FROM tblOrders"));
}

void BasketDb::AddOrderToDb(const std::string& clOrdId, std::int32_t basketSeq, const std::string& acct,
                            const std::string& sym, const std::string& side, const std::string& dest, float price,
                            std::int32_t qty, const std::string& basketName, const std::string& tif) {
    // The clock is read once, so date and time belong to the same instant even when the call falls
    // on midnight.
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    AddOrderToDb(clOrdId, basketSeq, acct, sym, side, dest, price, qty, basketName, tif, now);
}

void BasketDb::AddOrderToDb(const std::string& clOrdId, std::int32_t basketSeq, const std::string& acct,
                            const std::string& sym, const std::string& side, const std::string& dest, float price,
                            std::int32_t qty, const std::string& basketName, const std::string& tif,
                            const std::tm& now) {
    const std::pair<const char*, const std::string*> texts[] = {{"strClOrdId", &clOrdId}, {"strAcct", &acct},
                                                                {"strSym", &sym},         {"strSide", &side},
                                                                {"strDest", &dest},       {"strBasketName", &basketName},
                                                                {"chTif", &tif}};
    // Every text is checked before the statement is prepared, so one that is too long raises with
    // its column's name and no row is written.
    for (const auto& [column, value] : texts)
        CheckText("tblOrders", column, *value);
    char date[32], time[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 become "2024-03-05". The zero
    // padding makes the stored texts sort in time order.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    QSqlQuery q = Prepared(name_,
                           "INSERT INTO tblOrders (dtDate, dtTime, strClOrdId, intBasketSeq, strAcct, strSym, "
                           "strSide, sngOrdPrice, lngOrdQty, lngExecQty, lngLvsQty, strStatus, strDest, "
                           "strBasketName, chTif) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 'Sending-N', ?, ?, ?)");
    // Thirteen values fill fifteen columns, because the executed quantity and the status are
    // written in the statement. qty stands twice, as ordered and as leaves. The float price is
    // widened unchanged, so 0.1f is stored as about 0.1000000015.
    Run(q, {QString::fromLatin1(date), QString::fromLatin1(time), Q(clOrdId), basketSeq, Q(acct), Q(sym), Q(side),
            double(price), qty, qty, Q(dest), Q(basketName), Q(tif)});
}

// Works in two stages: the stored shares are read and every line is checked and converted first,
// and only then does the transaction delete the old lines and insert the new. The inserted lines
// get new record numbers, so the RecordNum values the caller holds no longer match after a
// success; a later save with them finds the shares by symbol until the list is loaded again.
bool BasketDb::SaveBasketDetails(std::int32_t basketNum, const std::vector<StockLine>& lines, int selected,
                                 const std::string& newSymbol, std::string* error) {
    if (basketNum == -1)
        return true;
    try {
        // The index shares of the stored lines, so the rewrite keeps them.
        std::map<std::int32_t, QVariant> byRecord;
        // Keyed by trimmed upper-case symbol. emplace keeps the entry already there, so of several
        // lines with one symbol the lowest record number provides the shares.
        std::map<QString, QVariant> bySymbol;
        {
            QSqlQuery q = Prepared(name_, "SELECT intRecordNum, strSym, nIndexShares FROM tblBasketDetails "
                                          "WHERE intBasketNum = ? ORDER BY intRecordNum");
            q.setForwardOnly(true);
            Run(q, {basketNum});
            while (q.next()) {
                byRecord.emplace(q.value(0).toInt(), q.value(2));
                bySymbol.emplace(q.value(1).toString().trimmed().toUpper(), q.value(2));
            }
        }
        struct Row {
            QString sym;
            double qty;
            QString dest;
            QVariant shares;
        };
        std::vector<Row> rows;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const StockLine& line = lines[i];
            // Only the selected row takes newSymbol; a selected of -1 equals no index, so every
            // row then keeps its own symbol.
            const std::string& sym = int(i) == selected ? newSymbol : line.Symbol;
            CheckText("tblBasketDetails", "strSym", sym);
            CheckText("tblBasketDetails", "strDest", line.Dest);
            // One unreadable quantity, an empty one included if StrictNumber rejects it, ends the
            // whole save here, while the stored lines are still untouched.
            const auto qty = addons::StrictNumber(line.BsktQty);
            if (!qty)
                throw AddonError(addons::kErrTypeMismatch,
                                 "The quantity \"" + line.BsktQty + "\" of " + sym + " is not a number.");
            // Stays null when neither search finds the line. The second search uses the line's old
            // Symbol, not newSymbol, so a renamed line still finds the shares stored under its
            // former name.
            QVariant shares(QMetaType(QMetaType::Int));
            if (auto r = byRecord.find(line.RecordNum); line.RecordNum > 0 && r != byRecord.end())
                shares = r->second;
            else if (auto s = bySymbol.find(Q(line.Symbol).trimmed().toUpper()); s != bySymbol.end())
                shares = s->second;
            rows.push_back({Q(sym), *qty, Q(line.Dest), shares});
        }
        // Outside the inner try on purpose of order: when Begin itself is refused there is no
        // transaction of this call to roll back.
        Begin();
        try {
            QSqlQuery del = Prepared(name_, "DELETE FROM tblBasketDetails WHERE intBasketNum = ?");
            Run(del, {basketNum});
            for (const Row& r : rows) {
                QSqlQuery ins = Prepared(name_, "INSERT INTO tblBasketDetails (intBasketNum, strSym, intQty, "
                                                "strDest, nIndexShares) VALUES (?, ?, ?, ?, ?)");
                // The quantity is bound as a double. In an INTEGER column SQLite stores 100.0 as
                // the integer 100 but keeps 100.5 as a real, so a fraction is not cut off.
                Run(ins, {basketNum, r.sym, r.qty, r.dest, r.shares});
            }
            Commit();
        } catch (...) {
            // Reached by a failed Commit as well as a failed statement. The rethrow carries the
            // error to the outer catch, which turns it into false and a text; should Rollback
            // raise, its error is the one reported.
            Rollback();
            throw;
        }
        return true;
    } catch (const AddonError& e) {
        // Only AddonError becomes a false result; an exception of another type, such as a failed
        // allocation, passes through to the caller after the rollback.
        if (error)
            *error = e.Text();
        return false;
    }
}

// Whether the account is known is decided by comparing strings here, because the column's NOCASE
// would take "abc" and "ABC" for the same account. The block ends the read before the transaction
// begins.
void BasketDb::SetDefaultAccount(const std::string& acct) {
    bool known = false;
    {
        QSqlQuery q(Db(name_));
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT strAcct FROM tblAccount")))
            Raise(q.lastError());
        while (q.next())
            known = known || q.value(0).toString().toStdString() == acct;
    }
    CheckText("tblAccount", "strAcct", acct);
    Begin();
    try {
        // Clears the flag on every row before one is set, which keeps a single default. Both steps
        // share the transaction, so a failure between them brings the former default back.
        Exec("UPDATE tblAccount SET lngDefault = 0");
        if (!known) {
            QSqlQuery q = Prepared(name_, "INSERT INTO tblAccount (strAcct, lngDefault) VALUES (?, 1)");
            Run(q, {Q(acct)});
        } else {
            // Exactly this account: a stored account that differs in case stays no default.
            QSqlQuery q = Prepared(name_, "UPDATE tblAccount SET lngDefault = 1 WHERE strAcct = ? COLLATE BINARY");
            Run(q, {Q(acct)});
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

// lngDefault is not named, so it is left NULL unless the table sets a default, and Accounts reads
// NULL as not the default account.
void BasketDb::InsertAccount(const std::string& acct) {
    CheckText("tblAccount", "strAcct", acct);
    QSqlQuery q = Prepared(name_, "INSERT INTO tblAccount (strAcct) VALUES (?)");
    Run(q, {Q(acct)});
}

// The new basket's number is assigned by the database and not returned; a caller that goes on to
// add lines looks it up with BasketNumOf.
void BasketDb::InsertBasket(const std::string& name, const std::string& button, std::int32_t onButton) {
    CheckText("tblBaskets", "strBasketName", name);
    CheckText("tblBaskets", "strButtonName", button);
    QSqlQuery q = Prepared(name_, "INSERT INTO tblBaskets (strBasketName, strButtonName, intOnButton, chType) "
                                  "VALUES (?, ?, ?, 'B')");
    Run(q, {Q(name), Q(button), onButton});
}

// When several baskets share a name, the order makes the lowest number win, which is not the one
// just inserted.
std::optional<std::int32_t> BasketDb::BasketNumOf(const std::string& name) const {
    QSqlQuery q = Prepared(name_, "SELECT intBasketNum FROM tblBaskets WHERE strBasketName = ? ORDER BY intBasketNum");
    q.setForwardOnly(true);
    Run(q, {Q(name)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

void BasketDb::InsertDetail(std::int32_t basketNum, const std::string& sym, double qty, const std::string& dest,
                            std::optional<std::int32_t> indexShares) {
    CheckText("tblBasketDetails", "strSym", sym);
    CheckText("tblBasketDetails", "strDest", dest);
    // Two statements, because the one without shares does not name nIndexShares and so also works
    // on a table as InitialSchema defines it, before that column is added.
    if (indexShares) {
        QSqlQuery q = Prepared(name_, "INSERT INTO tblBasketDetails (intBasketNum, strSym, intQty, strDest, "
                                      "nIndexShares) VALUES (?, ?, ?, ?, ?)");
        Run(q, {basketNum, Q(sym), qty, Q(dest), OrNull(indexShares)});
    } else {
        QSqlQuery q = Prepared(name_, "INSERT INTO tblBasketDetails (intBasketNum, strSym, intQty, strDest) "
                                      "VALUES (?, ?, ?, ?)");
        Run(q, {basketNum, Q(sym), qty, Q(dest)});
    }
}

void BasketDb::InsertDest(const std::string& dest, std::int32_t enabled) {
    CheckText("tblDest", "strDest", dest);
    QSqlQuery q = Prepared(name_, "INSERT INTO tblDest (strDest, intEnabled) VALUES (?, ?)");
    Run(q, {Q(dest), enabled});
}

void BasketDb::InsertVersion(const std::string& version) {
    QSqlQuery q = Prepared(name_, "INSERT INTO tblConfig (strDbVersion) VALUES (?)");
    Run(q, {Q(version)});
}

// There is no WHERE, so every row of tblConfig is changed. With no row it changes nothing and
// still succeeds, so InsertVersion has to have run before.
void BasketDb::SetVersion(const std::string& version) {
    QSqlQuery q = Prepared(name_, "UPDATE tblConfig SET strDbVersion = ?");
    Run(q, {Q(version)});
}

std::vector<BasketDb::DetailShares> BasketDb::AllDetailShares() const {
    QSqlQuery q(Db(name_));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT intBasketNum, strSym, nIndexShares FROM tblBasketDetails")))
        Raise(q.lastError());
    std::vector<DetailShares> out;
    while (q.next()) {
        DetailShares d{q.value(0).toInt(), q.value(1).toString().toStdString(), std::nullopt};
        if (!q.value(2).isNull())
            d.indexShares = q.value(2).toDouble();
        out.push_back(std::move(d));
    }
    return out;
}

// DISTINCT applies to the pair of number and name, so two baskets with the same name both appear.
// The names come back untrimmed, unlike those of BasketNamesInOrder.
std::vector<std::pair<std::int32_t, std::string>> BasketDb::BasketNames() const {
    QSqlQuery q(Db(name_));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT DISTINCT intBasketNum, strBasketName FROM tblBaskets")))
        Raise(q.lastError());
    std::vector<std::pair<std::int32_t, std::string>> out;
    while (q.next())
        out.emplace_back(q.value(0).toInt(), q.value(1).toString().toStdString());
    return out;
}

namespace {
// A fixed read, walked from the first row to the end.
QSqlQuery Select(const std::string& name, const char* sql) {
    QSqlQuery q(Db(name));
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(sql)))
        Raise(q.lastError());
    return q;
}
// A NULL becomes an empty text here, so callers cannot tell it from a stored empty one.
std::string Trimmed(const QVariant& v) { return v.toString().trimmed().toStdString(); }
} // namespace

// Only the value 1 marks the default; NULL reads as 0 and so as false.
std::vector<BasketDb::Account> BasketDb::Accounts() const {
    QSqlQuery q = Select(name_, "SELECT strAcct, lngDefault FROM tblAccount ORDER BY strAcct");
    std::vector<Account> out;
    while (q.next())
        out.push_back({Trimmed(q.value(0)), q.value(1).toInt() == 1});
    return out;
}

std::vector<std::string> BasketDb::BasketNamesInOrder() const {
    QSqlQuery q = Select(name_, "SELECT strBasketName FROM tblBaskets ORDER BY strBasketName");
    std::vector<std::string> out;
    while (q.next())
        out.push_back(Trimmed(q.value(0)));
    return out;
}

// Only intOnButton 1 qualifies; a basket holding NULL or any other number there is left out.
std::vector<BasketDb::ButtonBasket> BasketDb::ButtonBaskets() const {
    QSqlQuery q = Select(name_, "SELECT strBasketName, strButtonName, intBasketNum FROM tblBaskets WHERE intOnButton = 1");
    std::vector<ButtonBasket> out;
    while (q.next())
        out.push_back({Trimmed(q.value(0)), Trimmed(q.value(1)), q.value(2).toInt()});
    return out;
}

std::vector<BasketDb::DetailLine> BasketDb::BasketLines(std::int32_t basketNum) const {
    QSqlQuery q = Prepared(name_, "SELECT intRecordNum, strSym, intQty, strDest, nIndexShares FROM tblBasketDetails "
                                  "WHERE intBasketNum = ? ORDER BY intRecordNum");
    q.setForwardOnly(true);
    Run(q, {basketNum});
    std::vector<DetailLine> out;
    while (q.next()) {
        // The struct has both texts before the quantity, so column 3 is read ahead of column 2; a
        // change to the SELECT list must be followed here. Symbol and destination are passed on
        // untrimmed.
        DetailLine d{q.value(0).toInt(), q.value(1).toString().toStdString(), q.value(3).toString().toStdString(),
                     q.value(2).toDouble(), std::nullopt};
        // The shares stay empty for a NULL and also when ToLong gives no result, so the caller
        // sees both as no shares.
        if (!q.value(4).isNull())
            d.indexShares = addons::ToLong(q.value(4).toDouble());
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<std::string> BasketDb::EnabledDestinations(bool ordered) const {
    QSqlQuery q = Select(name_, ordered ? "SELECT strDest FROM tblDest WHERE intEnabled = 1 ORDER BY strDest"
                                        : "SELECT strDest FROM tblDest WHERE intEnabled = 1");
    std::vector<std::string> out;
    while (q.next())
        out.push_back(Trimmed(q.value(0)));
    return out;
}

std::vector<ColumnInfo> BasketDb::TableInfo(const std::string& table) const {
    QSqlQuery q = Prepared(name_, "SELECT name, type FROM pragma_table_info(?)");
    q.setForwardOnly(true);
    Run(q, {Q(table)});
    std::vector<ColumnInfo> out;
    while (q.next())
        out.push_back({q.value(0).toString().toStdString(), q.value(1).toString().toStdString()});
    return out;
}

} // namespace tvl::bundlex
