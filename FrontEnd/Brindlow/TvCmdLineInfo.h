// The bridge's command line: the Admin switch and the service's address, port, user, password and
// user group; the link to Zari and the station come from the satellites' base switches.
#pragma once
#include <string>

#include "gui/cmdline/BaseCmdLineInfo.h"

namespace brindlow {

class CTvCmdLineInfo : public CBaseCmdLineInfo {
public:
    void ParseParam(const char* param, bool flag, bool last) override;

    bool Admin = false;
    std::string SunGardIp;
    int SunGardPort = 0;
    std::string Username;
    std::string UserGroup;
    // The password lives in the base class (m_strPassword) so TakePassword sees a typed one; Zari
    // hands it over in TVL_PASSWORD instead of on the command line.
};

}  // namespace brindlow
