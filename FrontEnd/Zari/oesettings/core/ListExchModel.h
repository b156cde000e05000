// The listing-exchange page's grid over copies of the listing-exchange records: rows sorted by
// exchange and instrument, the four undeletable first rows, duplicate warnings, the choices of the
// destination cells and the records taken back on leaving (upper case, trimmed, first key wins).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/oesettings/core/DestChoices.h"

class CListExchInfo;

using ListExchRecords = tvl::cache::OrderedMap<std::string, std::unique_ptr<CListExchInfo>>;

class CListExchModel {
public:
    struct Row {
        std::string exch;
        std::string instrument; // display text
        std::string dest, cover;
    };
    static const std::vector<int>& HeadingIds();

    explicit CListExchModel(const ListExchRecords& table);
    std::vector<Row>& Rows() { return m_rows; }
    const std::vector<Row>& Rows() const { return m_rows; }
    // Sorts by a column as the grid's comparison does (ordinal).
    void Sort(int column);
    bool Editable(int row, int col) const;
    std::vector<std::string> Choices(int row, const DestRecords& dests) const;
    bool CanAdd() const;
    void Add();
    // The four default rows ("*") stay wherever a sort has put them.
    bool CanDelete(int row) const
    {
        return row >= 0 && row < static_cast<int>(m_rows.size()) && m_rows[static_cast<std::size_t>(row)].exch != "*";
    }
    void Delete(int row);
    void DeleteAll();
    // Exchange names are shown in upper case as typed.
    void SetExch(int row, const std::string& text);
    // Whether another row has the same exchange and instrument (warning 4598).
    bool Duplicate(int row) const;
    // The records as the page keeps them on leaving.
    void Leave(ListExchRecords& out) const;

private:
    std::vector<Row> m_rows;
};
