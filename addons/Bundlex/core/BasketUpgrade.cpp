// The database's creation, its first data, the one-time import of the text files of the add-on's
// earlier generation, and the schema steps, each of which either takes whole or changes nothing.
#include "addons/Bundlex/core/BasketUpgrade.h"
#include "platform/core/SafeOpen.h"

#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "platform/core/Paths.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace tvl::bundlex {

using addons::AddonError;

namespace {

// A line of the old files as UTF-8: files written on Windows hold the ANSI code page, whose
// letters would otherwise be lost; a line that is UTF-8 already stays as it is.
std::string FromOldText(const std::string& line) {
    const QString utf8 = QString::fromUtf8(line);
    if (utf8.toUtf8().toStdString() == line)
        return line;
    return QString::fromLatin1(line).toUtf8().toStdString();
}

// The file's lines; none when it cannot be opened. A line ends at "\n" (a "\r" before it goes).
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(FromOldText(line));
    }
    return lines;
}

std::vector<std::string> SplitAll(const std::string& text, char at) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t p = text.find(at); p != std::string::npos; p = text.find(at, from)) {
        out.push_back(text.substr(from, p - from));
        from = p + 1;
    }
    out.push_back(text.substr(from));
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += "\n" + l;
    return out;
}

bool HasColumn(const BasketDb& db, const char* table, const char* column, const char* type = nullptr) {
    for (const ColumnInfo& c : db.TableInfo(table))
        if (QString::fromStdString(c.name).compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return !type || QString::fromStdString(c.type).compare(QLatin1String(type), Qt::CaseInsensitive) == 0;
    return false;
}

// The change, the check that the table is as the step leaves it, then the version, in one
// transaction; a change already made is not made again.
bool RunStep(BasketDb& db, BasketMessages& messages, const char* version, const std::function<void()>& change,
             const std::function<bool()>& taken) {
    try {
        db.Begin();
        try {
            if (!taken()) {
                change();
                if (!taken())
                    throw AddonError(kErrDatabase, "tblBasketDetails is not as the step leaves it.");
            }
            db.SetVersion(version);
            db.Commit();
        } catch (...) {
            db.Rollback();
            throw;
        }
        return true;
    } catch (const AddonError& e) {
        messages.Show(std::string(kTextSchemaStepFailed) + version + ".\n" + e.Text(), "Database Error.");
        return false;
    }
}

// tblBasketDetails again with intQty as REAL: columns in their order, rows, and the line numbers'
// counter, so no number given before comes back.
void RebuildDetailsWithRealQty(BasketDb& db) {
    const std::vector<ColumnInfo> cols = db.TableInfo("tblBasketDetails");
    if (cols.empty())
        throw AddonError(kErrDatabase, "tblBasketDetails does not exist.");
    std::string defs, names;
    for (const ColumnInfo& c : cols) {
        // The declared type by SQLite's affinity rules, so no text of the file is put into the table's
        // statement but the (quoted) names.
        const QString declared = QString::fromStdString(c.type).toUpper();
        std::string type;
        if (declared.contains(QLatin1String("INT")))
            type = "INTEGER";
        else if (declared.contains(QLatin1String("CHAR")) || declared.contains(QLatin1String("CLOB")) ||
                 declared.contains(QLatin1String("TEXT")))
            type = "TEXT COLLATE NOCASE";
        else if (declared.contains(QLatin1String("REAL")) || declared.contains(QLatin1String("FLOA")) ||
                 declared.contains(QLatin1String("DOUB")))
            type = "REAL";
        if (QString::fromStdString(c.name).compare(QLatin1String("intQty"), Qt::CaseInsensitive) == 0)
            type = "REAL";
        else if (QString::fromStdString(c.name).compare(QLatin1String("intRecordNum"), Qt::CaseInsensitive) == 0)
            type = "INTEGER PRIMARY KEY AUTOINCREMENT";
        // The names come from the file itself: quoted, a quote in one doubled.
        const std::string quoted = "\"" + QString::fromStdString(c.name).replace('"', QLatin1String("\"\"")).toStdString() + "\"";
        defs += (defs.empty() ? "" : ", ") + quoted + " " + type;
        names += (names.empty() ? "" : ", ") + quoted;
    }
    db.Exec("CREATE TABLE tblBasketDetails_new (" + defs + ")");
    db.Exec("INSERT INTO tblBasketDetails_new (" + names + ") SELECT " + names + " FROM tblBasketDetails");
    QSqlDatabase conn = QSqlDatabase::database(QString::fromStdString(db.ConnectionName()), false);
    qint64 seq = 0;
    {
        QSqlQuery q(conn);
        if (q.exec(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'tblBasketDetails'")) && q.next())
            seq = q.value(0).toLongLong();
    }
    db.Exec("DROP TABLE tblBasketDetails");
    db.Exec("ALTER TABLE tblBasketDetails_new RENAME TO tblBasketDetails");
    if (seq > 0) {
        db.Exec("DELETE FROM sqlite_sequence WHERE name = 'tblBasketDetails'");
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('tblBasketDetails', ?)"));
        q.addBindValue(seq);
        if (!q.exec())
            throw AddonError(kErrDatabase, q.lastError().text().toStdString());
    }
}

} // namespace

int CheckDbFile(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return -1;
    return st.st_size == 0 ? 0 : 1;
}

void CreateNewDatabase(const std::string& path) {
    std::error_code ec;
    if (CheckDbFile(path) == 0)
        std::filesystem::remove(path, ec);
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("baskets-create-%1").arg(++serial);
    std::optional<AddonError> failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(path));
        tvl::EnsureUserFile(path);  // SQLite makes its journals with the database's mode
        if (!db.open()) {
            failure.emplace(kErrDatabase, db.lastError().text().toStdString());
        } else {
            for (const TableDef& t : InitialSchema()) {
                std::string sql = std::string("CREATE TABLE ") + t.name + " (";
                for (std::size_t i = 0; i < t.columns.size(); ++i)
                    sql += (i ? ", " : "") + std::string(t.columns[i].name) + " " + SqlType(t.columns[i]);
                sql += ")";
                QSqlQuery q(db);
                if (!q.exec(QString::fromStdString(sql))) {
                    failure.emplace(kErrDatabase, q.lastError().text().toStdString());
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (failure)
        throw *failure;
}

void CreateInitialData(BasketDb& db) {
    for (const char* dest : {"AMEX", "ARCA", "INCA", "INET", "NASDAQ", "NYSE", "NYSE+", "NY/AM"})
        db.InsertDest(dest, 1);
    db.InsertVersion("1.2.0");
}

void ImportAccounts(BasketDb& db, BasketMessages& messages) {
    const auto lines = ReadLines(tvl::MapPath(".\\account.txt"));
    if (!lines) {
        messages.Show("Account file does not exist.", "Error loading file.");
        return;
    }
    try {
        for (const std::string& line : *lines)
            db.InsertAccount(line);
    } catch (const AddonError& e) {
        messages.Show(e.Text(), "Error loading file.");
    }
}

void ImportBaskets(BasketDb& db, BasketMessages& messages) {
    const char* const title = "Error loading basket file.";
    const std::string folder = tvl::MapPath(".\\Baskets");
    const auto list = ReadLines(tvl::MapPath(".\\Baskets\\basket.txt"));
    if (!list) {
        messages.Show("Basket file does not exist.", title);
        return;
    }
    std::vector<std::string> skipped;
    std::int32_t current = 0;
    try {
        for (const std::string& line : *list) {
            const std::vector<std::string> f = SplitAll(line, ',');
            if (f.size() != 4)
                continue;
            const auto onButton = addons::StrictInt(f[3]);
            if (!onButton) {
                skipped.push_back(line);
                continue;
            }
            std::string file;
            if (!tvl::JoinUserName(folder, f[2], file)) {
                messages.Show(std::string(kTextBasketFileRefused) + f[2], title);
                continue;
            }
            db.InsertBasket(f[0], f[1], *onButton);
            if (const auto num = db.BasketNumOf(f[0]))
                current = *num;
            const auto stocks = ReadLines(file);
            if (!stocks) {
                messages.Show("Basket file does not exist.", title);
                break;
            }
            for (const std::string& stock : *stocks) {
                const std::vector<std::string> s = SplitAll(stock, ',');
                if (s.size() != 3)
                    continue;
                const auto qty = addons::StrictNumber(s[1]);
                if (!qty) {
                    skipped.push_back(f[2] + ": " + stock);
                    continue;
                }
                db.InsertDetail(current, s[0], *qty, s[2]);
            }
        }
    } catch (const AddonError& e) {
        messages.Show(e.Text(), title);
    }
    if (!skipped.empty())
        messages.Show(kTextImportLineSkipped + Joined(skipped), title);
}

bool UpgradeTo121(BasketDb& db, BasketMessages& messages) {
    return RunStep(db, messages, "1.2.1", [] {}, [] { return true; });
}

bool UpgradeTo4010(BasketDb& db, BasketMessages& messages) {
    return RunStep(
        db, messages, "4010", [&] { RebuildDetailsWithRealQty(db); },
        [&] { return HasColumn(db, "tblBasketDetails", "intQty", "REAL"); });
}

bool UpgradeTo4013(BasketDb& db, BasketMessages& messages) {
    return RunStep(db, messages, "4013", [] {}, [] { return true; });
}

bool UpgradeTo5010(BasketDb& db, BasketMessages& messages) {
    return RunStep(
        db, messages, "5010", [&] { db.Exec("ALTER TABLE tblBasketDetails ADD COLUMN nIndexShares INTEGER"); },
        [&] { return HasColumn(db, "tblBasketDetails", "nIndexShares"); });
}

void RunUpgradeChain(BasketDb& db, BasketMessages& messages) {
    using Step = bool (*)(BasketDb&, BasketMessages&);
    const std::pair<const char*, Step> steps[] = {
        {"1.2.0", UpgradeTo121}, {"1.2.1", UpgradeTo4010}, {"4010", UpgradeTo4013}, {"4013", UpgradeTo5010}};
    const std::string version = db.GetDbVersion(messages);
    std::size_t from = 0;
    while (from < std::size(steps) && version != steps[from].first)
        ++from;
    for (std::size_t i = from; i < std::size(steps); ++i)
        if (!steps[i].second(db, messages))
            return;
}

namespace {

// A database whose making never ended: no tables at all (a journal left beside it may have just
// rolled it back to nothing), or no version row, which its making stores before anything of the
// trader's. Anything the check cannot read counts as made, so that the start reports it instead.
bool CreationUnfinished(const std::string& path) {
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("baskets-check-%1").arg(++serial);
    bool unfinished = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(path));
        if (db.open()) {
            auto count = [&](const char* sql) -> long long {
                QSqlQuery q(db);
                return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toLongLong() : -1;
            };
            if (count("SELECT COUNT(*) FROM sqlite_master") == 0)
                unfinished = true;
            else if (count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'tblConfig'") == 1)
                unfinished = count("SELECT COUNT(*) FROM tblConfig") == 0;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return unfinished;
}

// What the making of a new database has to say, held until the database is in place: a box runs
// its own loop, and the trader may take his time over it, or the program may end under it.
class HeldMessages : public BasketMessages {
public:
    void Show(const std::string& text, const std::string& title) override { held_.emplace_back(text, title); }
    void ShowOn(BasketMessages& messages) const {
        for (const auto& [text, title] : held_)
            messages.Show(text, title);
    }

private:
    std::vector<std::pair<std::string, std::string>> held_;
};

} // namespace

void PrepareDatabase(BasketDb& db, BasketMessages& messages) {
    const std::string path = BasketDb::DefaultPath();
    if (CheckDbFile(path) <= 0 || CreationUnfinished(path)) {
        // A new database is built whole under a name of its own (its tables, first data and the
        // imports in one transaction) and only then renamed into place: a start ended at any moment
        // leaves no database, which the next start builds again, or a whole one, never an empty one.
        const std::string building = path + ".new";
        std::error_code ec;
        std::filesystem::remove(building, ec);
        std::filesystem::remove(building + "-journal", ec);
        CreateNewDatabase(building);
        HeldMessages held;
        // The Windows database's format is not read here; it stays untouched beside the new one.
        if (CheckDbFile(tvl::MapPath(".\\baskets.mdb")) >= 0)
            held.Show(kTextOldDatabaseNotRead, "Database Error.");
        db.OpenDB(building);
        try {
            db.Begin();
            CreateInitialData(db);
            ImportAccounts(db, held);
            ImportBaskets(db, held);
            db.Commit();
        } catch (...) {
            db.Close();
            throw;
        }
        db.Close();
        // What an unfinished making left goes, its journal too, which would otherwise be rolled
        // back into the new database.
        std::filesystem::remove(path + "-journal", ec);
        std::filesystem::rename(building, path, ec);
        if (ec)
            throw AddonError(kErrDatabase, "The database " + path + " could not be made: " + ec.message());
        held.ShowOn(messages);
    }
    db.OpenDB(path);
    RunUpgradeChain(db, messages);
}

} // namespace tvl::bundlex
