// The imbalance monitor's column filter, free of Qt: at most one condition per column type that a
// record must pass, conditions from a clicked cell, and the filter file (UTF-16, a condition line
// "~type,..." and its value lines; no version line; the first condition of a type wins).
#pragma once
#include "FrontEnd/Zari/cache/FilterItem.h"

#include <map>
#include <string>
#include <vector>

class CMdxInfo;

namespace tvl::marketinfo {

class CImbMonFilter {
public:
    // The condition's value kind of a column type: 5 time, 2 text, 3 value set, 1 number, else 0.
    static int KindOf(int type);

    bool MatchesRow(const CMdxInfo& info) const;
    // A condition "equal to the cell" for its column type; false for an empty cell.
    bool FilterByCell(int type, const std::string& cellText, const CMdxInfo* info);
    void ClearColumn(int type);
    void ClearAll();
    bool Has(int type) const { return m_Conditions.count(type) != 0; }
    // The condition of a column type, or null.
    const CFilterItem* Find(int type) const
    {
        const auto it = m_Conditions.find(type);
        return it == m_Conditions.end() ? nullptr : &it->second;
    }
    bool Empty() const { return m_Conditions.empty(); }
    void SetAt(int type, const CFilterItem& item);

    // The file's lines, and the conditions from them (lines before the first condition, malformed
    // conditions and repeated types with their values are dropped).
    std::vector<std::string> Lines() const;
    void ParseLines(const std::vector<std::string>& lines);
    bool WriteFile(const std::string& path);
    bool Load(const std::string& path);

    const std::string& FileName() const { return m_strFile; }
    // The question to ask before the conditions go (clear all, open another file): 0 none (not
    // modified, or nothing to keep), 3767 save to the filter's file, 3766 save to a new file.
    unsigned SaveQuestion() const;
    bool Modified() const { return m_bModified; }

private:
    std::map<int, CFilterItem> m_Conditions;
    std::string m_strFile;
    bool m_bModified = false;
};

} // namespace tvl::marketinfo
