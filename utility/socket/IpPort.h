// CIpPort: a server address (host, port, name) with a set of plain settings, compared by host, name
// and port when collections of them look a record up.
#pragma once
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class CIpPort {
public:
    CIpPort();
    CIpPort(const std::string& host, const std::string& name, unsigned port);
    virtual ~CIpPort() = default;
    // Copies every field; copies share the owned buffer.
    CIpPort(const CIpPort&) = default;
    CIpPort& operator=(const CIpPort&) = default;

    // Resets every field to its default (the buffer is let go).
    void Clear();

    // True when both records have the same host and name (case-sensitive) and the same port.
    static bool CompareElements(const CIpPort* const* a, const CIpPort* const* b);

    std::string m_strHost;
    unsigned m_nPort = 0;
    std::string m_strName;
    int m_nSetting1 = 5;
    int m_nSettings3[3] = {};
    int m_nSettings5[5] = {};
    // Fixed times of day on 1 January 2000, local time.
    std::time_t m_tStart = 0;
    std::time_t m_tEnd = 0;
    int m_nSetting10 = 0;
    int m_nSetting11 = 5;
    int m_nSetting12 = 0;
    int m_nSetting13 = -1;
    std::shared_ptr<std::vector<unsigned char>> m_pBuffer;
    int m_nSettings2[2] = {};
};
