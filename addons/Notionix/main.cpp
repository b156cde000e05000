// Notionix: works one desk order given as a dollar amount, started by the workstation's desk with
// one argument per switch; it runs while a window of it is open.
#include "addons/Notionix/ui/NotionixStart.h"
#include "addons/shared/ui/QuitSignalClose.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Notionix"));
    tvl::addons::QuitSignalClose quit;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    auto window = tvl::notionix::StartNotionix(args);
    // A quit signal is the trader's Exit: every window of the program closes.
    if (!quit.CloseAsExitOnSignal([w = window.get()] { w->mnuExit->trigger(); }))
        return 0;
    return app.exec();
}
