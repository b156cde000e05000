// Brindlow, the quote bridge to the InfoLink service: parses its command line, takes its secrets
// from the environment, shows its window minimised, opens its log and logs in to the service; the
// link to Zari follows once the service reports itself up.
#include "platform/core/ArgvWipe.h"
#include "FrontEnd/Brindlow/MainFrame.h"
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brindlow::CTvCmdLineInfo cmdLine;
    ParseCommandLine(cmdLine, argc, argv);
    // A typed password is copied now; every user can read the argument memory, so it goes from there.
    tvl::WipeSwitchValues(argc, argv, "Password:");
    // The password arrives in TVL_PASSWORD (or typed as /Password:) and never reaches the log.
    cmdLine.TakePassword();
    const std::string token = tvl::satellite::TakeSatelliteToken();
    brindlow::CBridgeContext ctx;
    // No outside service is configured in this build: the scripted one stands in, its events
    // delivered through the event loop as the service's would be.
    brindlow::infolink::CScriptedInfoLink service;
    service.Defer = [](std::function<void()> event) { QTimer::singleShot(0, qApp, std::move(event)); };
    int rc = 0;
    {
        brindlow::CMainFrame frame(ctx, cmdLine);
        frame.SetToken(token);
        frame.showMinimized();
        ctx.log.Open("Brindlow.log");
        frame.Engine().ConnectSunGard(&service);
        rc = app.exec();
    }
    ctx.log.Close();
    return rc;
}
