// The alert and price-change boxes as the trader set them in the settings store, in Zari's own
// session against the test server program: after the login the server sends an alert log line
// (flag 0x1), a price-change log line and a last notice; each box shows exactly when its choice is on.
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/ReportHistory.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kAlertLine = "Desk alert: trading in the account is watched";
constexpr const char* kPriceLine = "ORDER PRICE CHANGED TO 10.00";
constexpr const char* kLastNotice = "Server notice 1";

struct Boxes {
    bool alert, priceChange;
};

struct AlertBoxesLive : tvltest::LiveZariTest, ::testing::WithParamInterface<Boxes> {
    void SetUp() override
    {
        // Popups an earlier test of this program left up are no part of this session.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<tvl::dialogs::CExeReportDlg*>(w))
                w->hide();
        // The store's file, where the settings sheet's two checks write.
        WritePrivateProfileString("OES-Misc", "AlertBox", GetParam().alert ? "1" : "0", tvl::settings::kLastIni);
        WritePrivateProfileString("OES-Misc", "PriceChangeBox", GetParam().priceChange ? "1" : "0",
                                  tvl::settings::kLastIni);
        server.extraArgs = {"--login-log-notices", "--login-notices", "1"};
        LiveZariTest::SetUp();
    }

    // The texts of the shown report popups: each one's headline, then its messages newest first.
    static std::vector<std::string> Reported()
    {
        std::vector<std::string> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible()) {
                if (auto* headline = FindCtrlAs<QLabel>(d, 1137))
                    out.push_back(headline->text().toStdString());
                for (tvl::dialogs::CReportHistory h = d->History(); !h.Empty(); h.Pop())
                    out.push_back(h.Message());
            }
        return out;
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& text)
    {
        for (const std::string& t : texts)
            if (t.find(text) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace

TEST_P(AlertBoxesLive, EachBoxShowsOnlyWhenItsChoiceIsOn)
{
    // The notice comes after both log lines: once it shows, they have been handled.
    ASSERT_TRUE(tvltest::PumpLive([] { return Holds(Reported(), kLastNotice); }, 20000)) << "the last notice did not show";
    const std::vector<std::string> texts = Reported();
    std::string shown;
    for (const std::string& t : texts)
        shown += "\n  " + t;
    EXPECT_EQ(Holds(texts, kAlertLine), GetParam().alert) << "the alert box, chosen " << GetParam().alert << "; shown:" << shown;
    EXPECT_EQ(Holds(texts, kPriceLine), GetParam().priceChange)
        << "the price-change box, chosen " << GetParam().priceChange << "; shown:" << shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible())
            tvltest::SaveScreenshot(d, std::string("alert_boxes_") + (GetParam().alert ? "alert" : "noalert") + "_" +
                                           (GetParam().priceChange ? "price" : "noprice"));
}

INSTANTIATE_TEST_SUITE_P(StoreChoices, AlertBoxesLive,
                         ::testing::Values(Boxes{true, false}, Boxes{false, true}, Boxes{true, true}));
