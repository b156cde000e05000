// The test uses the connection the program already holds; it never opens another.
#include "addons/Bundlex/dialogs/Utilities.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tvl::bundlex {

// Tests the database by reading the version row of tblConfig and builds the version lines. A
// failed query and an empty table both end in the same failure message, each with its own detail.
// The false argument means a closed connection is reported as a failure instead of being opened
// here.
DbTestResult TestDbConnection(const BasketDb& db) {
    QSqlQuery q(QSqlDatabase::database(QString::fromStdString(db.ConnectionName()), false));
    q.setForwardOnly(true);
    std::string failure;
    if (!q.exec(QStringLiteral("SELECT strDbVersion FROM tblConfig"))) {
        const QSqlError e = q.lastError();
        // The code comes first, "-1" if the driver gives none, so this detail has the same form as
        // the one for a missing row.
        failure = (e.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : e.nativeErrorCode()).toStdString() + " " +
                  e.text().toStdString();
    } else if (!q.next()) {
        failure = "3021 Either BOF or EOF is True, or the current record has been deleted.";
    } else {
        return {true, "Successfully connected to database.\nDatabase version " + q.value(0).toString().toStdString(),
                "Database Test Successful!"};
    }
    return {false, "Could not connect to the database.\n" + failure, "Database Error."};
}

std::string SoftwareVersionLine() {
    return "Software Version " + std::to_string(kBundlexMajor) + "." + std::to_string(kBundlexMinor) + "." +
           std::to_string(kBundlexRevision);
}

std::string DatabaseVersionLine(const BasketDb& db, BasketMessages& messages) {
    return "Database Version " + db.GetDbVersion(messages);
}

} // namespace tvl::bundlex
