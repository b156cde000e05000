// TvlDde, the spreadsheet-link server: one instance per user, started by Zari with the station and
// the port of its satellite listener; serves "TVLDDE" on the session bus and links back to Zari.
#include "FrontEnd/TvlDde/MainFrame.h"
#include "FrontEnd/TvlDde/AdminService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <cstdio>

#include "gui/cmdline/BaseCmdLineInfo.h"
#include "gui/cmdline/CommandLineInfo.h"
#include "platform/core/TakeEnv.h"
#include "platform/core/NamedMutex.h"
#include "platform/core/QuitSignals.h"
#include "platform/ui/MessageBox.h"

int main(int argc, char** argv) {
    // Zari hands every satellite its password; this one needs none: it is wiped at once, so neither
    // a child of ours nor a reader of /proc/<pid>/environ finds it.
    (void)tvl::TakeEnv(kTvlPasswordEnv);
    // A second copy asks the running one to come forward and ends, without a window or a message.
    tvl::NamedMutex instance("Tarvelle DDE Server");
    std::string lockError;
    if (!instance.TryLock(&lockError) && !instance.Busy()) {
        // Not another copy: the lock itself cannot be used. Say so rather than end in silence.
        std::fprintf(stderr, "TvlDde: %s\n", lockError.c_str());
        return 1;
    }
    if (!instance.IsHeld()) {
        QCoreApplication bus(argc, argv);
        tvldde::AskRunningCopyForward("TVLDDE");
        return 0;
    }
    CBaseCmdLineInfo cmd;
    ParseCommandLine(cmd, argc, argv);
    if (cmd.m_strPid.empty() || cmd.m_strServerIP.empty() || cmd.m_nServerPort == 0 ||
        (cmd.m_bMgr && cmd.m_strOriginPid.empty()))
        return 0;
    const std::string token = tvl::satellite::TakeSatelliteToken();
    QApplication app(argc, argv);
    // SIGTERM, SIGINT and SIGHUP leave the event loop, so that the normal exit runs (the window logs out of Zari).
    std::unique_ptr<QSocketNotifier> quitSignals;
    if (const int quitFd = tvl::InstallQuitSignals(); quitFd >= 0) {
        quitSignals = std::make_unique<QSocketNotifier>(quitFd, QSocketNotifier::Read);
        QObject::connect(quitSignals.get(), &QSocketNotifier::activated, [quitFd] {
            tvl::TakeQuitSignal(quitFd);
            QCoreApplication::quit();
        });
    }
    CMainFrame frame(cmd);
    frame.SetToken(token);
    std::string error;
    const bool served = frame.StartService(&error);
    frame.showMinimized();
    // The link to Zari comes first: a box opened before it would hold the program unidentified, and
    // Zari's one-time token unspent, until somebody closes it (a desktop without a session bus).
    // Both run inside the event loop, so that a quit signal while a box is open ends the program.
    QTimer::singleShot(0, &frame, [&frame] { frame.ConnectToBase(); });
    if (!served)
        QTimer::singleShot(0, &frame, [&frame, error] {
            XMessageBox(&frame, CMainFrame::ServiceStartFailureText(error), "TVLDDE", MB_OK);
        });
    return app.exec();
}
