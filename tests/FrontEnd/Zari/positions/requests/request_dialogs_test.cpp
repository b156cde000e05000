// Tests of the locate, opening-position and exercise dialogs run by their commands: keys typed into
// the controls, refusals and questions answered, and the requests that reach the sender.
#include "DialogFixture.h"
#include "RecordingSender.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/requests/PositionRequestDlgs.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tvl::positions;
using tvl::dialogs::ResTextStd;

namespace {

// Each test that opens a dialog registers its driver with WhenShown and then runs the command,
// which returns the dialog's result. The dialogs take their data from ctx and send through
// `sender`, where the requests can be read back.
struct RequestDialogs : tvltest::DialogFixture {
    tvltest::RecordingSender sender;
    PositionRequestContext ctx;
    RequestDialogs()
    {
        ctx.sender = &sender;
        ctx.ownerThreadId = 106;
        ctx.accounts = {"A1", "B2"};
        // The current account is the second in the list, so a dialog that merely chose the first
        // item would be noticed.
        ctx.currentAcct = "B2";
        ctx.rows = {{"A1", "IBM", 'E', 500, "GS", 200, 120.5}};
        // A1 trades 'E' and any other account 'F', which shows whether a request took its
        // instrument from the chosen account.
        ctx.accountInstrument = [](const std::string& acct) { return acct == "A1" ? 'E' : 'F'; };
    }
    // Works through key events, so validators and edit handlers run as they do for a user. The old
    // text is selected and deleted first; otherwise "7" typed over "5" could end up as "57".
    static void Type(QWidget* dlg, int id, const QString& text)
    {
        auto* e = FindCtrlAs<QLineEdit>(dlg, id);
        ASSERT_NE(e, nullptr) << id;
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    static void Ok(QWidget* dlg) { QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton); }
};

TEST_F(RequestDialogs, ExerciseRefusesMoreThanThePositionThenSendsBothLegs)
{
    // The quantity, trader id and server time are left out on purpose: the dialog supplies the
    // first, and the command takes the others from the sender.
    ExerciseInput in;
    in.acct = "A1";
    in.sym = "XYZ  270115C00050000";
    in.underlying = "XYZ";
    in.strike = 50;
    in.putCall = 'C';
    in.contractSize = 100;
    WhenShown<CPsExerciseDlg>([&](CPsExerciseDlg* dlg) {
        // The field starts with the whole position, the 5 passed to the command below.
        EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg, 2081)->text(), "5");
        // 7 is more than the 5 held, so OK is refused and the dialog stays up for another try.
        Type(dlg, 2081, "7");
        Ok(dlg);
        EXPECT_EQ(answers.LastText(), ResTextStd(6481));
        EXPECT_TRUE(dlg->isVisible());
        Type(dlg, 2081, "3");
        Shot(dlg, "exercise");
        Ok(dlg);
    });
    EXPECT_EQ(RunExerciseCommand(nullptr, ctx, in, 5), IDOK);
    ASSERT_EQ(sender.sent.size(), 2u);
    const auto& option = sender.At<CTradeMaintRqstMsg>(0);
    const auto& under = sender.At<CTradeMaintRqstMsg>(1);
    EXPECT_EQ(option.Qty, 3);
    EXPECT_EQ(option.OriginPid, "TRD1");
    EXPECT_EQ(option.OrderTime, "20261227143000");
    // 3 contracts of 100 shares each.
    EXPECT_EQ(under.Qty, 300);
    EXPECT_EQ(under.Side, 'B');
    EXPECT_EQ(under.SourceThreadId, 106) << "the answer returns to the window";
    EXPECT_EQ(under.OriginIp, "10.1.2.3");
}

TEST_F(RequestDialogs, AddingALocateThatExistsAsksFirst)
{
    // Answers are used up in this order: the first OK meets No, the second meets Yes. They have to
    // be queued before the command runs.
    answers.Queue(IDNO);
    answers.Queue(IDYES);
    WhenShown<CAddEditConversionDlg>([&](CAddEditConversionDlg* dlg) {
        auto* accounts = FindCtrlAs<QComboBox>(dlg, 1160);
        EXPECT_EQ(accounts->currentText(), "B2") << "the current account is chosen";
        // Control 1001 shows the fixed account when editing; adding uses the list 1160 in its
        // place.
        EXPECT_TRUE(FindCtrl(dlg, 1001)->isHidden());
        // Each label names its own field: the broker's is not beside the account.
        EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 1687)->buddy(), FindCtrl(dlg, 1757));
        EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 2178)->buddy(), FindCtrl(dlg, 1308));
        // Index 0 is A1, the account with the IBM row. The preselected B2 has no row that could
        // raise the question.
        accounts->setCurrentIndex(0);
        // The spaces must be gone both for the duplicate check and in the request, which is
        // expected to hold "IBM".
        Type(dlg, 1308, " IBM ");
        Type(dlg, 1756, "900");
        Type(dlg, 1757, "MS");
        Ok(dlg);
        EXPECT_TRUE(dlg->isVisible()) << "No keeps the dialog open";
        EXPECT_TRUE(sender.sent.empty());
        Shot(dlg, "locate_add");
        // The entry is unchanged from the first OK; only the queued answer differs, and this time
        // it is sent.
        Ok(dlg);
    });
    EXPECT_EQ(RunLocateCommand(nullptr, ctx, true, nullptr), IDOK);
    ASSERT_EQ(answers.Count(), 2u);
    ASSERT_EQ(sender.sent.size(), 1u);
    const auto& locate = sender.At<CBulletMaintRqstMsg>(0);
    EXPECT_EQ(locate.Acct, "A1");
    EXPECT_EQ(locate.Sym, "IBM");
    EXPECT_EQ(locate.Locate, 900);
    EXPECT_EQ(locate.LocateBroker, "MS");
    EXPECT_EQ(locate.Instrument, 'E') << "the account's instrument";
    EXPECT_EQ(locate.SourceThreadId, 106);
}

TEST_F(RequestDialogs, EditingAnOpeningPositionNeedsAPriceForAQuantity)
{
    // Refers into ctx.rows, so the rows must not be changed while the command is using its
    // address.
    const PositionKey& row = ctx.rows[0];
    WhenShown<CAdjOpgPosDlg>([&](CAdjOpgPosDlg* dlg) {
        EXPECT_TRUE(FindCtrl(dlg, 1160)->isHidden());
        EXPECT_TRUE(FindCtrl(dlg, 2072)->isHidden());
        EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg, 1001)->text(), "A1");
        EXPECT_TRUE(FindCtrlAs<QLineEdit>(dlg, 1308)->isReadOnly());
        EXPECT_EQ(FindCtrlAs<QLineEdit>(dlg, 1757)->text().toStdString(), ResTextStd(3080));
        // A short of 300 at price 0 is refused, and the focus moves to the price field 1755 so
        // that it can be corrected there.
        Type(dlg, 1758, "-300");
        Type(dlg, 1755, "0");
        Ok(dlg);
        EXPECT_EQ(answers.LastText(), ResTextStd(6376));
        EXPECT_EQ(dlg->focusWidget(), FindCtrl(dlg, 1755));
        Type(dlg, 1755, "98.25");
        Shot(dlg, "opening_position_edit");
        Ok(dlg);
    });
    // `false` selects editing, and the row supplies the account, symbol and instrument that the
    // dialog shows but does not let the user change.
    EXPECT_EQ(RunOpeningCommand(nullptr, ctx, false, &row), IDOK);
    ASSERT_EQ(sender.sent.size(), 1u);
    const auto& opening = sender.At<COpeningPositionMaintRqstMsg>(0);
    EXPECT_EQ(opening.Position, -300);
    EXPECT_DOUBLE_EQ(opening.ClosePrice, 98.25);
    EXPECT_EQ(opening.Instrument, 'E');
    EXPECT_EQ(opening.OriginPid, "TRD1");
}

TEST_F(RequestDialogs, NothingOpensWithoutTheOrderConnection)
{
    // No driver is registered, because the commands have to give IDCANCEL before any dialog opens.
    sender.connected = false;
    EXPECT_EQ(RunLocateCommand(nullptr, ctx, true, nullptr), IDCANCEL);
    EXPECT_EQ(RunOpeningCommand(nullptr, ctx, true, nullptr), IDCANCEL);
    EXPECT_EQ(RunExerciseCommand(nullptr, ctx, {}, 5), IDCANCEL);
    EXPECT_TRUE(sender.sent.empty());
}

} // namespace
