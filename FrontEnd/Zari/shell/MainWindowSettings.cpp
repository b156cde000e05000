// The main window's own settings: its flags and bars in section "Zari", the layouts bar's
// visibility in the global file, and whether the spreadsheet-link program was running.
#include "FrontEnd/Zari/shell/MainFrame.h"

#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "platform/core/NamedMutex.h"
#include "platform/core/Profile.h"

#include <QToolBar>

namespace {

constexpr char kGlobalIni[] = ".\\$TvlGlobal.ini";
constexpr char kValuesIni[] = ".\\$TvlValues.ini";
constexpr char kDdeLock[] = "Tarvelle DDE Server";

} // namespace

void CMainFrame::LoadMainWindowSettings(bool withLayoutsBar)
{
    const char* sec = m_Global.m_strSection.c_str();
    const char* ini = m_Global.m_strLastIni.c_str();
    m_bTabStop = GetPrivateProfileInt(sec, "Tabstop", 0, ini) != 0;
    m_bTopmost = GetPrivateProfileInt(sec, "Topmost", 0, ini) != 0;
    // Applied, not only ticked in the window menu; a window not shown yet only takes the flag.
    if (m_bTopmost != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        if (isVisible())
            SetTopmost();
        else
            setWindowFlag(Qt::WindowStaysOnTopHint, m_bTopmost);
    }
    m_bSnapParent = GetPrivateProfileInt(sec, "SnapParent", 0, ini) != 0;
    m_nSnapGroup = GetPrivateProfileInt(sec, "SnapGroup", 0, ini);
    m_nSnapSide = GetPrivateProfileInt(sec, "SnapSide", 0, ini);
    const bool tool = GetPrivateProfileInt(sec, "ShowTool", 1, ini) != 0;
    const bool status = GetPrivateProfileInt(sec, "ShowStatus", 1, ini) != 0;
    if (m_pMainToolBar)
        m_pMainToolBar->setVisible(tool);
    if (m_pStatusBar)
        m_pStatusBar->setVisible(status);
    if (withLayoutsBar && m_pLayoutsHost) {
        m_pLayoutsHost->setVisible(GetPrivateProfileInt(sec, "ShowLayouts", 0, kGlobalIni) != 0);
        m_pLayoutsBar->LoadButtons();
        m_pLayoutsBar->BuildButtons();
    }
}

void CMainFrame::SaveMainWindowSettings()
{
    const char* sec = m_Global.m_strSection.c_str();
    const char* ini = m_Global.m_strLastIni.c_str();
    auto flag = [](bool b) { return b ? "1" : "0"; };
    WritePrivateProfileString(sec, "Tabstop", flag(m_bTabStop), ini);
    WritePrivateProfileString(sec, "Topmost", flag(m_bTopmost), ini);
    WritePrivateProfileString(sec, "ShowTool", flag(m_pMainToolBar && !m_pMainToolBar->isHidden()), ini);
    WritePrivateProfileString(sec, "ShowStatus", flag(m_pStatusBar && !m_pStatusBar->isHidden()), ini);
    WritePrivateProfileString(sec, "ShowLayouts", flag(m_pLayoutsHost && !m_pLayoutsHost->isHidden()), kGlobalIni);
    WritePrivateProfileString(sec, "SnapParent", flag(m_bSnapParent), ini);
    WritePrivateProfileString(sec, "SnapGroup", std::to_string(m_nSnapGroup).c_str(), ini);
    WritePrivateProfileString(sec, "SnapSide", std::to_string(m_nSnapSide).c_str(), ini);
    if (m_pLayoutsBar)
        m_pLayoutsBar->SaveButtons();
    // The spreadsheet-link program holds its lock while it runs: start it again at the next login.
    WritePrivateProfileString("General", "StartDDE", flag(tvl::NamedMutexExists(kDdeLock)), kValuesIni);
}
