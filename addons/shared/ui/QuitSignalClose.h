// SIGTERM, SIGINT and SIGHUP (a session that ends, kill, a closed terminal) close an add-on as its
// own Exit does, so that what Exit saves is saved; the handlers only write to a self-pipe.
#pragma once
#include <functional>
#include <memory>

class QSocketNotifier;

namespace tvl::addons {

class QuitSignalClose {
public:
    // Catches the signals from now on, so that one sent while the program starts is kept. A signal
    // that comes before the window runs ends the event loops of the start (its message boxes).
    QuitSignalClose();
    ~QuitSignalClose();
    QuitSignalClose(const QuitSignalClose&) = delete;
    QuitSignalClose& operator=(const QuitSignalClose&) = delete;

    // The program's Exit, once its window runs. A signal then runs it in the event loop and ends
    // every running event loop, so that a message box open at that moment does not hold the
    // program. When a signal came during the start it runs at once and this gives false: the
    // program ends without entering its loop.
    bool CloseAsExitOnSignal(std::function<void()> closeAsExit);

private:
    void OnSignal();

    int fd_ = -1;
    bool requested_ = false;
    std::function<void()> closeAsExit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tvl::addons
