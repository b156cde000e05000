// The program's folder is the test's; Qt draws off screen and writes nothing under the real home.
#include "tests/addons/support/AddonProgram.h"

#include "tests/support/PumpUntil.h"

#include <QProcessEnvironment>

#include <csignal>
#include <cstdlib>

namespace tvltest {

AddonProgram::AddonProgram(QString name, QStringList args) : name_(std::move(name)), args_(std::move(args)) {}

// Keeps a test that fails early from leaving its program behind: the program cannot handle a kill,
// and the wait of up to 5 s lets the process be collected.
AddonProgram::~AddonProgram() {
    if (Running()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool AddonProgram::Start(const std::filesystem::path& folder) {
    const char* bin = std::getenv("TVL_BINARY_DIR");
    const QString work = QString::fromStdString(folder.string());
    process_.setProgram(QString::fromUtf8(bin ? bin : ".") + QStringLiteral("/bin/") + name_);
    process_.setArguments(args_);
    process_.setWorkingDirectory(work);
    // setProcessEnvironment replaces the inherited environment, so the entries are added to a full
    // copy; without it the program would lose such things as the session bus address.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), work);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), work + QStringLiteral("/data"));
    // Its named locks too, so that a program of another test run on the machine is not seen.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process_.setProcessEnvironment(env);
    // Joins standard error to standard output, so that the one readAll in Report gets both.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start();
    return process_.waitForStarted(10000);
}

bool AddonProgram::SignalAndWait(int signo, int ms) {
    // Once the program has ended processId() is 0, and kill with 0 would signal the test's own
    // process group.
    if (!Running())
        return false;
    ::kill(static_cast<pid_t>(process_.processId()), signo);
    return PumpUntil([&] { return !Running(); }, ms);
}

bool AddonProgram::WaitForEnd(int ms) { return PumpUntil([&] { return !Running(); }, ms); }

bool AddonProgram::EndedNormally() const {
    // A program that handles the signal and then exits with 0 passes; one that the signal itself
    // ends counts as CrashExit.
    return !Running() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString AddonProgram::Report() {
    QString how = Running() ? QStringLiteral("still running")
                  : process_.exitStatus() == QProcess::CrashExit
                      ? QStringLiteral("ended by a signal")
                      : QStringLiteral("ended with code %1").arg(process_.exitCode());
    // readAll empties the buffer, so a second call shows only what was printed since.
    return name_ + QStringLiteral(" ") + how + QStringLiteral("; it printed:\n") +
           QString::fromLocal8Bit(process_.readAll());
}

} // namespace tvltest
