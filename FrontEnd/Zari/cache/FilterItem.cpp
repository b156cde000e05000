// The column filter condition: matching, caption text and filter-file lines.
#include "FrontEnd/Zari/cache/FilterItem.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "FrontEnd/Zari/cache/CacheHost.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {

// Tests cells against one column condition and turns that condition into caption text and file
// lines. The kind picks the stored field to compare; the ordered kinds first reduce the comparison
// to a sign, which the operator number then judges, while kinds 2, 3 and 6 ignore the operator.
// Matching and caption text leave the condition as it is, but writing can replace its empty texts.
const char* OperatorSymbol(int op) {
    switch (op) {
    case 1: return "=";
    case 2: return "<";
    case 3: return ">";
    case 4: return "<>";
    case 5: return "<=";
    case 6: return ">=";
    default: return "";
    }
}

// c < 0, 0 or > 0 as the comparison of the two values came out.
bool OperatorHolds(int op, int c) {
    // An unknown operator holds for no cell, so such a condition lets nothing through on the
    // ordered kinds.
    switch (op) {
    case 1: return c == 0;
    case 2: return c < 0;
    case 3: return c > 0;
    case 4: return c != 0;
    case 5: return c <= 0;
    case 6: return c >= 0;
    default: return false;
    }
}

// Exact, with no tolerance: 10.5 against 10.5000001 gives -1 and fails operator 1.
int CompareNumbers(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// Ranks by bytes, so dates and times come out in time order only if their text has fixed width and
// runs from the largest unit to the smallest.
int CompareTexts(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool SameChars(const std::string& a, const std::string& b, std::size_t n, bool caseSensitive) {
    // Both texts must reach n characters, which also keeps the loop's indexes in range.
    if (a.size() < n || b.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative values, which a plain char above 127 can be.
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (!caseSensitive) {
            x = static_cast<unsigned char>(std::tolower(x));
            y = static_cast<unsigned char>(std::tolower(y));
        }
        if (x != y)
            return false;
    }
    return true;
}

bool PatternMatches(const std::string& pattern, const std::string& text, bool caseSensitive) {
    // Only what stands before the first star counts: "AB*X" accepts "ABC". Without a star the
    // lengths must agree too.
    const std::size_t star = pattern.find('*');
    if (star == 0)
        return true;
    if (star != std::string::npos)
        return SameChars(text, pattern, star, caseSensitive);
    return text.size() == pattern.size() && SameChars(text, pattern, pattern.size(), caseSensitive);
}

// The integer part of a cell number; numbers beyond the int range (and NaN) match no flag value.
bool ToFlag(double n, int& out) {
    // The cast drops the fraction, so 2147483647.9 still fits; the limits are therefore one wider
    // than int. The negated test also turns NaN away before the cast.
    if (!(n > static_cast<double>(INT_MIN) - 1.0 && n < static_cast<double>(INT_MAX) + 1.0))
        return false;
    out = static_cast<int>(n);
    return true;
}

bool BreaksLine(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

} // namespace

// Also empties the value set and goes back to kind 2 with operator 1.
void CFilterItem::Clear() { *this = CFilterItem(); }

void CFilterItem::AddValue(const std::string& text) {
    if (!HasValue(text))
        m_values.push_back(text);
}

bool CFilterItem::HasValue(const std::string& text) const {
    return std::find(m_values.begin(), m_values.end(), text) != m_values.end();
}

bool CFilterItem::Matches(const std::string& text, double number, bool caseSensitive) const {
    switch (m_nKind) {
    case 1: return OperatorHolds(m_nOperator, CompareNumbers(number, m_dNumber));
    case 2: return PatternMatches(m_strPattern, text, caseSensitive);
    case 3: return HasValue(text);
    case 4: return OperatorHolds(m_nOperator, CompareTexts(text, m_strDate));
    case 5: return OperatorHolds(m_nOperator, CompareTexts(text, m_strTime));
    case 6: {
        int flag = 0;
        return ToFlag(number, flag) && flag == m_nFlagValue;
    }
    // Date and time are joined without a separator, so the cell's text must be built the same way.
    case 7: return OperatorHolds(m_nOperator, CompareTexts(text, m_strDate + m_strTime));
    default: return false;
    }
}

std::string CFilterItem::GetText(const tvl::cache::ICacheHost& host) const {
    const char* op = OperatorSymbol(m_nOperator);
    switch (m_nKind) {
    case 1: return Format("(%s %s)", op, tvl::DoubleToG(m_dNumber, 10).c_str());
    case 2: return Format("(%s)", m_strPattern.c_str());
    // An empty set shows "(...)" just as one with several entries does.
    case 3: return m_values.size() == 1 ? Format("(%s)", m_values.front().c_str()) : std::string("(...)");
    case 4: return Format("(%s %s)", op, host.DateDisplayText(m_strDate).c_str());
    case 5: return Format("(%s %s)", op, host.TimeDisplayText(m_strTime).c_str());
    case 6: return Format("(%s)", host.LoadResString(m_nFlagValue != 0 ? 6603 : 6604).c_str());
    case 7:
        return Format("(%s %s %s)", op, host.DateDisplayText(m_strDate).c_str(),
                      host.TimeDisplayText(m_strTime).c_str());
    default: return std::string();
    }
}

bool CFilterItem::Write(std::vector<std::string>& lines, int column) {
    // All checks come before the first change, so a refusal leaves the condition untouched. Commas
    // separate the header line's fields.
    for (const std::string* field : {&m_strPattern, &m_strDate, &m_strTime})
        if (field->find(',') != std::string::npos || BreaksLine(*field))
            return false;
    // "~" opens a condition's header line, so an entry starting with it could not be told from the
    // next condition.
    for (const std::string& v : m_values)
        if (BreaksLine(v) || (!v.empty() && v[0] == '~'))
            return false;
    for (std::string* field : {&m_strPattern, &m_strDate, &m_strTime})
        if (field->empty())
            *field = " ";
    // Column 3 with number >= 10.5 and no texts gives "~3,1,6,0,10.5, , , ".
    lines.push_back(Format("~%d,%d,%d,%d,%s,%s,%s,%s", column, m_nKind, m_nOperator, m_nFlagValue,
                           tvl::DoubleToG(m_dNumber, 10).c_str(), m_strPattern.c_str(), m_strDate.c_str(),
                           m_strTime.c_str()));
    for (const std::string& v : m_values)
        if (!v.empty())
            lines.push_back(v);
    return true;
}
