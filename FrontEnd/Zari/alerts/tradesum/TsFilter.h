// CTsFilter: the trade summary's account filter, one condition on the account column, with the
// text its settings keys hold and the restore that reads it back.
#pragma once
#include "FrontEnd/Zari/cache/FilterItem.h"

#include <memory>
#include <string>

class CTsSummaryRow;

namespace tvl::tradesum {

inline constexpr std::size_t kFilterValueMax = 79;

class CTsFilter {
public:
    virtual ~CTsFilter() = default;
    // 3 (a set of values) for the account column 0, 0 for every other.
    static int GetColumnType(int column) { return column == 0 ? 3 : 0; }

    bool HasCondition() const { return m_pItem != nullptr; }
    const CFilterItem* Condition() const { return m_pItem.get(); }
    void SetCondition(const CFilterItem& item) { m_pItem = std::make_unique<CFilterItem>(item); }
    void RemoveAll() { m_pItem.reset(); }
    // Restores the condition of the settings: a set from comma-separated values (an empty piece
    // ends them; each at most 79 characters) or a pattern. Without a mode (0) nothing is restored:
    // such a condition would hide every row.
    bool AddFromSettings(const std::string& text, int mode);
    // Shown without a condition; else the account against it, letter case ignored. The answer is
    // also the row's shown flag.
    bool RowMatches(CTsSummaryRow& row) const;
    // The value of key FilterCol0: the set's values joined with "," (empty ones skipped) or the pattern.
    std::string SettingsText() const;
    int Mode() const { return m_pItem ? m_pItem->m_nKind : 0; }

private:
    std::unique_ptr<CFilterItem> m_pItem;
};

// A header text with the condition: the name up to its first "(", trimmed, a blank and the text.
std::string FilteredHeader(const std::string& header, const std::string& conditionText);

} // namespace tvl::tradesum
