// The add-ons' answer to a quit signal: the program's own Exit, then the end of the event loops.
#include "addons/shared/ui/QuitSignalClose.h"

#include "platform/core/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

namespace tvl::addons {

QuitSignalClose::QuitSignalClose() {
    // The signals stay caught: a second one (a session's SIGHUP, then its SIGTERM) must not cut the
    // saving that the first began short.
    fd_ = tvl::InstallQuitSignals(true);
    if (fd_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnSignal(); });
}

QuitSignalClose::~QuitSignalClose() = default;

bool QuitSignalClose::CloseAsExitOnSignal(std::function<void()> closeAsExit) {
    if (fd_ >= 0 && tvl::TakeQuitSignal(fd_) != 0)
        requested_ = true;
    if (requested_) {
        closeAsExit();
        return false;
    }
    closeAsExit_ = std::move(closeAsExit);
    return true;
}

void QuitSignalClose::OnSignal() {
    if (tvl::TakeQuitSignal(fd_) == 0 || requested_)
        return;
    requested_ = true;
    if (closeAsExit_)
        closeAsExit_();
    QCoreApplication::exit(0);
}

} // namespace tvl::addons
