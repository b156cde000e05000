// The account save runs as one transaction, so a failure midway never leaves the table emptied; a
// sequence number out of the core's range is refused before it reaches basket.ini.
#include "addons/Bundlex/dialogs/ReferenceData.h"

#include "addons/Bundlex/core/BasketIniText.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/shared/AddonError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tvl::bundlex {

namespace {

// Loads and saves the account table and resets the two sequence numbers kept in basket.ini.
// AccountSetup is filled by Load, edited in memory and written back by Save, which replaces the
// whole table in one transaction. SequenceReset reads both numbers when it is built, and its two
// setters pass through one shared check before file, settings and shown text change together.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Gives the driver's code and its text, with "-1" in place of a missing code.
std::string SqlText(const QSqlError& e) { return (e.nativeErrorCode().isEmpty() ? QString("-1") : e.nativeErrorCode()).toStdString() + " " + e.text().toStdString(); }

} // namespace

bool AccountSetup::Load(const BasketDb& db, std::string* error) {
    // The false argument keeps Qt from opening the connection if it is closed; the query then
    // fails and its error is reported.
    QSqlQuery q(QSqlDatabase::database(Q(db.ConnectionName()), false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT strAcct, lngDefault FROM tblAccount ORDER BY strAcct"))) {
        if (error)
            *error = SqlText(q.lastError());
        return false;
    }
    while (q.next()) {
        const std::string name = q.value(0).toString().trimmed().toStdString();
        // Rows are appended without clearing the lists, so Load belongs on a fresh object; a
        // second call would list each account twice.
        lvAccounts.push_back(name);
        cboDefault.push_back(name);
        if (q.value(1).toInt() == 1)
            defaultText = name;
    }
    return true;
}

void AccountSetup::AddAccount(const std::string& typed) {
    if (typed.empty())
        return;
    const std::string upper = QString::fromStdString(typed).toUpper().toStdString();
    lvAccounts.push_back(upper);
    cboDefault.push_back(upper);
}

void AccountSetup::DeleteAt(int index) {
    // cboDefault and defaultText are left alone, so the default may still name the deleted
    // account.
    if (index >= 0 && index < static_cast<int>(lvAccounts.size()))
        lvAccounts.erase(lvAccounts.begin() + index);
}

bool AccountSetup::Save(BasketDb& db, std::string* error) const {
    try {
        // All names are checked before the transaction begins, so a name refused here never
        // reaches the DELETE.
        for (const std::string& a : lvAccounts)
            CheckText("tblAccount", "strAcct", a);
        db.Begin();
        try {
            db.Exec("DELETE FROM tblAccount");
            // The inserts use the connection named by db, the one its transaction runs on, so that
            // Rollback can undo them.
            QSqlDatabase c = QSqlDatabase::database(Q(db.ConnectionName()), false);
            for (const std::string& a : lvAccounts) {
                QSqlQuery ins(c);
                ins.prepare(QStringLiteral("INSERT INTO tblAccount (strAcct, lngDefault) VALUES (?, 0)"));
                ins.addBindValue(Q(a));
                if (!ins.exec())
                    throw addons::AddonError(kErrDatabase, SqlText(ins.lastError()));
            }
            QSqlQuery mark(c);
            mark.prepare(QStringLiteral("UPDATE tblAccount SET lngDefault = 1 WHERE strAcct = ?"));
            mark.addBindValue(Q(defaultText));
            // A default text matching no row is no error: the update succeeds and the table is
            // left with no default.
            if (!mark.exec())
                throw addons::AddonError(kErrDatabase, SqlText(mark.lastError()));
            db.Commit();
        } catch (...) {
            // Catches every exception, a failed Commit included, and passes it on; only an
            // AddonError is then turned into a false result.
            db.Rollback();
            throw;
        }
        return true;
    } catch (const addons::AddonError& e) {
        if (error)
            *error = e.Text();
        return false;
    }
}

SequenceReset::SequenceReset() {
    // Path and section set here stay in ini_ for the setters, which change only the key.
    ini_.Path = BasketIniPath();
    ini_.Section = "Sequence";
    ini_.Default = "1";
    ini_.Key = "BasketNum";
    txtNextBasketNo = ini_.Value();
    ini_.Key = "SeqNum";
    txtNextTradeNo = ini_.Value();
}

namespace {

template <class T>
SeqResult SetSeq(addons::clsIniFile& ini, const char* key, const std::string& typed, std::int32_t top, T& target,
                 std::string& shown, const char* refused, const char* done) {
    const auto v = addons::StrictNumber(typed, kFileNumbers);
    const auto n = v ? addons::ToLong(*v) : std::nullopt;
    // The range is tested on the rounded number: for the basket, "99999.4" passes as 99999 and
    // "0.5" is refused as 0.
    if (!n || *n < 1 || *n > top)
        return {false, refused, "Sequence Reset"};
    ini.Key = key;
    // The file and the box get the text as typed, while the settings and the message get the
    // rounded number: "12.5" is stored as such but 12 is used.
    ini.SetValue(typed);
    target = static_cast<T>(*n);
    shown = typed;
    return {true, std::string(done) + std::to_string(*n), "Sequence Reset"};
}

} // namespace

SeqResult SequenceReset::SetBasketNo(const std::string& typed, BasketSettings& s) {
    return SetSeq(ini_, "BasketNum", typed, 99999, s.g_nBasketSeq, txtNextBasketNo, kTextBadBasketSeq,
                  "Next Basket Squence Number will be: ");
}

SeqResult SequenceReset::SetTradeNo(const std::string& typed, BasketSettings& s) {
    return SetSeq(ini_, "SeqNum", typed, 9999, s.g_nTradeSeq, txtNextTradeNo, kTextBadTradeSeq,
                  "Next Trade Squence Number will be: ");
}

} // namespace tvl::bundlex
