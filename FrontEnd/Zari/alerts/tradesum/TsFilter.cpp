// The trade summary's account filter.
#include "FrontEnd/Zari/alerts/tradesum/TsFilter.h"

#include "FrontEnd/Zari/records/TsSummaryRow.h"

#include <algorithm>
#include <cctype>

namespace tvl::tradesum {

namespace {
std::string Lower(std::string s) {
    // tolower needs a value that fits an unsigned char; a negative char passed directly would be
    // undefined behaviour.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
} // namespace

// A mode outside 1 to 3 returns false and leaves the present condition in force.
bool CTsFilter::AddFromSettings(const std::string& text, int mode) {
    if (mode < 1 || mode > 3)
        return false;
    CFilterItem item;
    item.m_nKind = mode;
    if (mode != 3) {
        item.m_strPattern = text;
    } else {
        std::size_t start = 0;
        while (start < text.size()) {
            const auto comma = text.find(',', start);
            const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // "A1,B2,,C3" therefore gives A1 and B2; C3 is not read.
            if (piece.empty())
                break;
            item.AddValue(piece.substr(0, kFilterValueMax));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    SetCondition(item);
    return true;
}

// The answer is also stored in the row, where the window's Refill reads it after Totals has run
// this test on each row.
bool CTsFilter::RowMatches(CTsSummaryRow& row) const {
    bool shown = true;
    if (m_pItem) {
        if (m_pItem->m_nKind == 3) {
            const std::string acct = Lower(row.Acct);
            const auto& values = m_pItem->Values();
            // A value must equal the whole account name. A set without values matches nothing and
            // hides each row.
            shown = std::any_of(values.begin(), values.end(), [&](const std::string& v) { return Lower(v) == acct; });
        } else {
            shown = m_pItem->Matches(row.Acct, 0, false);
        }
    }
    row.Shown = shown;
    return shown;
}

std::string CTsFilter::SettingsText() const {
    if (!m_pItem)
        return {};
    if (m_pItem->m_nKind != 3)
        return m_pItem->m_strPattern;
    std::string out;
    // Empty values must not be written, because AddFromSettings would stop reading at them.
    for (const std::string& v : m_pItem->Values())
        if (!v.empty())
            out += (out.empty() ? "" : ",") + v;
    return out;
}

std::string FilteredHeader(const std::string& header, const std::string& conditionText) {
    // Cutting at the first "(" drops an earlier condition, so calls do not pile up: "Account (A1)"
    // with "(B2)" gives "Account (B2)". Without a "(" the whole text is kept.
    return Trim(header.substr(0, header.find('('))) + " " + conditionText;
}

} // namespace tvl::tradesum
