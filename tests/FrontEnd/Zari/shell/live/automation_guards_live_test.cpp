// The automation service's guards as a bus client meets them in Zari's own start-up against the
// test server on 127.0.0.1: objects released and capped per caller, orders and mail the line
// cannot carry refused with nothing cached or sent, a pushed quote's default quantity kept for the
// order windows, and a burst of depth requests answered at once while they leave paced.
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/Names.h"
#include "platform/automation/ObjectServer.h"
#include "platform/bus/BusCall.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

using namespace tvl::automation;
using tvltest::PumpLive;

const QString kProps = QStringLiteral("org.freedesktop.DBus.Properties");

QString Iface(const char* name) { return QStringLiteral("org.tarvelle.TarvelleLib.") + QString::fromLatin1(name); }

// A call from the client connection, answered while the loop serves Zari in this process.
QDBusMessage Call(QDBusConnection& bus, const QString& path, const QString& iface, const QString& member,
                  const QVariantList& args = {}) {
    QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, path, iface, member);
    m.setArguments(args);
    QDBusPendingCall pending = bus.asyncCall(m, 20000);
    PumpLive([&] { return pending.isFinished(); }, 21000);
    return pending.reply();
}

QString Create(QDBusConnection& bus, const char* coclass) {
    const QDBusMessage r = Call(bus, kFactoryPath, kFactoryInterface, "CreateObject", {QString::fromLatin1(coclass)});
    return r.type() == QDBusMessage::ReplyMessage ? r.arguments().at(0).value<QDBusObjectPath>().path() : QString();
}

bool Set(QDBusConnection& bus, const QString& path, const char* iface, const char* name, const QVariant& v) {
    return Call(bus, path, kProps, "Set", {Iface(iface), QString::fromLatin1(name), QVariant::fromValue(QDBusVariant(v))})
               .type() == QDBusMessage::ReplyMessage;
}

// The user's request throttle is on (word 1 without bit 29), so that depth requests are paced; a
// manager's station, which may send mail.
struct AutomationGuardsLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.orderLog = (dir.path() / "orders.log").string();
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Entitlement1=0xDFFFFFFF\nStationType=M\n")
                                           .string()};
        needsCache = true;
        LiveZariTest::SetUp();
    }
    // The lines of the server's log holding the text (one line per order or request).
    int OnWire(const std::string& file, const std::string& text) {
        std::ifstream in(file);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(text) != std::string::npos;
        return n;
    }
    std::size_t CachedOrders() {
        std::size_t n = 0;
        for (const auto& entry : global.ClientCache()->m_mapOrdersE) {
            (void)entry;
            ++n;
        }
        return n;
    }
};

TEST_F(AutomationGuardsLive, ObjectsAreReleasedAndCappedPerCaller) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-guards-objects");
    for (const char* cls : {"TVLOrder", "TVLApp", "TVLOrderMaint"}) {
        SCOPED_TRACE(cls);
        const QString path = Create(bus, cls);
        ASSERT_FALSE(path.isEmpty());
        const QString iface = Iface((std::string("I") + cls).c_str());
        const QDBusMessage r = Call(bus, path, iface, "Destroy");
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        EXPECT_EQ(r.arguments().at(0).toInt(), 0);
        EXPECT_EQ(Call(bus, path, iface, "Destroy").errorName().toStdString(), kErrorUnknownObject);
    }
    // One connection takes all it may at once; the next is refused. Another connection of the user
    // (an add-on starting) still has its share, up to the user's cap; then it is refused too, until
    // an object goes.
    const auto makeMany = [&](QDBusConnection& on, std::size_t n) {
        std::vector<QDBusPendingCall> made;
        for (std::size_t i = 0; i < n; ++i) {
            QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, kFactoryPath, kFactoryInterface, "CreateObject");
            m << QStringLiteral("TVLOrder");
            made.push_back(on.asyncCall(m, 60000));
        }
        EXPECT_TRUE(PumpLive([&] { return made.back().isFinished(); }, 60000));
        std::size_t ok = 0;
        for (const QDBusPendingCall& c : made)
            ok += QDBusPendingCall(c).reply().type() == QDBusMessage::ReplyMessage;
        EXPECT_EQ(ok, n);
        return QDBusPendingCall(made.front()).reply();
    };
    const auto refused = [&](QDBusConnection& on) {
        return Call(on, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLOrder")}).errorName().toStdString() ==
               kErrorLimit;
    };
    const std::size_t greedy = ObjectServer::kMaxObjectsPerUser - ObjectServer::kSharePerConnection;
    const QDBusMessage first = makeMany(bus, greedy);
    ASSERT_EQ(first.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(refused(bus)) << "one connection took more than its share";
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-guards-other");
    const QDBusMessage share = makeMany(other, ObjectServer::kSharePerConnection);
    EXPECT_TRUE(refused(other)) << "the user's cap was passed";
    const QString sharePath = share.arguments().at(0).value<QDBusObjectPath>().path();
    ASSERT_EQ(Call(other, sharePath, Iface("ITVLOrder"), "Destroy").type(), QDBusMessage::ReplyMessage);
    EXPECT_FALSE(Create(other, "TVLOrder").isEmpty());
    QDBusConnection::disconnectFromBus("ax-guards-other");
}

TEST_F(AutomationGuardsLive, OrdersAndMailTheLineCannotCarryAreRefusedAndNothingIsCachedOrSent) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-guards-orders");
    const QString order = Create(bus, "TVLOrder");
    ASSERT_FALSE(order.isEmpty());
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->IsKnownAccount("DEMO-MARGIN") != nullptr; }, 15000));
    using Puts = std::vector<std::pair<const char*, QVariant>>;
    // A plain limit order, then the case's own values over it.
    auto fill = [&](const Puts& puts) {
        const Puts base = {{"Acct", QStringLiteral("DEMO-MARGIN")}, {"Sym", QStringLiteral("MSFT")},
                           {"Side", QStringLiteral("B")},          {"Qty", 100},
                           {"PriceType", 5},                        {"LmtPrice", 1.0},
                           {"StrikePrice", 0.0},                    {"Display", -1},
                           {"Tif", QStringLiteral("D")},            {"Dest", QStringLiteral("NYSE")}};
        for (const Puts* list : {&base, &puts})
            for (const auto& [name, value] : *list)
                EXPECT_TRUE(Set(bus, order, "ITVLOrder", name, value)) << name;
    };
    auto submit = [&] {
        const QDBusMessage r = Call(bus, order, Iface("ITVLOrder"), "SubmitOrder");
        EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        return r.arguments().size() >= 2 ? r.arguments().at(1).toInt() : 99;
    };
    const std::size_t cached = CachedOrders();
    const int sent = OnWire(server.orderLog, "MSFT");
    struct Case {
        const char* name;
        Puts puts;
        int result;
    };
    const Case cases[] = {
        {"a tilde in the destination", {{"Dest", QStringLiteral("NY~SE")}}, -7},
        {"a line break in the destination", {{"Dest", QStringLiteral("NY\nSE")}}, -7},
        {"a NaN limit", {{"LmtPrice", std::nan("")}}, -66},
        {"an infinite limit", {{"LmtPrice", HUGE_VAL}}, -66},
        {"a limit of 1e308", {{"LmtPrice", 1e308}}, -66},
        {"a NaN strike", {{"StrikePrice", std::nan("")}}, -66},
        {"a display below not-set", {{"Display", -2}}, -66},
        {"price type 99", {{"PriceType", 99}}, -5},
        // Above the trader's size limit (10,000 unless set), as the windows would ask about it.
        {"2,147,483,647 shares at $1 on the cash account",
         {{"Acct", QStringLiteral("DEMO-CASH")}, {"Qty", 2147483647}}, -28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.puts);
        EXPECT_EQ(submit(), c.result);
    }
    // Without the size limit, the cash account's record asks for its buying power to be held, as
    // the windows hold it.
    WritePrivateProfileString("OES-General", "SoftLmt", "0", CGlobalSettings::FileOfSetting("OES-General", "SoftLmt"));
    fill({{"Acct", QStringLiteral("DEMO-CASH")}, {"Qty", 2147483647}});
    EXPECT_EQ(submit(), -20);
    // The same order, writable, goes; anything refused before it would have reached the server
    // first on the same line.
    fill({});
    EXPECT_EQ(submit(), 0);
    EXPECT_TRUE(PumpLive([&] { return OnWire(server.orderLog, "MSFT") > sent; }, 10000))
        << "the plain order reached the server";
    EXPECT_EQ(OnWire(server.orderLog, "MSFT"), sent + 1) << "no refused order reached the server";
    EXPECT_EQ(CachedOrders(), cached + 1) << "no refused order is entered as sent";

    // Mail with a line break, or to a station with a tilde, is refused; a plain one goes.
    const QString app = Create(bus, "TVLApp");
    for (const auto& [station, text] : {std::pair<QString, QString>{"DEMO", "two\nlines"}, {"DE~MO", "hi"}}) {
        const QDBusMessage r = Call(bus, app, Iface("ITVLApp"), "SendMail", {station, text});
        ASSERT_EQ(r.arguments().size(), 2);
        EXPECT_EQ(r.arguments().at(0).toInt(), 1);
        EXPECT_EQ(r.arguments().at(1).toInt(), -65);
    }
    const QDBusMessage plain = Call(bus, app, Iface("ITVLApp"), "SendMail", {QStringLiteral("DEMO"), QStringLiteral("hi")});
    ASSERT_EQ(plain.arguments().size(), 2);
    EXPECT_EQ(plain.arguments().at(1).toInt(), 0);
}

// The server stops reading (held still) while orders keep coming: once the connection can take no
// more, the order whose frame it refused is told as offline and is not kept as a pending order.
// It was reported sent, and the cache kept it pending, while only the log said it was not written.
TEST_F(AutomationGuardsLive, AnOrderTheConnectionCannotTakeIsRefusedAndNotKeptAsSent) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-guards-unwritten");
    const QString order = Create(bus, "TVLOrder");
    ASSERT_FALSE(order.isEmpty());
    ASSERT_TRUE(PumpLive([&] { return global.ClientCache()->IsKnownAccount("DEMO-MARGIN") != nullptr; }, 15000));
    const std::pair<const char*, QVariant> base[] = {
        {"Acct", QStringLiteral("DEMO-MARGIN")}, {"Sym", QStringLiteral("MSFT")}, {"Side", QStringLiteral("B")},
        {"Qty", 1}, {"PriceType", 5}, {"LmtPrice", 1.0}, {"Tif", QStringLiteral("D")}, {"Dest", QStringLiteral("NYSE")}};
    for (const auto& [name, value] : base)
        ASSERT_TRUE(Set(bus, order, "ITVLOrder", name, value)) << name;
    // Large orders that do not compress, so the connection's queue fills within a few hundred.
    std::mt19937 random(150);
    std::uniform_int_distribution<int> letter('A', 'Z');
    auto bulk = [&] {
        std::string text(60000, ' ');
        for (char& c : text)
            c = static_cast<char>(letter(random));
        return QString::fromStdString(text);
    };
    // The log's lines for an order not written, with its temporary id (the log is UTF-16 of ASCII).
    auto unwrittenIds = [&] {
        std::ifstream in(dir.path() / "$TvlLog.txt", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
        std::vector<std::string> ids;
        const std::string mark = "Order not written: MSFT ";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            const auto from = at + mark.size();
            ids.push_back(text.substr(from, text.find_first_of("\r\n", from) - from));
        }
        return ids;
    };
    server.Pause(true);
    int refusedAt = -1, result = 0, accepted = 0;
    for (int i = 0; i < 3000 && refusedAt < 0; ++i) {
        ASSERT_TRUE(Set(bus, order, "ITVLOrder", "User", bulk()));
        const QDBusMessage r = Call(bus, order, Iface("ITVLOrder"), "SubmitOrder");
        ASSERT_EQ(r.arguments().size(), 2) << r.errorMessage().toStdString();
        result = r.arguments().at(1).toInt();
        if (!unwrittenIds().empty())
            refusedAt = i;
        else if (result == 0)
            ++accepted;
        else
            break;
    }
    server.Pause(false);
    ASSERT_GE(refusedAt, 0) << "no frame was refused; the last result " << result << " after " << accepted << " sent";
    EXPECT_EQ(result, -16) << "the order whose frame was refused was reported as sent";
    const std::vector<std::string> ids = unwrittenIds();
    ASSERT_EQ(ids.size(), 1u);
    bool cached = false;
    for (char cls : {'E', 'O', 'F'})
        if (auto* open = global.ClientCache()->GetOpenOrderMap(cls))
            for (const auto& [key, o] : *open)
                cached = cached || (o && o->TempId == ids[0]);
    EXPECT_FALSE(cached) << "the refused order " << ids[0] << " is kept as pending";
}

TEST_F(AutomationGuardsLive, APushedQuoteKeepsItsDefaultsAndDepthIsAnsweredAtOnceAndPaced) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ax-guards-quotes");
    const QString quote = Create(bus, "TVLQuote");
    ASSERT_FALSE(quote.isEmpty());
    ASSERT_TRUE(Set(bus, quote, "ITVLQuote", "Sym", QStringLiteral("ZZPUSH")));
    ASSERT_TRUE(Set(bus, quote, "ITVLQuote", "LastPrice", 12.5));
    ASSERT_TRUE(Set(bus, quote, "ITVLQuote", "DefaultQty", 700));
    ASSERT_TRUE(Set(bus, quote, "ITVLQuote", "DefaultAcct", QStringLiteral("DEMO-CASH")));
    ASSERT_TRUE(Set(bus, quote, "ITVLQuote", "DefaultDest", QStringLiteral("NSDQ")));
    const QDBusMessage r = Call(bus, quote, Iface("ITVLQuote"), "SendQuote",
                                {QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini"))});
    ASSERT_EQ(r.arguments().size(), 2) << r.errorMessage().toStdString();
    EXPECT_EQ(r.arguments().at(1).toInt(), 0);
    EXPECT_EQ(global.GetQuoteDefaultQty("ZZPUSH"), 700);
    EXPECT_EQ(global.GetQuoteDescription1("ZZPUSH"), "DEMO-CASH");

    // A position's contract data in a Canadian-dollar symbol on a dollar account carries the rate.
    CBaseCache* cache = global.ClientCache();
    cache->m_mapSymCurrency.Set("ZZCAD.TO", "CAD");
    auto& rate = cache->m_mapQuotes.Set("CAD/USD", std::make_unique<CQuoteInfo>());
    rate->Sym = "CAD/USD";
    rate->Mid = 0.73;
    EXPECT_DOUBLE_EQ(global.m_pAutomation->Contract("ZZCAD.TO", 'E', "DEMO-MARGIN").BaseCurMultiplier, 0.73);
    EXPECT_DOUBLE_EQ(global.m_pAutomation->Contract("MSFT", 'E', "DEMO-MARGIN").BaseCurMultiplier, 1.0);

    // Twenty depth requests in one burst: every call answered before the throttle has let them
    // all leave, five in the clock second of the burst and the rest once it has passed.
    const CAxMarketData* data = global.m_pAutomation->MarketData();
    ASSERT_NE(data, nullptr);
    const int before = data->RequestsSent();
    const int wireBefore = OnWire(requests, "ZD");
    std::vector<QDBusPendingCall> calls;
    const std::time_t second = std::time(nullptr);
    for (int i = 0; i < 20; ++i) {
        QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, quote, Iface("ITVLQuote"), "RequestDepth");
        QDBusArgument depth;
        depth.beginStructure();
        depth << QStringLiteral("ZD%1").arg(i) << short(-1) << short(0) << short(0) << short(0) << short(0)
              << short(0) << short(-1) << short(0);
        depth.endStructure();
        m << QVariant::fromValue(depth);
        calls.push_back(bus.asyncCall(m, 20000));
    }
    auto allAnswered = [&] {
        for (auto& c : calls)
            if (!c.isFinished())
                return false;
        return true;
    };
    ASSERT_TRUE(PumpLive(allAnswered, 5000)) << "every depth call answered";
    EXPECT_LT(data->RequestsSent() - before, 20) << "the calls are answered before their requests leave";
    if (std::time(nullptr) == second)
        EXPECT_LE(data->RequestsSent() - before, 5) << "no more than five leave in the burst's second";
    for (auto& c : calls) {
        const QDBusMessage m = QDBusPendingCall(c).reply();
        ASSERT_EQ(m.type(), QDBusMessage::ReplyMessage) << m.errorMessage().toStdString();
        EXPECT_EQ(m.arguments().at(0).toInt(), 0);
    }
    EXPECT_TRUE(PumpLive([&] { return OnWire(requests, "ZD") - wireBefore >= 20; }, 10000))
        << "all twenty reach the server within a few seconds";

    // A burst of registrations of new symbols: each answered though they leave paced, five a
    // second.
    calls.clear();
    const int registered = data->RequestsSent();
    for (int i = 0; i < 100; ++i) {
        QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, quote, Iface("ITVLQuote"), "RegisterQuote");
        m << QStringLiteral("ZR%1").arg(i) << QString();
        calls.push_back(bus.asyncCall(m, 60000));
    }
    ASSERT_TRUE(PumpLive(allAnswered, 5000)) << "every registration answered";
    EXPECT_LT(data->RequestsSent() - registered, 100) << "the calls are answered before their requests leave";

    // Thousands of pushed quotes of a symbol the object holds, each one an event to it; a depth
    // request after them is still answered at once (not after the events have drained).
    QDBusMessage held = QDBusMessage::createMethodCall(kServiceName, quote, Iface("ITVLQuote"), "RegisterQuote");
    held << QStringLiteral("ZZPUSH") << QString();
    ASSERT_EQ(tvl::bus::CallAndWait(bus, held, QDBus::BlockWithGui, 5000).type(), QDBusMessage::ReplyMessage);
    const QString key = QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini"));
    // A send clears the object's quote, so each one has its symbol set again. The calls of one
    // connection are served in order, so the set goes ahead of its send without a round trip of
    // its own: waiting for each of thousands of replies took minutes on a loaded machine.
    QDBusMessage setSym = QDBusMessage::createMethodCall(kServiceName, quote, kProps, "Set");
    setSym.setArguments({Iface("ITVLQuote"), QStringLiteral("Sym"), QVariant::fromValue(QDBusVariant(QStringLiteral("ZZPUSH")))});
    for (int batch = 0; batch < 30; ++batch) {
        calls.clear();
        for (int i = 0; i < 250; ++i) {
            calls.push_back(bus.asyncCall(setSym, 60000));
            QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, quote, Iface("ITVLQuote"), "SendQuote");
            m << key;
            calls.push_back(bus.asyncCall(m, 60000));
        }
        ASSERT_TRUE(PumpLive(allAnswered, 60000));
        for (auto& c : calls) {
            const QDBusMessage r = QDBusPendingCall(c).reply();
            ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        }
    }
    QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, quote, Iface("ITVLQuote"), "RequestDepth");
    QDBusArgument depth;
    depth.beginStructure();
    depth << QStringLiteral("ZZPUSH") << short(-1) << short(0) << short(0) << short(0) << short(0) << short(0)
          << short(-1) << short(0);
    depth.endStructure();
    m << QVariant::fromValue(depth);
    QDBusPendingCall after = bus.asyncCall(m, 60000);
    EXPECT_TRUE(PumpLive([&] { return after.isFinished(); }, 5000))
        << "a depth request after many pushed quotes answered";
}

} // namespace
