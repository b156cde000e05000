// The workstation runs with the bundled test user's command line, its home and settings folders
// inside the test's folder, and the spreadsheet link off.
#include "tests/addons/support/LiveWorkstation.h"

#include "platform/automation/Names.h"
#include "platform/automation/OrderProxy.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/WaitWatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QProcessEnvironment>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace tvltest {

LiveWorkstation::~LiveWorkstation() {
    if (zari_.state() != QProcess::NotRunning) {
        zari_.kill();
        zari_.waitForFinished(5000);
    }
    ForgetChildProgram(zariPid_);
    if (ownConfig_) {
        if (config_.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
}

bool LiveWorkstation::Start(std::string* why) {
    server.orderLog = (dir.path() / "orders.log").string();
    if (!server.Start()) {
        *why = "TvlTestServer did not start";
        return false;
    }
    // The spreadsheet link starts with the first login unless told not to; most tests need it not.
    dir.write("$TvlValues.ini", startDde ? "[General]\nStartDDE=1\n" : "[General]\nStartDDE=0\n");
    const char* bin = std::getenv("TVL_BINARY_DIR");
    const QString work = QString::fromStdString(dir.path().string());
    zari_.setProgram(QString::fromUtf8(bin ? bin : ".") + QStringLiteral("/bin/Zari"));
    // The password goes through a pipe the program inherits, never on its command line.
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0 || ::write(fds[1], "demo\n", 5) != 5) {
        *why = "no pipe for the password";
        return false;
    }
    ::close(fds[1]);
    zari_.setArguments({QStringLiteral("/ServerParams"), QStringLiteral("/Pid:demo"),
                        QStringLiteral("/PasswordFd:%1").arg(fds[0]),
                        QStringLiteral("/Cs:127.0.0.1:%1").arg(server.Cs()),
                        QStringLiteral("/Qcs:127.0.0.1:%1").arg(server.Qcs()[0])});
    zari_.setWorkingDirectory(work);
    // The add-on in this process is the same user as the workstation: it reads the same
    // configuration folder (the caller key among it).
    if (!ownConfig_) {
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            config_ = config;
        ownConfig_ = true;
    }
    setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), work);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), work + QStringLiteral("/data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    zari_.setProcessEnvironment(env);
    zari_.setProcessChannelMode(QProcess::MergedChannels);
    zari_.start();
    const bool started = zari_.waitForStarted(10000);
    ::close(fds[0]);
    if (!started) {
        *why = "Zari is not built beside the test";
        return false;
    }
    zariPid_ = static_cast<pid_t>(zari_.processId());
    WatchChildProgram(zariPid_, "Zari");
    QDBusConnection bus = QDBusConnection::sessionBus();
    const bool served = PumpUntil(
        [&] { return bus.interface()->isServiceRegistered(QLatin1String(tvl::automation::kServiceName)).value(); }, 30000);
    if (!served) {
        *why = "Zari took no automation service name:\n" + ZariOutput().toStdString();
        return false;
    }
    if (!PumpUntil([&] { return ZariLog().find("Logged in to DBS") != std::string::npos; }, 30000)) {
        *why = "Zari did not log in:\n" + ZariLog() + ZariOutput().toStdString();
        return false;
    }
    return true;
}

bool LiveWorkstation::StopZari(int ms) {
    if (zari_.state() == QProcess::NotRunning)
        return true;
    zari_.terminate();
    const bool ended = PumpUntil([&] { return zari_.state() == QProcess::NotRunning; }, ms);
    if (ended)
        ForgetChildProgram(zariPid_);
    return ended;
}

QString LiveWorkstation::ZariOutput() {
    output_ += QString::fromUtf8(zari_.readAll());
    return output_;
}

std::string LiveWorkstation::ZariLog() const {
    // The log is UTF-16; its ASCII lines read plainly without the zero bytes.
    std::string text = dir.read("$TvlLog.txt"), out;
    for (char c : text)
        if (c != '\0')
            out += c;
    return out;
}

std::vector<std::string> LiveWorkstation::ServerOrders() const {
    std::vector<std::string> lines;
    std::ifstream in(dir.path() / "orders.log");
    for (std::string l; std::getline(in, l);)
        if (!l.empty())
            lines.push_back(l);
    return lines;
}

namespace {
// Whether Zari's bus shows an order object at the path, asked from a connection of the test's own.
bool HoldsOrderObject(const QString& path) {
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "live-order-look");
    QDBusMessage m = QDBusMessage::createMethodCall(tvl::automation::kServiceName, path,
                                                    "org.freedesktop.DBus.Introspectable", "Introspect");
    QDBusPendingCall pending = other.asyncCall(m, 5000);
    PumpUntil([&] { return pending.isFinished(); }, 6000);
    const QDBusMessage r = pending.reply();
    return r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty() &&
           r.arguments().at(0).toString().contains(QStringLiteral("ITVLOrder"));
}
} // namespace

int LiveWorkstation::OrderObjectsKept() {
    tvl::automation::TVLOrder probe(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    if (!probe.IsValid() || !HoldsOrderObject(probe.Path()))
        return -1;
    const int made = probe.Path().section(QLatin1Char('/'), -1).toInt();
    int kept = 0;
    for (int n = 0; n < made; ++n)
        kept += HoldsOrderObject(QStringLiteral("/org/tarvelle/Zari/TVLOrder/%1").arg(n));
    probe.Destroy();
    return kept;
}

} // namespace tvltest
