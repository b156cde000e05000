// The order maintenance, application and account-maintenance objects as an add-on meets them:
// Zari's own start-up against the test server on 127.0.0.1 on a private session bus; the example
// add-on lists the day's orders, cancels one, bulk-cancels a symbol, raises an account's day buying
// power and hears the update, adjusts a margin, and passes a symbol to a linked Level 1 window; the
// automation information dialog from the Admin menu counts the add-ons' objects.
#include "FrontEnd/Zari/automation/maint/ui/AxInfoDlg.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "msg/account/AcctItem.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeSymbol;

struct MaintProbe {
    QProcess process;
    QString out;

    bool Start() {
        const char* dir = std::getenv("TVL_BINARY_DIR");
        process.setProgram(QString::fromUtf8(dir ? dir : ".") + QStringLiteral("/bin/AxMaintProbe"));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        return process.waitForStarted(5000) && WaitFor("READY ");
    }
    bool WaitFor(const QString& text, int ms = 15000) {
        return PumpLive([&] {
            out += QString::fromUtf8(process.readAllStandardOutput());
            return out.contains(text);
        }, ms);
    }
    // Sends a command and waits for its answer line; the line (empty when none came).
    QString Ask(const QString& command, const QString& answer) {
        out.clear();
        process.write((command + "\n").toUtf8());
        if (!WaitFor(answer + " "))
            return {};
        return answer + " " + out.section(answer + " ", 1).section('\n', 0, 0);
    }
    ~MaintProbe() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
};

struct AutomationMaintLive : tvltest::LiveZariTest {
    // The trader sends a limit buy of 100 a dollar under the bid from a Level 1 window opened from
    // the menu: it rests open. Returns its record id once the server has numbered it (0 when not).
    int RestingBuy(const char* symbol, std::string& account) {
        if (!ClickMenuCommand(frame, 32775))
            return 0;
        CLevelOneFrame* l1 = nullptr;
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && w->isActiveWindow())
                l1 = w;
        if (!l1)
            l1 = OpenFrameOf<CLevelOneFrame>(global);
        if (!l1)
            return 0;
        TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), symbol);
        if (!PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->BidPrice > 1; }))
            return 0;
        const double limit = l1->Row().Quote->BidPrice - 1.0;
        account = tvltest::FillLevelOneTicket(l1);
        auto* qty = FindCtrlAs<QLineEdit>(l1, 1307);
        auto* price = FindCtrlAs<QLineEdit>(l1->View(), 1310);
        if (!qty || !price)
            return 0;
        qty->clear();
        QTest::keyClicks(qty, "100");
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", limit);
        price->clear();
        QTest::keyClicks(price, text);
        answers.Clear();
        answers.Queue(IDYES);
        const std::size_t before = OpenIds(symbol).size();
        QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
        if (!PumpLive([&] { return OpenIds(symbol).size() > before; }))
            return 0;
        l1->close();
        PumpLive([] { return false; }, 200);
        return OpenIds(symbol).back();
    }
    std::vector<int> OpenIds(const std::string& symbol) {
        std::vector<int> ids;
        if (CBaseCache* cache = global.ClientCache())
            for (auto& [key, o] : *cache->GetOpenOrderMap('E'))
                if (o && o->Sym == symbol && o->RecordId > 0 && o->LvsQty > 0)
                    ids.push_back(o->RecordId);
        return ids;
    }
    const COrderUpdateItem* Order(int id) {
        CBaseCache* cache = global.ClientCache();
        return cache ? cache->FindOrderByRecordId(id) : nullptr;
    }
};

TEST_F(AutomationMaintLive, TheExampleAddOnListsCancelsAndBulkCancelsTheDaysOrders) {
    std::string account;
    const int first = RestingBuy("MSFT", account);
    const int second = RestingBuy("MSFT", account);
    const int other = RestingBuy("IBM", account);
    ASSERT_TRUE(first > 0 && second > 0 && other > 0) << "the resting buys did not open";
    MaintProbe probe;
    ASSERT_TRUE(probe.Start()) << probe.out.toStdString();

    const QString list = probe.Ask("orders", "ORDERS");
    ASSERT_TRUE(list.startsWith("ORDERS 0 ")) << list.toStdString();
    for (int id : {first, second, other})
        EXPECT_TRUE(list.contains(QStringLiteral(" %1:").arg(id))) << id << " not in " << list.toStdString();

    const COrderUpdateItem* o = Order(first);
    ASSERT_NE(o, nullptr);
    const QString cancel = probe.Ask(QStringLiteral("cancel %1 %2 %3")
                                         .arg(QString::fromStdString(account))
                                         .arg(first)
                                         .arg(QString::fromStdString(o->ClOrdId)),
                                     "CANCEL");
    EXPECT_EQ(cancel.toStdString(), "CANCEL 0 0");
    EXPECT_TRUE(PumpLive([&] { return Order(first) && Order(first)->LvsQty == 0; }))
        << "the server did not cancel the order the add-on named";
    EXPECT_EQ(Order(second)->LvsQty, 100);

    EXPECT_EQ(probe.Ask("bulk MSFT", "BULK").toStdString(), "BULK 0 0");
    EXPECT_TRUE(PumpLive([&] { return OpenIds("MSFT").empty(); })) << "the bulk cancel left MSFT orders open";
    PumpLive([] { return false; }, 500);
    EXPECT_EQ(OpenIds("IBM").size(), 1u) << "the bulk cancel of MSFT reached another symbol";

    const QString after = probe.Ask("orders", "ORDERS");
    EXPECT_TRUE(after.contains(QStringLiteral(" %1:MSFT:%2:0:").arg(second).arg(QString::fromStdString(account))))
        << after.toStdString();
    const QString app = probe.Ask("app", "APP");
    const QStringList a = app.split(' ');
    ASSERT_GE(a.size(), 5) << app.toStdString();
    EXPECT_EQ(a[1].toStdString(), global.m_strTraderId);
    EXPECT_EQ(a[2].size(), 14) << app.toStdString();
    EXPECT_EQ(a[3], "1");
    EXPECT_FALSE(a[4].split(',').contains("*"));
    std::fprintf(stderr, "%s\n%s\n", list.toUtf8().constData(), after.toUtf8().constData());
}

// A station of type 'T' may send no account requests: the account test logs in a manager's station.
struct AutomationAcctLive : AutomationMaintLive {
    void SetUp() override {
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-CASH:C:400000\n"
                                                  "StationType=M\n");
        server.extraArgs = {"--users", users.string()};
        needsCache = true;
        AutomationMaintLive::SetUp();
    }
};

// The Admin menu is there with the "Admin" switch of the command line.
struct AutomationAdminLive : AutomationMaintLive {
    void SetUp() override {
        extraArgs = {"/Admin"};
        AutomationMaintLive::SetUp();
    }
};

TEST_F(AutomationAcctLive, TheExampleAddOnRaisesDayBuyingPowerAndHearsTheAccountUpdate) {
    MaintProbe probe;
    ASSERT_TRUE(probe.Start()) << probe.out.toStdString();
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapAccounts.size() > 0; })) << "no accounts reached the cache";
    const CAcctItem* acct = nullptr;
    for (const auto& [key, item] : cache->m_mapAccounts)
        if (!acct && item && item->Instrument == 'E')
            acct = item.get();
    ASSERT_NE(acct, nullptr);
    const QString name = QString::fromStdString(acct->Acct);
    const double before = acct->DayBuyPower;

    const QString sent = probe.Ask("raise " + name + " 5000", "ACCTMAINT");
    EXPECT_TRUE(sent.startsWith("ACCTMAINT 0 0 ")) << sent.toStdString();
    const QString raised = QString::number(before + 5000, 'f', 2);
    EXPECT_TRUE(probe.WaitFor("ACCTUPDATE " + name + " " + raised)) << probe.out.toStdString();
    EXPECT_DOUBLE_EQ(cache->IsKnownAccount(acct->Acct)->DayBuyPower, before + 5000);

    // A margin adjustment changes the risk item alone: the account keeps its raised buying power.
    probe.out.clear();
    EXPECT_EQ(probe.Ask("margin " + name + " EQ 7", "MARGIN").toStdString(), "MARGIN 0 0");
    EXPECT_TRUE(probe.WaitFor("ACCTUPDATE " + name + " " + raised)) << probe.out.toStdString();
    PumpLive([] { return false; }, 300);
    EXPECT_DOUBLE_EQ(cache->IsKnownAccount(acct->Acct)->DayBuyPower, before + 5000);

    // A text to another station goes out from this station's add-on.
    EXPECT_EQ(probe.Ask("mail DEMO2 " + QString(300, 'x'), "MAIL").toStdString(), "MAIL 0 0");
}

// The trader's zone two hours from the server's (general code 90016).
struct AutomationZoneLive : AutomationMaintLive {
    void SetUp() override {
        server.extraArgs = {"--time-offset", "2"};
        AutomationMaintLive::SetUp();
    }
};

// The application object's server time is the server's clock as the front end shows it: the local
// time plus the clock difference and the zone's hours.
TEST_F(AutomationZoneLive, TheServerTimeOfTheApplicationObjectCarriesBothOffsets) {
    ASSERT_TRUE(PumpLive([&] { return global.GetServerTimeOffset() == 7200; })) << global.GetServerTimeOffset();
    // The server's clock 25 minutes ahead of ours, as a login reply or code 90000 would set it.
    global.SetServerClockOffset(1500);
    MaintProbe probe;
    ASSERT_TRUE(probe.Start()) << probe.out.toStdString();
    const QString app = probe.Ask("app", "APP");
    const QStringList a = app.split(' ');
    ASSERT_GE(a.size(), 3) << app.toStdString();
    const QDateTime shown = QDateTime::fromString(a[2], QStringLiteral("yyyyMMddHHmmss"));
    ASSERT_TRUE(shown.isValid()) << app.toStdString();
    const std::int64_t expected = QDateTime::currentSecsSinceEpoch() + 1500 + 7200;
    EXPECT_NEAR(static_cast<double>(shown.toSecsSinceEpoch()), static_cast<double>(expected), 5.0)
        << app.toStdString();
}

TEST_F(AutomationMaintLive, ASymbolFromTheAddOnReachesALinkedLevelOneWindow) {
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    l1->SetLinkGroup(3);
    MaintProbe probe;
    ASSERT_TRUE(probe.Start()) << probe.out.toStdString();
    EXPECT_EQ(probe.Ask("link 3 IBM", "LINK").toStdString(), "LINK 0");
    auto* symbol = FindCtrlAs<QComboBox>(l1, 1008);
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(PumpLive([&] { return symbol->currentText() == "IBM"; })) << symbol->currentText().toStdString();
    EXPECT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr; })) << "the linked window did not ask for IBM";
    tvltest::SaveScreenshot(l1, "automation_maint_link_level1");
}

TEST_F(AutomationAdminLive, TheInformationDialogFromTheAdminMenuCountsTwoAddOnsObjects) {
    MaintProbe one, two;
    ASSERT_TRUE(one.Start()) << one.out.toStdString();
    ASSERT_TRUE(two.Start()) << two.out.toStdString();
    QString objects, queue;
    tvltest::RunModalCommand<CAXInfoDlg>(frame, 32835, [&](CAXInfoDlg& dlg) {
        objects = FindCtrlAs<QLabel>(&dlg, CAXInfoDlg::kIdcAcctObjects)->text();
        queue = FindCtrlAs<QLabel>(&dlg, CAXInfoDlg::kIdcAcctQueue)->text();
        EXPECT_NE(FindCtrlAs<QListWidget>(&dlg, CAXInfoDlg::kIdcQuoteKeys), nullptr);
        EXPECT_NE(FindCtrlAs<QListWidget>(&dlg, CAXInfoDlg::kIdcOtherKeys), nullptr);
        tvltest::SaveScreenshot(&dlg, "automation_info_dialog");
        QTest::mouseClick(FindCtrlAs<QPushButton>(&dlg, 1), Qt::LeftButton);
    });
    EXPECT_EQ(objects.toStdString(), "2") << "two add-ons each made one account-maintenance object";
    EXPECT_EQ(queue.toStdString(), "0");
}

} // namespace
