// A new basket and its lines are stored together or not at all, and every number is checked before
// it reaches the database, which would otherwise keep a text where a number belongs.
#include "addons/Bundlex/dialogs/BasketEditors.h"

#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "platform/ui/MessageBox.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tvl::bundlex {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Upper(const std::string& s) { return Q(s).toUpper().toStdString(); }

QSqlQuery Run(const BasketDb& db, const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(QSqlDatabase::database(Q(db.ConnectionName()), false));
    q.setForwardOnly(true);
    const auto raise = [&] {
        const QSqlError e = q.lastError();
        bool ok = false;
        const int code = e.nativeErrorCode().toInt(&ok);
        throw addons::AddonError(ok && code ? code : kErrDatabase, e.text().toStdString());
    };
    if (!q.prepare(QString::fromLatin1(sql)))
        raise();
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        raise();
    return q;
}

} // namespace

EditorStop AddBasketModel::AddLine(const std::string& sym, const std::string& qty, const std::string& dest) {
    focus = 0;
    if (!addons::StrictNumber(qty)) {
        focus = 3;
        return {"Please enter a valid quantity.", "Invalid Quantity.", MB_OKCANCEL};
    }
    if (dest.empty()) {
        focus = 4;
        return {"Destination cannot be blank. Please enter a destination.", "Invalid Destination.", MB_OK};
    }
    lines.push_back({sym, qty, Upper(dest)});
    return {};
}

void AddBasketModel::RemoveAt(int index) {
    if (index >= 0 && index < static_cast<int>(lines.size()))
        lines.erase(lines.begin() + index);
}

EditorStop AddBasketModel::Save(BundlexCore& core, const std::string& name, const std::string& button,
                                const std::string& divisorText, const std::string& indexType) {
    focus = 0;
    if (name.empty()) {
        focus = 1;
        return {"Please type a basket name.", "Missing Basket Name", MB_OK};
    }
    if (button.empty()) {
        focus = 2;
        return {"Please type a button name.", "Missing Button Name", MB_OK};
    }
    const auto divisor = addons::StrictNumber(divisorText);
    if (!divisor) {
        focus = 5;
        return {kTextBadDivisor, "", MB_OK | MB_ICONEXCLAMATION};
    }
    try {
        if (core.m_DB.BasketNumOf(name)) {
            focus = 1;
            return {"There is an existing basket with this name.\r\nPlease choose a different basket name.",
                    "Error loading basket.", MB_OK};
        }
        core.m_DB.Begin();
        try {
            core.m_DB.InsertBasket(name, button, 0);
            const auto num = core.m_DB.BasketNumOf(name);
            if (!num)
                throw addons::AddonError(kErrDatabase, "The new basket has no number.");
            for (const NewBasketLine& l : lines)
                core.m_DB.InsertDetail(*num, l.sym, *addons::StrictNumber(l.qty), l.dest);
            core.m_DB.Commit();
        } catch (...) {
            core.m_DB.Rollback();
            throw;
        }
    } catch (const addons::AddonError& e) {
        return {kTextBasketNotStored + e.Text(), "", MB_OK | MB_ICONEXCLAMATION};
    }
    core.Maps.DivisorTable.erase(name);
    core.Maps.DivisorTable[name] = *divisor;
    core.Maps.IndexTypeTable.erase(name);
    core.Maps.IndexTypeTable[name] = indexType;
    return {};
}

std::vector<std::string> EnabledDests(const BasketDb& db, bool ordered) {
    std::vector<std::string> out;
    try {
        QSqlQuery q = Run(db,
                          ordered ? "SELECT strDest FROM tblDest WHERE intEnabled = 1 ORDER BY strDest"
                                  : "SELECT strDest FROM tblDest WHERE intEnabled = 1",
                          {});
        while (q.next())
            out.push_back(q.value(0).toString().trimmed().toStdString());
    } catch (const addons::AddonError&) {
    }
    return out;
}

namespace {

// The quantity and index shares as whole numbers, or the refusal.
EditorStop WholeNumbers(std::string& qty, std::string& shares, std::int32_t& q, std::int32_t& s) {
    if (qty.empty())
        qty = "0";
    if (shares.empty())
        shares = "0";
    const auto qv = addons::StrictLong(qty);
    if (!qv)
        return {"Please enter a valid quantity.", "Invalid Quantity.", MB_OK | MB_ICONEXCLAMATION};
    const auto sv = addons::StrictLong(shares);
    if (!sv)
        return {kTextBadIndexShares, "", MB_OK | MB_ICONEXCLAMATION};
    q = *qv;
    s = *sv;
    return {};
}

} // namespace

EditorStop AddStockRow(BasketDb& db, std::int32_t basketNum, const std::string& sym, std::string qty,
                       const std::string& dest, std::string shares, ManagerStock* shown) {
    if (sym.empty())
        return {"Please enter symbol.", "Symbol", MB_OK | MB_ICONEXCLAMATION};
    if (dest.empty())
        return {"Please enter destination.", "Destination", MB_OK | MB_ICONEXCLAMATION};
    std::int32_t q = 0, s = 0;
    if (EditorStop stop = WholeNumbers(qty, shares, q, s); stop.refused())
        return stop;
    try {
        db.InsertDetail(basketNum, sym, q, Upper(dest), s);
    } catch (const addons::AddonError& e) {
        return {"Changes could not be saved.\r\n" + e.Text(), "Database Error", MB_OK | MB_ICONEXCLAMATION};
    }
    if (shown)
        *shown = {0, sym, qty, Upper(dest), shares};
    return {};
}

EditorStop EditStockRow(BasketDb& db, std::int32_t basketNum, std::int32_t record, const std::string& sym,
                        std::string qty, const std::string& dest, std::string shares, ManagerStock* shown) {
    if (sym.empty())
        return {"Please enter symbol.", "Symbol", MB_OK | MB_ICONEXCLAMATION};
    std::int32_t q = 0, s = 0;
    if (EditorStop stop = WholeNumbers(qty, shares, q, s); stop.refused())
        return {"Changes could not be saved.", "Database Error", MB_OK | MB_ICONEXCLAMATION};
    try {
        CheckText("tblBasketDetails", "strSym", sym);
        CheckText("tblBasketDetails", "strDest", Upper(dest));
        QSqlQuery u = Run(db,
                          "UPDATE tblBasketDetails SET strSym = ?, intQty = ?, strDest = ?, nIndexShares = ? "
                          "WHERE intRecordNum = ? AND intBasketNum = ?",
                          {Q(sym), q, Q(Upper(dest)), s, record, basketNum});
        if (u.numRowsAffected() < 1)
            return {kTextStockChanged, "Database Error", MB_OK | MB_ICONEXCLAMATION};
    } catch (const addons::AddonError& e) {
        return {"Changes could not be saved.\r\n" + e.Text(), "Database Error", MB_OK | MB_ICONEXCLAMATION};
    }
    if (shown)
        *shown = {record, sym, qty, Upper(dest), shares};
    return {};
}

EditorStop SaveDivisor(IndexMaps& maps, const std::string& basketName, std::string divisor,
                       const std::string& indexType, std::string* divisorShown) {
    const auto v = addons::StrictNumber(divisor);
    if (!divisor.empty() && !v)
        return {kTextBadDivisor, "", MB_OK | MB_ICONEXCLAMATION};
    const double f = divisor.empty() || *v == 0 ? 1.0 : *v;
    if (LookupDivisor(maps, basketName))
        maps.DivisorTable.erase(basketName);
    maps.DivisorTable[basketName] = f;
    if (LookupIndexType(maps, basketName))
        maps.IndexTypeTable.erase(basketName);
    maps.IndexTypeTable[basketName] = indexType;
    if (divisorShown)
        *divisorShown = addons::ShortestDecimal(f);
    return {};
}

} // namespace tvl::bundlex
