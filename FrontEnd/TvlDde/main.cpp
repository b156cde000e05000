// TvlDde, the spreadsheet-link server: one instance per user, started by Zari with the station and
// the port of its satellite listener; serves "TVLDDE" on the session bus and links back to Zari.
#include "FrontEnd/TvlDde/MainFrame.h"

#include <QApplication>

#include "gui/cmdline/CommandLineInfo.h"
#include "platform/core/NamedMutex.h"
#include "platform/ui/MessageBox.h"

int main(int argc, char** argv) {
    // A second copy ends at once, without a window and without a message.
    tvl::NamedMutex instance("Tarvelle DDE Server");
    if (!instance.TryLock()) return 0;
    CBaseCmdLineInfo cmd;
    ParseCommandLine(cmd, argc, argv);
    if (cmd.m_strPid.empty() || cmd.m_strServerIP.empty() || cmd.m_nServerPort == 0 ||
        (cmd.m_bMgr && cmd.m_strOriginPid.empty()))
        return 0;
    const std::string token = tvl::satellite::TakeSatelliteToken();
    QApplication app(argc, argv);
    CMainFrame frame(cmd);
    frame.SetToken(token);
    std::string error;
    if (!frame.StartService(&error)) XMessageBox(&frame, "DMLERR_DLL_NOT_INITIALIZED:", "TVLDDE", MB_OK);
    frame.showMinimized();
    frame.ConnectToBase();
    return app.exec();
}
