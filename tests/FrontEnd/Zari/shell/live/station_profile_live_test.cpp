// The trader's profile changed mid-session in Zari's own start-up against the test server program:
// the station update the server sends back keeps the station's permissions, so an open price ladder
// stays and the main window's commands keep their states.
#include "FrontEnd/Zari/dialogs/ProfileDlg.h"
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct StationProfileLive : tvltest::LiveZariTest {
    StationProfileLive() { needsCache = true; }

    // Every command of the main window's menus and whether it can be chosen.
    std::map<unsigned, bool> CommandStates() const
    {
        std::map<unsigned, bool> states;
        for (QAction* top : frame->menuBar()->actions())
            if (QMenu* menu = top->menu())
                for (QAction* a : menu->actions()) {
                    if (const unsigned id = a->property("ctrlId").toUInt())
                        states[id] = a->isEnabled();
                    if (QMenu* sub = a->menu())
                        for (QAction* b : sub->actions())
                            if (const unsigned id = b->property("ctrlId").toUInt())
                                states[id] = b->isEnabled();
                }
        return states;
    }
};

} // namespace

TEST_F(StationProfileLive, SavingTheProfileKeepsTheLadderOpenAndEveryCommandAsItWas)
{
    // A ladder on the front E-mini contract, opened from the menu.
    const std::string contract = tvltest::ListedContract(global, "ES");
    ASSERT_FALSE(contract.empty()) << "the server listed no E-mini contract";
    ASSERT_TRUE(ClickMenuCommand(frame, 32931));
    QPointer<tvl::ladder::CDomeFrame> dome = OpenFrameOf<tvl::ladder::CDomeFrame>(global);
    ASSERT_FALSE(dome.isNull()) << "the ladder did not open";
    QComboBox* box = dome->View()->SymbolBox();
    tvltest::TypeInto(box, contract.c_str());
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return dome && dome->Symbol() == contract; })) << "the ladder did not load " << contract;
    frame->UpdateCommandStates();
    const std::map<unsigned, bool> before = CommandStates();
    ASSERT_TRUE(before.at(32931)) << "the ladder command is off before anything changed";

    // The trader's profile: a new city typed and saved with OK.
    tvltest::RunModalCommand<tvl::dialogs::CProfileDlg>(frame, 33443, [](tvl::dialogs::CProfileDlg& dlg) {
        QLineEdit* city = nullptr;
        for (QLineEdit* e : dlg.findChildren<QLineEdit*>())
            if (e->text() == "Springfield")
                city = e;
        ASSERT_NE(city, nullptr) << "no city field holding the stored city";
        tvltest::TypeInto(city, "Shelbyville");
        tvltest::SaveScreenshot(&dlg, "station_profile_changed");
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->property("ctrlId").toInt() == 1) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        dlg.accept();
    });
    // The server's station update arrives with the new city.
    ASSERT_TRUE(PumpLive([&] { return global.m_StationCfg.City == "Shelbyville"; }, 10000))
        << "no station update with the new city came; city " << global.m_StationCfg.City;
    PumpLive([] { return false; }, 500);
    EXPECT_FALSE(dome.isNull()) << "the ladder closed when the profile was saved";
    if (dome) {
        EXPECT_EQ(dome->Symbol(), contract);
    }
    frame->UpdateCommandStates();
    const std::map<unsigned, bool> after = CommandStates();
    std::string changed;
    for (const auto& [id, on] : before)
        if (after.count(id) != 0 && after.at(id) != on)
            changed += " " + std::to_string(id) + (on ? " (now off)" : " (now on)");
    EXPECT_TRUE(changed.empty()) << "commands changed state:" << changed;
    tvltest::SaveScreenshot(frame, "station_profile_main_window");
}
