// Tests of the profile form: the state control follows the country and carries a typed state over,
// an unknown state code warns, the required mode cannot be dismissed, and OK sends the request.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/ProfileDlg.h"
#include "gui/controls/TvlEdit.h"
#include "msg/station/StationMaintMsgs.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QTest>

using namespace tvl::dialogs;

namespace {

using ProfileDialog = tvltest::DialogFixture;

TEST_F(ProfileDialog, StateControlFollowsTheCountry)
{
    CProfileDlg dlg(nullptr);
    // The profile is set before Start, and the controls show it from then on.
    dlg.m_profile = {"Ann", "a@b.c", "Boston", "MA", "United States"};
    dlg.Start();
    dlg.show();
    auto* codes = FindCtrlAs<QComboBox>(&dlg, 1008);
    auto* text = FindCtrlAs<CTvlEdit>(&dlg, 1006);
    auto* country = FindCtrlAs<QComboBox>(&dlg, 1007);
    EXPECT_TRUE(codes->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(codes->currentText(), "MA");
    Shot(&dlg, "profile_us");

    country->setCurrentIndex(country->findText("France"));
    // The handler is called by hand because Qt emits a combo box's activated signal for a user's
    // choice, not for an index set in code.
    dlg.OnCountryChosen();
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), "MA") << "the state carries over";
    text->setText("Ile-de-France");
    // Going back to a country with state codes finds no code equal to the typed text, so nothing
    // is selected. OK then stops at the state check and the dialog stays open.
    country->setCurrentIndex(0);
    dlg.OnCountryChosen();
    EXPECT_EQ(codes->currentIndex(), -1) << "not one of the codes";
    dlg.accept();
    EXPECT_EQ(answers.LastText(), "Please enter your state.");
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(ProfileDialog, RequiredModeCannotBeDismissed)
{
    CProfileDlg dlg(nullptr);
    dlg.m_bRequired = true;
    dlg.Start();
    dlg.show();
    EXPECT_FALSE(FindCtrl(&dlg, IDCANCEL)->isEnabled());
    // Escape, reject and close are tried in turn, since disabling the Cancel button alone would
    // not stop them.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    dlg.reject();
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    dlg.accept();
    EXPECT_EQ(answers.LastText(), "Please enter your name.");
    // The focus moves to the control whose id the failed check reports, here the name.
    EXPECT_EQ(dlg.focusWidget(), FindCtrl(&dlg, 1670));
    Shot(&dlg, "profile_required");
}

TEST_F(ProfileDialog, OkSendsTheRequestOnlyWithAConnection)
{
    const TraderProfile stored{"Ann", "a@b.c", "Paris", std::string(60, 's'), "France"};
    std::vector<std::string> sent;
    auto send = [&](CStationMaintRqstMsg& rq) { sent.push_back(rq.State + "|" + std::to_string(rq.MsgVersion)); };
    for (bool connected : {true, false}) {
        // The handler is set up before the dialog runs, because RunProfileDlg does not return
        // until the dialog ends.
        WhenShown<CProfileDlg>([](CProfileDlg* d) { d->accept(); });
        // An empty function stands for no connection. The result is still IDOK, so two runs leave
        // one request in the list, with its 60-character state cut to 50.
        const int r = RunProfileDlg(nullptr, nullptr, stored, true,
                                    connected ? std::function<void(CStationMaintRqstMsg&)>(send) : nullptr, "T1", "1",
                                    "h", "127.0.0.1");
        EXPECT_EQ(r, IDOK);
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::string(50, 's') + "|556");
}

} // namespace
