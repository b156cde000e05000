// Zari ended while an add-on's modal box waits for the trader: armed before the call that opens the
// box, it finds the box once it shows, stops Zari and waits for the add-on to close the box itself.
#pragma once
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <string>

namespace tvltest {

class BoxAtZariExit {
public:
    bool seen = false, zariStopped = false, closedByAddon = false;
    std::string title;

    // Looks for the box every 100 ms for up to 5 s (the call that opens it may pump events first).
    void Arm(LiveWorkstation& live) {
        since_.start();
        poll_.setInterval(100);
        QObject::connect(&poll_, &QTimer::timeout, [this, &live] {
            QPointer<QDialog> box;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible() && d->isModal())
                    box = d;
            if (!box) {
                if (since_.elapsed() > 5000)
                    poll_.stop();
                return;
            }
            poll_.stop();
            seen = true;
            title = box->windowTitle().toStdString();
            zariStopped = live.StopZari();
            closedByAddon = PumpUntil([&] { return !box || !box->isVisible(); }, 8000);
            if (box && box->isVisible())
                box->reject(); // the test's own way out
        });
        poll_.start();
    }

private:
    QTimer poll_;
    QElapsedTimer since_;
};

} // namespace tvltest
