// A Level 1 window opened from Zari's menu on a symbol the quote server has not answered yet (the
// test server held still), then fed quotes pushed through the automation interface as the
// spreadsheet add-on pushes them: the window takes the pushed record at once and follows its pushes.
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/Names.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace tvl::automation;
using tvltest::PumpLive;

QString Iface(const char* name) { return QStringLiteral("org.tarvelle.TarvelleLib.") + QString::fromLatin1(name); }

// A call from the client's own bus connection, answered while the loop serves Zari in this process.
QDBusMessage Call(QDBusConnection& bus, const QString& path, const QString& iface, const QString& member,
                  const QVariantList& args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, path, iface, member);
    m.setArguments(args);
    QDBusPendingCall pending = bus.asyncCall(m, 20000);
    PumpLive([&] { return pending.isFinished(); }, 21000);
    return pending.reply();
}

bool Set(QDBusConnection& bus, const QString& path, const char* name, const QVariant& v)
{
    return Call(bus, path, QStringLiteral("org.freedesktop.DBus.Properties"), "Set",
                {Iface("ITVLQuote"), QString::fromLatin1(name), QVariant::fromValue(QDBusVariant(v))})
               .type() == QDBusMessage::ReplyMessage;
}

// Whether a cell of the quote bar's row shows the text.
bool BarShows(CLevelOneFrame* l1, const QString& text)
{
    QTableWidget* bar = l1->QuoteBar()->Table();
    for (int c = 0; c < bar->columnCount(); ++c)
        if (bar->item(0, c) && bar->item(0, c)->text() == text)
            return true;
    return false;
}

struct LevelOnePushedQuoteLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        LiveZariTest::SetUp();
    }
    int RequestsNaming(const std::string& text)
    {
        std::ifstream in(requests);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(text) != std::string::npos;
        return n;
    }
};

} // namespace

TEST_F(LevelOnePushedQuoteLive, AWindowWaitingForItsQuoteTakesAPushedOneAndFollowsIt)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    // The quote server answers nothing while the trader loads the symbol.
    server.Pause(true);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "ZZDESC");
    PumpLive([] { return false; }, 500);
    ASSERT_EQ(l1->LinkSymbol(), "ZZDESC");
    ASSERT_EQ(l1->Row().Quote, nullptr) << "a quote came from a server held still";

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "l1-pushed-quote");
    const QDBusMessage made = Call(bus, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLQuote")});
    ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
    const QString quote = made.arguments().at(0).value<QDBusObjectPath>().path();
    const QString key = QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini"));
    auto push = [&](double last) {
        EXPECT_TRUE(Set(bus, quote, "Sym", QStringLiteral("ZZDESC")));
        EXPECT_TRUE(Set(bus, quote, "LastPrice", last));
        EXPECT_TRUE(Set(bus, quote, "BidPrice", last - 0.05));
        EXPECT_TRUE(Set(bus, quote, "AskPrice", last + 0.05));
        EXPECT_TRUE(Set(bus, quote, "BidSize", 300));
        EXPECT_TRUE(Set(bus, quote, "AskSize", 400));
        const QDBusMessage r = Call(bus, quote, Iface("ITVLQuote"), "SendQuote", {key});
        ASSERT_EQ(r.arguments().size(), 2) << r.errorMessage().toStdString();
        EXPECT_EQ(r.arguments().at(1).toInt(), 0);
    };

    push(12.5);
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->LastPrice == 12.5; }, 3000))
        << "the window never took the pushed quote";
    EXPECT_TRUE(PumpLive([&] { return BarShows(l1, "12.50"); }, 2000)) << "the quote bar does not show 12.50";
    push(12.75);
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->LastPrice == 12.75 && BarShows(l1, "12.75"); },
                         3000))
        << "the window does not follow the pushes";
    tvltest::SaveScreenshot(l1, "level1_pushed_quote");

    // On the wire: the window's own request once; its second one was answered from the pushed record.
    server.Pause(false);
    PumpLive([&] { return RequestsNaming("ZZDESC") > 0; }, 5000);
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(RequestsNaming("ZZDESC"), 1) << "the window asked the server again";
}

// A window opened on a symbol only the spreadsheet pushes: the quote server has answered that it
// knows no such symbol before the first push comes. The push's record reaches the window all the
// same (it stayed empty until the trader loaded another symbol and this one again).
TEST_F(LevelOnePushedQuoteLive, AWindowTheServerLeftWithoutAQuoteTakesTheFirstPush)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "9SHEET");
    ASSERT_TRUE(PumpLive([&] { return RequestsNaming("9SHEET") > 0; }, 5000)) << "the window asked for no quote";
    PumpLive([] { return false; }, 1000); // the server's answer
    ASSERT_EQ(l1->Row().Quote, nullptr) << "the server quoted a symbol it does not list";

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "l1-first-push");
    const QDBusMessage made = Call(bus, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLQuote")});
    ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
    const QString quote = made.arguments().at(0).value<QDBusObjectPath>().path();
    const QString key = QString::fromStdString(ReadCallerKey(".\\$TvlGlobal.ini"));
    auto push = [&](double last) {
        EXPECT_TRUE(Set(bus, quote, "Sym", QStringLiteral("9SHEET")));
        EXPECT_TRUE(Set(bus, quote, "LastPrice", last));
        EXPECT_TRUE(Set(bus, quote, "BidPrice", last - 0.05));
        EXPECT_TRUE(Set(bus, quote, "AskPrice", last + 0.05));
        const QDBusMessage r = Call(bus, quote, Iface("ITVLQuote"), "SendQuote", {key});
        ASSERT_EQ(r.arguments().size(), 2) << r.errorMessage().toStdString();
        EXPECT_EQ(r.arguments().at(1).toInt(), 0);
    };
    push(21.5);
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->LastPrice == 21.5; }, 3000))
        << "the window never took the pushed quote";
    push(21.75);
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->LastPrice == 21.75 && BarShows(l1, "21.75"); },
                         3000))
        << "the window does not follow the pushes";
    tvltest::SaveScreenshot(l1, "level1_first_push_after_unknown");
}
