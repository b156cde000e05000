// The locate monitor's rows free of Qt: one row per locate order of the cache's class 'B' map,
// keyed by its record id (or its temporary id before it has one), sorted by a strict weak order,
// with the entry checks, the cancel choice, the copy lines and the print pages.
#pragma once
#include "msg/orders/OrderUpdateFields.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tvl::marketinfo {

using LocateRecord = tvl::msg::orders::OrderUpdateData;

struct LocateRow {
    std::string AcctName;
    // The cache's record; null after the cache was rebuilt until the next reload.
    const LocateRecord* Record = nullptr;
};

struct LocateTexts {
    std::function<std::string(const std::string&)> Time;
    std::function<std::string(const LocateRecord&)> Status;
    std::function<std::string(double)> Price;
};

class CLocateRows {
public:
    static constexpr int kColumns = 10;
    LocateTexts Texts;

    CLocateRows();

    // "%d" of the record id above 0, else the temporary id.
    static std::string KeyOf(int recordId, const std::string& tempId);
    void Clear();
    // A cache record at the end of the list (reload); false when its key is listed already.
    bool Append(const std::string& acctName, const LocateRecord* record);
    enum class Change { None, Added, Updated, Removed };
    // A type-113 update: a row known by its temporary id is re-keyed to the record id; 'D'
    // removes; an unknown locate of a known account (acctName not empty) goes to the top.
    Change OnUpdate(int recordId, const std::string& tempId, char action, const LocateRecord* record,
                    const std::string& acctName);
    // Every row keeps no record (the cache was rebuilt).
    void DropRecords();

    // Header click: the one direction flag flips, also for another column.
    void SortByColumn(int column);
    void Resort();
    int SortColumn() const { return m_nSortColumn; }
    bool Ascending() const { return m_bAscending; }
    // <0, 0, >0; ties break by record id so that the order is strict and weak.
    int Compare(const LocateRow& a, const LocateRow& b, int column) const;

    const std::vector<LocateRow*>& List() const { return m_List; }
    const LocateRow* Find(const std::string& key) const;
    int IndexOf(const LocateRow* row) const;
    std::string CellText(const LocateRow& row, int column) const;
    // The rows at these list indices, one line each of the ten cells in column-id order joined by
    // tabs; "\r\n" between lines, none after the last.
    std::string CopyText(const std::vector<int>& indices) const;
    // CumExecQty over the rows with a record.
    std::int64_t ExecutedQty() const;
    // The record ids of the rows a batch cancel sends for: open (LvsQty above 0) and not of the
    // two excluded flag patterns.
    std::vector<int> CancelTargets(const std::vector<int>& indices) const;
    // The row of a record id, found again (the row may have gone since the batch began).
    const LocateRow* FindRecord(int recordId) const;

private:
    std::unordered_map<std::string, std::unique_ptr<LocateRow>> m_Map;
    std::vector<LocateRow*> m_List;
    int m_nSortColumn = 0;
    bool m_bAscending = false;
};

// The entry line's checks in order: the text of the first that fails (2893 quantity, 2664 symbol,
// 2904 no account, 2895 unknown account, 5076 account without locates, 2896 destination) and the
// field at fault (0 quantity, 1 symbol, 2 account, 3 destination); text 0 when all pass.
struct LocateEntryFault {
    unsigned Text = 0;
    int Field = -1;
};
LocateEntryFault CheckLocateEntry(int qty, const std::string& symbol, const std::string& account, bool accountKnown,
                                  bool accountLocates, const std::string& destination);

// Pages of a printout: lines per page are the printable height over the line height less 11
// (at least 1); pages the rows over that, rounded up, at least 1.
int LocateLinesPerPage(int printableHeight, int lineHeight);
int LocatePages(int rows, int linesPerPage);

} // namespace tvl::marketinfo
