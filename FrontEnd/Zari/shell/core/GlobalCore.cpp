// Construction of the Qt-free global base, the per-symbol facts beside the quote records, and the
// server-time conversion offset with its reverse conversion of local time stamps.
#include "FrontEnd/Zari/shell/core/GlobalCore.h"

#include <cstdio>

#include "platform/core/Numbers.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeParse.h"

// Keeps a map of facts per symbol and a server-time offset in seconds. The offset arrives as text
// in whole hours; ToServerTime then subtracts it from 14-character date-times and 6-character
// times and returns other lengths untouched. Lookups hand out pointers into the map, null for an
// unknown symbol, so a pointer holds only while its entry exists.
CGlobalCore::CGlobalCore(tvl::shell::IGlobalHost& host) : host_(host) {}

CGlobalCore::~CGlobalCore() = default;

CQuoteFacts* CGlobalCore::FindQuoteFacts(const std::string& symbol) {
    auto it = m_mapQuoteFacts.find(symbol);
    return it == m_mapQuoteFacts.end() ? nullptr : &it->second;
}

const CQuoteFacts* CGlobalCore::FindQuoteFacts(const std::string& symbol) const {
    auto it = m_mapQuoteFacts.find(symbol);
    return it == m_mapQuoteFacts.end() ? nullptr : &it->second;
}

void CGlobalCore::OnServerTimeOffsetCode(const std::string& hoursText) {
    m_nServerTimeOffset = static_cast<std::int64_t>(tvl::Atoi(hoursText)) * 3600;
}

std::string CGlobalCore::ToServerTime(const std::string& text) const {
    char out[32];
    if (text.size() == 14) {
        const CTime t = ToDateTimeCTime(text);
        if (t.IsZero())
            return text;
        const std::tm f = LocalFields(t.GetTime() - m_nServerTimeOffset);
        std::snprintf(out, sizeof out, "%04d%02d%02d%02d%02d%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                      f.tm_hour, f.tm_min, f.tm_sec);
        return out;
    }
    // Six characters carry no date, so a shift past midnight simply wraps: with 3 hours stored,
    // 013000 becomes 223000. The text 000000 comes back unchanged.
    if (text.size() == 6 && text != "000000") {
        const CTime t = ToTimeCTime(text);
        const std::tm f = LocalFields(t.GetTime() - m_nServerTimeOffset);
        std::snprintf(out, sizeof out, "%02d%02d%02d", f.tm_hour, f.tm_min, f.tm_sec);
        return out;
    }
    return text;
}
