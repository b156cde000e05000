// The bridge's own switches, tried in order before the base parser's; prefixes ignore case.
#include "FrontEnd/Corvath/TvCmdLineInfo.h"

#include <cstring>
#include <strings.h>

#include "platform/core/Numbers.h"

// Stores the text that follows a matched prefix, so QuoteServerPort:5001 yields 5001, and returns
// before the base parser sees the switch; a null parameter is ignored, and one without the flag
// goes straight to the base class.
void CTvCmdLineInfo::ParseParam(const char* param, bool flag, bool last) {
    if (param == nullptr) return;
    auto starts = [param](const char* prefix) { return strncasecmp(param, prefix, std::strlen(prefix)) == 0; };
    if (flag) {
        if (starts("QuoteServerIP:")) {
            QuoteServerIp = param + 14;
            return;
        }
        if (starts("QuoteServerPort:")) {
            QuoteServerPort = tvl::Atoi(param + 16);
            return;
        }
        // The test is on the prefix alone, so a longer word beginning with Admin sets it too.
        if (starts("Admin")) {
            Admin = true;
            return;
        }
        if (starts("Username:")) {
            Username = param + 9;
            return;
        }
        if (starts("Password:")) {
            m_strPassword = param + 9;
            return;
        }
    }
    CBaseCmdLineInfo::ParseParam(param, flag, last);
}
