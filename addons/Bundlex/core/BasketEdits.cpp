// The edits the main window and its line dialogs make to stored baskets and the reads of the order
// ledger: fixed statements with every value bound; deletes and saves of several rows in one transaction.
#include "addons/Bundlex/core/BasketDb.h"

#include "addons/shared/AddonError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tvl::bundlex {

using addons::AddonError;

namespace {

// Takes the driver's own error number when it is a non-zero integer and kErrDatabase otherwise. It
// never returns, so callers need no return after it.
[[noreturn]] void Fail(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    throw AddonError(ok && code ? code : kErrDatabase, e.text().toStdString());
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const QVariant& v) { return v.toString().trimmed().toStdString(); }

// Runs one statement on a connection that must already be open: the false keeps
// QSqlDatabase::database from opening it here. A failed prepare or exec throws through Fail, so a
// query that comes back has been executed.
QSqlQuery Bound(const std::string& conn, const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(QSqlDatabase::database(Q(conn), false));
    // Has to be set before the query runs. Results can then only be walked forward, which is all
    // the next() loops here do.
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromLatin1(sql)))
        Fail(q.lastError());
    // Values bind by position: the list needs one entry per ? in the order the marks stand in the
    // SQL.
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        Fail(q.lastError());
    return q;
}

// The column order is a contract with LedgerRow, which reads by index: 0 to 9 as texts, 10 to 13
// as integers, 14 as the price. The closing space lets a WHERE clause be appended.
constexpr const char* kLedgerColumns =
    "SELECT dtDate, dtTime, strClOrdId, strAcct, strSym, strSide, strStatus, strDest, strBasketName, chTif, "
    "intBasketSeq, lngOrdQty, lngExecQty, lngLvsQty, sngOrdPrice FROM tblOrders ";

BasketDb::LedgerOrder LedgerRow(const QSqlQuery& q) {
    BasketDb::LedgerOrder o;
    // Entry i receives column i of kLedgerColumns; a text column added there must be added here
    // too, and it shifts the numbered reads below.
    std::string* texts[] = {&o.date, &o.time, &o.clOrdId, &o.acct, &o.sym, &o.side, &o.status, &o.dest, &o.basketName, &o.tif};
    for (int i = 0; i < 10; ++i)
        *texts[i] = T(q.value(i));
    o.basketSeq = q.value(10).toInt();
    o.ordQty = q.value(11).toInt();
    o.execQty = q.value(12).toInt();
    o.lvsQty = q.value(13).toInt();
    o.price = q.value(14).toDouble();
    return o;
}

} // namespace

// The date must have the form dtDate is stored in, which BasketModify's LedgerDate builds:
// "20240305" becomes "2024-03-05". A day without rows gives an empty vector, not an error.
std::vector<BasketDb::LedgerOrder> BasketDb::OrdersOfDay(const std::string& date, std::int32_t basketSeq) const {
    const std::string sql = std::string(kLedgerColumns) + "WHERE dtDate = ? AND intBasketSeq = ? ORDER BY rowid";
    QSqlQuery q = Bound(ConnectionName(), sql.c_str(), {Q(date), basketSeq});
    std::vector<LedgerOrder> out;
    while (q.next())
        out.push_back(LedgerRow(q));
    return out;
}

std::optional<BasketDb::LedgerOrder> BasketDb::OrderOfDay(const std::string& date, const std::string& clOrdId) const {
    const std::string sql = std::string(kLedgerColumns) + "WHERE dtDate = ? AND strClOrdId = ? ORDER BY rowid";
    QSqlQuery q = Bound(ConnectionName(), sql.c_str(), {Q(date), Q(clOrdId)});
    // If several rows of the day carry the id, the one with the lowest rowid is returned.
    if (!q.next())
        return std::nullopt;
    return LedgerRow(q);
}

// The inner try undoes the transaction whatever is thrown; the outer one turns only an AddonError
// into false and its text, and other exceptions pass on. error may be null. A number no basket has
// deletes nothing and still returns true.
bool BasketDb::DeleteBasket(std::int32_t basketNum, std::string* error) {
    try {
        Begin();
        try {
            Bound(ConnectionName(), "DELETE FROM tblBasketDetails WHERE intBasketNum = ?", {basketNum});
            Bound(ConnectionName(), "DELETE FROM tblBaskets WHERE intBasketNum = ?", {basketNum});
            Commit();
        } catch (...) {
            Rollback();
            throw;
        }
        return true;
    } catch (const AddonError& e) {
        if (error)
            *error = e.Text();
        return false;
    }
}

// Opens no transaction of its own and leaves the tblBaskets row in place. Unlike DeleteBasket, it
// lets a database error out as an exception.
void BasketDb::DeleteBasketLines(std::int32_t basketNum) {
    Bound(ConnectionName(), "DELETE FROM tblBasketDetails WHERE intBasketNum = ?", {basketNum});
}

void BasketDb::DeleteDetail(std::int32_t recordNum) {
    Bound(ConnectionName(), "DELETE FROM tblBasketDetails WHERE intRecordNum = ?", {recordNum});
}

// The WHERE clause repeats the values the dialog was opened with, so a line changed meanwhile is
// not overwritten: shown with quantity 100 but now stored with 200, it matches nothing and 0 comes
// back. symbolChanged is taken from the caller, not worked out from the two symbols, and decides
// whether nIndexShares is zeroed.
int BasketDb::UpdateDetail(std::int32_t basketNum, std::int32_t recordNum, const std::string& origSym,
                           std::int32_t origQty, const std::string& origDest, const std::string& sym, std::int32_t qty,
                           const std::string& dest, bool symbolChanged) {
    CheckText("tblBasketDetails", "strSym", sym);
    CheckText("tblBasketDetails", "strDest", dest);
    // Text columns compare without case; the line must still hold what the dialog was shown.
    QSqlQuery q = symbolChanged
                      ? Bound(ConnectionName(),
                              "UPDATE tblBasketDetails SET strSym = ?, intQty = ?, strDest = ?, nIndexShares = 0 "
                              "WHERE intBasketNum = ? AND intRecordNum = ? AND strSym = ? AND intQty = ? AND strDest = ?",
                              {Q(sym), qty, Q(dest), basketNum, recordNum, Q(origSym), origQty, Q(origDest)})
                      : Bound(ConnectionName(),
                              "UPDATE tblBasketDetails SET strSym = ?, intQty = ?, strDest = ? "
                              "WHERE intBasketNum = ? AND intRecordNum = ? AND strSym = ? AND intQty = ? AND strDest = ?",
                              {Q(sym), qty, Q(dest), basketNum, recordNum, Q(origSym), origQty, Q(origDest)});
    // SQLite counts matched rows, so a line saved with unchanged values still counts.
    return q.numRowsAffected();
}

// Each text is looked up only in its own column: a name equal to another basket's button text is
// no clash.
bool BasketDb::NameOrButtonInUse(const std::string& name, const std::string& button) const {
    QSqlQuery q = Bound(ConnectionName(), "SELECT COUNT(*) FROM tblBaskets WHERE strBasketName = ? OR strButtonName = ?",
                        {Q(name), Q(button)});
    return q.next() && q.value(0).toInt() > 0;
}

std::int32_t BasketDb::SaveAsBasket(const std::string& name, const std::string& button,
                                    const std::vector<SavedLine>& lines) {
    // The checks stand ahead of Begin, so an exception from one of them leaves no transaction to
    // undo.
    CheckText("tblBaskets", "strBasketName", name);
    CheckText("tblBaskets", "strButtonName", button);
    for (const SavedLine& l : lines) {
        CheckText("tblBasketDetails", "strSym", l.sym);
        CheckText("tblBasketDetails", "strDest", l.dest);
    }
    Begin();
    try {
        Bound(ConnectionName(), "INSERT INTO tblBaskets (strBasketName, strButtonName, intOnButton, chType) VALUES (?, ?, 0, 'B')",
              {Q(name), Q(button)});
        // Must be read before the detail inserts, since each insert on the connection changes it.
        // The value becomes the intBasketNum of every line below.
        QSqlQuery q = Bound(ConnectionName(), "SELECT last_insert_rowid()", {});
        if (!q.next())
            throw AddonError(kErrDatabase, "The new basket's number could not be read.");
        const std::int32_t num = q.value(0).toInt();
        for (const SavedLine& l : lines)
            Bound(ConnectionName(), "INSERT INTO tblBasketDetails (intBasketNum, strSym, intQty, strDest) VALUES (?, ?, ?, ?)",
                  {num, Q(l.sym), l.qty, Q(l.dest)});
        Commit();
        return num;
    } catch (...) {
        Rollback();
        throw;
    }
}

} // namespace tvl::bundlex
