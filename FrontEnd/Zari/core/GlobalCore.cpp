// Construction of the Qt-free global base, the per-symbol facts beside the quote records, and the
// server-time conversion offset with its reverse conversion of local time stamps.
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/core/TextServices.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Numbers.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeParse.h"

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
    m_nClockExtraOffset = std::llround(tvl::Atof(hoursText) * 3600.0);
}

std::string CGlobalCore::ToServerTime(const std::string& text) const {
    // One shifting rule for both directions; the texts side moves stamps the other way.
    return CGlobalTexts::ShiftTimeText(text, -m_nServerTimeOffset);
}
