// Bundlex: keeps baskets of stocks, shows their quotes and sends them through the workstation; it
// runs while its main window is open and ends when the workstation shuts down.
#include "addons/Bundlex/ui/BundlexStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bundlex"));
    auto window = tvl::bundlex::StartBundlex();
    if (!window)
        return 1;
    return app.exec();
}
