// An add-on started as a program from its own command line in a test's working folder, against the
// scripted workstation on the test's session bus, and ended by a signal as a session's end does.
#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace tvltest {

class AddonProgram {
public:
    // name: the program in the build's bin/ ("Spandler").
    explicit AddonProgram(QString name, QStringList args = {});
    ~AddonProgram();

    // Starts it in folder, with its home and configuration there too.
    bool Start(const std::filesystem::path& folder);
    // Sends signo and runs the test's event loop (the scripted workstation answers in it) until the
    // program ended; false when it did not within ms.
    bool SignalAndWait(int signo, int ms = 15000);
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    qint64 Pid() const { return process_.processId(); }
    // Runs the test's event loop until the program ended on its own; false when it did not within ms.
    bool WaitForEnd(int ms);
    // Ended by its own exit with code 0, not by the signal.
    bool EndedNormally() const;
    // How it ended and what it printed, for a failure's message.
    QString Report();

private:
    QString name_;
    QStringList args_;
    QProcess process_;
};

} // namespace tvltest
