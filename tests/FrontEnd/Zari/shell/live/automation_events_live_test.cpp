// The automation service as an add-on meets it: Zari's own start-up against the test server on
// 127.0.0.1 takes the service name on the session bus; a program of the client library makes an
// events object and chooses records; a buy sent from the Level 1 window fills, and the add-on hears
// the order and its trade as records; the objects' introspection is the interface file; at the exit
// the add-on is told of the shutdown. A symbol typed into a window of a link group reaches it too.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "platform/automation/InterfaceXml.h"
#include "platform/automation/Names.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTableView>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeSymbol;

struct AutomationEventsLive : tvltest::LiveZariTest {
    QProcess probe;
    QString out;

    void StartProbe(const QStringList& args = {}) {
        const char* dir = std::getenv("TVL_BINARY_DIR");
        probe.setProgram(QString::fromUtf8(dir ? dir : ".") + QStringLiteral("/bin/AxEventsProbe"));
        probe.setArguments(args);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start();
        ASSERT_TRUE(probe.waitForStarted(5000)) << "AxEventsProbe is not built beside the test";
        ASSERT_TRUE(WaitFor("READY ")) << out.toStdString();
    }
    bool WaitFor(const QString& text, int ms = 15000) {
        return PumpLive([&] {
            out += QString::fromUtf8(probe.readAllStandardOutput());
            return out.contains(text);
        }, ms);
    }
    // The trader sends a buy of 100 MSFT above the ask from a Level 1 window opened from the menu.
    void BuyAboveTheAsk(CLevelOneFrame*& l1, double& limit, std::string& account) {
        ASSERT_TRUE(ClickMenuCommand(frame, 32775)) << "no enabled Level 1 command in the menus";
        l1 = OpenFrameOf<CLevelOneFrame>(global);
        ASSERT_NE(l1, nullptr);
        TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
        ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
        limit = l1->Row().Quote->AskPrice + 0.25;
        account = tvltest::FillLevelOneTicket(l1);
        ASSERT_FALSE(account.empty());
        auto* qty = FindCtrlAs<QLineEdit>(l1, 1307);
        auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
        ASSERT_TRUE(qty && price);
        qty->clear();
        QTest::keyClicks(qty, "100");
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", limit);
        price->clear();
        QTest::keyClicks(price, text);
        answers.Clear();
        answers.Queue(IDYES);
        QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    }
    void TearDown() override {
        LiveZariTest::TearDown();
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(3000);
        }
    }
};

// A call from a connection of the test's own, answered while the loop serves Zari.
QDBusMessage AskZari(QDBusConnection& bus, const QString& path, const QString& iface, const QString& member) {
    QDBusMessage m = QDBusMessage::createMethodCall(tvl::automation::kServiceName, path, iface, member);
    QDBusPendingCall pending = bus.asyncCall(m, 5000);
    PumpLive([&] { return pending.isFinished(); }, 6000);
    return pending.reply();
}

TEST_F(AutomationEventsLive, AnAddOnHearsALevelOneBuyFillAsRecords) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "the test runs on a private session bus";
    ASSERT_TRUE(bus.interface()->isServiceRegistered(tvl::automation::kServiceName))
        << "Zari did not take the automation service name at start-up";
    StartProbe();
    const QString path = out.section("READY ", 1).section('\n', 0, 0).trimmed();
    EXPECT_TRUE(path.startsWith("/org/tarvelle/Zari/TVLEvents/")) << path.toStdString();

    // Another connection may look at the object's interface but not use it.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "automation-live-other");
    const QDBusMessage intro = AskZari(other, path, "org.freedesktop.DBus.Introspectable", "Introspect");
    ASSERT_EQ(intro.type(), QDBusMessage::ReplyMessage);
    QString file = tvl::automation::InterfaceXml("org.tarvelle.TarvelleLib.ITVLEvents");
    EXPECT_TRUE(intro.arguments().at(0).toString().contains(file.trimmed())) << "the object's introspection differs from its interface file";
    EXPECT_EQ(AskZari(other, path, "org.tarvelle.TarvelleLib.ITVLEvents", "GetQueueCount").errorName().toStdString(),
              tvl::automation::kErrorAccessDenied);

    double limit = 0;
    std::string account;
    CLevelOneFrame* l1 = nullptr;
    ASSERT_NO_FATAL_FAILURE(BuyAboveTheAsk(l1, limit, account));

    // The add-on hears the order filled and its trade, as records of this account.
    ASSERT_TRUE(WaitFor("TRADE MSFT")) << "no trade event reached the add-on:\n" << out.toStdString();
    ASSERT_TRUE(WaitFor("ORDER MSFT B 100 100")) << out.toStdString();
    const QString trade = out.section("TRADE ", 1).section('\n', 0, 0);
    const QStringList t = trade.split(' ');
    ASSERT_GE(t.size(), 5);
    EXPECT_EQ(t[1], "B");
    EXPECT_EQ(t[2].toInt(), 100);
    EXPECT_LE(t[3].toDouble(), limit + 1e-6);
    EXPECT_EQ(t[5].toStdString(), account);
    // What the add-on heard is what reached the cache from the server.
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    bool inCache = false;
    for (const auto& [key, item] : *cache->GetTradeMap('E'))
        if (item && item->Sym == "MSFT" && std::abs(item->ExecPrice - t[3].toDouble()) < 1e-4 &&
            item->OrderRecordId == t[4].toInt())
            inCache = true;
    EXPECT_TRUE(inCache) << "the trade of the event is not the cache's";
    tvltest::SaveScreenshot(l1, "automation_events_level1");
    std::fprintf(stderr, "%s", out.toUtf8().constData());

    // Zari's exit tells the add-on, which ends.
    LiveZariTest::TearDown();
    frame = nullptr;
    EXPECT_TRUE(WaitFor("SHUTDOWN", 5000)) << out.toStdString();
    EXPECT_TRUE(PumpLive([&] { return probe.state() == QProcess::NotRunning; }, 5000)) << "the add-on did not end";
    EXPECT_EQ(probe.exitCode(), 0);
}

} // namespace


TEST_F(AutomationEventsLive, AnAddOnThatKeepsTheViewsHearsTheFillAsViews) {
    StartProbe({QStringLiteral("--views")});
    double limit = 0;
    std::string account;
    CLevelOneFrame* l1 = nullptr;
    ASSERT_NO_FATAL_FAILURE(BuyAboveTheAsk(l1, limit, account));
    ASSERT_TRUE(WaitFor("VTRADE MSFT B 100")) << "no trade view reached the add-on:\n" << out.toStdString();
    ASSERT_TRUE(WaitFor("VORDER MSFT B 100 100")) << out.toStdString();
    EXPECT_FALSE(out.contains("\nTRADE ")) << "records came as well as views:\n" << out.toStdString();
    tvltest::SaveScreenshot(l1, "automation_views_level1");
}

// An add-on that chose records and turned on the application object's XML events hears the fill
// as XML text: one line per record, its elements named as the record's fields.
TEST_F(AutomationEventsLive, AnAddOnThatAsksForXmlHearsTheFillAsXmlText) {
    StartProbe({QStringLiteral("--xml")});
    ASSERT_TRUE(WaitFor("API 1")) << "the application object does not say automation is permitted:\n" << out.toStdString();
    double limit = 0;
    std::string account;
    CLevelOneFrame* l1 = nullptr;
    ASSERT_NO_FATAL_FAILURE(BuyAboveTheAsk(l1, limit, account));
    ASSERT_TRUE(WaitFor("XTRADE ")) << "no XML trade reached the add-on:\n" << out.toStdString();
    ASSERT_TRUE(WaitFor("<nCumExecQuantity>100</nCumExecQuantity>")) << out.toStdString();
    const QString trade = out.section("XTRADE ", 1).section('\n', 0, 0);
    EXPECT_TRUE(trade.startsWith(R"(<?xml version="1.0"?><structTVLTradeUpdate>)")) << trade.toStdString();
    EXPECT_TRUE(trade.endsWith("</structTVLTradeUpdate>")) << trade.toStdString();
    for (const QString& element : {QStringLiteral("<nQuantity>100</nQuantity>"), QStringLiteral("<bstrSide>B</bstrSide>"),
                                  QStringLiteral("<bstrSymbol>MSFT</bstrSymbol>"),
                                  "<bstrAccount>" + QString::fromStdString(account) + "</bstrAccount>"})
        EXPECT_TRUE(trade.contains(element)) << element.toStdString() << " not in " << trade.toStdString();
    const QString order = out.section("XORDER ", 1).section('\n', 0, 0);
    EXPECT_TRUE(order.startsWith(R"(<?xml version="1.0"?><structTVLOrderUpdate>)")) << order.toStdString();
    EXPECT_FALSE(out.contains("\nTRADE ")) << "records came as well as XML:\n" << out.toStdString();
    EXPECT_FALSE(out.contains("\nVTRADE ")) << "views came as well as XML:\n" << out.toStdString();
}

TEST_F(AutomationEventsLive, ASymbolTypedInALinkGroupReachesTheAddOn) {
    StartProbe();
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr; }));

    // "Link Windows" from the window's own menu bar puts it in a new group.
    QMenuBar* bar = l1->menuBar();
    QAction* commands = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromStdString(LoadResString(2613)))
            commands = a;
    ASSERT_NE(commands, nullptr);
    // The trader's click on the title: the bar's popups are made at its first press.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(commands).center());
    ASSERT_TRUE(PumpLive([&] { return commands->menu() != nullptr && commands->menu()->isVisible(); }, 3000));
    QAction* link = nullptr;
    for (QAction* a : commands->menu()->actions())
        if (a->property("command").toUInt() == CBaseFrame::ID_START_LINKING)
            link = a;
    ASSERT_NE(link, nullptr);
    QTest::mouseClick(commands->menu(), Qt::LeftButton, {}, commands->menu()->actionGeometry(link).center());
    ASSERT_TRUE(PumpLive([&] { return global.Frames().m_bLinkingMode; }, 3000));
    const int group = l1->GetLinkGroup();
    ASSERT_GT(group, 0);
    global.Frames().StopLinking();

    l1->raise();
    l1->activateWindow();
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    tvltest::TypeInto(symbol, "IBM");
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(WaitFor(QStringLiteral("LINK %1 IBM").arg(group), 8000)) << out.toStdString();
    tvltest::SaveScreenshot(l1, "automation_link_level1");
}

namespace {

// Runs Zari from its command line with a switch, in a working folder and data folder of the test.
int RunZari(const QString& workDir, const QString& dataHome, const QStringList& args, QString* output) {
    const char* dir = std::getenv("TVL_BINARY_DIR");
    QProcess zari;
    zari.setProgram(QString::fromUtf8(dir ? dir : ".") + QStringLiteral("/bin/Zari"));
    zari.setArguments(args);
    zari.setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dataHome);
    env.insert("HOME", workDir);
    env.insert("XDG_CONFIG_HOME", workDir + "/config");
    zari.setProcessEnvironment(env);
    zari.setProcessChannelMode(QProcess::MergedChannels);
    zari.start();
    if (!zari.waitForFinished(30000)) {
        zari.kill();
        zari.waitForFinished(3000);
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(zari.readAll());
    return zari.exitStatus() == QProcess::NormalExit ? zari.exitCode() : -1;
}

} // namespace

TEST(AutomationRegistrationLive, RegServerWritesTheBusServiceFileAndUnregServerRemovesIt) {
    tvltest::TempWorkDir dir;
    const QString work = QString::fromStdString(dir.path().string());
    const QString data = work + "/data";
    const QString file = data + "/dbus-1/services/org.tarvelle.Zari.service";
    QString said;
    ASSERT_EQ(RunZari(work, data, {"/RegServer"}, &said), 0) << said.toStdString();
    auto read = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const char* bin = std::getenv("TVL_BINARY_DIR");
    const QString zari = QFileInfo(QString::fromUtf8(bin ? bin : ".") + "/bin/Zari").canonicalFilePath();
    const QString canonicalWork = QFileInfo(work).canonicalFilePath();
    // The bus starts the program in its own folder: the file names the folder it was registered from.
    const QString expected =
        "[D-BUS Service]\nName=org.tarvelle.Zari\nExec=" + zari + " /WorkFolder:" + canonicalWork + "\n";
    EXPECT_EQ(read(), expected) << said.toStdString();
    // The switch ends the run without a window or a login: no log-in was tried.
    EXPECT_FALSE(QFileInfo::exists(work + "/$TvlLast.ini"));

    // Started as the bus starts it, from another folder: it moves to the named folder before it
    // reads or writes any file, so it registers that folder again and leaves the other untouched.
    const QString elsewhere = work + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile::remove(file);
    ASSERT_EQ(RunZari(elsewhere, data, {"/WorkFolder:" + canonicalWork, "/RegServer"}, &said), 0) << said.toStdString();
    EXPECT_EQ(read(), expected);
    EXPECT_TRUE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // A folder that cannot be entered ends the program before it does anything.
    EXPECT_NE(RunZari(elsewhere, data, {"/WorkFolder:" + work + "/missing", "/UnregServer"}, &said), 0);
    EXPECT_TRUE(QFileInfo::exists(file)) << said.toStdString();

    ASSERT_EQ(RunZari(work, data, {"-UnregServer"}, &said), 0) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

// The bus itself starts Zari for an add-on, in the bus's own folder: the program moves to the folder
// it was registered from and runs there.
TEST(AutomationRegistrationLive, ABusStartedZariRunsInTheFolderItWasRegisteredFrom) {
    tvltest::TempWorkDir dir;
    const QString work = QFileInfo(QString::fromStdString(dir.path().string())).canonicalFilePath();
    const QString data = work + "/data";
    QString said;
    ASSERT_EQ(RunZari(work, data, {"/RegServer"}, &said), 0) << said.toStdString();
    // A private session bus whose services are the ones registered above, started elsewhere.
    const QString config = work + "/bus.conf";
    {
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                 "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
                 "<listen>unix:path=" + work + "/bus</listen><servicedir>" + data + "/dbus-1/services</servicedir>"
                 "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n").toUtf8());
    }
    const QString elsewhere = work + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QProcess daemon;
    daemon.setProgram("dbus-daemon");
    daemon.setArguments({"--config-file=" + config, "--nofork", "--print-address"});
    daemon.setWorkingDirectory(elsewhere);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", work);
    env.insert("XDG_CONFIG_HOME", work + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    daemon.setProcessEnvironment(env);
    daemon.start();
    ASSERT_TRUE(daemon.waitForStarted(5000));
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    qint64 zariPid = 0;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "activation-client");
        ASSERT_TRUE(bus.isConnected()) << address.toStdString();
        // An add-on's first call starts the program.
        QDBusMessage start = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                            "org.freedesktop.DBus", "StartServiceByName");
        start << QString::fromLatin1(tvl::automation::kServiceName) << 0u;
        QDBusPendingCall started = bus.asyncCall(start, 120000);
        ASSERT_TRUE(PumpLive([&] { return started.isFinished(); }, 121000));
        ASSERT_FALSE(started.isError()) << started.error().message().toStdString();
        QDBusMessage ask = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                          "org.freedesktop.DBus", "GetConnectionUnixProcessID");
        ask << QString::fromLatin1(tvl::automation::kServiceName);
        QDBusPendingCall pid = bus.asyncCall(ask, 5000);
        ASSERT_TRUE(PumpLive([&] { return pid.isFinished(); }, 6000));
        ASSERT_FALSE(pid.isError());
        zariPid = pid.reply().arguments().at(0).toLongLong();
        const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(zariPid)).symLinkTarget();
        EXPECT_EQ(cwd.toStdString(), work.toStdString()) << "the program runs in the folder it was registered from";
        EXPECT_TRUE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    if (zariPid > 0) {
        ::kill(static_cast<pid_t>(zariPid), SIGKILL);
        PumpLive([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(zariPid)); }, 5000);
    }
    daemon.terminate();
    if (!daemon.waitForFinished(3000))
        daemon.kill();
    daemon.waitForFinished(3000);
    QDBusConnection::disconnectFromBus("activation-client");
}

namespace {

// Zari with the test server's order log, and an add-on that trades through an order object.
struct AutomationOrdersLive : tvltest::LiveZariTest {
    QProcess probe;
    QString out;

    void SetUp() override {
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    void TearDown() override {
        LiveZariTest::TearDown();
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(3000);
        }
    }
    bool WaitFor(const QString& text, int ms = 15000) {
        return PumpLive([&] {
            out += QString::fromUtf8(probe.readAllStandardOutput());
            return out.contains(text);
        }, ms);
    }
    std::vector<std::string> ServerOrders() const {
        std::vector<std::string> lines;
        QFile f(QString::fromStdString((dir.path() / "orders.log").string()));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.isEmpty())
                    lines.push_back(l.toStdString());
        return lines;
    }
    static std::string WireField(const std::string& frame, MsgTags tag) {
        const std::string key = "~" + std::to_string(static_cast<int>(tag)) + "=";
        const auto at = frame.find(key);
        if (at == std::string::npos)
            return {};
        const auto from = at + key.size();
        return frame.substr(from, frame.find('~', from) - from);
    }
};

TEST_F(AutomationOrdersLive, AnAddOnSubmitsReplacesAndCorrectsAnOrder) {
    // The trader watches the order monitor from the menu.
    ASSERT_TRUE(ClickMenuCommand(frame, 32779));
    auto* monitor = OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    // A Level 1 window from the menu shows the quote the add-on's limit rests below.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 1; }));
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", l1->Row().Quote->BidPrice - 0.50);

    const char* bin = std::getenv("TVL_BINARY_DIR");
    probe.setProgram(QString::fromUtf8(bin ? bin : ".") + QStringLiteral("/bin/AxOrderProbe"));
    probe.setArguments({"DEMO-MARGIN", "MSFT", price, "NYSE"});
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start();
    ASSERT_TRUE(probe.waitForStarted(5000)) << "AxOrderProbe is not built beside the test";
    ASSERT_TRUE(WaitFor("SUBMIT ")) << out.toStdString();
    ASSERT_TRUE(WaitFor("SUBMIT 0 0")) << "the submission was refused:\n" << out.toStdString();

    // The server got the order as an automation order of this trader, with its client id.
    ASSERT_TRUE(PumpLive([&] { return !ServerOrders().empty(); })) << out.toStdString();
    const std::string sent = ServerOrders().front();
    EXPECT_EQ(WireField(sent, MsgTags::Sym), "MSFT") << sent;
    EXPECT_EQ(WireField(sent, MsgTags::Source), "X") << sent;
    EXPECT_EQ(WireField(sent, MsgTags::OriginPid), global.m_strTraderId) << sent;
    const std::string tempId = WireField(sent, MsgTags::TempId);
    EXPECT_FALSE(tempId.empty()) << sent;

    // The replace goes once the order is known, then a correction with a wrong key is refused and
    // one with the caller key corrects the quantity.
    ASSERT_TRUE(WaitFor("REPLACE ")) << out.toStdString();
    EXPECT_TRUE(out.contains("REPLACE 0 0")) << out.toStdString();
    ASSERT_TRUE(WaitFor("MAINT ")) << out.toStdString();
    EXPECT_TRUE(out.contains("BADKEY 1 -1")) << out.toStdString();
    EXPECT_TRUE(out.contains("MAINT 0 0")) << out.toStdString();
    EXPECT_TRUE(WaitFor("CORRECTED")) << "no order update of the corrected quantity:\n" << out.toStdString();
    // The updates came as views, then, once the add-on chose records, as records.
    EXPECT_TRUE(out.contains("VORDER MSFT B 100 100")) << out.toStdString();
    EXPECT_TRUE(out.contains("\nORDER MSFT B 200")) << out.toStdString();
    EXPECT_TRUE(out.contains("\nORDER MSFT B 300 300")) << out.toStdString();
    ASSERT_GE(ServerOrders().size(), 2u);
    EXPECT_EQ(WireField(ServerOrders()[1], MsgTags::Qty), "200") << ServerOrders()[1];

    // Zari's cache holds the order with its corrected quantity, under the id the wire carried.
    bool cached = false;
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->Sym == "MSFT" && o->Qty == 300)
                cached = true;
        return cached;
    })) << out.toStdString();
    // The monitor shows the add-on's order with the corrected quantity.
    QAbstractItemModel* rows = monitor->View()->model();
    ASSERT_NE(rows, nullptr);
    auto shown = [&] {
        for (int r = 0; r < rows->rowCount(); ++r) {
            QString line;
            for (int c = 0; c < rows->columnCount(); ++c)
                line += rows->index(r, c).data().toString() + "|";
            if (line.contains("MSFT") && line.contains("|300|"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(PumpLive(shown, 5000)) << "the monitor does not show the corrected order";
    tvltest::SaveScreenshot(monitor, "automation_orders_monitor");
    std::fprintf(stderr, "%s", out.toUtf8().constData());
}

TEST_F(AutomationOrdersLive, AnOrderRecordIsSubmittedAsTheSameOrder) {
    const char* bin = std::getenv("TVL_BINARY_DIR");
    probe.setProgram(QString::fromUtf8(bin ? bin : ".") + QStringLiteral("/bin/AxOrderProbe"));
    probe.setArguments({"DEMO-MARGIN", "IBM", "1.00", "NYSE", "--struct"});
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start();
    ASSERT_TRUE(probe.waitForStarted(5000));
    ASSERT_TRUE(WaitFor("SUBMIT ")) << out.toStdString();
    ASSERT_TRUE(out.contains("SUBMIT 0 0")) << out.toStdString();
    ASSERT_TRUE(PumpLive([&] { return !ServerOrders().empty(); })) << out.toStdString();
    const std::string sent = ServerOrders().front();
    EXPECT_EQ(WireField(sent, MsgTags::Sym), "IBM") << sent;
    EXPECT_EQ(WireField(sent, MsgTags::Qty), "100") << sent;
    EXPECT_EQ(WireField(sent, MsgTags::Source), "X") << sent;
    EXPECT_EQ(WireField(sent, MsgTags::Acct), "DEMO-MARGIN") << sent;
    EXPECT_TRUE(WaitFor("VORDER IBM B 100")) << "the add-on heard no update of its order:\n" << out.toStdString();
}

// An add-on's order to a destination whose exchange type is text 2950 ("ARCAEQ", the test server's
// DUNE) goes out with execution instruction 6; one to another destination without it.
TEST_F(AutomationOrdersLive, AnOrderToTheMarkedExchangeTypeCarriesInstructionSix) {
    ASSERT_TRUE(PumpLive([&] {
        const CPropDestItemEx* d = global.FindDestination("DUNE", 'E');
        return d != nullptr && d->DestType == LoadResString(2950);
    })) << "the server's DUNE has no exchange type " << LoadResString(2950);
    const char* bin = std::getenv("TVL_BINARY_DIR");
    for (const char* dest : {"DUNE", "NYSE"}) {
        SCOPED_TRACE(dest);
        const std::size_t before = ServerOrders().size();
        out.clear();
        probe.setProgram(QString::fromUtf8(bin ? bin : ".") + QStringLiteral("/bin/AxOrderProbe"));
        probe.setArguments({"DEMO-MARGIN", "IBM", "1.00", dest, "--struct"});
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start();
        ASSERT_TRUE(probe.waitForStarted(5000));
        ASSERT_TRUE(WaitFor("SUBMIT 0 0")) << out.toStdString();
        ASSERT_TRUE(PumpLive([&] { return ServerOrders().size() > before; })) << out.toStdString();
        const std::string sent = ServerOrders()[before];
        EXPECT_EQ(WireField(sent, MsgTags::Dest), dest) << sent;
        const std::string inst = WireField(sent, MsgTags::ExecInst);
        EXPECT_EQ(inst.find('6') != std::string::npos, std::string(dest) == "DUNE") << sent;
        probe.kill();
        probe.waitForFinished(3000);
    }
}

} // namespace
