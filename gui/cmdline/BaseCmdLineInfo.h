// The switches with which Zari starts a satellite: trader, the local server to connect back to, and
// context values (account, symbol, side, group, application id, manager mode).
#pragma once
#include "gui/cmdline/CommandLineInfo.h"

#include <string>

// Name of the environment variable through which Zari hands a satellite its password.
inline constexpr const char* kTvlPasswordEnv = "TVL_PASSWORD";

class CBaseCmdLineInfo : public CCommandLineInfo {
public:
    CBaseCmdLineInfo() = default;
    ~CBaseCmdLineInfo() override = default;
    void ParseParam(const char* param, bool flag, bool last) override;

    // The password: a typed "/Password:" wins, else the value Zari put into TVL_PASSWORD, which is
    // then removed from the environment so that no further child inherits it.
    std::string TakePassword();

    std::string m_strPid;
    std::string m_strOriginPid;
    std::string m_strServerIP;
    std::string m_strAcct;
    std::string m_strSym;
    std::string m_strSide;
    int m_nServerPort = 0;
    int m_nAppID = 0;
    bool m_bMgr = false;
    bool m_bQuote = true;
    bool m_bStartup = false;
    int m_nGroup = 0;
    std::string m_strPassword; // "Password:" typed by a user; never logged
};
