// The format has no quoting, so a comma inside a field is refused rather than written; an import is
// all or nothing, and its file is read before anything is stored.
#include "addons/Bundlex/dialogs/BasketFile.h"
#include "platform/core/SafeOpen.h"

#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "platform/core/Paths.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tvl::bundlex {

std::string BasketsFolderPath(const std::string& name) {
    return tvl::MapPathAbsolute(".\\Baskets") + "/" + name;
}

std::string ExportText(const std::vector<ManagerStock>& stocks, std::string* refused) {
    std::string out;
    for (const ManagerStock& s : stocks) {
        if (s.sym.find(',') != std::string::npos || s.dest.find(',') != std::string::npos) {
            if (refused)
                *refused = s.sym + "," + s.qty + "," + s.dest;
            return {};
        }
        out += s.sym + "," + s.qty + "," + s.dest + "\r\n";
    }
    return out;
}

bool WriteBasketFile(const std::string& path, const std::string& bytes, std::string* error) {
    tvl::EnsureUserFile(path);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f)
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (f)
        f.close();
    if (!f) {
        if (error)
            *error = path + ": " + std::strerror(errno ? errno : EIO);
        return false;
    }
    return true;
}

std::vector<std::string> ImportDestChoices(const BasketDb& db) {
    std::vector<std::string> out;
    QSqlQuery q(QSqlDatabase::database(QString::fromStdString(db.ConnectionName()), false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT strDest FROM tblDest WHERE intEnabled = 1 ORDER BY strDest")))
        return out;
    while (q.next())
        out.push_back(q.value(0).toString().trimmed().toStdString());
    if (!out.empty())
        out.insert(out.begin(), "<none>");
    return out;
}

ImportFields SplitImportLine(const std::string& line) {
    ImportFields f;
    std::string* fields[4] = {&f.sym, &f.qty, &f.dest, &f.price};
    int at = 0;
    for (char c : line) {
        if (c == ',') {
            if (++at == 4)
                break;
            continue;
        }
        *fields[at] += c;
    }
    return f;
}

namespace {

// Text files from a Windows installation are 8-bit in its code page; what is not UTF-8 is Latin-1.
std::string AsUtf8(const std::string& bytes) {
    const QByteArray raw = QByteArray::fromStdString(bytes);
    const QString utf = QString::fromUtf8(raw);
    if (utf.toUtf8() == raw)
        return bytes;
    return QString::fromLatin1(raw).toUtf8().toStdString();
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        *error = path + ": " + std::strerror(errno ? errno : ENOENT);
        return false;
    }
    std::stringstream all;
    all << f.rdbuf();
    if (f.bad()) {
        *error = path + ": " + std::strerror(EIO);
        return false;
    }
    std::string text = all.str(), line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(AsUtf8(line));
    }
    return true;
}

} // namespace

ImportOutcome ImportBasket(BundlexCore& core, const ImportRequest& r) {
    ImportOutcome out;
    const auto refuse = [&](const std::string& text, int focus) {
        out.text = text;
        out.title = "Basket Import Error";
        out.focus = focus;
        return out;
    };
    if (r.basketName.empty())
        return refuse("Please enter a name for this basket.", 1);
    if (r.buttonName.empty())
        return refuse("Please enter a button name for this basket.", 2);
    if (r.fileName.empty())
        return refuse("Please select a file to import from.", 3);

    // The validation list, as stored.
    std::vector<std::string> valid;
    {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(core.m_DB.ConnectionName()), false));
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT strDest FROM tblDest WHERE intEnabled = 1 ORDER BY strDest")))
            while (q.next())
                valid.push_back(q.value(0).toString().toStdString());
    }
    try {
        if (core.m_DB.BasketNumOf(r.basketName)) {
            out.text = "There is an existing basket with this name.\r\nPlease choose a different basket name.";
            out.title = "Error loading basket.";
            out.focus = 1;
            return out;
        }
    } catch (const addons::AddonError& e) {
        return refuse(kTextBasketNotStored + e.Text(), 0);
    }
    std::vector<std::string> lines;
    std::string why;
    if (!ReadLines(r.fileName, lines, &why))
        return refuse(kTextImportUnreadable + why, 3);

    struct Row {
        ImportFields f;
        double qty;
        std::size_t line;
    };
    std::vector<Row> rows;
    std::vector<std::string> invalid;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        ImportFields f = SplitImportLine(lines[i]);
        const auto qty = addons::StrictNumber(f.qty, {'.', '\0'});
        if (!qty)
            return refuse(kTextImportLineRefused + std::to_string(i + 1) + ": \"" + lines[i] +
                              "\": the quantity is not a number.",
                          3);
        if (!f.dest.empty()) {
            if (std::find(valid.begin(), valid.end(), f.dest) == valid.end())
                invalid.push_back(f.dest);
        } else {
            f.dest = QString::fromStdString(f.sym).size() > 3 ? r.otc : r.listed;
        }
        rows.push_back({std::move(f), *qty, i + 1});
    }

    std::int32_t num = 0;
    std::size_t at = 0;
    int stage = 0; // 0 the basket row, 1 its number, 2 the lines
    try {
        core.m_DB.Begin();
        try {
            core.m_DB.InsertBasket(r.basketName, r.buttonName, 0);
            stage = 1;
            const auto n = core.m_DB.BasketNumOf(r.basketName);
            if (!n)
                throw addons::AddonError(0, "");
            num = *n;
            stage = 2;
            for (at = 0; at < rows.size(); ++at)
                core.m_DB.InsertDetail(num, rows[at].f.sym, rows[at].qty, rows[at].f.dest);
            core.m_DB.Commit();
        } catch (...) {
            core.m_DB.Rollback();
            throw;
        }
    } catch (const addons::AddonError& e) {
        if (stage == 0)
            return refuse(kTextBasketNotStored + e.Text(), 1);
        if (stage == 1) {
            out.text = "Cound not retrieve basket number of imported basket. Import not complete.\n" + e.Text();
            out.title = "Basket Import Error.";
            return out;
        }
        return refuse(kTextImportLineRefused + std::to_string(rows[at].line) + ": " + e.Text(), 3);
    }

    // The import prices, the last one of a symbol winning.
    for (const Row& row : rows) {
        if (row.f.price.empty())
            continue;
        auto& table = core.Maps.g_cImportPrices[std::to_string(num)];
        if (LookupImport(table, row.f.sym))
            table.erase(row.f.sym);
        if (const auto p = addons::StrictNumber(row.f.price, {'.', '\0'}))
            table[row.f.sym] = *p;
    }
    out.basketNum = num;
    out.invalidDests = std::move(invalid);
    return out;
}

} // namespace tvl::bundlex
