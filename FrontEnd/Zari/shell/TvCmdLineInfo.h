// The front end's command line: server addresses, the password, the connection label and the
// feature switches, on top of the switches every program of the system shares.
#pragma once
#include "gui/cmdline/BaseCmdLineInfo.h"

#include <string>
#include <vector>

class CTvCmdLineInfo : public CBaseCmdLineInfo {
public:
    CTvCmdLineInfo() = default;
    ~CTvCmdLineInfo() override = default;

    // Matches the argument against the front end's switches (ignoring case, over each switch's own
    // length, first match wins), then hands anything else to the shared parser.
    void ParseParam(const char* param, bool flag, bool last) override;

    // Address n belongs to port n; the two lists are filled independently.
    std::vector<std::string> m_QuoteServerIPs;
    std::vector<int> m_QuoteServerPorts;
    // The password is CBaseCmdLineInfo::m_strPassword: never logged.
    std::string m_strLabel;
    bool m_bAdmin = false;
    bool m_bAxDelay = true;
    bool m_bOTFiles = false;
    bool m_bListOE = false;
    bool m_bExcelQS = false;
    bool m_bSymCode = false;
    bool m_bEncrypt = false;
    bool m_bServerParams = false;
    bool m_bVelmora = false;
    bool m_bFixCross = true;
    bool m_bBilling = false;
    bool m_bQcsStress = false;
    bool m_bKelvarn = false;
    bool m_bMoreQuotes = false;
};

// Reads "host:port" as the system's "%[^:]:%d" does: a non-empty host up to the first colon and a
// decimal port after it. A host of 100 characters or more does not fit the reader's buffer and is
// refused. False (outputs untouched) when either part is missing.
bool ParseHostPort(const std::string& value, std::string& host, int& port);
