// The bridge's command line: the quote server switches (kept, unused), the admin switch and the
// service's user name and password; everything else goes to the satellites' base parser.
#pragma once
#include <string>

#include "gui/cmdline/BaseCmdLineInfo.h"

class CTvCmdLineInfo : public CBaseCmdLineInfo {
public:
    void ParseParam(const char* param, bool flag, bool last) override;

    std::string QuoteServerIp;
    int QuoteServerPort = 0;
    bool Admin = false;
    std::string Username;
    // The password lives in the base class (m_strPassword) so TakePassword sees a typed one; Zari
    // hands it over in TVL_PASSWORD instead of on the command line.
};
