// Who an order confirmation belongs to: the sending window, or for a satellite program's order the
// main window (another program's windows cannot be searched here). Before the dialog the owner is
// set; afterwards the satellite is told to come forward (general code 15) or the window is raised.
#pragma once
#include <functional>

class QWidget;

namespace tvl::dialogs {

struct ConfirmTarget {
    QWidget* Window = nullptr;     // the sending window, null for a satellite's order
    QWidget* MainWindow = nullptr; // stands in for the satellite's window
    bool FromSatellite = false;
    // Sends the satellite general code 15.
    std::function<void()> NotifySatellite;

    // The window the dialog centres over; null when there is neither window nor satellite.
    QWidget* Owner() const { return FromSatellite ? MainWindow : Window; }
};

// Sets the confirmation owner, runs `dialog` and then gives the foreground back; returns its result.
int RunForTarget(const ConfirmTarget& target, const std::function<int()>& dialog);

} // namespace tvl::dialogs
