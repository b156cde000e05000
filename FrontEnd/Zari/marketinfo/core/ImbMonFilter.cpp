// The imbalance monitor's column filter: matching, conditions from cells, and its filter files.
#include "FrontEnd/Zari/marketinfo/core/ImbMonFilter.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/MdxFilter.h"
#include "FrontEnd/Zari/marketinfo/core/SymbolFile.h"
#include "FrontEnd/Zari/colfilter/ColumnFilter.h"

#include <cmath>
#include <cstdlib>

namespace tvl::marketinfo {

namespace {

// What a condition of the column type compares: a text or a number.
void ValueOf(const CMdxInfo& r, int type, std::string& text, double& number)
{
    // Both outputs are reset first because the caller reuses one pair for all conditions; without
    // this a text from one column would still be there when the next one is tested.
    text.clear();
    number = 0;
    switch (type) {
    case 0: text = r.Time(); break;
    case 1: text = r.Symbol; break;
    case 2: text = r.Exchange(); break;
    // Quantities are compared without their sign, so a sell imbalance of -5000 meets the same
    // condition as a buy imbalance of 5000.
    case 3: number = std::fabs(static_cast<double>(r.Imbalance())); break;
    case 4: number = std::fabs(static_cast<double>(r.MktImbalance())); break;
    case 5: number = r.ClearingPrice(); break;
    case 6: number = r.ReferencePrice(); break;
    case 7: number = r.PairedQty(); break;
    default: break;
    }
}

} // namespace

int CImbMonFilter::KindOf(int type)
{
    switch (type) {
    case 0: return 5;
    case 1: return 2;
    case 2: return 3;
    case 3: case 4: case 5: case 6: case 7: return 1;
    default: return 0;
    }
}

bool CImbMonFilter::MatchesRow(const CMdxInfo& info) const
{
    std::string text;
    double number = 0;
    // Conditions are joined by "and": the first one that fails rejects the record, and a filter
    // without conditions passes everything.
    for (const auto& [type, item] : m_Conditions) {
        ValueOf(info, type, text, number);
        if (!item.Matches(text, number, false))
            return false;
    }
    return true;
}

bool CImbMonFilter::FilterByCell(int type, const std::string& cellText, const CMdxInfo* info)
{
    // An empty cell gives no value to compare with, so the column keeps the condition it had.
    if (cellText.empty())
        return false;
    CFilterItem item;
    item.m_nKind = KindOf(type);
    item.m_strPattern = cellText;
    item.m_strTime = info ? TimeOfDay(info->Time()) : std::string();
    // Number cells carry grouping commas, and strtod would stop at the first one: "1,250" has to
    // become "1250" to give 1250 rather than 1.
    if (item.m_nKind == 1) {
        std::string digits;
        for (char c : cellText)
            if (c != ',')
                digits += c;
        item.m_dNumber = std::strtod(digits.c_str(), nullptr);
    } else if (item.m_nKind == 3) {
        item.AddValue(cellText);
    }
    // SetAt replaces an earlier condition of this column and marks the filter as modified.
    SetAt(type, item);
    return true;
}

unsigned CImbMonFilter::SaveQuestion() const
{
    // The order of the tests matters: a modified filter with a file asks for 3767 even when it has
    // no conditions, and only one without a file gets as far as 3766.
    if (!m_bModified)
        return 0;
    if (!m_strFile.empty())
        return 3767;
    return m_Conditions.empty() ? 0 : 3766;
}

void CImbMonFilter::SetAt(int type, const CFilterItem& item)
{
    m_Conditions[type] = item;
    m_bModified = true;
}

void CImbMonFilter::ClearColumn(int type)
{
    // Clearing a column without a condition changes nothing, so it must not set the modified flag
    // and cause a save question.
    if (m_Conditions.erase(type) == 0)
        return;
    m_bModified = true;
    // With the last condition gone the file name goes too, so SaveQuestion returns 0 and nobody is
    // asked to save an empty filter over the file.
    if (m_Conditions.empty())
        m_strFile.clear();
}

void CImbMonFilter::ClearAll()
{
    m_strFile.clear();
    m_Conditions.clear();
    m_bModified = true;
}

std::vector<std::string> CImbMonFilter::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& [type, item] : m_Conditions) {
        // Write works on a copy, so the stored condition stays as it is in this const method. The
        // map's order makes the lines come out by ascending column type.
        CFilterItem copy = item;
        copy.Write(lines, type);
    }
    return lines;
}

void CImbMonFilter::ParseLines(const std::vector<std::string>& lines)
{
    m_Conditions.clear();
    CFilterItem* current = nullptr;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (line[0] == '~') {
            // Resetting the pointer here means that the value lines after a rejected condition
            // have no target and are skipped, instead of being added to the condition before it.
            current = nullptr;
            int type = -1;
            CFilterItem item;
            if (tvl::monitor::ParseConditionLine(line, type, item) < 8)
                continue; // malformed: it and its values are dropped
            if (m_Conditions.count(type))
                continue; // the first condition of a type wins
            // A std::map does not move its elements when others are inserted, so this pointer
            // stays valid while value lines are added through it.
            current = &(m_Conditions[type] = item);
        } else if (current != nullptr) {
            current->AddValue(line);
        }
    }
}

bool CImbMonFilter::WriteFile(const std::string& path)
{
    if (!WriteUtf16Lines(path, Lines()))
        return false;
    // Name and flag change only after the write succeeded; after a failure the filter still counts
    // as modified and keeps its former file.
    m_strFile = path;
    m_bModified = false;
    return true;
}

bool CImbMonFilter::Load(const std::string& path)
{
    if (path.empty())
        return false;
    std::vector<std::string> lines;
    // The file is read into a local list first, so an unreadable file leaves the present
    // conditions, name and flag untouched.
    if (!ReadUtf16Lines(path, lines))
        return false;
    m_strFile = path;
    ParseLines(lines);
    m_bModified = false;
    return true;
}

} // namespace tvl::marketinfo
