// Sheetcast: pushes the quotes a trader keeps in a running spreadsheet into the workstation; started
// by the workstation without arguments, it runs while its window is open.
#include "addons/Sheetcast/core/DeadlineSheet.h"
#include "addons/Sheetcast/ui/SheetcastStart.h"
#include "addons/shared/ui/QuitSignalClose.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sheetcast"));
    tvl::addons::QuitSignalClose quit;
    auto run = tvl::sheetcast::StartSheetcast();
    if (!run.window)
        return 1;
    // A quit signal is Exit answered Yes: the program shuts down and its window saves the settings.
    if (!quit.CloseAsExitOnSignal([w = run.window.get()] { w->Shutdown(); }))
        return 0;
    const int code = app.exec();
    run.window.reset();
    run.lock.reset();
    // A spreadsheet that never answered its last call holds a thread inside the office's bridge:
    // the program ends without waiting for it (its settings are saved by now).
    if (tvl::sheetcast::DeadlineSheet::AnyStuck()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
