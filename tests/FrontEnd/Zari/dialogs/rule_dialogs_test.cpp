// The order-rule notices and the exchange-rule, locate and thirty-second notices with their entry
// points, answered by a timer as the trader would.
#include "DialogFixture.h"
#include "TestOrders.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ExchangeRuleDlgs.h"
#include "FrontEnd/Zari/dialogs/OrderLines.h"
#include "FrontEnd/Zari/dialogs/RuleDlgs.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "gui/controls/EditCombos.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/CTime.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace tvltest;
using namespace tvl::dialogs;

namespace {
// Runs each notice through its entry point and checks the result, what the dialog showed and what
// was sent. A test fills an order, registers an answer with WhenShown, and only then makes the
// call, because the call returns once the dialog has been answered. The answer lambda therefore
// reads the controls it needs before it accepts or rejects, and the checks after the call use
// those copies. Exposure and thirty-second dialogs are also built directly, so that their texts
// can be read without an answer.
struct RuleDialogs : DialogFixture {
    QWidget sender;
    // An ordinary order window: a sender, no main window, not a satellite and no callback. It is
    // given the address of sender, so sender is declared first and is destroyed after it.
    ConfirmTarget target{&sender, nullptr, false, {}};

    // The id must belong to a label of d, since the result is dereferenced at once.
    std::string Label(QWidget* d, int id) { return FindCtrlAs<QLabel>(d, id)->text().toStdString(); }
};
} // namespace

TEST_F(RuleDialogs, ExposureNoticeFillsEquityTextsAndAlwaysTheAmounts)
{
    COrderMsg order;
    FillOrder(order);
    CExposureLmtDlg dlg(&order, -1500.25, 1000, nullptr);
    // Both flags are set before ShowLimitTexts, the call that fills the heading and the amounts.
    dlg.m_bSymbolLimit = true;
    dlg.m_bKindA = true;
    dlg.ShowLimitTexts();
    // 3605 is a template; 3603 and 3599 fill its places.
    EXPECT_EQ(Label(&dlg, 1075), tvl::FormatResText(LoadResString(3605), {LoadResString(3603), LoadResString(3599)}));
    // The caption is a title, the amount's label names what the amount is.
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Order Exposure Limit Exceeded");
    // The literal pins the wording, and the next check ties it to resource 3599. The window title
    // starts with the same resource, so 3599 is "Order Exposure" and 3612 adds " Limit Exceeded".
    EXPECT_EQ(Label(&dlg, 2078), "Order Exposure:");
    EXPECT_EQ(Label(&dlg, 2078), LoadResString(3599) + ":");
    // A negative amount is shown in parentheses instead of with a minus sign: -1500.25 becomes
    // ($1,500.25).
    EXPECT_EQ(Label(&dlg, 2076), "($1,500.25)");
    EXPECT_EQ(Label(&dlg, 2077), "$1,000.00");
    EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(3599) + LoadResString(3612));
    // The expected text comes from OrderLine itself, so this checks which order, account and route
    // reach the label, not how the line is formatted.
    EXPECT_EQ(Label(&dlg, 1051), OrderLine(order, "ACC1", "NSDQ"));
    Shot(&dlg, "exposure_limit");

    COrderMsg option;
    FillOrder(option);
    option.Instrument = 'O';
    CExposureLmtDlg other(&option, 5, 1, nullptr);
    // Taken before ShowLimitTexts, to show that the call leaves the heading alone for this
    // instrument while it still fills in the amounts.
    const std::string templateHeading = Label(&other, 1075);
    other.ShowLimitTexts();
    EXPECT_EQ(Label(&other, 1075), templateHeading);
    EXPECT_EQ(Label(&other, 2076), "$5.00");

    // Without an owner nothing is shown.
    ShowExposureLimit(nullptr, ConfirmTarget{}, order, 1, 1, {});
}

TEST_F(RuleDialogs, StrictRefusalWithoutRejectBoxOnlyWarns)
{
    COrderMsg order;
    FillOrder(order, 'S');
    // The last argument turns the reject box off. No answer is registered here, and the step
    // returns 0 by itself.
    EXPECT_EQ(ShowPosRuleStep(nullptr, target, order, LoadResString(2821), true, {true, true, ""}, false), 0);
    // Both flags are on and each gives a cue of its own, hence two.
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_TRUE(cues[0].Beep && cues[1].Beep);
    // Emptied so that the next count covers the second call alone. There only the second flag is
    // on, and the single cue carries the file.
    cues.clear();
    ShowPosRuleStep(nullptr, target, order, "Flat", true, {false, true, "/tmp/reject.wav"}, false);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].File, "/tmp/reject.wav");

    // With RejectBox the strict dialog shows its caption.
    std::string caption;
    // The caption is copied while the dialog is up.
    WhenShown<CPosRulesStrictDlg>([&](CPosRulesStrictDlg* d) {
        caption = d->windowTitle().toStdString();
        Shot(d, "pos_rules_strict");
        d->accept();
    });
    ShowPosRuleStep(nullptr, target, order, "Flat", true, {}, true);
    EXPECT_EQ(caption, "Flat" + LoadResString(3315));
}

TEST_F(RuleDialogs, PositionRuleQuestionFocusesCancelAndEscRefuses)
{
    COrderMsg order;
    FillOrder(order);
    bool cancelFocused = false;
    std::string message;
    WhenShown<CPosRulesConfirmDlg>([&](CPosRulesConfirmDlg* d) {
        // Cancel is the default button, so pressing Enter refuses just as Esc does.
        cancelFocused = FindCtrlAs<QPushButton>(d, IDCANCEL)->isDefault();
        message = FindCtrlAs<QLabel>(d, 1265)->text().toStdString();
        Shot(d, "pos_rules_confirm");
        d->reject(); // Esc
    });
    // Unlike the strict step, the question returns the trader's choice: IDCANCEL here and IDOK
    // further down.
    EXPECT_EQ(ShowPosRuleStep(nullptr, target, order, "Flat", false, {true, false, ""}, true), IDCANCEL);
    EXPECT_TRUE(cancelFocused);
    EXPECT_NE(message.find("Flat"), std::string::npos);
    // The first flag is on, yet the question gives no cue; the strict refusals above do.
    EXPECT_TRUE(cues.empty());
    WhenShown<CPosRulesConfirmDlg>([](CPosRulesConfirmDlg* d) { d->accept(); });
    EXPECT_EQ(ShowPosRuleStep(nullptr, target, order, "Flat", false, {}, true), IDOK);
}

TEST_F(RuleDialogs, OpenSellExplainsAndCancelStops)
{
    COrderMsg order;
    FillOrder(order, 'S');
    std::string caption;
    WhenShown<COpenSellConfirmDlg>([&](COpenSellConfirmDlg* d) {
        caption = d->windowTitle().toStdString();
        Shot(d, "open_sell");
        d->reject();
    });
    // Rejecting gives false and accepting gives true, so the result can be used directly as leave
    // to go on.
    EXPECT_FALSE(ConfirmOpenSell(nullptr, target, order, true));
    EXPECT_EQ(caption, LoadResString(3682));
    WhenShown<COpenSellConfirmDlg>([](COpenSellConfirmDlg* d) { d->accept(); });
    EXPECT_TRUE(ConfirmOpenSell(nullptr, target, order, false));
}

TEST_F(RuleDialogs, SatelliteOrderCentresOverTheMainWindowAndNotifiesAfterwards)
{
    QWidget mainWindow;
    mainWindow.setGeometry(300, 300, 400, 300);
    mainWindow.show();
    std::vector<std::string> log;
    // A satellite order has no sender window here. It brings the main window to own the dialog,
    // and a callback to run after the question.
    ConfirmTarget satellite{nullptr, &mainWindow, true, [&] { log.push_back("code 15"); }};
    COrderMsg order;
    FillOrder(order, 'S');
    QWidget* owner = nullptr;
    WhenShown<COpenSellConfirmDlg>([&](COpenSellConfirmDlg* d) {
        // The owner is read while the dialog is up and compared after the call. Only the owner is
        // checked, not the position on the screen.
        owner = ConfirmOwner();
        log.push_back("shown");
        d->accept();
    });
    EXPECT_TRUE(ConfirmOpenSell(nullptr, satellite, order, false));
    EXPECT_EQ(owner, &mainWindow);
    // One log takes both events, so the comparison fixes their order: the callback must not run
    // before the dialog has been shown.
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "code 15"}));
}

TEST_F(RuleDialogs, ExchangeRuleResendsACreateWithoutTheCheck)
{
    COrderMsg order;
    FillOrder(order);
    // The order comes back with the check still requested and a reject reason set. Both have to be
    // gone before it is sent again, or it would go out still marked as rejected.
    order.AddReason(MsgReasons::CheckNxRules);
    order.AddRejectReason(MsgRejectReasons::NxRules);
    int sent = 0;
    WhenShown<CNysePlusCfrmDlg>([this](CNysePlusCfrmDlg* d) {
        EXPECT_TRUE(FindCtrl(d, IDOK)->isEnabled());
        // The same dialog class serves as the locate form, where 1458 is the broker combo. For an
        // exchange rule that input stays hidden.
        EXPECT_FALSE(FindCtrl(d, 1458)->isVisible());
        Shot(d, "exchange_rule");
        FindCtrlAs<QPushButton>(d, IDOK)->click();
    });
    // The order is inspected inside the send callback, so the check and the reject must be cleared
    // before the callback runs, not after it.
    EXPECT_TRUE(HandleExchangeRuleReject(nullptr, target, order, [&](COrderMsg& o) {
        ++sent;
        EXPECT_FALSE(o.IsReason(MsgReasons::CheckNxRules));
        EXPECT_FALSE(o.IsReject());
    }));
    // This also proves that the callback, and the checks inside it, ran.
    EXPECT_EQ(sent, 1);

    // A replace can only be cancelled.
    COrderMsg replace;
    FillOrder(replace);
    replace.RemoveReason(MsgReasons::Create);
    replace.AddReason(MsgReasons::Replace);
    // Starts as true so that the test fails if the dialog never appears.
    bool okEnabled = true;
    WhenShown<CNysePlusCfrmDlg>([&](CNysePlusCfrmDlg* d) {
        okEnabled = FindCtrl(d, IDOK)->isEnabled() || FindCtrl(d, 1054)->isEnabled();
        d->reject();
    });
    // Still one after this call: refusing the replace must not reach the send callback.
    EXPECT_FALSE(HandleExchangeRuleReject(nullptr, target, replace, [&](COrderMsg&) { ++sent; }));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(sent, 1);
}

TEST_F(RuleDialogs, ThirtySecondNoticeCountsOnTheServerClock)
{
    COrderMsg order;
    FillOrder(order);
    order.AddReason(MsgReasons::CheckNx30SecRule);
    // The first order went out ten seconds ago.
    clock.SetWall(static_cast<std::time_t>(FromLocalFields(2026, 12, 27, 10, 0, 10)));
    // The first order's time is 10:00:00 and the clock stands at 10:00:10, so 30 - 10 = 20 seconds
    // are left.
    CNysePlus30SecDlg dlg(&order, "20261227100000", nullptr);
    EXPECT_EQ(dlg.SecondsText(), "20");
    // 1052 has to wait for the countdown to end, while 1053 can be used from the start.
    EXPECT_FALSE(FindCtrl(&dlg, 1052)->isEnabled());
    EXPECT_TRUE(FindCtrl(&dlg, 1053)->isEnabled());
    Shot(&dlg, "thirty_second");
    clock.Advance(std::chrono::seconds(1));
    // The countdown is worked out again from the clock on this call, so the test moves the clock
    // and needs no real waiting.
    dlg.UpdateCountdown();
    EXPECT_EQ(dlg.SecondsText(), "19");
    // 10 + 1 + 19 = 30 seconds have now passed, which brings the text to 0 and enables 1052.
    clock.Advance(std::chrono::seconds(19));
    dlg.UpdateCountdown();
    EXPECT_EQ(dlg.SecondsText(), "0");
    EXPECT_TRUE(FindCtrl(&dlg, 1052)->isEnabled());

    // 1053 resends at once without the rule check; no opener sends nothing.
    bool withoutCheck = false;
    WhenShown<CNysePlus30SecDlg>([](CNysePlus30SecDlg* d) { FindCtrlAs<QPushButton>(d, 1053)->click(); });
    EXPECT_TRUE(HandleThirtySecondReject(nullptr, target, order, "20261227100000",
                                         [&](COrderMsg& o) { withoutCheck = !o.IsReason(MsgReasons::CheckNx30SecRule); }));
    EXPECT_TRUE(withoutCheck);
    EXPECT_FALSE(HandleThirtySecondReject(nullptr, target, order, "", [](COrderMsg&) { FAIL(); }));
}

TEST_F(RuleDialogs, LocateFormRequiresABrokerAndWritesTheDetails)
{
    COrderMsg order;
    FillOrder(order, 'T', 300);
    // Without the entitlement every input is disabled, and OK still wants a broker.
    WhenShown<CNysePlusCfrmDlg>([&](CNysePlusCfrmDlg* d) {
        EXPECT_FALSE(FindCtrl(d, 1458)->isEnabled());
        EXPECT_FALSE(FindCtrl(d, 2094)->isEnabled());
        EXPECT_TRUE(FindCtrl(d, IDCANCEL)->property("default").toBool());
        // TryAccept is called directly and fails with text 3680. The dialog stays open, so it
        // still has to be rejected to end the call.
        EXPECT_FALSE(d->TryAccept());
        EXPECT_EQ(answers.LastText(), LoadResString(3680));
        d->reject();
    });
    // -17 is the answer for a refused locate. The order must then stay as it was, with the bit of
    // value 2 in OrderFlags clear.
    EXPECT_EQ(ConfirmNysePlusOrder(nullptr, target, order, false, ""), -17);
    EXPECT_EQ(order.OrderFlags & 2, 0);

    // With DefLocateBroker the combo shows the default and OK goes through at once.
    std::string title;
    WhenShown<CNysePlusCfrmDlg>([&](CNysePlusCfrmDlg* d) {
        title = d->windowTitle().toStdString();
        EXPECT_EQ(FindCtrlAs<CTvlCombo>(d, 1458)->currentText(), "GSCO");
        Shot(d, "locate");
        FindCtrlAs<QPushButton>(d, IDOK)->click();
    });
    EXPECT_EQ(ConfirmNysePlusOrder(nullptr, target, order, true, "GSCO"), 0);
    EXPECT_EQ(title, LoadResString(3674));
    EXPECT_EQ(order.LocateBroker, "GSCO");
    EXPECT_EQ(order.LocateTime, "100000"); // the server clock now
    // This bit is set together with the broker and the time, and so tells an order with locate
    // details from one without.
    EXPECT_EQ(order.OrderFlags & 2, 2);
    // An empty target has no window to own the form, so the result is the same -17 as for a
    // refusal, even with a default broker.
    EXPECT_EQ(ConfirmNysePlusOrder(nullptr, ConfirmTarget{}, order, true, "GSCO"), -17);
}

TEST_F(RuleDialogs, HardToBorrowRejectAsksOnlyWithoutBrokerAndWithTheEntitlement)
{
    COrderMsg order;
    FillOrder(order, 'T', 300);
    order.AddRejectReason(MsgRejectReasons::HardToBorrow);
    int sent = 0;
    // By the time the order is sent again, its reject must be cleared and the locate details
    // written. The lambda is shared by all three calls, so sent counts over the whole test.
    auto resubmit = [&](COrderMsg& o) {
        ++sent;
        EXPECT_FALSE(o.IsReject());
        EXPECT_EQ(o.OrderFlags & 2, 2);
    };
    // Without the entitlement no form is asked for and false comes back. The count of 1 below
    // confirms that this call sent nothing.
    EXPECT_FALSE(HandleHardToBorrowReject(nullptr, target, order, false, "GSCO", resubmit));
    WhenShown<CNysePlusCfrmDlg>([](CNysePlusCfrmDlg* d) { FindCtrlAs<QPushButton>(d, IDOK)->click(); });
    EXPECT_TRUE(HandleHardToBorrowReject(nullptr, target, order, true, "GSCO", resubmit));
    EXPECT_EQ(sent, 1);
    // The order now carries a broker: no second question.
    EXPECT_FALSE(HandleHardToBorrowReject(nullptr, target, order, true, "GSCO", resubmit));
}
