// Entry point of Zari and of ClassicBase (the same program built without the skin style sheet).
// The Qt application exists before the application object so that start-up can show message boxes.
#include "FrontEnd/Zari/shell/ArgvPassword.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/Global.h"

#include "platform/core/ArgvWipe.h"
#include "platform/core/Paths.h"

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#ifndef TVL_SKINNED
#define TVL_SKINNED 1
#endif

int main(int argc, char** argv)
{
    // Every file of the workstation is named below its working folder: a program the session bus
    // started (in the bus's own folder) moves to the one its service file names first.
    if (std::string why; !tvl::EnterWorkFolder(argc, argv, &why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    // The arguments as given, before Qt takes its own switches out of them.
    std::vector<std::string> args(argv, argv + argc);
    // A typed password is copied now; every user can read the argument memory, so it goes from there.
    tvl::WipeSwitchValues(argc, argv, "Password:");
    tvl::shell::DropArgvPassword(args);
    QApplication app(argc, argv);
    // SIGTERM, SIGINT and SIGHUP are the main window's forced exit, caught from InitInstance on.
    CGlobal global;
    CBaseApp theApp(global, TVL_SKINNED != 0);
    if (!theApp.InitInstance(args))
        return theApp.ExitCode();
    const int rc = QApplication::exec();
    return theApp.ExitInstance(rc);
}
