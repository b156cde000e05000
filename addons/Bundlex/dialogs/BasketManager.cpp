// Each delete runs in one transaction, lines before their basket, and a refused one is told; the
// ticks reach the database only when the manager closes, as the main window's buttons expect.
#include "addons/Bundlex/dialogs/BasketManager.h"

#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tvl::bundlex {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const QVariant& v) { return v.toString().trimmed().toStdString(); }

[[noreturn]] void Raise(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    throw addons::AddonError(ok && code ? code : kErrDatabase, e.text().toStdString());
}

QSqlQuery Run(const BasketDb& db, const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(QSqlDatabase::database(Q(db.ConnectionName()), false));
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromLatin1(sql)))
        Raise(q);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        Raise(q);
    return q;
}

} // namespace

std::string PlainNumber(double v) { return addons::ShortestDecimal(v); }

void BasketManager::LoadBasketList() {
    baskets.clear();
    basketLine = -1;
    try {
        QSqlQuery q = Run(core_.m_DB,
                          "SELECT intBasketNum, strBasketName, strButtonName, chType, intOnButton FROM tblBaskets "
                          "ORDER BY intBasketNum",
                          {});
        while (q.next()) {
            ManagerBasket b;
            b.num = q.value(0).toInt();
            b.name = T(q.value(1));
            b.button = T(q.value(2));
            b.type = T(q.value(3));
            b.divisor = PlainNumber(GetDivisor(core_.Maps, b.name));
            b.index = GetIndexType(core_.Maps, b.name);
            b.ticked = q.value(4).toInt() == 1;
            baskets.push_back(std::move(b));
        }
    } catch (const addons::AddonError&) {
        messages_.Show("A problem occured while displaying your baskets.", "");
    }
    if (baskets.empty())
        return;
    SelectBasket(0);
}

void BasketManager::SelectBasket(int line) {
    if (baskets.empty() || line < 0 || line >= static_cast<int>(baskets.size()))
        return;
    basketLine = line;
    heading = baskets[line].name;
    selectedBasketNum = baskets[line].num;
    LoadBasketStocks(selectedBasketNum);
}

void BasketManager::LoadBasketStocks(std::int32_t n) {
    stocks.clear();
    stockLine = -1;
    try {
        QSqlQuery q = Run(core_.m_DB,
                          "SELECT intRecordNum, strSym, intQty, strDest, nIndexShares FROM tblBasketDetails "
                          "WHERE intBasketNum = ?",
                          {n});
        while (q.next()) {
            ManagerStock s;
            s.record = q.value(0).toInt();
            s.sym = T(q.value(1));
            s.qty = PlainNumber(q.value(2).toDouble());
            s.dest = QString::fromStdString(T(q.value(3))).toUpper().toStdString();
            s.shares = q.value(4).isNull() ? "0" : PlainNumber(q.value(4).toDouble());
            stocks.push_back(std::move(s));
        }
    } catch (const addons::AddonError& e) {
        messages_.Show("There was an error loading the basket.\r\n" + e.Text(), "Error!");
    }
}

void BasketManager::DeleteBasket() {
    if (basketLine < 0 || basketLine >= static_cast<int>(baskets.size()))
        return;
    const std::int32_t num = baskets[basketLine].num;
    try {
        core_.m_DB.Begin();
        try {
            Run(core_.m_DB, "DELETE FROM tblBasketDetails WHERE intBasketNum = ?", {num});
            Run(core_.m_DB, "DELETE FROM tblBaskets WHERE intBasketNum = ?", {num});
            core_.m_DB.Commit();
        } catch (...) {
            core_.m_DB.Rollback();
            throw;
        }
    } catch (const addons::AddonError& e) {
        messages_.Show(kTextBasketNotDeleted + e.Text(), "");
        return;
    }
    const int at = basketLine;
    baskets.erase(baskets.begin() + at);
    stocks.clear();
    stockLine = -1;
    heading.clear();
    basketLine = -1;
    selectedBasketNum = 0;
    if (baskets.empty())
        return;
    SelectBasket(std::min(at, static_cast<int>(baskets.size()) - 1));
}

void BasketManager::DeleteStock() {
    if (selectedBasketNum == 0 || stockLine < 0 || stockLine >= static_cast<int>(stocks.size()))
        return;
    try {
        Run(core_.m_DB, "DELETE FROM tblBasketDetails WHERE intRecordNum = ?", {stocks[stockLine].record});
    } catch (const addons::AddonError& e) {
        messages_.Show(kTextStockNotDeleted + e.Text(), "");
        return;
    }
    const int at = stockLine;
    stocks.erase(stocks.begin() + at);
    stockLine = stocks.empty() ? -1 : std::min(at, static_cast<int>(stocks.size()) - 1);
}

std::string BasketManager::ExportFileName() const {
    std::string name = basketLine >= 0 ? baskets[basketLine].name : std::string();
    std::erase(name, ' ');
    return name + ".txt";
}

bool BasketManager::WriteTicks() {
    try {
        core_.m_DB.Begin();
        try {
            for (const ManagerBasket& b : baskets)
                Run(core_.m_DB, "UPDATE tblBaskets SET intOnButton = ? WHERE strBasketName = ?",
                    {b.ticked ? 1 : 0, Q(b.name)});
            core_.m_DB.Commit();
        } catch (...) {
            core_.m_DB.Rollback();
            throw;
        }
        return true;
    } catch (const addons::AddonError& e) {
        messages_.Show(kTextTicksNotSaved + e.Text(), "");
        return false;
    }
}

} // namespace tvl::bundlex
