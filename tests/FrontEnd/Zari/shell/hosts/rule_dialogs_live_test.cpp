// The order checks' rule dialogs as a trader meets them in Zari's own session against the test
// server program on 127.0.0.1: a sale beyond the position on an account with a strict short-sale
// rule is refused with the rule's notice (or only its warning sound when RejectBox is off), the
// asking rule comes up with Cancel focused, an open sell order asks before the next sale, and the
// soft quantity limit of the settings file asks before a larger order.
// The enumeration headers come before any Qt header.
#include "utility/enums/PriceTypes.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/RuleDlgs.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/RejectWarning.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/ReportAnswers.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using tvltest::PumpLive;

// Press Return on the dialog instead of clicking a button.
constexpr int kReturnKey = -1;

// Reads each rule dialog that comes up (class, title, message, order line, the focused button)
// and answers it with the next queued button, once the dialog is active.
struct RuleAnswers {
    struct Seen {
        std::string cls, title, message, orderLine;
        int focus = 0;
    };
    std::vector<Seen> seen;
    std::deque<int> buttons;
    QTimer timer;

    explicit RuleAnswers(const std::string& shot)
    {
        timer.setInterval(30);
        QObject::connect(&timer, &QTimer::timeout, [this, shot] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->property("answered").toBool())
                return;
            const bool rule = qobject_cast<tvl::dialogs::CPosRulesDlg*>(dlg) != nullptr;
            if (!rule && !qobject_cast<tvl::dialogs::COpenSellConfirmDlg*>(dlg))
                return;
            // Read and answered as the trader meets it: once it is the active window, which its
            // focused button only then is (a busy machine shows it a moment before it is active).
            if (!dlg->isActiveWindow())
                return;
            dlg->setProperty("answered", true);
            Seen s;
            s.cls = dlg->metaObject()->className();
            s.title = dlg->windowTitle().toStdString();
            s.message = FindCtrlAs<QLabel>(dlg, rule ? 1265 : 1083)->text().toStdString();
            s.orderLine = FindCtrlAs<QLabel>(dlg, 1051)->text().toStdString();
            QWidget* focus = QApplication::focusWidget();
            s.focus = focus ? focus->property("ctrlId").toInt() : 0;
            seen.push_back(s);
            tvltest::SaveScreenshot(dlg, shot + "_" + std::to_string(seen.size()));
            const int button = buttons.empty() ? IDOK : buttons.front();
            if (!buttons.empty())
                buttons.pop_front();
            if (button == kReturnKey)
                QTest::keyClick(focus ? focus : dlg, Qt::Key_Return);
            else
                QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, button), Qt::LeftButton);
        });
        timer.start();
    }
};

struct RuleDialogsLive : tvltest::LiveZariTest {
    std::vector<RejectWarningCue> cues;
    // Any other refusal of the gate is closed (and fails the test below).
    std::unique_ptr<tvltest::ReportAnswers> reports;
    RejectWarningHook previousHook;

    void SetUp() override
    {
        // A strict and an asking short-sale rule; the refusal beeps; open sales ask first.
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                  "Accounts=DEMO-STRICT:M:1000000:S, DEMO-ASK:M:1000000:A\n");
        server.extraArgs = {"--users", users.string()};
        server.orderLog = (dir.path() / "orders.log").string();
        ASSERT_TRUE(WritePrivateProfileString("General", "RejectBeep", "1", ".\\$TvlLast.ini"));
        // The order-entry settings live where the settings sheet writes them, in the current settings file.
        ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "OpenSellsBox", "1", ".\\$TvlLast.ini"));
        previousHook = SetRejectWarningHook([this](const RejectWarningCue& c) { cues.push_back(c); });
        needsCache = true;
        LiveZariTest::SetUp();
        answers.SetDefault(IDYES);
        reports = std::make_unique<tvltest::ReportAnswers>();
        CBaseCache* cache = global.ClientCache();
        ASSERT_TRUE(cache != nullptr && PumpLive([&] { return cache->IsKnownAccount("DEMO-ASK") != nullptr; }));
    }
    void TearDown() override
    {
        if (reports)
            EXPECT_TRUE(reports->seen.empty()) << "a refusal report: " << reports->LastReason();
        reports.reset();
        LiveZariTest::TearDown();
        SetRejectWarningHook(previousHook);
    }
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    // A day sale of 100 MSFT at a limit far above the market, so it rests; sent from the main window.
    std::string Sell(const std::string& acct)
    {
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = acct;
        o.Sym = "MSFT";
        o.Side = 'S';
        o.Qty = 100;
        o.PriceType = static_cast<int>(PriceTypes::Lmt);
        o.LmtPrice = 9000.0;
        o.Tif = 'D';
        o.Dest = "NYSE";
        return global.SendOrder(o, frame, nullptr, 0);
    }
};

} // namespace

TEST_F(RuleDialogsLive, StrictRuleRefusesWithItsNoticeAndOnlyTheSoundWhenRejectBoxIsOff)
{
    RuleAnswers rules("rule_dialogs_live_strict");
    EXPECT_EQ(Sell("DEMO-STRICT"), "");
    ASSERT_EQ(rules.seen.size(), 1u) << "no rule notice; last box: " << answers.LastText();
    const RuleAnswers::Seen& s = rules.seen[0];
    EXPECT_EQ(s.cls, "tvl::dialogs::CPosRulesStrictDlg");
    EXPECT_EQ(s.title, LoadResString(2822) + LoadResString(3315));
    EXPECT_EQ(s.message, tvl::FormatResText(LoadResString(3314), {LoadResString(2822)}));
    EXPECT_NE(s.orderLine.find("100 MSFT"), std::string::npos) << s.orderLine;
    EXPECT_NE(s.orderLine.find("NYSE DEMO-STRICT"), std::string::npos) << s.orderLine;
    ASSERT_EQ(cues.size(), 1u) << "the refusal did not beep";
    EXPECT_TRUE(cues[0].Beep);

    // With RejectBox off only the warning sounds.
    global.GlobalSettings()->RejectBox = false;
    cues.clear();
    EXPECT_EQ(Sell("DEMO-STRICT"), "");
    EXPECT_EQ(rules.seen.size(), 1u) << "a notice with RejectBox off";
    EXPECT_EQ(cues.size(), 1u);
    QTest::qWait(300);
    EXPECT_TRUE(Wire().empty()) << "a refused sale reached the server";
}

TEST_F(RuleDialogsLive, AskingRuleFocusesCancelAndTheOpenSellQuestionComesBeforeTheNextSale)
{
    RuleAnswers rules("rule_dialogs_live_asking");
    // Return on the asking rule refuses: Cancel has the focus.
    rules.buttons = {kReturnKey};
    EXPECT_EQ(Sell("DEMO-ASK"), "");
    ASSERT_EQ(rules.seen.size(), 1u) << "no rule question; last box: " << answers.LastText();
    EXPECT_EQ(rules.seen[0].cls, "tvl::dialogs::CPosRulesConfirmDlg");
    EXPECT_EQ(rules.seen[0].focus, IDCANCEL);
    EXPECT_EQ(rules.seen[0].title, LoadResString(2822) + LoadResString(3315));

    // OK sends it; it rests at the server.
    rules.buttons = {IDOK};
    EXPECT_NE(Sell("DEMO-ASK"), "");
    ASSERT_TRUE(PumpLive([&] { return Wire().size() == 1; }, 5000));
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(PumpLive([&] {
        for (const auto& [key, item] : cache->m_mapOrdersE)
            if (item && item->Acct == "DEMO-ASK" && item->RecordId > 0)
                return true;
        return false;
    })) << "the sale was not acknowledged";

    // The next sale first asks about the open one; Cancel stops it there.
    rules.buttons = {IDCANCEL};
    EXPECT_EQ(Sell("DEMO-ASK"), "");
    ASSERT_EQ(rules.seen.size(), 3u);
    EXPECT_EQ(rules.seen[2].cls, "tvl::dialogs::COpenSellConfirmDlg");
    EXPECT_EQ(rules.seen[2].title, LoadResString(3682));
    EXPECT_EQ(rules.seen[2].message, tvl::FormatResText(LoadResString(3683), {"MSFT", "DEMO-ASK"}));
    EXPECT_NE(rules.seen[2].orderLine.find("100 MSFT"), std::string::npos) << rules.seen[2].orderLine;
    QTest::qWait(300);
    EXPECT_EQ(Wire().size(), 1u);
}

TEST_F(RuleDialogsLive, TheSoftLimitOfTheSettingsFileAsksBeforeALargerOrder)
{
    // Where the settings sheet keeps it; the global settings file's value is not the trader's.
    ASSERT_TRUE(WritePrivateProfileString("OES-General", "SoftLmt", "50", ".\\$TvlLast.ini"));
    ASSERT_TRUE(WritePrivateProfileString("OES-General", "SoftLmt", "5000", ".\\$TvlGlobal.ini"));
    answers.SetDefault(IDNO);
    answers.Clear();
    EXPECT_EQ(Sell("DEMO-ASK"), "");
    ASSERT_GT(answers.Count(), 0u) << "no question for 100 shares above a limit of 50";
    // The question names the order below the limit's words, as the price warning does.
    const std::string asked = answers.LastText();
    EXPECT_EQ(asked.rfind(tvl::FormatResText(LoadResString(2918), {"50"}) + "\n\n", 0), 0u) << asked;
    EXPECT_NE(asked.find("100 MSFT"), std::string::npos) << asked;
    QTest::qWait(300);
    EXPECT_TRUE(Wire().empty()) << "the order went out after No";
}
