// Spandler: sends an order in timed slices through the workstation; it runs while its main window
// is open and ends when the workstation shuts down.
#include "addons/Spandler/ui/SpandlerStart.h"
#include "addons/shared/ui/QuitSignalClose.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spandler"));
    tvl::addons::QuitSignalClose quit;
    auto window = tvl::spandler::StartSpandler();
    if (!window)
        return 1;
    // Zari ended while Spandler started: it ends too, as it would have a moment later.
    if (window->ZariGone())
        return 0;
    // A quit signal is the trader's Exit: the quotes are dropped and the window's place saved.
    if (!quit.CloseAsExitOnSignal([w = window.get()] { w->mnuExit->trigger(); }))
        return 0;
    return app.exec();
}
