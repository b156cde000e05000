// The login dialog: caption, picture, editable trader id only when none is in use, and the refusal
// of an empty trader id or password.
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// Takes the login dialog through two refusals to an accepted login by calling OnLogin directly,
// and reads the outcome from the message boxes, the dialog result and the getters. The fields are
// trimmed before they are tested, so blanks alone count as empty. A refusal leaves the dialog
// usable, and the same one is filled in again. The second test follows the password after
// acceptance: it can be read until WipePassword clears it.
TEST(LoginDialog, RefusesEmptyFieldsAndKeepsTrimmedValues)
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    MessageBoxAnswerer answers;
    CLoginDlg dlg("Zari", "");
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Zari Login");
    auto* id = FindCtrlAs<CTvlEdit>(&dlg, CLoginDlg::kIdcTraderId);
    auto* pw = FindCtrlAs<CTvlEdit>(&dlg, CLoginDlg::kIdcPassword);
    ASSERT_TRUE(id && pw);
    EXPECT_FALSE(id->isReadOnly());
    auto* picture = FindCtrlAs<QLabel>(&dlg, CLoginDlg::kIdcPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());

    // The password is empty here too, so the single box with text 3658 shows that the trader id is
    // tested first.
    id->setText("   ");
    dlg.OnLogin();
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(3658));
    EXPECT_EQ(answers.Boxes()[0].caption, LoadResString(3659));
    EXPECT_EQ(dlg.result(), 0);

    id->setText(" tr1 ");
    pw->setText("  ");
    dlg.OnLogin();
    EXPECT_EQ(answers.LastText(), LoadResString(3660));

    // Only the outer blanks are dropped; the one inside the password stays.
    pw->setText("  pass word ");
    FindCtrlAs<QCheckBox>(&dlg, CLoginDlg::kIdcReplace)->setChecked(true);
    dlg.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "login_dialog").empty());
    dlg.OnLogin();
    // Two boxes come from the two refusals; the accepted login adds none.
    EXPECT_EQ(answers.Count(), 2u);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.TraderId(), "tr1");
    EXPECT_EQ(dlg.Password(), "pass word");
    EXPECT_TRUE(dlg.ReplaceLogin());

    CLoginDlg known("Zari", " TR9 ");
    EXPECT_TRUE(FindCtrlAs<CTvlEdit>(&known, CLoginDlg::kIdcTraderId)->isReadOnly());
}

// Once the caller has the password, the dialog holds it neither as its value nor in the field.
TEST(LoginDialog, WipingThePasswordLeavesNoCopyInTheDialog)
{
    ASSERT_TRUE(OpenResourceLibrary("ENG"));
    MessageBoxAnswerer answers;
    CLoginDlg dlg("Zari", "");
    auto* id = FindCtrlAs<CTvlEdit>(&dlg, CLoginDlg::kIdcTraderId);
    auto* pw = FindCtrlAs<CTvlEdit>(&dlg, CLoginDlg::kIdcPassword);
    ASSERT_TRUE(id && pw);
    id->setText("tr1");
    pw->setFocus();
    // Key events take the field's typing path, which setText would bypass.
    QTest::keyClicks(pw, "secret-word");
    dlg.OnLogin();
    ASSERT_EQ(dlg.Password(), "secret-word");
    dlg.WipePassword();
    EXPECT_EQ(dlg.Password(), "");
    EXPECT_TRUE(pw->text().isEmpty());
    // The wipe is limited to the password, so the caller can still read the trader id.
    EXPECT_EQ(dlg.TraderId(), "tr1");
}
