// The live harness of the add-ons: the test server and the workstation started as programs from
// their command lines in the test's working folder, the workstation logged in and owning its
// automation service on the test's session bus; the add-on then starts in the test itself.
#pragma once
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"
#include "tests/support/TempWorkDir.h"

#include <QProcess>
#include <QString>

#include <string>
#include <vector>

#include <sys/types.h>

namespace tvltest {

class LiveWorkstation {
public:
    ~LiveWorkstation();
    // Starts both programs and waits until the workstation is logged in and serves automation.
    bool Start(std::string* why);
    // Ends the workstation as its window manager would (SIGTERM), waiting for it.
    bool StopZari(int ms = 15000);
    bool ZariRunning() const { return zari_.state() != QProcess::NotRunning; }

    // The order objects Zari still holds of those made before this call, found by a probe object of
    // the test's own (the paths count up); -1 when the probe could not be made or not be seen.
    int OrderObjectsKept();

    // The orders the test server received, one frame a line.
    std::vector<std::string> ServerOrders() const;
    // What the workstation printed, and its log file.
    QString ZariOutput();
    std::string ZariLog() const;

    TempWorkDir dir;
    TestServerProcess server;
    // Set before Start: the workstation starts its spreadsheet link at the first login.
    bool startDde = false;

private:
    QProcess zari_;
    pid_t zariPid_ = 0;
    QString output_;
    // The test's own configuration folder, given back when the workstation goes.
    std::string config_;
    bool ownConfig_ = false;
};

} // namespace tvltest
