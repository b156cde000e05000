// Bundlex: keeps baskets of stocks, shows their quotes and sends them through the workstation; it
// runs while its main window is open and ends when the workstation shuts down.
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/shared/ui/QuitSignalClose.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bundlex"));
    tvl::addons::QuitSignalClose quit;
    auto window = tvl::bundlex::StartBundlex();
    if (!window)
        return 1;
    // A quit signal is the trader's Exit: the settings are saved and the quotes dropped.
    if (!quit.CloseAsExitOnSignal([w = window.get()] { w->mnuExit->trigger(); }))
        return 0;
    return app.exec();
}
