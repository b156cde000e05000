// The reject, new-password, change-password and password dialogs: what they show, and what they
// keep or refuse through their OK buttons.
#include "FrontEnd/Zari/login/EditPasswordDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "FrontEnd/Zari/login/NewPasswordDlg.h"
#include "FrontEnd/Zari/login/PasswordDlg.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "gui/controls/TvlEdit.h"
#include "msg/control/LoginMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Runs the reject, new-password, change-password and password dialogs on prepared replies and
// typed text, then reads back labels, buttons, message boxes and results. Text goes in through the
// controls by id, and OnOK or a click on the button runs the dialog's check. A refusal adds a
// message box and leaves the dialog unaccepted, so a test can correct the fields and try again.
// The answers belong to the fixture, so box counts start afresh in each test.
struct PasswordDialogs : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(OpenResourceLibrary("ENG")); }
    MessageBoxAnswerer answers;
};

QString Text(QWidget* dlg, int id) { return FindCtrlAs<QLabel>(dlg, id)->text(); }

TEST_F(PasswordDialogs, RejectShowsTheServerTextOrTheFirstKnownReason)
{
    CLoginMsg reply;
    // The invalid password is added first, yet the main text is 3662, the one for a duplicate
    // login: the order of adding does not decide.
    reply.AddRejectReason(MsgRejectReasons::InvalidPassword);
    reply.AddRejectReason(MsgRejectReasons::DupeLogin);
    CLoginRejectDlg byReason(reply);
    EXPECT_EQ(Text(&byReason, CLoginRejectDlg::kIdcMainText).toStdString(), LoadResString(3662));
    EXPECT_TRUE(FindCtrlAs<QLabel>(&byReason, CLoginRejectDlg::kIdcMainText)->font().bold());
    EXPECT_TRUE(FindCtrlAs<QPushButton>(&byReason, IDOK)->isEnabled());
    EXPECT_NE(FindCtrlAs<QLabel>(&byReason, CLoginRejectDlg::kIdcIcon), nullptr);

    reply.Text1 = "Account suspended";
    // The reply keeps its two earlier reasons and gains the login limit. That one removes the
    // retry: hint and line are hidden and OK is disabled, although the other reasons alone left it
    // enabled.
    reply.AddRejectReason(MsgRejectReasons::MaxFailedLogins);
    CLoginRejectDlg maxed(reply);
    // A child of a dialog that is not shown reports isVisible as false, so without this call the
    // checks for hidden controls would pass for nothing.
    maxed.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&maxed, "login_reject_dialog").empty());
    EXPECT_EQ(Text(&maxed, CLoginRejectDlg::kIdcMainText), "Account suspended");
    EXPECT_EQ(Text(&maxed, CLoginRejectDlg::kIdcSecondText).toStdString(), LoadResString(3664));
    EXPECT_FALSE(FindCtrl(&maxed, CLoginRejectDlg::kIdcRetryHint)->isVisible());
    EXPECT_FALSE(FindCtrl(&maxed, CLoginRejectDlg::kIdcRetryLine)->isVisible());
    EXPECT_FALSE(FindCtrlAs<QPushButton>(&maxed, IDOK)->isEnabled());
}

TEST_F(PasswordDialogs, NewPasswordIsKeptTrimmedOnlyWhenItPassesTheRule)
{
    CLoginMsg reply;
    reply.Text1 = "Your password has expired.";
    CNewPasswordDlg dlg(reply);
    EXPECT_EQ(Text(&dlg, CNewPasswordDlg::kIdcText), "Your password has expired.");
    auto* pw = FindCtrlAs<CTvlEdit>(&dlg, 1001);
    auto* confirm = FindCtrlAs<CTvlEdit>(&dlg, 1002);
    // Seven characters, one short of the rule; both fields agree, so the refusal cannot come from
    // the comparison.
    pw->setText("abc1234");
    confirm->setText("abc1234");
    dlg.OnOK();
    EXPECT_EQ(answers.LastText(), LoadResString(3668));
    EXPECT_EQ(answers.Boxes().back().caption, LoadResString(3666));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // Blanks surround only the first entry, so the match depends on trimming before the
    // comparison.
    pw->setText(" abcd1234 ");
    confirm->setText("abcd1234");
    dlg.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "login_new_password_dialog").empty());
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.NewPassword(), "abcd1234");
    EXPECT_EQ(answers.Count(), 1u);
}

TEST_F(PasswordDialogs, ChangePasswordHintAndRuleFollowThePermission)
{
    CStationCfg station;
    EXPECT_FALSE(CEditPasswordDlg::StrictRuleOf(station));
    // Setting bit 17 in element 1 is enough to turn the strict rule on; the fresh configuration
    // above has it off.
    station.QuoteEntitlement[1] = 1u << 17;
    EXPECT_TRUE(CEditPasswordDlg::StrictRuleOf(station));

    CEditPasswordDlg lax("cur1", false);
    lax.show();
    EXPECT_FALSE(FindCtrl(&lax, CEditPasswordDlg::kIdcHint)->isVisible());
    // The new password fields are still empty, but the text is 7383: the current password is
    // compared before they are looked at.
    FindCtrlAs<CTvlEdit>(&lax, 2316)->setText("cur2");
    lax.OnOK();
    EXPECT_EQ(answers.LastText(), LoadResString(7383));
    FindCtrlAs<CTvlEdit>(&lax, 2316)->setText("cur1");
    // Three letters and no digit pass here because the second constructor argument is false.
    FindCtrlAs<CTvlEdit>(&lax, 1001)->setText("abc");
    FindCtrlAs<CTvlEdit>(&lax, 1002)->setText("abc");
    lax.OnOK();
    EXPECT_EQ(lax.result(), QDialog::Accepted);
    EXPECT_EQ(lax.NewPassword(), "abc");

    CEditPasswordDlg strict("cur1", true);
    strict.show();
    EXPECT_TRUE(FindCtrl(&strict, CEditPasswordDlg::kIdcHint)->isVisible());
    EXPECT_FALSE(tvltest::SaveScreenshot(&strict, "login_change_password_dialog").empty());
    FindCtrlAs<CTvlEdit>(&strict, 2316)->setText("cur1");
    // The same entries were accepted by the lax dialog, so the refusal with 3668 comes from the
    // strict flag alone.
    FindCtrlAs<CTvlEdit>(&strict, 1001)->setText("abc");
    FindCtrlAs<CTvlEdit>(&strict, 1002)->setText("abc");
    strict.OnOK();
    EXPECT_EQ(answers.LastText(), LoadResString(3668));
    EXPECT_NE(strict.result(), QDialog::Accepted);
}

TEST_F(PasswordDialogs, PasswordDialogReturnsTheTextAsTyped)
{
    CPasswordDlg dlg;
    // The outer blanks must come back from Text, since this dialog does not trim as the
    // new-password dialog does.
    FindCtrlAs<CTvlEdit>(&dlg, CPasswordDlg::kIdcText)->setText(" secret ");
    dlg.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "login_password_dialog").empty());
    // A real click also covers the button's connection, which a direct call of OnOK would skip.
    FindCtrlAs<QPushButton>(&dlg, IDOK)->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Text(), " secret ");
    EXPECT_EQ(answers.Count(), 0u);
}

} // namespace
