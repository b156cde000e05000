// CFilterItem: one condition of a window's column filter — what a cell is compared with, the
// caption text it shows and its lines in the window's filter file.
#pragma once
#include <string>
#include <vector>

namespace tvl::cache {
class ICacheHost;
}

class CFilterItem {
public:
    // Kinds: 1 number, 2 text pattern, 3 one of a set of texts, 4 date, 5 time, 6 flag value,
    // 7 date and time. Operators: 1 "=", 2 "<", 3 ">", 4 "<>", 5 "<=", 6 ">=".
    int m_nKind = 2;
    int m_nOperator = 1;
    int m_nFlagValue = 0;
    double m_dNumber = 0.0;
    std::string m_strPattern;
    std::string m_strDate;
    std::string m_strTime;

    CFilterItem() = default;
    CFilterItem(const CFilterItem&) = default;
    CFilterItem& operator=(const CFilterItem&) = default;
    virtual ~CFilterItem() = default;

    void Clear();
    void AddValue(const std::string& text);
    bool HasValue(const std::string& text) const;
    const std::vector<std::string>& Values() const { return m_values; }

    // Whether a cell with text and number passes; caseSensitive applies to the text pattern only.
    bool Matches(const std::string& text, double number, bool caseSensitive) const;
    // The caption text, e.g. "(>= 10.5)"; dates and times in the user's display format.
    std::string GetText(const tvl::cache::ICacheHost& host) const;
    // Appends the condition's lines for the given column to the lines of a filter file (written as
    // UTF-16 with CR LF by the caller). An empty pattern, date or time is written, and kept, as a
    // single blank. False, with nothing appended, when a value would break the file's lines: a
    // comma in the pattern, date or time, a line break anywhere, or a set entry starting with "~".
    bool Write(std::vector<std::string>& lines, int column);

private:
    // The entries of the value set in the order added; only the texts count.
    std::vector<std::string> m_values;
};
