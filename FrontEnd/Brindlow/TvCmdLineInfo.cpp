// The bridge's own switches, tried in order before the base parser's; prefixes ignore case.
#include "FrontEnd/Brindlow/TvCmdLineInfo.h"

#include <cstring>
#include <strings.h>

#include "platform/core/Numbers.h"

namespace brindlow {

void CTvCmdLineInfo::ParseParam(const char* param, bool flag, bool last) {
    if (param != nullptr && flag) {
        auto value = [param](const char* prefix) -> const char* {
            const std::size_t n = std::strlen(prefix);
            return strncasecmp(param, prefix, n) == 0 ? param + n : nullptr;
        };
        if (value("Admin")) {
            Admin = true;
            return;
        }
        if (const char* v = value("SungardIP:")) {
            SunGardIp = v;
            return;
        }
        if (const char* v = value("SungardPort:")) {
            SunGardPort = tvl::Atoi(v);
            return;
        }
        if (const char* v = value("Username:")) {
            Username = v;
            return;
        }
        if (const char* v = value("Password:")) {
            m_strPassword = v;
            return;
        }
        if (const char* v = value("UserGroup:")) {
            UserGroup = v;
            return;
        }
    }
    CBaseCmdLineInfo::ParseParam(param, flag, last);
}

}  // namespace brindlow
