// The login's rules and dialog: port band, version number, command-line quote servers, the login
// and identify fields, and the dialog's refusal of an empty trader id or password.
#include "FrontEnd/Zari/shell/LoginDlg.h"
#include "FrontEnd/Zari/shell/LoginRules.h"
#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"
#include "gui/controls/TvlEdit.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace tvl::shell;

TEST(LoginRulesTest, PortBand)
{
    EXPECT_EQ(OrderServerPort(19000, false, true, 0), 19050);   // director: encrypted band
    EXPECT_EQ(OrderServerPort(19050, false, false, 0), 19000);  // direct, no Features4 bit: plain
    EXPECT_EQ(OrderServerPort(19000, false, false, 0x2), 19050);
    EXPECT_EQ(OrderServerPort(19060, false, true, 0), 19060);
    EXPECT_EQ(OrderServerPort(19050, true, false, 0), 19050);   // server parameters: unchanged
    EXPECT_TRUE(UsesTls(19050));
    EXPECT_FALSE(UsesTls(19049));
    EXPECT_EQ(StationVersionNumber(), 10120000);
}

TEST(LoginRulesTest, CommandLineQuoteServersPairUpToTheShorterList)
{
    CTvCmdLineInfo info;
    info.m_QuoteServerIPs = {"a", "b", "c"};
    info.m_QuoteServerPorts = {1, 2};
    const auto entries = QuoteEntriesFromCommandLine(info);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Host, "b");
    EXPECT_EQ(entries[1].Port, 2);
    EXPECT_TRUE(entries[1].Region.empty());
    EXPECT_FALSE(entries[1].Connected);
}

TEST(LoginRulesTest, LoginAndIdentifyFields)
{
    LoginParams p;
    p.TraderId = "TR1";
    p.Password = "old";
    p.QuoteServerAddresses = {"10.0.0.1", "10.0.0.2"};
    p.DirectorMode = true;
    CLoginMsg msg;
    FillLoginMsg(msg, p);
    EXPECT_TRUE(msg.Compressed);
    EXPECT_EQ(msg.Password, "old");
    EXPECT_EQ(msg.ProcessType, 8);
    EXPECT_EQ(msg.Version, 10120000);
    EXPECT_EQ(msg.QcsIp, "10.0.0.1, 10.0.0.2");
    EXPECT_EQ(msg.LoginFlags, 0xA0);
    EXPECT_EQ(msg.Brand, "Tarvelle_ENG");

    p.NewPassword = "new1pass";
    p.DirectorMode = false;
    p.ESignalMode = true;
    CLoginMsg change;
    FillLoginMsg(change, p);
    EXPECT_EQ(change.Password, "new1pass");
    EXPECT_EQ(change.LoginFlags, 0x80 | 0x01 | 0x44);

    CIdentifyMsg id;
    FillQuoteIdentifyMsg(id, "TR1", 77, "host", "127.0.0.1", 4000);
    EXPECT_EQ(id.Object, "TR1");
    EXPECT_EQ(id.Pid, "TR1");
    EXPECT_EQ(id.Encoding, '2');
    EXPECT_EQ(id.ReasonList, std::vector<MsgReasons>{MsgReasons::PropagateRegistration});
    EXPECT_TRUE(id.CompressMsgs);
    EXPECT_EQ(id.LocalPort, 4000);
}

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

    pw->setText("  pass word ");
    FindCtrlAs<QCheckBox>(&dlg, CLoginDlg::kIdcReplace)->setChecked(true);
    dlg.show();
    tvltest::SaveScreenshot(&dlg, "shell_login_dialog");
    dlg.OnLogin();
    EXPECT_EQ(answers.Count(), 2u);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.TraderId(), "tr1");
    EXPECT_EQ(dlg.Password(), "pass word");
    EXPECT_TRUE(dlg.ReplaceLogin());

    CLoginDlg known("Zari", " TR9 ");
    EXPECT_TRUE(FindCtrlAs<CTvlEdit>(&known, CLoginDlg::kIdcTraderId)->isReadOnly());
}
