// The broker code table's rules without widgets: the rows of ".\$TvlBrokerCodes.dat" (UTF-16LE with
// a byte-order mark, "market,code,name" per line), the working copy's edits and its name order.
#pragma once
#include "FrontEnd/Zari/cache/BaseCache.h"

#include <array>
#include <string>
#include <vector>

namespace tvl::dialogs {

inline constexpr const char* kBrokerCodesFile = ".\\$TvlBrokerCodes.dat";

struct CBrokerCodeRow {
    std::string m_strMarket, m_strCode, m_strName;
    bool operator==(const CBrokerCodeRow&) const = default;
};

// Market and code cannot hold a comma (it separates the fields); the name takes the rest of a line.
bool IsValidBrokerField(const std::string& marketOrCode);

// The rows of a file's text (any line length, read whole); empty lines and lines that do not split
// into three non-empty leading fields are skipped.
std::vector<CBrokerCodeRow> ParseBrokerCodes(const std::string& fileBytes);
std::string EncodeBrokerCodes(const std::vector<CBrokerCodeRow>& rows);

// Reads a file (Windows-style or plain path); false when it cannot be read (rows then empty).
bool ReadBrokerCodeFile(const std::string& path, std::vector<CBrokerCodeRow>& rows);
// Writes a file whole or not at all; false when it cannot be written.
bool WriteBrokerCodeFile(const std::string& path, const std::vector<CBrokerCodeRow>& rows);

// Ascending by name (byte order of UTF-8, the order of code points), equal names by market and
// code: a strict weak order.
bool BrokerRowLess(const CBrokerCodeRow& a, const CBrokerCodeRow& b);

// The rows the book of brokers picks from: market exactly "BR", ascending by name in UTF-16 code
// unit order; equal names keep their file order, next to each other.
std::vector<CBrokerCodeRow> BrokerLookupRows(const std::vector<CBrokerCodeRow>& rows);

// The editor list's column widths for a usable width w (the list's client width less a vertical
// scroll bar): market w/8, code 2*(w/8), name 5*(w/8) plus what the eighths leave over.
std::array<int, 3> BrokerCodeColumnWidths(int usableWidth);

// The cache's broker-name map: "market_code" to name.
void FillBrokerNameMap(tvl::cache::StringMap& map, const std::vector<CBrokerCodeRow>& rows);

// The working copy of the dialog: the file and the cache change only when it is saved.
class CBrokerCodeList {
public:
    std::vector<CBrokerCodeRow> rows;

    bool HasBrokerCode(const std::string& market, const std::string& code) const;
    // Adds a row, replacing every row of the same market and code, then sorts by name.
    bool Add(const CBrokerCodeRow& row);
    bool Edit(int index, const CBrokerCodeRow& row);
    bool Delete(int index);
    void SortByName();
};

} // namespace tvl::dialogs
