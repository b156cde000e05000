// The destinations page's grid over copies of the cache's destination records: which rows show,
// which cells edit, the texts each cell shows and reads back, the list choices, and the moves that
// pass over hidden and "*" rows.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/oesettings/core/DestChoices.h"

class CPropDestItemEx;

class CDestGridModel {
public:
    static constexpr int kColumns = 14;
    static const std::vector<int>& HeadingIds();
    // Check-box columns of rows other than "*".
    static bool IsCheckColumn(int col) { return col == 0 || col == 7 || col == 12 || col == 13; }

    struct Account {
        std::string name;
        char assetClass;
    };

    // Copies of the cache's records in its order.
    explicit CDestGridModel(const DestRecords& cache);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const CPropDestItemEx& Record(int row) const { return *m_rows[static_cast<std::size_t>(row)]; }

    bool Hide = false; // "HideDests"
    bool IsDefaultRow(int row) const;
    bool InUse(int row) const;
    bool Visible(int row) const;
    bool Editable(int row, int col) const;
    std::string CellText(int row, int col) const;
    bool Checked(int row, int col) const;
    void SetChecked(int row, int col, bool on);
    // Reads a typed or chosen cell text back into the record.
    void SetCellText(int row, int col, const std::string& text);
    // The entries of the list cells (columns 3, 4, 5, 6, 8, 10).
    std::vector<std::string> Choices(int row, int col, const std::vector<Account>& accounts, int marketCode) const;

    bool CanMoveUp(int row) const { return Target(row, -1) >= 0; }
    bool CanMoveDown(int row) const { return Target(row, +1) >= 0; }
    // The moved record's new row (unchanged when it cannot move).
    int MoveUp(int row);
    int MoveDown(int row);

    // The edited records, for the cache (the model gives them up).
    DestRecords Take();

private:
    int Target(int row, int dir) const;
    DestRecords m_rows;
};
