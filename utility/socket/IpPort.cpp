// CIpPort: defaults of a server address record and its look-up comparison.
#include "utility/socket/IpPort.h"

#include <stdexcept>

namespace {

// 1 January 2000 at the hour, local time; the platform's invalid-argument error when it cannot be built.
std::time_t Jan2000At(int hour)
{
    std::tm t{};
    t.tm_year = 100;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    std::time_t value = std::mktime(&t);
    if (value == static_cast<std::time_t>(-1))
        throw std::invalid_argument("time out of range");
    return value;
}

} // namespace

CIpPort::CIpPort()
{
    Clear();
}

CIpPort::CIpPort(const std::string& host, const std::string& name, unsigned port)
{
    Clear();
    m_strHost = host;
    m_strName = name;
    m_nPort = port;
}

void CIpPort::Clear()
{
    m_tStart = Jan2000At(8);
    m_tEnd = Jan2000At(18);
    m_strHost.clear();
    m_nPort = 0;
    m_strName.clear();
    m_nSetting1 = 5;
    for (int& v : m_nSettings3)
        v = 0;
    for (int& v : m_nSettings5)
        v = 0;
    m_nSetting10 = 0;
    m_nSetting11 = 5;
    m_nSetting12 = 0;
    m_nSetting13 = -1;
    m_pBuffer.reset();
    for (int& v : m_nSettings2)
        v = 0;
}

bool CIpPort::CompareElements(const CIpPort* const* a, const CIpPort* const* b)
{
    if (!a || !b || !*a || !*b)
        return a && b && *a == *b;
    const CIpPort& x = **a;
    const CIpPort& y = **b;
    return x.m_strHost == y.m_strHost && x.m_strName == y.m_strName && x.m_nPort == y.m_nPort;
}
