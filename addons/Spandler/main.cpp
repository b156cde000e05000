// Spandler: sends an order in timed slices through the workstation; it runs while its main window
// is open and ends when the workstation shuts down.
#include "addons/Spandler/ui/SpandlerStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spandler"));
    auto window = tvl::spandler::StartSpandler();
    if (!window)
        return 1;
    return app.exec();
}
