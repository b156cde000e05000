// The server choice dialog: marks shown in the lists, a clicked row switching to manual, the
// automatic entry re-marking every list, and the checks of OK.
#include "FrontEnd/Zari/login/LoginConnectionsDlg.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using tvl::login::CServerChoiceModel;
using tvl::login::ServerEntry;

namespace {

// Drives the server choice dialog over a fixed offer and reads back its list marks, mode box,
// results and the settings OK writes. In both CS and EUROPE the row that wins on round trip is not
// the first by address, so a mark set by speed can be told from one set by position. Nothing is
// offered for Asia, whose result is therefore empty. The fixture opens the resources before each
// test and collects the message boxes in answers.
std::vector<ServerEntry> Offered()
{
    return {{"CS", "", "10.0.0.10", 19000, 12}, {"CS", "", "10.0.0.9", 19000, 30},
            {"QS", "NA", "10.1.0.1", 2000, 40},  {"QS", "NA", "10.1.0.2", 2000, 25},
            {"QS", "EUROPE", "10.4.0.1", 2000, 80}, {"QS", "EUROPE", "10.4.0.2", 2000, 60}};
}

QString Mark(QTreeWidget* list, int row) { return list->topLevelItem(row)->text(0); }

struct ConnectionsDialog : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(OpenResourceLibrary("ENG")); }
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers;
};

TEST_F(ConnectionsDialog, ShowsTheChoiceAndFollowsTheTrader)
{
    CLoginConnectionsDlg dlg(Offered());
    QTreeWidget* cs = dlg.List(CServerChoiceModel::Cs);
    ASSERT_EQ(cs, FindCtrlAs<QTreeWidget>(&dlg, 2295));
    EXPECT_EQ(cs->headerItem()->text(1).toStdString(), LoadResString(3731));
    EXPECT_EQ(cs->topLevelItem(0)->text(1), "10.0.0.9");  // by address: .9 before .10
    EXPECT_EQ(Mark(cs, 1), "*");
    auto* mode = FindCtrlAs<QComboBox>(&dlg, CLoginConnectionsDlg::kIdcMode);
    EXPECT_EQ(mode->currentIndex(), 0);
    EXPECT_EQ(mode->itemText(1).toStdString(), LoadResString(7328));

    QTreeWidget* europe = dlg.List(CServerChoiceModel::Europe);
    europe->topLevelItem(0)->setSelected(true);  // as a click or the arrow keys select it
    EXPECT_EQ(mode->currentIndex(), 1);
    EXPECT_EQ(Mark(europe, 0), "*");
    EXPECT_EQ(Mark(europe, 1), "");
    EXPECT_TRUE(europe->selectedItems().isEmpty());

    mode->setCurrentIndex(0);
    // setCurrentIndex does not emit the combo box's activated signal, so the handler is also
    // called by hand.
    dlg.OnModeChanged(0);
    EXPECT_EQ(Mark(europe, 1), "*");
    dlg.show();
    EXPECT_FALSE(tvltest::SaveScreenshot(&dlg, "login_connections_dialog").empty());

    dlg.OnOK();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Result(CServerChoiceModel::Na), "10.1.0.2:2000");
    EXPECT_EQ(dlg.Result(CServerChoiceModel::Asia), "");
    // Europe is back on the faster row, so the earlier manual pick left no trace in what OK saves.
    EXPECT_EQ(GetPrivateProfileString("ConnectSelect", "QcsEurope", "", ".\\$TvlGlobal.ini"), "10.4.0.2:2000");
    EXPECT_EQ(GetPrivateProfileString("ConnectSelect", "Cs", "", ".\\$TvlGlobal.ini"), "10.0.0.10:19000");
}

TEST_F(ConnectionsDialog, OkWithoutAnOrderServerWarnsAndStays)
{
    CLoginConnectionsDlg dlg({{"QS", "NA", "10.1.0.1", 2000, 40}});
    dlg.OnOK();
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), LoadResString(7329));
    EXPECT_EQ(answers.Boxes()[0].caption, LoadResString(7332));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
}

} // namespace
