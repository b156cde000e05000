// Corvath, the second quote bridge: parses its command line, takes its secrets from the
// environment, shows its window, opens the data service's connections and links back to Zari.
#include "platform/core/ArgvWipe.h"
#include "FrontEnd/Corvath/MainFrame.h"
#include "FrontEnd/Corvath/ScriptedDataService.h"

#include <QApplication>
#include <QSocketNotifier>
#include <memory>

#include "platform/core/QuitSignals.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // SIGTERM, SIGINT and SIGHUP leave the event loop, so that the normal exit runs (the window logs out of Zari and the service shuts down).
    std::unique_ptr<QSocketNotifier> quitSignals;
    if (const int quitFd = tvl::InstallQuitSignals(); quitFd >= 0) {
        quitSignals = std::make_unique<QSocketNotifier>(quitFd, QSocketNotifier::Read);
        QObject::connect(quitSignals.get(), &QSocketNotifier::activated, [quitFd] {
            tvl::TakeQuitSignal(quitFd);
            QCoreApplication::quit();
        });
    }
    static CFeedGlobal global;
    ParseCommandLine(global.m_CmdLine, argc, argv);
    // A typed password is copied now; every user can read the argument memory, so it goes from there.
    tvl::WipeSwitchValues(argc, argv, "Password:");
    // The password arrives in TVL_PASSWORD (or typed as /Password:) and never reaches the log.
    global.m_CmdLine.TakePassword();
    const std::string token = tvl::satellite::TakeSatelliteToken();
    // No outside service is configured in this build: the scripted one stands in.
    corvath::CScriptedDataService service;
    int rc = 0;
    {
        CMainFrame frame(global, service);
        frame.SetToken(token);
        frame.Engine().InitialiseApi();
        frame.show();
        frame.Engine().OpenEsignalConnections();
        rc = app.exec();
    }
    service.Shutdown();
    return rc;
}
