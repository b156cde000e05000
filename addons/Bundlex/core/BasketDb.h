// The basket database baskets.db in the working folder (m_DB): accounts, destinations, stored
// baskets and their lines, the ledger of modified orders and the schema version, over one connection.
#pragma once
#include "addons/Bundlex/core/BasketMessages.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tvl::bundlex {

// One column of the schema as created: its name, kind and, for a text, its length.
enum class ColumnKind { Text, Long, Single, Double, Date, Time, AutoNumber };
struct ColumnDef {
    const char* name;
    ColumnKind kind;
    int length = 0;
};
struct TableDef {
    const char* name;
    std::vector<ColumnDef> columns;
};
// The six tables of version "1.2.0", in creation order with their columns in order.
const std::vector<TableDef>& InitialSchema();
// The SQL type of a column: TEXT COLLATE NOCASE, INTEGER, REAL, INTEGER PRIMARY KEY AUTOINCREMENT.
std::string SqlType(const ColumnDef& c);
// The limit of a text column of the current schema; 0 when the column is no text or unknown.
int TextLength(const std::string& table, const std::string& column);
// Raises AddonError kErrTextTooLong naming the column when value is longer than its limit.
void CheckText(const std::string& table, const std::string& column, const std::string& value);
inline constexpr int kErrTextTooLong = 1102;
// The failure a refused statement of Qt SQL raises when the driver gives no number of its own.
inline constexpr int kErrDatabase = -1;

// A stock line of the main window's stock list as the database keeps it.
struct StockLine {
    std::string Symbol;
    std::string BsktQty; // the "Bskt Qty" column's text
    std::string Dest;
    std::int32_t RecordNum = 0; // intRecordNum of the stored line, 0 when the line is not stored
};

// A column as the database reports it (PRAGMA table_info).
struct ColumnInfo {
    std::string name;
    std::string type;
};

class BasketDb {
public:
    BasketDb() = default;
    ~BasketDb();
    BasketDb(const BasketDb&) = delete;
    BasketDb& operator=(const BasketDb&) = delete;

    // ".\baskets.db" below the working folder.
    static std::string DefaultPath();
    // Opens the one connection; throws AddonError with the driver's words when it cannot.
    void OpenDB(const std::string& path);
    void Close();
    bool IsOpen() const { return !name_.empty(); }
    // The connection's name for Qt SQL: the dialogs run their statements over it.
    const std::string& ConnectionName() const { return name_; }

    // tblConfig's first strDbVersion, blanks around it removed; on an error "Could not get database
    // version." titled "Database Error." and an empty text.
    std::string GetDbVersion(BasketMessages& messages) const;
    // Whether tblOrders has chTif.
    bool IsDbVersion4013() const;

    // One tblOrders row: today, now, quantity as ordered and leaves, nothing executed, "Sending-N".
    void AddOrderToDb(const std::string& clOrdId, std::int32_t basketSeq, const std::string& acct,
                      const std::string& sym, const std::string& side, const std::string& dest, float price,
                      std::int32_t qty, const std::string& basketName, const std::string& tif);
    void AddOrderToDb(const std::string& clOrdId, std::int32_t basketSeq, const std::string& acct,
                      const std::string& sym, const std::string& side, const std::string& dest, float price,
                      std::int32_t qty, const std::string& basketName, const std::string& tif, const std::tm& now);

    // Rewrites the stored lines of basket basketNum from the list, the selected line (0-based, -1 for
    // none) with newSymbol, in one transaction; every line keeps the index shares it had (by its
    // record number, else by its symbol). basketNum -1 changes nothing and succeeds. On a failure
    // nothing changes, the result is false and error says why.
    bool SaveBasketDetails(std::int32_t basketNum, const std::vector<StockLine>& lines, int selected,
                           const std::string& newSymbol, std::string* error = nullptr);
    // Makes acct (case counts) the only default account, adding it when no stored account equals it.
    void SetDefaultAccount(const std::string& acct);

    // The statements the creation, import and lookups share. Every value is bound.
    void InsertAccount(const std::string& acct);
    void InsertBasket(const std::string& name, const std::string& button, std::int32_t onButton);
    // The first basket number of the name (names compare without case); none when there is none.
    std::optional<std::int32_t> BasketNumOf(const std::string& name) const;
    void InsertDetail(std::int32_t basketNum, const std::string& sym, double qty, const std::string& dest,
                      std::optional<std::int32_t> indexShares = std::nullopt);
    void InsertDest(const std::string& dest, std::int32_t enabled);
    void InsertVersion(const std::string& version);
    void SetVersion(const std::string& version);

    struct DetailShares {
        std::int32_t basketNum;
        std::string sym;
        std::optional<double> indexShares;
    };
    // intBasketNum, strSym and nIndexShares of every line, in the database's order.
    std::vector<DetailShares> AllDetailShares() const;
    // Basket number to name of every stored basket.
    std::vector<std::pair<std::int32_t, std::string>> BasketNames() const;

    // The reads the main window's lists make.
    struct Account {
        std::string acct; // trimmed
        bool isDefault;
    };
    // Every account in strAcct order.
    std::vector<Account> Accounts() const;
    // Every stored basket's name, trimmed, in name order.
    std::vector<std::string> BasketNamesInOrder() const;
    struct ButtonBasket {
        std::string name, button; // trimmed
        std::int32_t basketNum;
    };
    // The baskets on quick-load buttons, in the database's order.
    std::vector<ButtonBasket> ButtonBaskets() const;
    struct DetailLine {
        std::int32_t recordNum;
        std::string sym, dest;
        double qty;
        std::optional<std::int32_t> indexShares;
    };
    // One basket's lines in line-number order.
    std::vector<DetailLine> BasketLines(std::int32_t basketNum) const;
    // The enabled destinations, in strDest order, or as the table keeps them when not ordered.
    std::vector<std::string> EnabledDestinations(bool ordered = true) const;

    // The ledger of basket orders (tblOrders) of a day ("yyyy-MM-dd").
    struct LedgerOrder {
        std::string date, time, clOrdId, acct, sym, side, status, dest, basketName, tif;
        std::int32_t basketSeq = 0, ordQty = 0, execQty = 0, lvsQty = 0;
        double price = 0;
    };
    std::vector<LedgerOrder> OrdersOfDay(const std::string& date, std::int32_t basketSeq) const;
    std::optional<LedgerOrder> OrderOfDay(const std::string& date, const std::string& clOrdId) const;

    // The stock-list edits of a stored basket (BasketEdits.cpp). Every value is bound.
    // A basket and its lines, in one transaction; false (nothing deleted) on a failure, error says why.
    bool DeleteBasket(std::int32_t basketNum, std::string* error = nullptr);
    void DeleteBasketLines(std::int32_t basketNum);
    void DeleteDetail(std::int32_t recordNum);
    // The line's row when it still holds the values it had; the number of rows changed (0 or 1).
    int UpdateDetail(std::int32_t basketNum, std::int32_t recordNum, const std::string& origSym, std::int32_t origQty,
                     const std::string& origDest, const std::string& sym, std::int32_t qty, const std::string& dest,
                     bool symbolChanged);
    // Whether a stored basket has the name or the button name (names compare without case).
    bool NameOrButtonInUse(const std::string& name, const std::string& button) const;
    struct SavedLine {
        std::string sym, dest;
        std::int32_t qty = 0;
    };
    // A new basket (not on a button, type "B") with its lines, in one transaction: its number. On a
    // failure nothing is stored and AddonError is raised.
    std::int32_t SaveAsBasket(const std::string& name, const std::string& button, const std::vector<SavedLine>& lines);

    std::vector<ColumnInfo> TableInfo(const std::string& table) const;
    // Runs a fixed statement of the program's own; throws AddonError on failure.
    void Exec(const std::string& sql) const;
    // A transaction on the connection; Commit/Rollback throw AddonError when the driver refuses.
    void Begin() const;
    void Commit() const;
    void Rollback() const;

private:
    std::string name_;
};

} // namespace tvl::bundlex
