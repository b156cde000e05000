// The options order window opened by another window on a series, against the test server: the
// side the opener hands over (a Sell from a position, a stock watch's option row), or a clicked
// price with its exchange and book side (an options chain), stands in the order fields.
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/OptoeSeriesPick.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace ooeopeninglive {

using tvl::optoe::COptionsOeFrame;
using tvltest::PumpLive;

struct OoeOpeningLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // A series of IBM, chosen in a first window from the menu.
    std::string PickSeries()
    {
        if (!tvltest::ClickMenuCommand(frame, 33169))
            return {};
        auto* first = tvltest::OpenFrameOf<COptionsOeFrame>(global);
        if (first == nullptr)
            return {};
        first->resize(640, 480);
        return tvltest::PickFirstMonthlyCall(first);
    }

    // A second window on the series as another window opens it; null until its series is shown.
    COptionsOeFrame* OpenOn(const std::string& series, const std::string& side, char exchange, double price, int fromBid)
    {
        auto* opened = static_cast<CBaseFrame*>(global.Windows().Opener().OpenOptionsOe(
            false, global.JoinSymbol(series, 'O', false), side, exchange, price, fromBid, "", 0, nullptr, 0, "", "", "", ""));
        auto* ooe = dynamic_cast<COptionsOeFrame*>(opened);
        if (ooe == nullptr || !PumpLive([&] { return ooe->m_strCurrentSeries == series; }, 15000))
            return nullptr;
        ooe->resize(640, 480);
        PumpLive([] { return false; }, 300);
        return ooe;
    }
};

} // namespace ooeopeninglive
using namespace ooeopeninglive;

TEST_F(OoeOpeningLive, TheSideTheOpenerHandsOverStandsInTheOrderFields)
{
    const std::string series = PickSeries();
    ASSERT_FALSE(series.empty()) << "no series chosen";
    COptionsOeFrame* ooe = OpenOn(series, LoadResString(2710), 0, 0.0, 0);
    ASSERT_NE(ooe, nullptr) << "the second window did not show the series";
    EXPECT_EQ(ooe->View()->OrderBar()->Side()->currentText().toStdString(), LoadResString(2710));
    EXPECT_FALSE(tvltest::SaveScreenshot(ooe, "optoe_opened_sell").empty());
}

TEST_F(OoeOpeningLive, AClickedPriceChoosesTheSideByItsBookSide)
{
    const std::string series = PickSeries();
    ASSERT_FALSE(series.empty()) << "no series chosen";
    // "JoinTake" at its default: a price taken from the bid sells, one from the ask buys.
    for (const auto& [fromBid, side] : {std::pair{1, 2710}, {0, 2709}}) {
        COptionsOeFrame* ooe = OpenOn(series, "", 'C', 1.25, fromBid);
        ASSERT_NE(ooe, nullptr) << "the window did not show the series";
        EXPECT_EQ(ooe->View()->OrderBar()->Side()->currentText().toStdString(), LoadResString(side)) << "from bid " << fromBid;
        EXPECT_FALSE(tvltest::SaveScreenshot(ooe, fromBid ? "optoe_opened_bid" : "optoe_opened_ask").empty());
        ooe->close();
        PumpLive([] { return false; }, 200);
    }
}

// Backspace in the symbol box empties it for the next underlying, as in the other quote windows.
TEST_F(OoeOpeningLive, BackspaceInTheSymbolBoxEmptiesIt)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33169));
    auto* ooe = tvltest::OpenFrameOf<COptionsOeFrame>(global);
    ASSERT_NE(ooe, nullptr);
    QLineEdit* edit = ooe->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    ASSERT_EQ(edit->text().toStdString(), "IBM");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit->text().isEmpty()) << "Backspace left '" << edit->text().toStdString() << "'";
}
