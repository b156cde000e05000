// A server that sends notice after notice (general code 90001) at Zari's own login: one popup
// gathers them, its history bounded, instead of a new top-level window for each.
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/ReportHistory.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kNotices = 300;

std::vector<tvl::dialogs::CExeReportDlg*> NoticePopups()
{
    std::vector<tvl::dialogs::CExeReportDlg*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<tvl::dialogs::CExeReportDlg*>(w); d && d->isVisible())
            found.push_back(d);
    return found;
}

struct ServerNotices : tvltest::LiveZariTest {
    void SetUp() override
    {
        server.extraArgs = {"--login-notices", std::to_string(kNotices)};
        LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(ServerNotices, ManyNoticesGatherInOnePopup)
{
    // The last notice has arrived once the popup shows it.
    const std::string last = "Server notice " + std::to_string(kNotices);
    const bool arrived = tvltest::PumpLive([&] {
        for (auto* d : NoticePopups())
            if (d->History().Message() == last)
                return true;
        return false;
    }, 20000);
    const auto popups = NoticePopups();
    ASSERT_TRUE(arrived) << popups.size() << " notice popups, none showing the last notice"
                         << (popups.empty() ? std::string()
                                            : ": " + std::to_string(popups[0]->History().Size()) + " held, the newest \"" +
                                                  popups[0]->History().Message() + "\"");
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->History().Size(), tvl::dialogs::CReportHistory::kMaxMessages);
    tvltest::SaveScreenshot(popups[0], "server_notices_gathered");
    // Each close dismisses the newest notice; the last one closes the popup.
    for (std::size_t i = 0; i <= tvl::dialogs::CReportHistory::kMaxMessages && !NoticePopups().empty(); ++i) {
        NoticePopups().front()->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(NoticePopups().empty());
}
