// Entry point of Zari and of ClassicBase (the same program built without the skin style sheet).
// The Qt application exists before the application object so that start-up can show message boxes.
#include "FrontEnd/Zari/shell/ArgvPassword.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/Global.h"

#include "platform/core/ArgvWipe.h"

#include <QApplication>
#include <string>
#include <vector>

#ifndef TVL_SKINNED
#define TVL_SKINNED 1
#endif

int main(int argc, char** argv)
{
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
