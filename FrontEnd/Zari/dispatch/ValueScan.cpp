// The bounded reader of general-message values.
#include "FrontEnd/Zari/dispatch/ValueScan.h"

#include <cctype>
#include <climits>

namespace tvl::dispatch {

// Walks one stored string with a cursor that all the readers share, so they must be called in the
// order of the parts, with Comma in between because Text stops on the comma without consuming it.
// The first failure sets a flag that makes every later call fail too, leaving the cursor, the
// count and the caller's output as they were. With "AB,12", Text gives "AB", Comma steps over
// position 2 and Int gives 12, for a count of 2.
bool CValueScan::Text(std::string& out) {
    if (m_bFailed)
        return false;
    std::size_t end = m_Value.find(',', m_nPos);
    if (end == std::string::npos)
        end = m_Value.size();
    if (end == m_nPos || end - m_nPos > kMaxText)
        return !(m_bFailed = true);
    out = m_Value.substr(m_nPos, end - m_nPos);
    m_nPos = end;
    ++m_nCount;
    return true;
}

bool CValueScan::Int(int& out) {
    if (m_bFailed)
        return false;
    std::size_t p = m_nPos;
    while (p < m_Value.size() && std::isspace(static_cast<unsigned char>(m_Value[p])))
        ++p;
    bool negative = false;
    if (p < m_Value.size() && (m_Value[p] == '-' || m_Value[p] == '+'))
        negative = m_Value[p++] == '-';
    const std::size_t digits = p;
    long long v = 0;
    while (p < m_Value.size() && std::isdigit(static_cast<unsigned char>(m_Value[p]))) {
        // Digits past the limit are still consumed but no longer added, so v stays far inside long
        // long: 99999999999 stops growing at 9999999999 and is then clamped to INT_MAX.
        if (v < INT_MAX)
            v = v * 10 + (m_Value[p] - '0');
        ++p;
    }
    if (p == digits)
        return !(m_bFailed = true);
    if (v > INT_MAX)
        v = INT_MAX;
    out = static_cast<int>(negative ? -v : v);
    m_nPos = p;
    ++m_nCount;
    return true;
}

bool CValueScan::Char(char& out) {
    if (m_bFailed || m_nPos >= m_Value.size())
        return !(m_bFailed = true);
    out = m_Value[m_nPos++];
    ++m_nCount;
    return true;
}

bool CValueScan::Word(std::string& out) {
    if (m_bFailed)
        return false;
    std::size_t p = m_nPos;
    while (p < m_Value.size() && std::isspace(static_cast<unsigned char>(m_Value[p])))
        ++p;
    std::size_t end = p;
    while (end < m_Value.size() && !std::isspace(static_cast<unsigned char>(m_Value[end])))
        ++end;
    if (end == p)
        return !(m_bFailed = true);
    out = m_Value.substr(p, end - p);
    m_nPos = end;
    ++m_nCount;
    return true;
}

bool CValueScan::Comma() {
    if (m_bFailed || m_nPos >= m_Value.size() || m_Value[m_nPos] != ',')
        return !(m_bFailed = true);
    ++m_nPos;
    return true;
}

} // namespace tvl::dispatch
