// Sheetcast: pushes the quotes a trader keeps in a running spreadsheet into the workstation; started
// by the workstation without arguments, it runs while its window is open.
#include "addons/Sheetcast/ui/SheetcastStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sheetcast"));
    auto run = tvl::sheetcast::StartSheetcast();
    if (!run.window)
        return 1;
    return app.exec();
}
