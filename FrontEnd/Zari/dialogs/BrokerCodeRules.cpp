// Broker code table rules: the file codec (through the shared UTF-16 text codec), the edits of the
// working copy and the cache's name map.
#include "FrontEnd/Zari/dialogs/BrokerCodeRules.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf16.h"

#include <algorithm>
#include <tuple>

namespace tvl::dialogs {

// Reads, writes, orders and edits broker rows stored as "market,code,name" lines. Parsing drops
// incomplete lines, and the list's Add and Edit refuse rows with an empty field or with a comma in
// market or code, which the line format could not hold. The editing list stays sorted by name,
// then market, then code, through Add and Edit, while the lookup list has its own order by the
// name's UTF-16 units. The name map is rebuilt from the rows as a whole.
bool IsValidBrokerField(const std::string& s) { return !s.empty() && s.find(',') == std::string::npos; }

// Splits at the first two commas only, so "BR,3,North, South" gives market "BR", code "3" and name
// "North, South". Lines with fewer commas or an empty field are skipped without failing the rest.
std::vector<CBrokerCodeRow> ParseBrokerCodes(const std::string& fileBytes)
{
    const std::string text = hk::DecodeHotKeyText(fileBytes);
    std::vector<CBrokerCodeRow> rows;
    std::size_t pos = 0;
    // The <= lets a final newline yield one empty line, which is skipped below; after the last
    // line pos becomes size + 1 and ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t c1 = line.find(',');
        if (c1 == std::string::npos || c1 == 0)
            continue;
        const std::size_t c2 = line.find(',', c1 + 1);
        // Rejects a missing second comma, an empty code ("BR,,Name") and an empty name ("BR,3,").
        if (c2 == std::string::npos || c2 == c1 + 1 || c2 + 1 >= line.size())
            continue;
        rows.push_back({line.substr(0, c1), line.substr(c1 + 1, c2 - c1 - 1), line.substr(c2 + 1)});
    }
    return rows;
}

// Writes the fields unescaped and unchecked, so rows must already satisfy the field rules to be
// read back the same.
std::string EncodeBrokerCodes(const std::vector<CBrokerCodeRow>& rows)
{
    std::string text;
    for (const CBrokerCodeRow& r : rows)
        text += r.m_strMarket + "," + r.m_strCode + "," + r.m_strName + "\n";
    return hk::EncodeHotKeyText(text);
}

// Clears the rows before reading, so on failure the caller has an empty vector, not its former
// contents.
bool ReadBrokerCodeFile(const std::string& path, std::vector<CBrokerCodeRow>& rows)
{
    rows.clear();
    std::string bytes;
    if (tvl::ReadWholeFile(tvl::MapPath(path), bytes, nullptr) != tvl::ReadResult::Ok)
        return false;
    rows = ParseBrokerCodes(bytes);
    return true;
}

bool WriteBrokerCodeFile(const std::string& path, const std::vector<CBrokerCodeRow>& rows)
{
    return tvl::WriteFileAtomically(tvl::MapPath(path), EncodeBrokerCodes(rows), nullptr);
}

// Market and code break ties between equal names. The comparison is by bytes, so upper-case ASCII
// letters sort before lower-case ones.
bool BrokerRowLess(const CBrokerCodeRow& a, const CBrokerCodeRow& b)
{
    return std::tie(a.m_strName, a.m_strMarket, a.m_strCode) < std::tie(b.m_strName, b.m_strMarket, b.m_strCode);
}

namespace {
// A name as UTF-16 code units, the order the pick list sorts by.
std::u16string CodeUnits(const std::string& utf8)
{
    const std::string le = Utf8ToUtf16Le(utf8);
    std::u16string units;
    units.reserve(le.size() / 2);
    // Joins the low byte and the high byte: 0x41, 0x04 becomes 0x0441. The unsigned casts stop
    // bytes from 0x80 up from sign-extending into the other half.
    for (std::size_t i = 0; i + 1 < le.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(le[i]) |
                                              (static_cast<unsigned char>(le[i + 1]) << 8)));
    return units;
}
} // namespace

// Converts each name once and sorts on the stored key, rather than converting again in every
// comparison.
std::vector<CBrokerCodeRow> BrokerLookupRows(const std::vector<CBrokerCodeRow>& rows)
{
    std::vector<std::pair<std::u16string, CBrokerCodeRow>> keyed;
    for (const CBrokerCodeRow& r : rows)
        if (r.m_strMarket == "BR")
            keyed.emplace_back(CodeUnits(r.m_strName), r);
    // Equal names keep the file's order: a stable sort on the name alone is a strict weak order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CBrokerCodeRow> out;
    out.reserve(keyed.size());
    for (auto& k : keyed)
        out.push_back(std::move(k.second));
    return out;
}

void FillBrokerNameMap(tvl::cache::StringMap& map, const std::vector<CBrokerCodeRow>& rows)
{
    // Cleared first so that deleted or renamed codes leave no stale entry; the keys have the form
    // "BR_3".
    map.clear();
    for (const CBrokerCodeRow& r : rows)
        map.Set(r.m_strMarket + "_" + r.m_strCode, r.m_strName);
}

bool CBrokerCodeList::HasBrokerCode(const std::string& market, const std::string& code) const
{
    return std::any_of(rows.begin(), rows.end(),
                       [&](const CBrokerCodeRow& r) { return r.m_strMarket == market && r.m_strCode == code; });
}

bool CBrokerCodeList::Add(const CBrokerCodeRow& row)
{
    if (!IsValidBrokerField(row.m_strMarket) || !IsValidBrokerField(row.m_strCode) || row.m_strName.empty())
        return false;
    // Removes every row with this market and code, so adding a listed code replaces it instead of
    // duplicating it.
    std::erase_if(rows, [&](const CBrokerCodeRow& r) { return r.m_strMarket == row.m_strMarket && r.m_strCode == row.m_strCode; });
    rows.push_back(row);
    SortByName();
    return true;
}

bool CBrokerCodeList::Edit(int index, const CBrokerCodeRow& row)
{
    if (index < 0 || index >= int(rows.size()) || !IsValidBrokerField(row.m_strMarket) ||
        !IsValidBrokerField(row.m_strCode) || row.m_strName.empty())
        return false;
    rows[index] = row;
    // Sorting may move the edited row, so the caller's index no longer has to point to it
    // afterwards.
    SortByName();
    return true;
}

bool CBrokerCodeList::Delete(int index)
{
    if (index < 0 || index >= int(rows.size()))
        return false;
    rows.erase(rows.begin() + index);
    return true;
}

void CBrokerCodeList::SortByName() { std::stable_sort(rows.begin(), rows.end(), BrokerRowLess); }

// Shares the width as 1, 2 and 5 eighths, the name column taking the remainder: 403 gives 50, 100
// and 253, which add up exactly. Negative widths count as 0.
std::array<int, 3> BrokerCodeColumnWidths(int usableWidth)
{
    const int w = usableWidth > 0 ? usableWidth : 0;
    const int eighth = w / 8;
    return {eighth, 2 * eighth, 5 * eighth + w % 8};
}

} // namespace tvl::dialogs
